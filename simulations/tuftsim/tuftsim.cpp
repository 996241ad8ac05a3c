// tuftsim's main program, run cycle and comparison display.
#include "simulations/tuftsim/tuftsim.h"

#include <algorithm>
#include <string_view>

#include "simulations/datasets/round_decimals.h"
#include "simulations/tuftsim/picker_presets.h"

namespace tuftsim {
namespace {

// The compiled data lists read at start-up: the labels of sets 1 to 6 (the
// current run has none) and the dash pattern of the glomerular membrane.
constexpr std::string_view kSetLabelData[] = {"1", "2", "3", "4", "5", "Cntrl"};
// In binary this is four ones and four zeros, twice over, which gives dashes of four pixels with
// gaps of four.
constexpr std::uint16_t kMembraneLineStyleData = 0xF0F0;

// The order follows the codes 2 to 5 of ask_parameters: item 1 asks for the pressure, item 4 for
// the coefficient. Moving a name here alone would put it over another input's question.
constexpr std::string_view kChangeItems[] = {"ARTERIAL PRESSURE", "AFFERENT arteriolar RESISTANCE",
                                             "EFFERENT arteriolar RESISTANCE", "FILTRATION COEFFICIENT"};
// The change menu is titled "CHANGE" whether or not the last run failed.
constexpr run_cycle::CycleTable kCycle{.pickers = &kPickers,
                                       .options_menu = Picker::kOptions,
                                       .change_after_failure = Picker::kChange,
                                       .change_after_success = Picker::kChange,
                                       .change_items = kChangeItems};

}  // namespace

// The model's clock callback and the cell writer both work on this machine, so it must outlive the
// simulation.
Tuftsim::Tuftsim(platform::Machine& machine)
    : run_cycle::NephronSimulation(machine, kCycle, kRows),
      model_([&machine] { return machine.time_of_day(); }),
      cells_(machine.screen) {}

void Tuftsim::init_model_constants() { model_.init_model_constants(); }
void Tuftsim::run_model() { model_.run_model(); }

void Tuftsim::read_data_lists() {
  // Sets count from 1 and the list from 0, so set 6 takes element 5, "Cntrl". Label 0 stays empty.
  for (int set = 1; set <= 6; ++set) data_set_labels_[set] = std::string(kSetLabelData[set - 1]);
  membrane_line_style_ = kMembraneLineStyleData;
  data_set_names_ = datasets::build_data_set_names();
}

// Keeps the figures as the user typed them, not the model's converted ones: an afferent resistance
// of 150 is stored as 150, while the model works with 150 * 0.09 / 100 = 0.135.
void Tuftsim::store_inputs() {
  data_sets_.at(0, kArterialPressureRow) = model_.arterial_pressure;
  data_sets_.at(0, kAfferentResistanceRow) = afferent_resistance_percent_;
  data_sets_.at(0, kEfferentResistanceRow) = efferent_resistance_percent_;
  data_sets_.at(0, kFiltrationCoefficientRow) = kidney_filtration_coefficient_;
}

void Tuftsim::store_results() {
  using datasets::round_decimals;
  const TuftsimModel& m = model_;
  // Returns a reference, so that assigning to row(...) writes into set 0 of the table itself.
  auto row = [this](int r) -> float& { return data_sets_.at(0, r); };
  row(kGlomerularPressureRow) = round_decimals(m.glomerular_pressure, 1);
  row(kPeritubularPressureRow) = round_decimals(m.peritubular_pressure, 1);
  row(kOncoticPressureRow) = round_decimals(m.oncotic_pressure, 1);
  row(kPlasmaFlowRow) = round_decimals(m.kidney_plasma_flow, 1);
  row(kEfferentFlowRow) = round_decimals(m.kidney_efferent_plasma_flow, 1);
  row(kBowmanPressureRow) = round_decimals(m.bowman_pressure, 1);
  row(kFiltrationRateRow) = round_decimals(m.kidney_filtration_rate, 1);
  // Segments count from 1, hence the - 1: segment 1 goes to the first row of each block and
  // segment 10 nine rows further on.
  for (int segment = 1; segment <= kSegments; ++segment) {
    row(kFirstSegmentOncoticRow + segment - 1) = round_decimals(m.segment_oncotic_pressure[segment], 1);
    row(kFirstSegmentFiltrationRow + segment - 1) = round_decimals(m.segment_filtration[segment], 2);
  }
}

// The result points to members of this object and its callbacks capture this, so it may be used
// only while the simulation exists.
datasets::DataSetProgram Tuftsim::data_set_program() {
  datasets::DataSetProgram program;
  program.rows = kRows;
  program.item_text = &item_text_;
  program.set_names = &data_set_names_;
  program.show_current_side = [this] { show_diagram(datasets::RunScreen::kComparisonSide); };
  program.show_stored_side = [this](int set) { show_stored_diagram(datasets::Side::kFirst, set); };
  // The display leaves options_choice as the menu set it (1 or 3), so the
  // options menu follows.
  program.show_comparison = [this](int first, int second, float&) {
    // The numbers go into members because show_comparison takes no arguments and reads the second
    // set from there.
    first_set_ = first;
    second_set_ = second;
    show_comparison();
  };
  return program;
}

// Draws only the second set, so the first side must already be on the screen.
void Tuftsim::show_comparison() {
  show_stored_diagram(datasets::Side::kSecond, second_set_);
  dialogs::wait_continue_click(machine_, 1);
}

}  // namespace tuftsim
