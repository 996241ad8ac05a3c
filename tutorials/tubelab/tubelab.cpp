/*
 * Sets up a sixteen-colour screen and the main box, then runs the whole script from its first step
 * on a stage that shares the page kit. Afterwards it marks the return from a tutorial, before the
 * chain hands over to the menu.
 */
#include "tutorials/tubelab/tubelab.h"

#include "platform/screen.h"
#include "suite/run_names.h"
#include "tutorials/tubelab/answer_presets.h"

namespace tubelab {

Tubelab::Tubelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu), stage_{machine, kit_} {}

void Tubelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  screen.cls();
  kit_.box_coords = kMainBox;
  tutorials::run_script(script(), stage_, Step::kLeak);  // tubelab_script
  machine_.common.returning_from_tutorial = 1;
  machine_.chain_program(suite::kRillpick);
}

}  // namespace tubelab
