#include "app/programs.h"

// Written by the build: an include and an entry for each program of the list.
#include "app/program_list.h"

namespace app {

std::span<const ProgramEntry> programs() { return kProgramList; }

const platform::ProgramTable& program_table() {
  static const platform::ProgramTable table = [] {
    platform::ProgramTable programs;
    for (const ProgramEntry& entry : kProgramList) programs.emplace(entry.run_name, entry.make);
    return programs;
  }();
  return table;
}

}  // namespace app
