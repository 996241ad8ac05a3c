#include "app/programs.h"

#include "menus/rillpick/rillpick.h"
#include "menus/salutor/salutor.h"
#include "menus/waypick/waypick.h"
#include "simulations/bufsim/bufsim.h"
#include "simulations/earlysim/earlysim.h"
#include "simulations/tailsim/tailsim.h"
#include "simulations/tuftsim/tuftsim.h"
#include "simulations/wholesim/wholesim.h"
#include "tutorials/pipelab/pipelab.h"
#include "tutorials/sievelab/sievelab.h"
#include "tutorials/tubelab/tubelab.h"
#include "tutorials/valvelab/valvelab.h"

// One include and one registration line per program, both sorted by run
// name. The build reads the registration lines (a line that starts with
// {"runname", ) to make the run-name links, and links every library listed
// in the global property TAVEMONT_PROGRAM_LIBS (see CMakeLists.txt).

namespace app {

const platform::ProgramTable& program_table() {
  // One registration a line: the build reads them line by line.
  // clang-format off
  static const platform::ProgramTable table = {
      // {"runname", platform::make_program<some_namespace::SomeProgram>},
      {"bufsim", platform::make_program<bufsim::Bufsim>},
      {"earlysim", platform::make_program<earlysim::Earlysim>},
      {"pipelab", platform::make_program<pipelab::Pipelab>},
      {"rillpick", platform::make_program<rillpick::Rillpick>},
      {"salutor", platform::make_program<salutor::Salutor>},
      {"sievelab", platform::make_program<sievelab::Sievelab>},
      {"tailsim", platform::make_program<tailsim::Tailsim>},
      {"tubelab", platform::make_program<tubelab::Tubelab>},
      {"tuftsim", platform::make_program<tuftsim::Tuftsim>},
      {"valvelab", platform::make_program<valvelab::Valvelab>},
      {"waypick", platform::make_program<waypick::Waypick>},
      {"wholesim", platform::make_program<wholesim::Wholesim>},
  };
  // clang-format on
  return table;
}

}  // namespace app
