// "valvelab", the tutorial of the water-movement family on hydrostatic and
// osmotic forces acting together. Chained from the water-movement menu, it
// runs one script on the U-tube (u_tube.h): water against water, where the
// student chooses how much water goes into the right leg, predicts what the
// left level does when the valve opens and sees the levels equalise; then
// plasma against water, where the protein draws water into the plasma leg
// and the student works out the net driving pressure. It chains back to the
// menu with returning_from_tutorial set; ESC at any "<CONTINUE>" does the
// same at once. The script is rows on the tutorials' script form (steps.h).
#pragma once

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/valvelab/steps.h"

namespace valvelab {

class Valvelab : public platform::Program {
 public:
  explicit Valvelab(platform::Machine& machine);
  void main() override;  // valvelab_main

 private:
  platform::Machine& machine_;
  tutorials::PageKit kit_;  // box_coords, item_text, answer
  Stage stage_;             // the facts: the amount, the predictions, the typed values
};

}  // namespace valvelab
