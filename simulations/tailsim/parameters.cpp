// tailsim's parameter dialog and change menu: the three inputs, their limits
// and messages, and the factors the model reads.
#include <span>
#include <string_view>

#include "platform/numbers.h"
#include "simulations/tailsim/tailsim.h"

namespace tailsim {
namespace {

enum Input { kPressure = 2, kAldosterone, kAdh };

struct InputLayout {
  std::span<const std::string_view> prompt;  // one or two rows
  std::string_view hint;
  int first_dialog_row;  // row of the prompt when all three share the screen
  int entry_column;
};

constexpr std::string_view kPressurePrompt[] = {"Mean Arterial Pressure (mmHg)?"};
constexpr std::string_view kAldosteronePrompt[] = {"Plasma aldosterone level", " (% Control)?"};
constexpr std::string_view kAdhPrompt[] = {"Plasma ADH level (% Control)?"};

InputLayout layout(int which) {
  switch (which) {
    case kPressure: return {kPressurePrompt, "(Cntrl = 100)", 1, 31};
    case kAldosterone: return {kAldosteronePrompt, " (Cntrl = 100)", 4, 14};
    default: return {kAdhPrompt, "(Cntrl = 100)", 8, 30};
  }
}

constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo."};
constexpr std::string_view kAldosteroneLow[] = {"That's a bit lower than what we would", "   normally expect to see.",
                                                "Try a higher value.     "};
constexpr std::string_view kAldosteroneHigh[] = {"That's getting a bit high", "Try a lower value.     "};
constexpr std::string_view kAdhLow[] = {"There must be some circulating hormone!", "Try a higher value.             "};
constexpr std::string_view kAdhHigh[] = {"That's somewhat higher than", "  the normal range.     ",
                                         "Try a smaller value.         "};

}  // namespace

void Tailsim::tailsim_ask_parameters(float& which) {
  const int asked = platform::round_half_even(which);
  if (asked == 1) {
    model_.arterial_pressure = 100;
    model_.aldosterone_percent = 100;
    model_.adh_percent = 100;
  }
  machine_.screen.cls();
  if (asked == 1) {
    for (int input = kPressure; input <= kAdh; ++input) ask_input(input, true);
  } else if (asked >= kPressure && asked <= kAdh) {
    ask_input(asked, false);
  }
  machine_.screen.cls();
}

// Asks one input until it lies within its limits and derives its factor.
void Tailsim::ask_input(int which, bool all_on_one_screen) {
  platform::Screen& screen = machine_.screen;
  const InputLayout place = layout(which);
  const int top = all_on_one_screen ? place.first_dialog_row : 1;
  const int entry_row = top + static_cast<int>(place.prompt.size()) - 1;
  float& value = which == kPressure      ? model_.arterial_pressure
                 : which == kAldosterone ? model_.aldosterone_percent
                                         : model_.adh_percent;
  for (;;) {
    screen.color(15, 1);
    for (std::size_t i = 0; i < place.prompt.size(); ++i) {
      screen.locate(top + static_cast<int>(i), 1);
      screen.print(place.prompt[i]);
    }
    screen.color(7, 1);
    screen.locate(entry_row + 1, 1);
    screen.print(place.hint);
    if (!all_on_one_screen) {
      screen.locate(entry_row + 2, 1);
      screen.print("(Current value: ");
      screen.print_number(value);
      screen.print(")");
    }
    screen.color(15, 1);
    dialogs::read_number_field(machine_, static_cast<float>(entry_row), static_cast<float>(place.entry_column), value);

    std::span<const std::string_view> message;
    switch (which) {
      case kPressure:
        if (value < 50) message = kPressureLow;
        if (value > 200) message = kPressureHigh;
        break;
      case kAldosterone:
        if (value < 20) message = kAldosteroneLow;
        if (value > 1000) message = kAldosteroneHigh;
        break;
      default:
        if (value < 1) message = kAdhLow;
        if (value > 410) message = kAdhHigh;
        break;
    }
    if (message.empty()) break;
    // The pressure's messages start on row 3, below its hint; the others on
    // the row under the entry, where a message from the end of the typed
    // text does not fit.
    int row = which == kPressure ? 3 : entry_row + 1;
    for (std::string_view line : message) {
      screen.locate(row++, 1);
      dialogs::print_message(screen, line);
    }
    dialogs::wait_continue_click(machine_, static_cast<float>(which == kPressure ? 1 : top));
  }

  if (which == kAldosterone) model_.aldosterone_factor = aldosterone_factor_of(model_.aldosterone_percent);
  if (which == kAdh) model_.adh_factor = nephron::adh_factor_of(model_.adh_percent);
}

void Tailsim::tailsim_change_parameters() {
  for (;;) {
    machine_.screen.cls();
    item_text_[1] = "ARTERIAL PRESSURE";
    item_text_[2] = "PLASMA ALDOSTERONE level";
    item_text_[3] = "PLASMA ADH level";
    item_text_[4] = "RUN MODEL again";
    const float kind = model_.failure_code > 0 ? 2.0f : 6.0f;
    float item = 0;
    dialogs::choose_option(machine_, item, kind, dialogs::tailsim_pickers, item_text_, screens_.data_set_names());
    item = item + 1;
    if (!(item < 5)) return;
    tailsim_ask_parameters(item);
  }
}

}  // namespace tailsim
