#include "menus/suite/run_names.h"
#include "simulations/bufsim/bufsim.h"
#include "simulations/wholesim/wholesim.h"

// One include and one registration line per program, sorted by run name. The
// build reads the registration lines to make the run-name links.

namespace menus {

const platform::ProgramTable& program_table() {
  static const platform::ProgramTable table = {
      // {"runname", platform::make_program<namespace::Class>},
      {"bufsim", platform::make_program<bufsim::Bufsim>},
      {"wholesim", platform::make_program<wholesim::Wholesim>},
  };
  return table;
}

}  // namespace menus
