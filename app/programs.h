// The programs of the suite by run name, as the build's list of programs
// (cmake/programs.cmake) gives them.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/host.h"

namespace app {

struct ProgramEntry {
  std::string_view run_name;
  std::unique_ptr<platform::Program> (*make)(platform::Machine&);
  std::string_view about;  // a few words on what it is, for --help
};

// Every program of the binary, in the order of the list.
std::span<const ProgramEntry> programs();

// The same programs, for the host and the replay tool.
const platform::ProgramTable& program_table();

}  // namespace app
