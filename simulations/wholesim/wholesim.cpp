// wholesim's main program and run cycle.
#include "simulations/wholesim/wholesim.h"

#include <string_view>

#include "platform/numbers.h"
#include "simulations/datasets/round_decimals.h"
#include "simulations/wholesim/picker_presets.h"

namespace wholesim {
namespace {

// The compiled data lists read at start-up.
constexpr std::uint16_t kLineStyleData[] = {0x7777, 0xF0F0, 0xFF00, 0xF000};
// The index is the set number, so the control comes last at 6. The longer names in data_set_names_
// go in another order, with "Control" at 1 and "Experiment 3" at 4, so one index does not fit both
// lists.
constexpr std::string_view kSetLabelData[] = {"Current", "1", "2", "3", "4", "5", "Cntrl"};

// The order is that of the input rows 1 to 5 and of ask_parameters' which from 2 to 6: the fifth
// item, renin, belongs to row 5 and to which = 6. A reordered item would name one input and lead
// to another.
constexpr std::string_view kChangeItems[] = {"ARTERIAL PRESSURE", "PLASMA ALDOSTERONE level", "PLASMA ADH level",
                                             "RENAL NERVE ACTIVITY", "PLASMA RENIN ACTIVITY"};
constexpr run_cycle::CycleTable kCycle{.pickers = &kPickers,
                                       .options_menu = Picker::kOptions,
                                       .change_after_failure = Picker::kChangeAfterFailure,
                                       .change_after_success = Picker::kChangeAfterSuccess,
                                       .change_items = kChangeItems};

}  // namespace

// The base is built first, then model_ and screens_ in the order of their declaration. screens_ is
// handed data_sets_ and item_text_ from the base and a member of model_, so it has to stay
// declared after model_. Both lambdas hold machine by reference, so the machine must outlive this
// object.
Wholesim::Wholesim(platform::Machine& machine)
    : run_cycle::NephronSimulation(machine, kCycle, kRows),
      model_([&machine] { return machine.time_of_day(); }),
      screens_(machine, data_sets_, model_.adh_factor, item_text_) {
  // The solver's one line of screen output lands wherever the run step left
  // the cursor (after "working..").
  model_.print_line = [&machine](const std::string& line) { machine.screen.print_line(line); };
}

void Wholesim::init_model_constants() { model_.init_model_constants(); }
void Wholesim::run_model() { model_.run_model(); }

// Each loop is bounded by the member array, not by its source list, so the lists must hold at
// least 4 styles and 7 labels; a shorter one would be read past its end.
void Wholesim::read_data_lists() {
  for (std::size_t i = 0; i < line_styles_.size(); ++i) line_styles_[i] = kLineStyleData[i];
  for (std::size_t i = 0; i < data_set_labels_.size(); ++i) {
    data_set_labels_[i] = std::string(kSetLabelData[i]);
  }
  data_set_names_ = datasets::build_data_set_names();
}

// The inputs go into set 0 unrounded, unlike most of the result rows. The model keeps nerve
// activity as a factor, and the row holds percent like its neighbours: a factor of 1 is stored as
// 100.
void Wholesim::store_inputs() {
  data_sets_.at(0, kArterialPressureRow) = model_.arterial_pressure;
  data_sets_.at(0, kAldosteroneRow) = model_.aldosterone_percent;
  data_sets_.at(0, kAdhRow) = model_.adh_percent;
  data_sets_.at(0, kNerveActivityRow) = model_.nerve_factor * 100.0f;
  data_sets_.at(0, kReninActivityRow) = model_.renin_percent;
}

void Wholesim::show_working() {
  platform::Screen& screen = machine_.screen;
  screens_.show_total_nephron(datasets::RunScreen::kWorking);
  screen.box(120, 80, 208, 98, 15);
  screen.locate(12, 17);
  // No line break follows, so the cursor stays on row 12 just behind the text, at column 26. The
  // solver's message depends on that position.
  screen.print("working..");
}

// Fills rows 6 to 46 of set 0 and leaves the input rows 1 to 5 alone. The order of the statements
// counts: the vein concentrations and the differences read rows back, so those rows must be stored
// first.
void Wholesim::store_results() {
  using datasets::round_decimals;
  const WholesimModel& m = model_;
  // Returns a reference to the cell, so the same call serves to store a row and to read it back.
  auto row = [this](int r) -> float& { return data_sets_.at(0, r); };

  row(kArteryFlowRow) = round_decimals(m.kidney_plasma_flow, 1);
  // Arterial sodium and osmolality are fixed at 140 and 300. The same numbers appear again in the
  // vein balances and the sodium loads below, and all of them must change together.
  row(kArterySodiumRow) = 140;
  row(kArteryPotassiumRow) = m.plasma_potassium;
  row(kArteryUreaRow) = m.plasma_urea;
  row(kArteryOsmolalityRow) = 300;
  row(kVeinFlowRow) = round_decimals(m.kidney_plasma_flow - m.kidney_urine_flow, 1);

  // The renal vein concentrations divide by the stored vein flow; when it
  // rounds to 0 they are stored as 0 rather than as an infinity or a NaN.
  const float vein_flow = row(kVeinFlowRow);
  // Balance over the kidney: what the artery brings minus what the urine takes away, divided by
  // the vein flow. With flows of 600.25 and 1.125 and sodium of 140 and 100.25, (84035 - 112.78) /
  // 599.1 gives 140.08, stored as 140. The amounts use unrounded flows; only the divisor is the
  // rounded row.
  auto vein = [&](float artery_concentration, float urine_concentration, float decimals) {
    if (vein_flow == 0.0f) return 0.0f;
    const float artery_amount = m.kidney_plasma_flow * artery_concentration;
    const float urine_amount = m.kidney_urine_flow * urine_concentration;
    return round_decimals((artery_amount - urine_amount) / vein_flow, decimals);
  };
  row(kVeinSodiumRow) = vein(140, m.urine_sodium, 0);
  row(kVeinPotassiumRow) = vein(m.plasma_potassium, m.urine_potassium, 1);
  row(kVeinUreaRow) = vein(m.plasma_urea, m.urine_urea, 1);
  row(kVeinOsmolalityRow) = vein(300, m.urine_osmolality, 0);

  row(kUrineFlowRow) = round_decimals(m.kidney_urine_flow, 2);
  row(kUrineSodiumRow) = round_decimals(m.urine_sodium, 1);
  row(kUrinePotassiumRow) = round_decimals(m.urine_potassium, 1);
  row(kUrineUreaRow) = round_decimals(m.urine_urea, 0);
  row(kUrineOsmolalityRow) = round_decimals(m.urine_osmolality, 0);
  row(kAfferentResistanceRow) = round_decimals(m.afferent_resistance_percent, 0);
  row(kEfferentResistanceRow) = round_decimals(m.efferent_resistance_percent, 0);
  row(kGlomerularPressureRow) = round_decimals(m.glomerular_pressure, 1);
  row(kOncoticPressureRow) = round_decimals(m.oncotic_pressure, 1);
  row(kEfferentFlowRow) = round_decimals(m.kidney_efferent_plasma_flow, 1);
  row(kPeritubularPressureRow) = round_decimals(m.peritubular_pressure, 1);
  row(kBowmanPressureRow) = round_decimals(m.bowman_pressure, 1);
  row(kFiltrationRateRow) = round_decimals(m.kidney_filtration_rate, 1);
  // These two flows are scaled by whole_body_factor here, while the kidney_ members are stored
  // without it: 20 * 2.4 = 48.
  row(kProximalOutflowRow) = round_decimals(m.proximal_outflow * m.whole_body_factor, 1);
  row(kProximalReabsorptionRow) = round_decimals(m.proximal_reabsorption * m.whole_body_factor, 1);
  row(kFilteredSodiumRow) = round_decimals(m.kidney_filtration_rate * 140, 0);
  row(kProximalSodiumOutRow) = round_decimals(m.kidney_proximal_outflow * 140, 0);
  // A difference of two stored rows is rounded to the decimals of its
  // operands (the finer of the two for the distal potassium), so that no
  // single-precision residue of the subtraction reaches the screen.
  row(kProximalSodiumReabsorbedRow) = round_difference(row(kFilteredSodiumRow), row(kProximalSodiumOutRow), 0);
  row(kFilteredPotassiumRow) = round_decimals(m.kidney_filtration_rate * m.plasma_potassium, 0);
  row(kProximalPotassiumOutRow) = round_decimals(m.kidney_proximal_outflow * m.plasma_potassium, 0);
  row(kProximalPotassiumReabsorbedRow) = round_difference(row(kFilteredPotassiumRow), row(kProximalPotassiumOutRow), 0);
  row(kDistalOutflowRow) = round_decimals(m.distal_outflow * m.whole_body_factor, 1);
  // Half of the diluting osmolality is counted as sodium: 40.5 * 100 / 2 = 2025.
  row(kDistalSodiumInRow) = round_decimals(m.kidney_proximal_outflow * m.diluting_osmolality / 2, 1);
  row(kDistalSodiumOutRow) = round_decimals(m.distal_outflow * m.whole_body_factor * m.duct_entry_sodium, 1);
  row(kDistalPotassiumOutRow) = round_decimals(m.distal_outflow * m.whole_body_factor * m.duct_entry_potassium, 1);
  row(kDistalSodiumReabsorbedRow) = round_difference(row(kDistalSodiumInRow), row(kDistalSodiumOutRow), 1);
  // The potassium entering is the proximal outflow row, held to 0 decimals, so the result takes
  // the one decimal of the other operand: 167 - 126.1 = 40.9.
  row(kDistalPotassiumReabsorbedRow) = round_difference(row(kProximalPotassiumOutRow), row(kDistalPotassiumOutRow), 1);
  row(kDuctSodiumRow) = round_decimals(m.duct_entry_sodium, 1);
  row(kDuctPotassiumRow) = round_decimals(m.duct_entry_potassium, 1);
  row(kDuctUreaRow) = round_decimals(m.duct_entry_urea, 1);
  row(kDuctOsmolalityRow) = round_decimals(m.duct_entry_osmolality, 1);
}

// Alternates between the view menu and the chosen view until "MORE Options" is picked. That choice
// is tested before show_view, so it returns to the run cycle without drawing a view.
void Wholesim::show_results() {
  screens_.show_total_nephron(datasets::RunScreen::kResults);
  for (;;) {
    screens_.choose_view(options_choice_);
    const View view = view_of(options_choice_);
    if (view == View::kMoreOptions) return;
    screens_.show_view(view);
  }
}

}  // namespace wholesim
