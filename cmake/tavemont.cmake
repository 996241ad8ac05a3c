# The project's own code is built with warnings on; with TAVEMONT_WERROR
# (./test and so CI) they are errors. A plain, Release or distribution build
# leaves it off: the next compiler's new warnings must not stop a packager.
function(tavemont_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TAVEMONT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tavemont_library(NAME SOURCES ... [LIBS ...])
function(tavemont_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  tavemont_warnings(${name})
endfunction()

# tavemont_test(NAME SOURCES ... [LIBS ...]): one GoogleTest executable.
function(tavemont_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Where the tests find their fixtures and replays.
  target_compile_definitions(${name} PRIVATE TAVEMONT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  tavemont_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                       PROPERTIES ENVIRONMENT "TAVEMONT_BIN=${CMAKE_BINARY_DIR}/bin;TAVEMONT_SOURCE=${PROJECT_SOURCE_DIR}")
endfunction()

# tavemont_benchmark(NAME SOURCES ... [LIBS ...])
function(tavemont_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # Where the benchmarks find the replays they run.
  target_compile_definitions(${name} PRIVATE TAVEMONT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  tavemont_warnings(${name})
endfunction()
