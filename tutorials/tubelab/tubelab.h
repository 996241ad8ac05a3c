// The second hydrostatic-forces tutorial: distensible tubes (transmural
// pressure, the widest tube, a vessel that autoregulates) and soaker hoses
// fed by two reservoirs. pipelab chains here at the end of its last topic;
// at the end, or on ESC at any "<CONTINUE>", it chains to the water-movement
// menu with returning_from_tutorial set.
#pragma once

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/common/script_form.h"
#include "tutorials/tubelab/steps.h"

namespace tubelab {

class Tubelab : public platform::Program {
 public:
  explicit Tubelab(platform::Machine& machine);
  void main() override;  // tubelab_main

 private:
  platform::Machine& machine_;
  tutorials::PageKit kit_;         // box_coords, item_text and the answer
  tutorials::Stage<Facts> stage_;  // the kit and the script's facts
};

}  // namespace tubelab
