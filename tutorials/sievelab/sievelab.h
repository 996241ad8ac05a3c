// The osmotic-forces tutorial. Chained from the water-movement menu, it runs
// one script: the osmometer, the sucrose added to the side the student
// clicks, a prediction and the run with its rising column, the definition
// of osmotic pressure, the particle-size and concentration series, the
// kidney questions and the review; then it chains back to the menu with the
// return flag set. ESC at any "<CONTINUE>" leaves for the menu at once.
#pragma once

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/sievelab/steps.h"

namespace sievelab {

class Sievelab : public platform::Program {
 public:
  explicit Sievelab(platform::Machine& machine);
  void main() override;  // sievelab_main: the start-up, then the script

  // The script from `from` to its end (tests start later steps with it).
  void run_script(Step from);

 private:
  platform::Machine& machine_;
  tutorials::PageKit kit_;  // box_coords, item_text and answer
  Stage stage_;
};

}  // namespace sievelab
