// The second hydrostatic-forces tutorial: distensible tubes (transmural
// pressure, the widest tube, a vessel that autoregulates) and soaker hoses
// fed by two reservoirs. pipelab chains here at the end of its last topic;
// at the end, or on ESC at any "<CONTINUE>", it chains to the water-movement
// menu with returning_from_tutorial set.
#pragma once

#include <string>

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/tubelab/script.h"

namespace tubelab {

class Tubelab : public platform::Program {
 public:
  explicit Tubelab(platform::Machine& machine);
  void main() override;  // tubelab_main

 private:
  void script();  // tubelab_script: runs the rows where next_step leads

  // A row's action; each returns the answer next_step goes by.
  float run(const Page& page);
  float run(const Ask& ask);
  float run(const Entry& entry);
  float run(const Draw& draw);
  float run(const Button& button);
  float run(const ClickIn& click);
  void wipe(const Wipe& wipe);

  platform::Machine& machine_;
  tutorials::PageKit kit_;  // box_coords, item_text and the answer
  std::string box_text_;
  float flows_answer_ = 0;
  std::string typed_text_;
  bool difference_seen_ = false;
  float typed_value_ = 0;
};

}  // namespace tubelab
