// earlysim's parameter dialog and change menu: the four inputs, their limits
// and messages, and the model values they set.
#include <cmath>
#include <span>
#include <string_view>

#include "platform/numbers.h"
#include "simulations/earlysim/earlysim.h"

namespace earlysim {
namespace {

enum Input { kPressure = 2, kAfferent, kEfferent, kNaH };

struct Question {
  std::string_view text;
  std::string_view hint;
  int first_dialog_row;  // row of the question when all four share the screen
  int entry_column;
};

Question question(int which) {
  switch (which) {
    case kPressure: return {"Mean Arterial Pressure (mmHg)?", "(Cntrl = 100)", 1, 31};
    case kAfferent: return {"Afferent art. resis. (% Control)?", "(Cntrl = 100)", 4, 35};
    case kEfferent: return {"Efferent art. resis. (% Control)?", "(Cntrl = 100)", 7, 35};
    default: return {"Rate of Na-H exchange (% Control)?", " (Cntrl = 100)", 10, 35};
  }
}

constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo.     "};
constexpr std::string_view kAfferentLow[] = {"The arteriole is maximally dilated!", "Try a higher value.      "};
constexpr std::string_view kAfferentHigh[] = {"The arteriole is maximally constricted!", "Try less resistance.     "};
constexpr std::string_view kEfferentLow[] = {"The arteriole is maximally dilated!", "Try a higher value.     "};
constexpr std::string_view kEfferentHigh[] = {"The arteriole is maximally constricted!", "Try a smaller value.     "};

}  // namespace

void Earlysim::earlysim_ask_parameters(float& which) {
  machine_.screen.cls();
  const int asked = platform::round_half_even(which);
  if (asked == 1) {
    inputs_ = Inputs{};  // the four inputs and row 6's value at 100
    for (int input = kPressure; input <= kNaH; ++input) ask_input(input, true);
  } else if (asked >= kPressure && asked <= kNaH) {
    ask_input(asked, false);
  }
  machine_.screen.cls();
}

// Asks one input until it lies within its limits and sets its model value.
void Earlysim::ask_input(int which, bool all_on_one_screen) {
  platform::Screen& screen = machine_.screen;
  const Question q = question(which);
  const int p = all_on_one_screen ? q.first_dialog_row : 1;
  float* value = nullptr;
  switch (which) {
    case kPressure: value = &inputs_.arterial_pressure; break;
    case kAfferent: value = &inputs_.afferent_resistance_percent; break;
    case kEfferent: value = &inputs_.efferent_resistance_percent; break;
    default: value = &inputs_.na_h_exchange_percent; break;
  }

  for (;;) {
    screen.color(15, 1);
    screen.locate(p, 1);
    screen.print(q.text);
    screen.color(7, 1);
    screen.locate(p + 1, 1);
    screen.print(q.hint);
    if (!all_on_one_screen) {
      screen.locate(p + 2, 1);
      screen.print("(Current value: ");
      screen.print_number(*value);
      screen.print(")");
    }
    screen.color(15, 1);

    dialogs::read_nonzero_number_field(machine_, static_cast<float>(p), static_cast<float>(q.entry_column), *value);

    std::span<const std::string_view> message;
    const float v = *value;
    switch (which) {
      case kPressure:
        if (v < 50) message = kPressureLow;
        if (v > 200) message = kPressureHigh;
        break;
      case kAfferent:
        if (v < 20) message = kAfferentLow;
        if (v > 400) message = kAfferentHigh;
        break;
      case kEfferent:
        if (v < 40) message = kEfferentLow;
        if (v > 400) message = kEfferentHigh;
        break;
      default: break;
    }
    if (message.empty()) break;

    // The pressure's messages start on row 3; the resistances' run on from
    // behind the typed value, each line a printed line of its own.
    if (which == kPressure) screen.locate(3, 1);
    for (std::string_view line : message) {
      dialogs::print_message(screen, line);
      screen.print_line();
    }
    dialogs::wait_continue_click(machine_, which == kPressure ? 1.0f : static_cast<float>(p));
  }

  switch (which) {
    case kPressure: model_.arterial_pressure = inputs_.arterial_pressure; break;
    case kAfferent: model_.afferent_resistance = inputs_.afferent_resistance_percent * 0.09f / 100.0f; break;
    case kEfferent: model_.efferent_resistance = inputs_.efferent_resistance_percent * 0.08f / 100.0f; break;
    default: model_.na_h_exchange_capacity = std::floor(inputs_.na_h_exchange_percent * 400.0f / 100.0f + 0.5f); break;
  }
}

void Earlysim::earlysim_change_parameters() {
  for (;;) {
    machine_.screen.cls();
    const float kind = model_.failure_code > 0 ? 2.0f : 1.0f;
    item_text_[1] = "ARTERIAL PRESSURE";
    item_text_[2] = "AFFERENT arteriolar RESISTANCE";
    item_text_[3] = "EFFERENT arteriolar RESISTANCE";
    item_text_[4] = "RATE OF Na-H EXCHANGE";
    item_text_[5] = "RUN MODEL again";
    float choice = 0;
    dialogs::choose_option(machine_, choice, kind, dialogs::earlysim_pickers, item_text_, data_set_names_);
    const int item = platform::round_half_even(choice);
    if (item < 1 || item > 4) return;
    float which = static_cast<float>(item + 1);
    earlysim_ask_parameters(which);
  }
}

}  // namespace earlysim
