// bufsim's parameter dialog: hemoglobin, fixed acid and PCO2 with their
// limits and messages, in the 4-colour mode.
#include <cmath>
#include <string_view>

#include "platform/numbers.h"
#include "simulations/bufsim/bufsim.h"

namespace bufsim {
namespace {

constexpr auto kContinue = dialogs::ContinueStyle::kLabelInColoursInForce;

// A line of a range message, then on to the next row.
void message_line(platform::Screen& screen, std::string_view line) {
  dialogs::print_message(screen, line);
  screen.print_line();
}

}  // namespace

// Clearing also puts the cursor at the top, and a fixed acid or PCO2 question asked alone takes
// its first row from there.
void Bufsim::select_four_colour_screen() {
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kFourColour);
  screen.color(3, 1);
  screen.cls();
}

// With kAllInputs the defaults are restored and all three questions follow one another; otherwise
// the inputs keep their values and the dialog starts at the question asked for.
void Bufsim::ask_parameters(float which) {
  select_four_colour_screen();
  const int w = platform::round_half_even(which);
  if (w == run_cycle::kAllInputs) {
    hemoglobin_ = 15;
    added_base_ = 0;
    plasma_pco2_ = 40;
  }
  // 2 hemoglobin, 3 fixed acid, 4 PCO2; the first dialog runs on through all three.
  int question = w <= 2 ? 2 : w;
  bool first = true;
  for (;;) {
    if (question == 2) {
      ask_hemoglobin();
    } else if (question == 3) {
      ask_fixed_acid(!first);
    } else {
      ask_pco2(!first);
    }
    // The computed model is what limits a dialog to one question. Before any run, starting at 3
    // would go on to 4.
    if (model_computed_ || question >= 4) return;
    ++question;
    first = false;
  }
}

// Returns only with a value from 0 up to, but not including, 25. The entry goes straight into
// hemoglobin_, so after a refusal the question starts again from the refused number.
void Bufsim::ask_hemoglobin() {
  platform::Screen& screen = machine_.screen;
  for (;;) {
    screen.locate(1, 1);
    screen.print_line("HEMOGLOBIN (gms/100 ml BLOOD)?");
    screen.print_line("(Normal = 15)");
    if (model_computed_) {
      screen.locate(3, 1);
      screen.print("(Current value: ");
      screen.print_number(hemoglobin_);
      screen.print(")");
    }
    // The question fills columns 1 to 30, so the entry starts right behind it.
    dialogs::read_number_field(machine_, 1, 31, hemoglobin_, true);
    screen.locate(3, 1);
    if (hemoglobin_ < 0) {
      message_line(screen, "BETTER CALL FOR A UNIT");
      message_line(screen, "OF PACKED CELLS QUICK!");
    } else if (hemoglobin_ >= 25) {
      message_line(screen, "THAT MEANS THAT YOUR SUBJECT'S");
      screen.print("HEMATOCRIT IS ABOUT ");
      // Three times the hemoglobin, rounded down: 30.5 gives 91.5 and prints as 91.
      screen.print_number(std::floor(3 * hemoglobin_));
      message_line(screen, "%.");
      message_line(screen, "I THINK THAT'S A BIT HIGH.");
    } else {
      return;
    }
    dialogs::wait_continue_click(machine_, 1, kContinue);
  }
}

