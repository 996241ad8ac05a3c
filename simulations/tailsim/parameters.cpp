// tailsim's parameter dialog: the three inputs with their limits and
// messages, and the factors the model reads.
#include <string_view>

#include "simulations/tailsim/tailsim.h"

namespace tailsim {
namespace {

// Prompts and messages are arrays because a text may take several pieces; a single piece still
// needs the array form that kInputs expects.
constexpr std::string_view kPressurePrompt[] = {"Mean Arterial Pressure (mmHg)?"};
constexpr std::string_view kAldosteronePrompt[] = {"Plasma aldosterone level", " (% Control)?"};
constexpr std::string_view kAdhPrompt[] = {"Plasma ADH level (% Control)?"};

// Shown for a pressure under 50; the next message is for one over 200. The limits themselves are
// accepted.
constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo."};
constexpr std::string_view kAldosteroneLow[] = {"That's a bit lower than what we would", "   normally expect to see.",
                                                "Try a higher value.     "};
// The limit is 1000, but the aldosterone factor stops rising at 240%: 240 and 1000 both give 19.2.
constexpr std::string_view kAldosteroneHigh[] = {"That's getting a bit high", "Try a lower value.     "};
constexpr std::string_view kAdhLow[] = {"There must be some circulating hormone!", "Try a higher value.             "};
// The limit is 410, while the ADH factor is already at its cap of 3.6 from 120% on.
constexpr std::string_view kAdhHigh[] = {"That's somewhat higher than", "  the normal range.     ",
                                         "Try a smaller value.         "};

}  // namespace

// clang-format off
const dialogs::InputRow<Tailsim> Tailsim::kInputs[] = {
    {kPressurePrompt, "(Cntrl = 100)", 1, 31,
     [](Tailsim& t) -> float& { return t.model_.arterial_pressure; },
     {50, kPressureLow}, {200, kPressureHigh}, true},
    {kAldosteronePrompt, " (Cntrl = 100)", 4, 14,
     [](Tailsim& t) -> float& { return t.model_.aldosterone_percent; },
     {20, kAldosteroneLow}, {1000, kAldosteroneHigh}, false, nullptr, nullptr,
     [](Tailsim& t) { t.model_.aldosterone_factor = aldosterone_factor_of(t.model_.aldosterone_percent); }},
    {kAdhPrompt, "(Cntrl = 100)", 8, 30,
     [](Tailsim& t) -> float& { return t.model_.adh_percent; },
     {1, kAdhLow}, {410, kAdhHigh}, false, nullptr, nullptr,
     [](Tailsim& t) { t.model_.adh_factor = nephron::adh_factor_of(t.model_.adh_percent); }},
};
// clang-format on

void Tailsim::ask_parameters(float which) {
  // Values from 2 on ask one input, so the other two must keep what was entered before; the reset
  // belongs to kAllInputs alone.
  if (platform::round_half_even(which) == run_cycle::kAllInputs) {
    model_.arterial_pressure = 100;
    model_.aldosterone_percent = 100;
    model_.adh_percent = 100;
  }
  // The reset has to come first: with kEmptyKeeps an empty entry keeps the present value, which is
  // then the control value of 100.
  dialogs::ask_parameters<Tailsim>(machine_, *this, kInputs, which, dialogs::NumberField::kEmptyKeeps);
}

}  // namespace tailsim
