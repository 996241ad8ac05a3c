// earlysim's parameter dialog: the four inputs with their limits and
// messages, and the model values they set.
#include <string_view>

#include "simulations/earlysim/earlysim.h"
#include "simulations/nephron/constants.h"

namespace earlysim {
namespace {

// The texts are arrays of lines, so that a message can run to two lines where a prompt has one.
constexpr std::string_view kPressurePrompt[] = {"Mean Arterial Pressure (mmHg)?"};
constexpr std::string_view kAfferentPrompt[] = {"Afferent art. resis. (% Control)?"};
constexpr std::string_view kEfferentPrompt[] = {"Efferent art. resis. (% Control)?"};
constexpr std::string_view kNaHPrompt[] = {"Rate of Na-H exchange (% Control)?"};

// Each Low text goes with the lower limit of its row in kInputs and each High text with the upper
// one, such as 20 and 400 for the afferent resistance.
constexpr std::string_view kPressureLow[] = {"The nephron has stopped filtering!"};
constexpr std::string_view kPressureHigh[] = {"I doubt you'd see a mean pressure", " that high in vivo.     "};
constexpr std::string_view kAfferentLow[] = {"The arteriole is maximally dilated!", "Try a higher value.      "};
constexpr std::string_view kAfferentHigh[] = {"The arteriole is maximally constricted!", "Try less resistance.     "};
constexpr std::string_view kEfferentLow[] = {"The arteriole is maximally dilated!", "Try a higher value.     "};
constexpr std::string_view kEfferentHigh[] = {"The arteriole is maximally constricted!", "Try a smaller value.     "};

}  // namespace

// Every accepted input sets its model value; the rate of Na-H exchange has
// no limits.
// clang-format off
const dialogs::InputRow<Earlysim> Earlysim::kInputs[] = {
    {kPressurePrompt, "(Cntrl = 100)", 1, 31,
     [](Earlysim& e) -> float& { return e.inputs_.arterial_pressure; },
     {50, kPressureLow}, {200, kPressureHigh}, true, nullptr, nullptr,
     [](Earlysim& e) { e.model_.arterial_pressure = e.inputs_.arterial_pressure; }},
    {kAfferentPrompt, "(Cntrl = 100)", 4, 35,
     [](Earlysim& e) -> float& { return e.inputs_.afferent_resistance_percent; },
     {20, kAfferentLow}, {400, kAfferentHigh}, false, nullptr, nullptr,
     [](Earlysim& e) {
       // inputs_ keeps the percentage as entered and the model gets the converted resistance, so
       // the dialog's value stays a percentage of control.
       e.model_.afferent_resistance = nephron::afferent_resistance_of(e.inputs_.afferent_resistance_percent);
     }},
    {kEfferentPrompt, "(Cntrl = 100)", 7, 35,
     [](Earlysim& e) -> float& { return e.inputs_.efferent_resistance_percent; },
     {40, kEfferentLow}, {400, kEfferentHigh}, false, nullptr, nullptr,
     [](Earlysim& e) {
       // The efferent side has its own conversion, so the same percentage need not give the same
       // resistance as on the afferent side.
       e.model_.efferent_resistance = nephron::efferent_resistance_of(e.inputs_.efferent_resistance_percent);
     }},
    {kNaHPrompt, " (Cntrl = 100)", 10, 35,
     [](Earlysim& e) -> float& { return e.inputs_.na_h_exchange_percent; },
     {}, {}, false, nullptr, nullptr,
     [](Earlysim& e) { e.model_.na_h_exchange_capacity = na_h_exchange_capacity_of(e.inputs_.na_h_exchange_percent); }},
};
// clang-format on

void Earlysim::ask_parameters(float which) {
  // The choice arrives as a float and is rounded before the comparison, halves going to the even
  // neighbour: 1.5 and 2.5 both become 2.
  if (platform::round_half_even(which) == run_cycle::kAllInputs) {
    // Has to come before the dialog, whose rows reach inputs_ by reference. Asking for a single
    // input skips this, so the other inputs keep their values. model_ is not reset here; the last
    // function of each row sets it.
    inputs_ = Inputs{};  // the four inputs and the sixth at 100
  }
  dialogs::ask_parameters<Earlysim>(machine_, *this, kInputs, which, dialogs::NumberField::kZeroKeeps);
}

}  // namespace earlysim
