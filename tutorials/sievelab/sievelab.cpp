#include "tutorials/sievelab/sievelab.h"

#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/osmometer.h"

namespace sievelab {

namespace {

constexpr std::string_view kChosenSide = "{chosen}";
constexpr std::string_view kOtherSide = "{other}";

void replace_all(std::string& text, std::string_view marker, std::string_view by) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size())) {
    text.replace(at, marker.size(), by);
  }
}

}  // namespace

Sievelab::Sievelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu) {}

void Sievelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  screen.cls();
  run_script(kFirstStep);
}

void Sievelab::run_script(ScriptStep from) {
  for (ScriptStep step = from; step != ScriptStep::kEnd; step = next_step(step, {kit_.answer, prediction_})) {
    perform(step);
  }
}

void Sievelab::perform(ScriptStep step) {
  using S = ScriptStep;
  switch (step) {
    case S::kIntroduction: introduction(); break;
    case S::kEmptyOsmometer: empty_osmometer(); break;
    case S::kWater: water(); break;
    case S::kSideClick: side_click(); break;
    case S::kOnePercent: one_percent(); break;
    case S::kPrediction: prediction_question(); break;
    case S::kFirstRun: first_run(); break;
    case S::kPredictionOutcome: prediction_outcome(); break;
    case S::kFreeEnergy: free_energy(); break;
    case S::kHydrostaticQuestion: hydrostatic_question(); break;
    case S::kHydrostaticDefined: hydrostatic_defined(); break;
    case S::kColumnHigher: column_higher(); break;
    case S::kRateQuestion: rate_question(); break;
    case S::kRateDecreased: rate_decreased(); break;
    case S::kLookAgain: look_again(); break;
    case S::kFreeEnergiesEqual: free_energies_equal(); break;
    case S::kDefinition: definition(); break;
    case S::kThinkAgain: think_again(); break;
    case S::kSizeQuestion: size_question(); break;
    case S::kSizeExperiments: size_experiments(); break;
    case S::kParticleSizeSeries: particle_size_series(); break;
    case S::kSizeDataShow: size_data_show(); break;
    case S::kPredictionRight: prediction_right(); break;
    case S::kNumberHypothesis: number_hypothesis(); break;
    case S::kConcentrationSeries: concentration_series(); break;
    case S::kConcentrationDataShow: concentration_data_show(); break;
    case S::kPressureQuestion: pressure_question(); break;
    case S::kPressureLookAgain: pressure_look_again(); break;
    case S::kClosing: closing(); break;
    case S::kKidney: kidney(); break;
    case S::kStuffQuestion: stuff_question(); break;
    case S::kFiltrationContinues: filtration_continues(); break;
    case S::kProteinConcentration: protein_concentration(); break;
    case S::kProteinOsmoticForce: protein_osmotic_force(); break;
    case S::kTubules: tubules(); break;
    case S::kInfluenceQuestion: influence_question(); break;
    case S::kWaterMoveQuestion: water_move_question(); break;
    case S::kOurExperiments: our_experiments(); break;
    case S::kCarriedPage: carried_page(); break;
    case S::kWhichWayQuestion: which_way_question(); break;
    case S::kHigherQuestion: higher_question(); break;
    case S::kReabsorb: reabsorb(); break;
    case S::kChainBack: chain_back(); break;
    case S::kEnd: break;
  }
}

std::string Sievelab::sided(std::string_view text) const {
  std::string filled(text);
  replace_all(filled, kChosenSide, chosen_side_name_);
  replace_all(filled, kOtherSide, other_side_name_);
  return filled;
}

void Sievelab::pages(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) kit_.page(sided(text));
}

// The click is judged by nothing: wherever the student clicks, the run
// starts.
void Sievelab::start_click_and_run() {
  platform::Screen& screen = machine_.screen;
  screen.color(7, 1);
  screen.locate(24, 3);
  screen.print("<Click here to start experiment>");
  kit_.answer = tutorials::wait_click_in_region(machine_, 3, 24, 36, 24).answer();
  kit_.clear_below(119);
  screen.color(15, 1);
  run_osmometer_experiment(machine_, solute_side_, 757);
}

void Sievelab::cls() { machine_.screen.cls(); }

}  // namespace sievelab
