/*
 * Runs the topics menu as a loop without an exit condition: the pick is marked in the kept names,
 * its chapter runs, and the menu is asked again when the chapter returns. Menu and chapters share
 * one PageKit, so settings such as box_coords carry over from one to the other. The fourth topic
 * leaves the program by chaining to the next one.
 */
#include "tutorials/pipelab/pipelab.h"

#include "suite/run_names.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/flow_chapter.h"
#include "tutorials/pipelab/parallel_chapter.h"
#include "tutorials/pipelab/series_chapter.h"

namespace pipelab {

Pipelab::Pipelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu) {}

void Pipelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  // The menu's last screen stays: the topics come up over it.
  machine_.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine_.screen.color(15, 1);
  // Slot 0 stays empty so that the item number from the menu indexes the names directly: pick 1
  // marks topic_names_[1].
  for (std::size_t k = 0; k < kTopicNames.size(); ++k) topic_names_[k + 1] = std::string(kTopicNames[k]);
  for (;;) {
    // Set on every pass, since the pages of a topic may have moved the box on the shared kit.
    kit_.box_coords = {2, 3, 12, 37};
    topic_choice_ = kit_.ask(Picker::kTopics, {topic_names_[1], topic_names_[2], topic_names_[3], topic_names_[4]});
    const auto topic = static_cast<std::size_t>(topic_choice_);
    // Every visit is marked again, so a topic taken twice shows "* * ".
    topic_names_[topic] = "* " + topic_names_[topic];
    switch (static_cast<Topic>(topic)) {
      case Topic::kFlowThroughPipes: flow_through_pipes_chapter(machine_, kit_); break;
      case Topic::kResistanceInSeries: resistance_in_series_chapter(machine_, kit_); break;
      case Topic::kResistanceInParallel: resistance_in_parallel_chapter(machine_, kit_); break;
      case Topic::kLimitations: limitations_of_our_model(); break;
    }
  }
}

void Pipelab::limitations_of_our_model() {
  machine_.screen.cls();
  kit_.box_coords = {3, 3, 16, 37};
  kit_.page("Let's give some thought to how well our model (the pipes) fits the real world...", {},
            tutorials::ContinueMode::kEraseBox);
  kit_.page("First, blood vessels and renal tubules are not rigid pipes .... they are distensible tubes.", {},
            tutorials::ContinueMode::kEraseLabel);
  // Comes after both pages, so the student has clicked through them before the hand-over.
  machine_.chain_program(suite::kTubelab);
}

}  // namespace pipelab
