// tuftsim's parameter dialog and change loop: the four inputs, their limits
// and messages, and the model coefficients derived from them.
#include <span>
#include <string_view>

#include "platform/numbers.h"
#include "simulations/tuftsim/tuftsim.h"

namespace tuftsim {
namespace {

enum Input { kPressure = 2, kAfferent, kEfferent, kFiltration };

struct Question {
  std::string_view prompt;
  std::string_view hint;
  int first_dialog_row;  // row of the prompt when all four share the screen
  int entry_column;
};

Question question(int which) {
  switch (which) {
    case kPressure: return {"Mean Arterial Pressure (mmHg)?", "(Cntrl = 100)", 1, 31};
    case kAfferent: return {"Afferent art. resis. (% Control)?", "(Cntrl = 100)", 4, 35};
    case kEfferent: return {"Efferent art. resis. (% Control)?", "(Cntrl = 100)", 7, 35};
    default: return {"Filtration Coeff ((ml/min)/mmHg)?", "(Cntrl = 9.1)", 10, 35};
  }
}

constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo.              "};
constexpr std::string_view kAfferentLow[] = {"The arteriole is maximally dilated!", "Try a higher value.    "};
constexpr std::string_view kAfferentHigh[] = {"The arteriole is maximally constricted!", "Try less resistance.    "};
constexpr std::string_view kEfferentLow[] = {"The arteriole is maximally dilated!", "Try a higher value.    "};
constexpr std::string_view kEfferentHigh[] = {"The arteriole is maximally constricted!", "Try a smaller value.    "};
constexpr std::string_view kFiltrationLow[] = {"Filtration has stopped!", "                       "};
constexpr std::string_view kFiltrationHigh[] = {"The membrane has lost its integrity.",
                                                "It is no longer an effective 'sieve'!"};

}  // namespace

void Tuftsim::tuftsim_ask_parameters(float& which) {
  machine_.screen.cls();
  const int asked = platform::round_half_even(which);
  if (asked == 1) {
    model_.arterial_pressure = 100;
    afferent_resistance_percent_ = 100;
    efferent_resistance_percent_ = 100;
    kidney_filtration_coefficient_ = 9.1f;
    for (int input = kPressure; input <= kFiltration; ++input) ask_input(input, true);
  } else if (asked >= kPressure && asked <= kFiltration) {
    ask_input(asked, false);
  }
  machine_.screen.cls();
}

// Asks one input until it lies within its limits and derives its coefficient.
void Tuftsim::ask_input(int which, bool all_on_one_screen) {
  platform::Screen& screen = machine_.screen;
  const Question place = question(which);
  const int top = all_on_one_screen ? place.first_dialog_row : 1;
  float* value = nullptr;
  switch (which) {
    case kPressure: value = &model_.arterial_pressure; break;
    case kAfferent: value = &afferent_resistance_percent_; break;
    case kEfferent: value = &efferent_resistance_percent_; break;
    default: value = &kidney_filtration_coefficient_; break;
  }

  for (;;) {
    screen.color(15, 1);
    screen.locate(top, 1);
    screen.print(place.prompt);
    screen.color(7, 1);
    screen.locate(top + 1, 1);
    screen.print(place.hint);
    if (!all_on_one_screen) {
      screen.locate(top + 2, 1);
      screen.print("(Current value: ");
      screen.print_number(*value);
      screen.print(")");
    }
    screen.color(15, 1);

    dialogs::read_nonzero_number_field(machine_, static_cast<float>(top), static_cast<float>(place.entry_column),
                                       *value);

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
      default:
        // Derived before the test, and the test is made on the quotient: a
        // typed 4.2 gives just under 1.75 and is refused.
        model_.filtration_coefficient = v / 2.4f;
        if (model_.filtration_coefficient < 1.75f) message = kFiltrationLow;
        if (model_.filtration_coefficient > 7) message = kFiltrationHigh;
        break;
    }

    if (message.empty()) break;
    // The pressure's messages start on row 3, below its hint; the others at
    // the cursor after the typed text, which they never fit behind, so on
    // the row under the entry. Each message line ends its row.
    if (which == kPressure) {
      screen.locate(3, 1);
    } else if (screen.cursor_column() + static_cast<int>(message[0].size()) - 1 > platform::kTextColumns) {
      screen.locate(top + 1, 1);
    }
    for (std::string_view line : message) {
      dialogs::print_message(screen, line);
      screen.print_line();
    }
    dialogs::wait_continue_click(machine_, static_cast<float>(top));
  }

  switch (which) {
    case kAfferent: model_.afferent_resistance = afferent_resistance_percent_ * 0.09f / 100; break;
    case kEfferent: model_.efferent_resistance = efferent_resistance_percent_ * 0.08f / 100; break;
    default: break;
  }
}

void Tuftsim::tuftsim_change_parameters() {
  float item = 0;
  while (item != 6) {
    machine_.screen.cls();
    item_text_[1] = "ARTERIAL PRESSURE";
    item_text_[2] = "AFFERENT arteriolar RESISTANCE";
    item_text_[3] = "EFFERENT arteriolar RESISTANCE";
    item_text_[4] = "FILTRATION COEFFICIENT";
    item_text_[5] = "RUN MODEL again";
    item = 0;
    dialogs::choose_option(machine_, item, 2, dialogs::tuftsim_pickers, item_text_, data_set_names_);
    item = item + 1;
    if (item < 6) tuftsim_ask_parameters(item);
  }
}

}  // namespace tuftsim
