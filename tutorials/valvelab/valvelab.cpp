#include "tutorials/valvelab/valvelab.h"

#include "tutorials/valvelab/answer_presets.h"

namespace valvelab {

Valvelab::Valvelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu), stage_{machine, kit_} {}

void Valvelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  // Cleared first: selecting the mode already in force (the menu's) keeps
  // the screen.
  screen.cls();
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  // The last row chains back to the menu and does not return.
  run_script(script(), stage_, Step::kIntroduceSystem);
}

}  // namespace valvelab
