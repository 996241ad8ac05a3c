#include "tutorials/valvelab/valvelab.h"

#include "platform/numbers.h"
#include "tutorials/valvelab/answer_presets.h"

namespace valvelab {

Valvelab::Valvelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu) {}

void Valvelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  // Cleared first: selecting the mode already in force (the menu's) keeps
  // the screen.
  screen.cls();
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  // The last step chains back to the menu and does not return.
  for (Step step = Step::kIntroduceSystem;; step = next_step(step, choices_)) perform(step);
}

void Valvelab::perform(Step step) {
  if (step <= Step::kThinkAboutIt) {
    perform_first_half(step);
  } else {
    perform_second_half(step);
  }
}

void Valvelab::pages(std::span<const std::string_view> texts) {
  for (std::string_view text : texts) kit_.page(text);
}

void Valvelab::ask_prediction() {
  kit_.ask(Picker::kUnderUTube, "Will the level", {"Move up?", "Move down?", "Stay the same?"});
  choices_.prediction = kit_.answer;
}

void Valvelab::draw_plasma_system() {
  platform::Screen& screen = machine_.screen;
  draw_u_tube(screen);
  fill_u_tube(machine_, amount_of(choices_.amount), Liquid::kPlasma);
  draw_valve(screen, Valve::kClosed);
  draw_pressure_scale(screen);
}

void Valvelab::label_oncotic_pressure() {
  machine_.screen.locate(3, 27);
  machine_.screen.print("'Pi'= 27 mmHg");
}

float Valvelab::typed_value() {
  typed_answer_ = machine_.input_line();
  return platform::text_value(typed_answer_);
}

}  // namespace valvelab
