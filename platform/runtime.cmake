# The runtime: machine, keyboard, mouse driver, toolkit, clock, files, hand-over host.
set(_runtime ${CMAKE_CURRENT_SOURCE_DIR})
tavemont_library(platform
  SOURCES ${_runtime}/machine.cpp ${_runtime}/toolkit.cpp ${_runtime}/host.cpp
  LIBS platform_screen)
