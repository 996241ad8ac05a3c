// wholesim's parameter dialog: the five inputs with their limits and
// messages, and the factors the model reads.
#include <string_view>

#include "simulations/wholesim/wholesim.h"

namespace wholesim {
namespace {

// Each string takes one screen row. The entry column in kInputs has to fit the length of the last
// one: this prompt is 30 characters long, so its field starts at column 31.
constexpr std::string_view kPressurePrompt[] = {"Mean Arterial Pressure (mmHg)?"};
constexpr std::string_view kAldosteronePrompt[] = {"Plasma aldosterone level", " (% Control)?"};
constexpr std::string_view kAdhPrompt[] = {"Plasma ADH level (% Control)?"};
constexpr std::string_view kNervePrompt[] = {"Renal nerve activity (% Control)?"};
constexpr std::string_view kReninPrompt[] = {"Plasma renin activity (% Control)?"};

constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo."};
constexpr std::string_view kAldosteroneLow[] = {"That's a bit lower than what we would", "   normally expect to see.",
                                                "Try a higher value."};
// Refused above 1000 %, although the factor stops growing far earlier: 235 % gives 18.8, and so
// does 1000 %.
constexpr std::string_view kAldosteroneHigh[] = {"That's getting a bit high", "Try a lower value.     "};
constexpr std::string_view kAdhLow[] = {"There must be some circulating hormone!",
                                        "Try a higher value.                  "};
constexpr std::string_view kAdhHigh[] = {"That's somewhat higher than", "  the normal range.     ",
                                         "Try a smaller value.     "};
// The limits beside these messages are factors, not percentages: 99 % becomes 0.99 and falls below
// 1, while 700 % becomes 7 and still passes.
constexpr std::string_view kNerveLow[] = {"This model does not accurately", "predict the effects of decreased",
                                          "renal nerve activity.", "Try a higher value.      "};
constexpr std::string_view kNerveHigh[] = {"That's a bit high.         ", "Try a smaller value.       "};
// Unlike the other low limits, the limit itself is refused here: 0 brings this message, 0.1 is
// accepted.
constexpr std::string_view kReninLow[] = {"You're kidding of course! There", " must be some renin in the plasma."};
constexpr std::string_view kReninHigh[] = {"That's a bit high.            ", "Try a lower value.            "};

}  // namespace

// The nerve activity is tested as its factor, derived before the test, and
// shown as the factor's percentage; the other factors follow an accepted
// value. ADH away from control brings the notice of the model's limitation.
// clang-format off
const dialogs::InputRow<Wholesim> Wholesim::kInputs[] = {
    {kPressurePrompt, "(Cntrl = 100)", 1, 31,
     [](Wholesim& w) -> float& { return w.model_.arterial_pressure; },
     {50, kPressureLow}, {200, kPressureHigh}, true},
    {kAldosteronePrompt, " (Cntrl = 100)", 4, 14,
     [](Wholesim& w) -> float& { return w.model_.aldosterone_percent; },
     {20, kAldosteroneLow}, {1000, kAldosteroneHigh}, false, nullptr, nullptr,
     [](Wholesim& w) { w.model_.aldosterone_factor = aldosterone_factor_of(w.model_.aldosterone_percent); }},
    {kAdhPrompt, "(Cntrl = 100)", 8, 30,
     [](Wholesim& w) -> float& { return w.model_.adh_percent; },
     {1, kAdhLow}, {410, kAdhHigh}, false, nullptr, nullptr,
     [](Wholesim& w) {
       w.model_.adh_factor = nephron::adh_factor_of(w.model_.adh_percent);
       // An ADH of 100 % gives exactly 3, so the exact comparison holds at control. 99 % gives
       // 2.97 and 120 % gives 3.6, and both bring the notice.
       if (w.model_.adh_factor != 3.0f) {
         w.screens_.show_model_limitation();
         // The notice must be answered before the dialog goes on. The next prompt then stands
         // alone, with the blocks above it gone.
         dialogs::wait_continue_click(w.machine_, 1);
       }
     }},
    {kNervePrompt, " (Cntrl = 100)", 11, 35,
     [](Wholesim& w) -> float& { return w.model_.nerve_activity_percent; },
     {1, kNerveLow}, {7, kNerveHigh}, false,
     [](Wholesim& w) { return w.model_.nerve_factor = nerve_factor_of(w.model_.nerve_activity_percent); },
     [](Wholesim& w) { return w.model_.nerve_factor * 100.0f; }},
    {kReninPrompt, " (Cntrl=100)", 14, 36,
     [](Wholesim& w) -> float& { return w.model_.renin_percent; },
     {0, kReninLow, true}, {1000, kReninHigh}, false, nullptr, nullptr,
     [](Wholesim& w) { w.model_.renin_factor = renin_factor_of(w.model_.renin_percent); }},
};
// clang-format on

void Wholesim::ask_parameters(float which) {
  // Only the dialog that asks for the five inputs together starts from control values. Asking for
  // a single input leaves the others as the user last set them.
  if (platform::round_half_even(which) == run_cycle::kAllInputs) {
    model_.arterial_pressure = 100;
    model_.aldosterone_percent = 100;
    model_.adh_percent = 100;
    model_.nerve_activity_percent = 100;
    model_.renin_percent = 100;
    // This is the factor that belongs to 100 %, so percentage and factor agree before the renin
    // row is reached.
    model_.renin_factor = 2;
  }
  // Enter on an empty field keeps the stored value, which after the reset above means control. A
  // refused number is stored too, so Enter alone gets it refused again.
  dialogs::ask_parameters<Wholesim>(machine_, *this, kInputs, which, dialogs::NumberField::kEmptyKeeps);
}

}  // namespace wholesim
