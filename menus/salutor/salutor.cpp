/*
 * Runs a keyboard-paced tour that teaches menu use and ends by starting another program. main()
 * shows the title and introduction once, then alternates between the teaching pages and a
 * three-way choice until a hand-over leaves it by exception. Pages draw without clearing first, so
 * each step relies on the one before it to leave a blank screen. All input and output goes through
 * the one shared machine.
 */
#include "menus/salutor/salutor.h"

#include "platform/numbers.h"
#include "suite/run_names.h"

namespace salutor {

namespace {

// "||" ends the line and leaves one blank row: "works." stands on row 10, row 11 is empty and "The
// series contains" starts on row 12.
constexpr std::string_view kIntroduction =
    "Corvella - Tavemont is a series of programs "
    "designed to help you learn about and test your concepts about "
    "how the kidney works.||"
    "The series contains 5 simulations and 1 tutorial exercise.";

// Names the three ways of working that the rest of the suite asks for, and
// leads into the pages on menus that follow.
constexpr std::string_view kIntroductionContinued =
    "You will work with these programs in three ways: by typing answers and "
    "numbers at the keyboard, by choosing objects on the screen with the mouse, "
    "and by choosing options from menus with either the mouse or the keyboard.||"
    "The next pages show you how to choose menu options.";

constexpr std::string_view kChoosingOptions =
    "Choosing menu options is a two step process:||"
    "Step 1 -- Select the option|| This is done either by moving "
    "the mouse arrow to the option and clicking the mouse button or "
    "by using the keyboard arrow keys to select the option.";

constexpr std::string_view kSelectedOption =
    "A selected option "
    "will appear in brackets (<>) and will be shaded on the screen.";

constexpr std::string_view kChoosingStep2 =
    "Step 2 -- Choosing the option|| This is done either by clicking the "
    "mouse on a selected (shaded) option or by pressing the ENTER key "
    "after the desired option has been selected.";

constexpr std::string_view kPressAnyKey = "(Press any key to continue)";

// The practice menu's last item, which ends the practice.
constexpr int kContinueToProgramMenu = 5;

}  // namespace

// Only a reference is kept, so the machine must outlive this object.
Salutor::Salutor(platform::Machine& machine) : machine_(machine) {}

// Ends a page and clears it for the next. With "a" and "b" typed together at the title, "a"
// answers the title, "b" is dropped by the first introduction page, and that page waits for a
// third key.
void Salutor::wait_any_key() {
  machine_.screen.locate(23, 6);
  machine_.screen.print(kPressAnyKey);
  machine_.inkey();  // a key typed ahead must not skip the page
  machine_.wait_key();
  machine_.screen.cls();
}

void Salutor::title_screen() {
  platform::Screen& screen = machine_.screen;
  screen.color(14, 1);
  screen.locate(6, 7);
  screen.print("CORVELLA");
  screen.locate(8, 11);
  screen.print("TAVEMONT");
  // Switches to 15 for the prompt that wait_any_key prints; the frames below pass their own
  // colour, 14.
  screen.color(15, 1);
  // Frame corners are in pixels, unlike the text rows and columns above. The second frame lies 2
  // pixels outside the first, leaving a one-pixel gap.
  screen.box(32, 24, 264, 144, 14);
  screen.box(30, 22, 266, 146, 14);
  wait_any_key();
}

void Salutor::introduction() {
  box_coords_ = {3, 3, 14, 37};
  dialogs::show_text_box(machine_, kIntroduction, box_coords_, " INTRODUCTION ", dialogs::kTitlePlusOneWhenItFitsBox);
  wait_any_key();
  box_coords_ = {3, 3, 15, 37};
  dialogs::show_text_box(machine_, kIntroductionContinued, box_coords_, " INTRODUCTION CONT'D ",
                         dialogs::kTitlePlusOneWhenItFitsBox);
  wait_any_key();
}

void Salutor::menu_pages() {
  box_coords_ = {3, 3, 18, 37};
  dialogs::show_text_box(machine_, kChoosingOptions, box_coords_, " CHOOSING MENU OPTIONS ",
                         dialogs::kTitlePlusOneWhenItFitsBox);
  wait_any_key();
  // Uses the coordinates still in box_coords_ from the page before, so resizing that box affects
  // this page too.
  dialogs::show_text_box(machine_, kSelectedOption, box_coords_, " CHOOSING MENU OPTIONS CONT'D",
                         dialogs::kTitlePlusOneWhenItFitsBox);
  wait_any_key();
  box_coords_ = {3, 3, 12, 37};
  dialogs::show_text_box(machine_, kChoosingStep2, box_coords_, " CHOOSING MENU OPTIONS CONT'D",
                         dialogs::kTitlePlusOneWhenItFitsBox);
  wait_any_key();
}

// Does not clear, so the caller must supply a blank screen.
void Salutor::draw_choice_menu() {
  platform::Screen& screen = machine_.screen;
  screen.locate(5, 5);
  screen.print("Do you want to:");
  screen.locate(7, 5);
  screen.print("1) Review 'Choosing Menu Options'");
  screen.locate(9, 5);
  screen.print("2) Practice choosing menu options");
  screen.locate(11, 5);
  screen.print("3) See Program Menu");
  screen.locate(14, 5);
  screen.print("CHOICE?");
}

// Returns only when the last item is chosen, leaving chosen_item at 5; the incoming kind is
// overwritten.
void Salutor::practice_menu_options(float& chosen_item, Picker& kind) {
  machine_.screen.cls();
  kind = Picker::kPracticeMenu;
  // Texts are stored from index 1 so that they match the item numbers the picker reports.
  item_text_[1] = "Option 1";
  item_text_[2] = "Option 2";
  item_text_[3] = "Option 3";
  item_text_[4] = "Option 4";
  item_text_[kContinueToProgramMenu] = "Continue to Program Menu";
  for (;;) {
    dialogs::choose_option(machine_, chosen_item, kind, kPickers, item_text_);
    if (chosen_item == kContinueToProgramMenu) return;
    platform::Screen& screen = machine_.screen;
    screen.cls();
    // number_text puts a blank before a positive number, so item 3 reads "Option  3" with two
    // blanks.
    practice_choice_text_ = "You have chosen Option " + platform::number_text(chosen_item);
    screen.locate(5, 5);
    screen.print(practice_choice_text_);
    screen.locate(23, 7);
    screen.print(kPressAnyKey);
    machine_.wait_key();  // unlike wait_any_key, a key typed ahead answers this one
    screen.cls();
  }
}

void Salutor::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  machine_.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine_.screen.cls();
  title_screen();
  introduction();
  for (;;) {
    menu_pages();
    for (;;) {
      draw_choice_menu();
      // No key is dropped first, so one typed ahead can answer this menu.
      typed_choice_ = machine_.wait_key();
      const char first = typed_choice_[0];
      if (first == '1') {
        // The teaching pages do not clear before drawing, so the menu must go first.
        machine_.screen.cls();
        break;  // back to the menu pages
      }
      if (first == '2') {
        Picker kind = Picker::kPracticeMenu;
        practice_menu_options(practice_choice_, kind);
        // The hand-over is thrown as an exception, so control does not reach the test for "3".
        machine_.run_program(suite::kWaypick);
      }
      if (first == '3') {
        // "CHOICE?" fills columns 5 to 11, so the echo at 14 follows two blanks.
        machine_.screen.locate(14, 14);
        machine_.screen.print("3");
        machine_.run_program(suite::kWaypick);
      }
      // Any other key, extended keys included, shows the menu afresh.
      machine_.screen.cls();
    }
  }
}

}  // namespace salutor
