// "pipelab", the first tutorial on hydrostatic forces: water through rigid
// pipes, resistance in series and resistance in parallel. The water-movement
// menu starts it by a chained run; its topics menu runs the three chapters
// in any order, as often as the student likes, and the fourth topic hands
// over to "tubelab" (distensible tubes) by a chained run. ESC at any
// "<CONTINUE>" goes back to the menu.
//
// The topics menu is the program's own loop, not a script: every visit puts
// another "* " in front of the topic's name, and only the fourth topic
// leaves it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"

namespace pipelab {

inline constexpr std::array<std::string_view, 4> kTopicNames = {"Flow through pipes", "Resistance in series",
                                                                "Resistance in parallel", "Limitations of our model"};

// The topics, as the menu's items are numbered.
enum class Topic { kFlowThroughPipes = 1, kResistanceInSeries, kResistanceInParallel, kLimitations };

class Pipelab : public platform::Program {
 public:
  explicit Pipelab(platform::Machine& machine);
  void main() override;  // pipelab_main

 private:
  void limitations_of_our_model();

  platform::Machine& machine_;
  tutorials::PageKit kit_;
  std::array<std::string, 5> topic_names_{};  // 1-based
  float topic_choice_ = 0;
};

}  // namespace pipelab
