// wholesim's parameter dialog and change menu: the five inputs, their limits
// and messages, and the factors the model reads.
#include <span>
#include <string_view>

#include "platform/numbers.h"
#include "simulations/wholesim/wholesim.h"

namespace wholesim {
namespace {

enum Input { kPressure = 2, kAldosterone, kAdh, kNerve, kRenin };

struct InputLayout {
  std::span<const std::string_view> prompt;  // one or two rows
  std::string_view hint;
  int first_dialog_row;  // row of the prompt when all five share the screen
  int entry_column;
};

constexpr std::string_view kPressurePrompt[] = {"Mean Arterial Pressure (mmHg)?"};
constexpr std::string_view kAldosteronePrompt[] = {"Plasma aldosterone level", " (% Control)?"};
constexpr std::string_view kAdhPrompt[] = {"Plasma ADH level (% Control)?"};
constexpr std::string_view kNervePrompt[] = {"Renal nerve activity (% Control)?"};
constexpr std::string_view kReninPrompt[] = {"Plasma renin activity (% Control)?"};

InputLayout layout(int which) {
  switch (which) {
    case kPressure: return {kPressurePrompt, "(Cntrl = 100)", 1, 31};
    case kAldosterone: return {kAldosteronePrompt, " (Cntrl = 100)", 4, 14};
    case kAdh: return {kAdhPrompt, "(Cntrl = 100)", 8, 30};
    case kNerve: return {kNervePrompt, " (Cntrl = 100)", 11, 35};
    default: return {kReninPrompt, " (Cntrl=100)", 14, 36};
  }
}

constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo."};
constexpr std::string_view kAldosteroneLow[] = {"That's a bit lower than what we would", "   normally expect to see.",
                                                "Try a higher value."};
constexpr std::string_view kAldosteroneHigh[] = {"That's getting a bit high", "Try a lower value.     "};
constexpr std::string_view kAdhLow[] = {"There must be some circulating hormone!",
                                        "Try a higher value.                  "};
constexpr std::string_view kAdhHigh[] = {"That's somewhat higher than", "  the normal range.     ",
                                         "Try a smaller value.     "};
constexpr std::string_view kNerveLow[] = {"This model does not accurately", "predict the effects of decreased",
                                          "renal nerve activity.", "Try a higher value.      "};
constexpr std::string_view kNerveHigh[] = {"That's a bit high.         ", "Try a smaller value.       "};
constexpr std::string_view kReninLow[] = {"You're kidding of course! There", " must be some renin in the plasma."};
constexpr std::string_view kReninHigh[] = {"That's a bit high.            ", "Try a lower value.            "};

}  // namespace

void Wholesim::wholesim_ask_parameters(float& which) {
  machine_.screen.cls();
  const int asked = platform::round_half_even(which);
  if (asked == 1) {
    model_.arterial_pressure = 100;
    model_.aldosterone_percent = 100;
    model_.adh_percent = 100;
    model_.nerve_activity_percent = 100;
    model_.renin_percent = 100;
    model_.renin_factor = 2;
    for (int input = kPressure; input <= kRenin; ++input) ask_input(input, true);
  } else if (asked >= kPressure && asked <= kRenin) {
    ask_input(asked, false);
  }
  machine_.screen.cls();
}

// Asks one input until it lies within its limits and derives its factor.
void Wholesim::ask_input(int which, bool all_on_one_screen) {
  platform::Screen& screen = machine_.screen;
  const InputLayout place = layout(which);
  const int top = all_on_one_screen ? place.first_dialog_row : 1;
  const int entry_row = top + static_cast<int>(place.prompt.size()) - 1;
  float* value = nullptr;
  switch (which) {
    case kPressure: value = &model_.arterial_pressure; break;
    case kAldosterone: value = &model_.aldosterone_percent; break;
    case kAdh: value = &model_.adh_percent; break;
    case kNerve: value = &model_.nerve_activity_percent; break;
    default: value = &model_.renin_percent; break;
  }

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
      screen.print_number(which == kNerve ? model_.nerve_factor * 100.0f : *value);
      screen.print(")");
    }
    screen.color(15, 1);

    dialogs::read_number_field(machine_, static_cast<float>(entry_row), static_cast<float>(place.entry_column), *value);

    std::span<const std::string_view> message;
    int clear_from = entry_row;
    const float v = *value;
    switch (which) {
      case kPressure:
        if (v < 50) message = kPressureLow;
        if (v > 200) message = kPressureHigh;
        clear_from = 1;
        break;
      case kAldosterone:
        if (v < 20) message = kAldosteroneLow;
        if (v > 1000) message = kAldosteroneHigh;
        clear_from = entry_row - 1;
        break;
      case kAdh:
        if (v < 1) message = kAdhLow;
        if (v > 410) message = kAdhHigh;
        break;
      case kNerve:
        model_.nerve_factor = v / 100;
        if (model_.nerve_factor < 1) message = kNerveLow;
        if (model_.nerve_factor > 7) message = kNerveHigh;
        break;
      default:
        if (v <= 0) message = kReninLow;
        if (v > 1000) message = kReninHigh;
        break;
    }

    if (message.empty()) break;
    // The pressure's messages start on row 3, below its hint; the others on
    // the row under the entry.
    int row = which == kPressure ? 3 : entry_row + 1;
    for (std::string_view line : message) {
      screen.locate(row++, 1);
      dialogs::print_message(screen, line);
    }
    dialogs::wait_continue_click(machine_, static_cast<float>(clear_from));
  }

  switch (which) {
    case kAldosterone:
      model_.aldosterone_factor = model_.aldosterone_percent * 8 / 100;
      if (model_.aldosterone_percent > 235) model_.aldosterone_factor = 18.8f;
      break;
    case kAdh:
      model_.adh_factor = model_.adh_percent * 3 / 100;
      if (model_.adh_factor > 3.6f) model_.adh_factor = 3.6f;
      if (model_.adh_factor != 3.0f) {
        screens_.show_model_limitation();
        dialogs::wait_continue_click(machine_, 1);
      }
      break;
    case kRenin: model_.renin_factor = model_.renin_percent * 2 / 100; break;
    default: break;
  }
}

void Wholesim::wholesim_change_parameters() {
  for (;;) {
    machine_.screen.cls();
    item_text_[1] = "ARTERIAL PRESSURE";
    item_text_[2] = "PLASMA ALDOSTERONE level";
    item_text_[3] = "PLASMA ADH level";
    item_text_[4] = "RENAL NERVE ACTIVITY";
    item_text_[5] = "PLASMA RENIN ACTIVITY";
    item_text_[6] = "RUN MODEL again";
    float choice = 0;
    const float kind = model_.failure_code > 0 ? 2.0f : 7.0f;
    dialogs::choose_option(machine_, choice, kind, dialogs::wholesim_pickers, item_text_, data_set_names_);
    const int item = platform::round_half_even(choice);
    if (item < 1 || item > 5) return;
    float which = static_cast<float>(item + 1);
    wholesim_ask_parameters(which);
  }
}

}  // namespace wholesim
