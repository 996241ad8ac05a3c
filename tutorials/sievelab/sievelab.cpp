/*
 * Prepares the menus, the windows and a cleared sixteen-colour screen, then runs the script from
 * its first step; run_script() does none of this itself, so main() has to do it first.
 */
#include "tutorials/sievelab/sievelab.h"

#include "tutorials/sievelab/answer_presets.h"

namespace sievelab {

Sievelab::Sievelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu), stage_{machine, kit_} {}

void Sievelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  screen.cls();
  run_script(kFirstStep);
}

void Sievelab::run_script(Step from) { tutorials::run_script(script(), stage_, from); }

}  // namespace sievelab