// The user enters acid but the model's input is base, so the value is negated on the way in and
// out. Accepted entries lie strictly between -22 and 22.
void Bufsim::ask_fixed_acid(bool follows_hemoglobin) {
  platform::Screen& screen = machine_.screen;
  if (follows_hemoglobin) screen.locate(4, 1);
  // Taken once, before the loop, so that a repeated question lands on its old rows wherever the
  // message left the cursor.
  const int p = screen.cursor_row();
  for (;;) {
    screen.locate(p, 1);
    screen.print_line("mEq/L OF FIXED ACID");
    screen.print_line("(+ = ADDED; - = REMOVED)?");
    screen.print_line("(Normal = 0)");
    // No fixed acid is 0, not the negative zero that negating 0 gives.
    fixed_acid_ = -added_base_ + 0.0f;
    if (model_computed_) {
      screen.locate(p + 3, 1);
      screen.print("(Current value: ");
      screen.print_number(fixed_acid_);
      screen.print(")");
    }
    dialogs::read_number_field(machine_, static_cast<float>(p + 1), 26, fixed_acid_, true);
    // Adding 0.0f turns a negative zero into a plain one, so an entry of 0 is not stored as -0.
    added_base_ = -fixed_acid_ + 0.0f;
    // The message starts over the "(Normal = 0)" line and runs on over the current value below it.
    screen.locate(p + 2, 1);
    if (fixed_acid_ >= 22) {
      message_line(screen, "YOU'D BETTER ADMINISTER AN ALKALIZING");
      message_line(screen, "SOLUTION QUICK!         ");
      message_line(screen, "(TRY ADDING LESS THAN 22 mEq/L OF ACID)");
    } else if (fixed_acid_ <= -22) {
      message_line(screen, "QUICK -- START INFUSING AN ACIDIFYING");
      message_line(screen, "SOLUTION!               ");
      message_line(screen, "(TRY REMOVING LESS THAN 22 mEq/L OF");
      message_line(screen, "ACID)");
    } else {
      return;
    }
    // The prompt is given the entry row, one below the question's first line, so that first line
    // survives the clearing.
    dialogs::wait_continue_click(machine_, static_cast<float>(p + 1), kContinue);
  }
}

// Accepts values strictly between 10 and 100. The label is two cells high, so its halves are
// printed on separate rows and the text around it is placed by column.
void Bufsim::ask_pco2(bool follows_fixed_acid) {
  platform::Screen& screen = machine_.screen;
  // In the first dialog the fixed acid question has rows 4 to 6, which leaves row 7 blank between
  // the two.
  if (follows_fixed_acid) screen.locate(8, 1);
  const int p = screen.cursor_row();
  for (;;) {
    screen.locate(p, 1);
    screen.print("ARTERIAL ");
    screen.locate(p, 10);
    screen.print(pco2_label_upper_);
    screen.locate(p + 1, 10);
    screen.print(pco2_label_lower_);
    screen.locate(p, 14);
    screen.print("(TORR)?");
    screen.locate(p + 2, 1);
    screen.print("(Normal = 40)");
    if (model_computed_) {
      screen.locate(p + 3, 1);
      screen.print("(Current value: ");
      screen.print_number(plasma_pco2_);
      screen.print(")");
    }
    dialogs::read_number_field(machine_, static_cast<float>(p), 22, plasma_pco2_, true);
    if (plasma_pco2_ <= 10) {
      screen.locate(p + 2, 1);
      dialogs::print_message(screen, "I DOUBT THAT YOU'LL SEE A LIVE PATIENT");
      const int r = p + 3;
      // Row p + 3 may hold the current value, and the short pieces printed next cover only their
      // own cells, so the row is blanked first. With p = 8, r is 11 and the box runs from y = 80
      // to 88.
      screen.fill_box(0, 8 * (r - 1), 320, 8 * r, 0);
      screen.locate(r, 1);
      screen.print("WITH A ");
      screen.locate(r, 8);
      screen.print(pco2_label_upper_);
      screen.locate(r + 1, 8);
      screen.print(pco2_label_lower_);
      screen.locate(r, 11);
      screen.print(" THAT LOW");
    } else if (plasma_pco2_ >= 100) {
      screen.locate(p + 2, 1);
      dialogs::print_message(screen, "YOUR PATIENT IS ON THE BRINK OF");
      screen.locate(p + 3, 1);
      screen.print("CO");
      // Code 215 is one of the program's own glyphs, which are installed for the 4-colour mode
      // only.
      screen.print(std::string(1, static_cast<char>(215)));
      dialogs::print_message(screen, " NARCOSIS!           ");
    } else {
      return;
    }
    dialogs::wait_continue_click(machine_, static_cast<float>(p), kContinue);
  }
}

}  // namespace bufsim
