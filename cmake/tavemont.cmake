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

# --- the list of programs (cmake/programs.cmake) ---

# tavemont_program(RUN_NAME CLASS ABOUT): one program of the suite.
function(tavemont_program name class about)
  if(NOT name MATCHES "^[a-z][a-z0-9]*$")
    message(FATAL_ERROR "tavemont_program: '${name}' is no run name (lower-case letters and digits)")
  endif()
  if(about MATCHES "[\"\\\\]")
    message(FATAL_ERROR "tavemont_program(${name}): the words on it may hold no quote or backslash")
  endif()
  list(APPEND TAVEMONT_PROGRAMS ${name})
  set(TAVEMONT_PROGRAMS "${TAVEMONT_PROGRAMS}" PARENT_SCOPE)
  set(TAVEMONT_PROGRAM_CLASS_${name} "${class}" PARENT_SCOPE)
  set(TAVEMONT_PROGRAM_ABOUT_${name} "${about}" PARENT_SCOPE)
endfunction()

# Code written from the list of programs lives here, in the build tree only.
set(TAVEMONT_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# tavemont_write_run_names(TARGET): the run names of the list as
# suite::kRunNames, in "suite/run_name_list.h" for TARGET and its users.
function(tavemont_write_run_names target)
  list(LENGTH TAVEMONT_PROGRAMS count)
  set(names "")
  foreach(name IN LISTS TAVEMONT_PROGRAMS)
    string(APPEND names "    \"${name}\",\n")
  endforeach()
  file(CONFIGURE OUTPUT ${TAVEMONT_GENERATED_DIR}/suite/run_name_list.h @ONLY CONTENT [=[
// Written by the build from the list of programs (cmake/programs.cmake).
#pragma once

#include <array>
#include <string_view>

namespace suite {

// The run names of the suite's programs, in the order of the list.
inline constexpr std::array<std::string_view, @count@> kRunNames = {
@names@};

}  // namespace suite
]=])
  target_include_directories(${target} PUBLIC ${TAVEMONT_GENERATED_DIR})
endfunction()

# tavemont_write_program_list(TARGET): every program of the list with its
# factory and its words, as app::kProgramList in "app/program_list.h" for
# TARGET. Call it once every program's library is defined.
function(tavemont_write_program_list target)
  set(includes "")
  set(entries "")
  foreach(name IN LISTS TAVEMONT_PROGRAMS)
    if(NOT TARGET ${name})
      message(FATAL_ERROR "The list of programs names '${name}', but no library of that name is built")
    endif()
    get_target_property(folder ${name} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${name}.h)
      message(FATAL_ERROR "The program '${name}' has no ${folder}/${name}.h declaring its class")
    endif()
    string(APPEND includes "#include \"${folder}/${name}.h\"\n")
    string(APPEND entries "    {\"${name}\", platform::make_program<${TAVEMONT_PROGRAM_CLASS_${name}}>, "
                          "\"${TAVEMONT_PROGRAM_ABOUT_${name}}\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${TAVEMONT_GENERATED_DIR}/app/program_list.h @ONLY CONTENT [=[
// Written by the build from the list of programs (cmake/programs.cmake).
#pragma once

#include "app/programs.h"
@includes@
namespace app {

inline constexpr ProgramEntry kProgramList[] = {
@entries@};

}  // namespace app
]=])
  target_include_directories(${target} PRIVATE ${TAVEMONT_GENERATED_DIR})
endfunction()
