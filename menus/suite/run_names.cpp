#include "menus/suite/run_names.h"

// One include and one registration line per program, sorted by run name. The
// build reads the registration lines to make the run-name links.

namespace menus {

const platform::ProgramTable& program_table() {
  static const platform::ProgramTable table = {
      // {"runname", platform::make_program<namespace::Class>},
  };
  return table;
}

}  // namespace menus
