// tuftsim's parameter dialog: the four inputs with their limits and
// messages, and the model coefficients derived from them.
#include <string_view>

#include "simulations/nephron/constants.h"
#include "simulations/tuftsim/tuftsim.h"

namespace tuftsim {
namespace {

// A prompt names the unit of the typed value, which is not always the model's: only the pressure
// goes into the model as typed.
constexpr std::string_view kPressurePrompt[] = {"Mean Arterial Pressure (mmHg)?"};
constexpr std::string_view kAfferentPrompt[] = {"Afferent art. resis. (% Control)?"};
constexpr std::string_view kEfferentPrompt[] = {"Efferent art. resis. (% Control)?"};
constexpr std::string_view kFiltrationPrompt[] = {"Filtration Coeff ((ml/min)/mmHg)?"};

// Each Low and High text belongs to the limit it stands beside in kInputs. A message is an array
// of lines.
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

// The filtration coefficient is derived as soon as a value is entered and
// tested as the one nephron's quotient: a typed 4.2 gives just under 1.75
// and is refused.
// clang-format off
const dialogs::InputRow<Tuftsim> Tuftsim::kInputs[] = {
    {kPressurePrompt, "(Cntrl = 100)", 1, 31,
     [](Tuftsim& t) -> float& { return t.model_.arterial_pressure; },
     {50, kPressureLow}, {200, kPressureHigh}, true},
    {kAfferentPrompt, "(Cntrl = 100)", 4, 35,
     [](Tuftsim& t) -> float& { return t.afferent_resistance_percent_; },
     {20, kAfferentLow}, {400, kAfferentHigh}, false, nullptr, nullptr,
     [](Tuftsim& t) {
       // The limits 20 and 400 apply to the percentage, which the program keeps itself; the model
       // gets the converted resistance. Without this step the model would go on with its previous
       // one.
       t.model_.afferent_resistance = nephron::afferent_resistance_of(t.afferent_resistance_percent_);
     }},
    {kEfferentPrompt, "(Cntrl = 100)", 7, 35,
     [](Tuftsim& t) -> float& { return t.efferent_resistance_percent_; },
     {40, kEfferentLow}, {400, kEfferentHigh}, false, nullptr, nullptr,
     [](Tuftsim& t) {
       // Same split as on the afferent side, but with its own conversion and a range that starts
       // at 40.
       t.model_.efferent_resistance = nephron::efferent_resistance_of(t.efferent_resistance_percent_);
     }},
    {kFiltrationPrompt, "(Cntrl = 9.1)", 10, 35,
     [](Tuftsim& t) -> float& { return t.kidney_filtration_coefficient_; },
     {1.75f, kFiltrationLow}, {7, kFiltrationHigh}, false,
     [](Tuftsim& t) {
       // The assignment stores the coefficient and also returns it as the value held against 1.75
       // and 7. A typed 9.1 becomes about 3.79 and 16.8 becomes 7, so these limits are in
       // one-nephron units while the prompt asks for the whole kidney's figure.
       return t.model_.filtration_coefficient = filtration_coefficient_of(t.kidney_filtration_coefficient_);
     }},
};
// clang-format on

void Tuftsim::ask_parameters(float which) {
  // The selector is a float, so it is rounded before the comparison; a tie goes to the even
  // neighbour, 2.5 to 2. For any other selection the earlier inputs stand.
  if (platform::round_half_even(which) == run_cycle::kAllInputs) {
    // These match the "Cntrl" hints in kInputs; change both together.
    model_.arterial_pressure = 100;
    afferent_resistance_percent_ = 100;
    efferent_resistance_percent_ = 100;
    kidney_filtration_coefficient_ = 9.1f;
  }
  // The control values are set before this call because the rows refer to the same members.
  dialogs::ask_parameters<Tuftsim>(machine_, *this, kInputs, which, dialogs::NumberField::kZeroKeeps);
}

}  // namespace tuftsim
