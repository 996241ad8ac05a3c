# The runtime: machine, keyboard, mouse driver, toolkit, clock, files, hand-over host.
set(_runtime ${CMAKE_CURRENT_SOURCE_DIR})
tavemont_library(platform
  SOURCES ${_runtime}/machine.cpp ${_runtime}/toolkit.cpp ${_runtime}/host.cpp
  LIBS platform_screen)

foreach(t machine_test toolkit_test host_test)
  tavemont_test(${t} SOURCES ${_runtime}/${t}.cpp LIBS platform platform_headless)
endforeach()
