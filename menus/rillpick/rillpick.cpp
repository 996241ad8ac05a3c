/*
 * Runs the water-movement menu from its first page to the hand-over. main() prepares the screen,
 * shows the title and introduction pages unless a tutorial has just returned, then draws the note
 * and asks for a menu item. The answer decides which program follows: a chained tutorial or the
 * program menu. The return flag in the common block is read here but not changed.
 */
#include "menus/rillpick/rillpick.h"

#include "menus/rillpick/answer_presets.h"
#include "suite/run_names.h"

namespace rillpick {

// The two pages say, in the box's 33 columns and 14 rows, how water moves in
// the kidney and where the energy for it comes from.
const std::string_view kIntroduction =
    "In the kidney, water moves in two ways:||"
    "1. THROUGH TUBES -- the renal tubules and the capillaries.||"
    "2. ACROSS STRUCTURES -- the tubular walls, the cells and the interstitium.";

const std::string_view kIntroductionContinued =
    "In both cases, WATER MOVEMENT IS PASSIVE.||"
    "There are no active water pumps in the kidney.||"
    "The energy that moves the water comes from the heart (hydrostatic forces), from the movement of other "
    "molecules (osmotic forces), or from the net result of both.";

namespace {

constexpr int kChainedItems = 3;
// Must keep the order of kMenuItems, since main() uses the chosen item less 1 as the index: item 2
// starts kSievelab. Quit, item 4, has no entry.
constexpr std::string_view kTutorials[kChainedItems] = {suite::kPipelab, suite::kSievelab, suite::kValvelab};

}  // namespace

Rillpick::Rillpick(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kIsAKey) {}

void Rillpick::title_page() {
  platform::Screen& screen = machine_.screen;
  screen.color(14, 1);
  screen.locate(5, 11);
  screen.print("WATER MOVEMENT");
  screen.locate(7, 11);
  screen.print("      IN");
  screen.locate(9, 11);
  screen.print("  THE KIDNEY");
  screen.color(15, 1);
  screen.box(72, 24, 208, 82, 15);
  screen.box(70, 22, 210, 84, 15);
  screen.locate(15, 7);
  screen.print("A program for reviewing");
  screen.locate(16, 7);
  screen.print("mechanisms causing water");
  screen.locate(17, 7);
  screen.print("movement in the kidney.");
  kit_.continue_button(tutorials::ContinueMode::kClearFromRow);  // clears the whole screen
}

void Rillpick::introduction() {
  // page() is not given any coordinates, so the box has to be set before the first call; it then
  // serves both pages.
  kit_.box_coords = kIntroductionBox;
  kit_.page(kIntroduction, kIntroductionTitle, tutorials::ContinueMode::kClearFromRow);
  kit_.page(kIntroductionContinued, kIntroductionContinuedTitle, tutorials::ContinueMode::kClearFromRow);
}

void Rillpick::menu_note() {
  platform::Screen& screen = machine_.screen;
  screen.locate(20, 2);
  screen.color(14, 1);
  screen.print("Note:");
  screen.color(15, 1);
  screen.print(" To return to this menu at ");
  screen.locate(21, 1);
  screen.print("       any time, press the ESC key ");
  screen.locate(22, 1);
  screen.print("       in response to ");
  screen.color(7, 1);
  screen.print("<CONTINUE>");
  screen.color(15, 1);
}

void Rillpick::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  // Page 2 is cleared out of sight, page 0 stays as it was.
  screen.set_pages(2, 0);
  screen.cls();
  screen.set_pages(0, 0);
  if (machine_.common.returning_from_tutorial == 1) {
    // title_page() sets these colours itself; on this way in, the tutorial's last colours could
    // still be in force.
    screen.color(15, 1);
  } else {
    title_page();
    introduction();
  }

  menu_note();
  choice_ = 0;
  choice_ = kit_.ask(Picker::kMenu, {kMenuItems[0], kMenuItems[1], kMenuItems[2], kMenuItems[3]});
  screen.cls();
  const int item = static_cast<int>(choice_);
  // The range check also guards the array: only 1 to 3 give an index inside kTutorials, and Quit
  // or any other value goes on to the program menu.
  if (item >= 1 && item <= kChainedItems) {
    screen.locate(10, 10);
    screen.print("ONE MOMENT PLEASE ...");
    // Control must not come back from this call, or the run_program() below would follow for the
    // tutorials too.
    machine_.chain_program(kTutorials[item - 1]);
  }
  machine_.run_program(suite::kWaypick);
}

}  // namespace rillpick
