// tailsim's main program and run cycle.
#include "simulations/tailsim/tailsim.h"

#include <string_view>

#include "simulations/datasets/round_decimals.h"
#include "simulations/tailsim/picker_presets.h"

namespace tailsim {
namespace {

// The order follows the codes 2, 3 and 4 that ask_parameters takes for a single input.
constexpr std::string_view kChangeItems[] = {"ARTERIAL PRESSURE", "PLASMA ALDOSTERONE level", "PLASMA ADH level"};
constexpr run_cycle::CycleTable kCycle{.pickers = &kPickers,
                                       .options_menu = Picker::kOptions,
                                       .change_after_failure = Picker::kChangeAfterFailure,
                                       .change_after_success = Picker::kChangeAfterSuccess,
                                       .change_items = kChangeItems};

}  // namespace

// The base class is built first, so data_sets_ and item_text_ exist when screens_ takes its
// references to them. The two lambdas hold the machine by reference, so it must outlive this
// object.
Tailsim::Tailsim(platform::Machine& machine)
    : run_cycle::NephronSimulation(machine, kCycle, kRows),
      model_([&machine] { return machine.time_of_day(); }),
      screens_(machine, data_sets_, item_text_) {
  // The model's own options never print; should it, the line lands where
  // the run step left the cursor.
  model_.print_line = [&machine](const std::string& line) { machine.screen.print_line(line); };
}

void Tailsim::init_model_constants() { model_.init_model_constants(); }
void Tailsim::run_model() { model_.run_model(); }

// The inputs go in unrounded and apart from the results, so after a failed run set 0 holds the new
// inputs beside the results of the last good run.
void Tailsim::store_inputs() {
  data_sets_.at(0, kArterialPressureRow) = model_.arterial_pressure;
  data_sets_.at(0, kAldosteroneRow) = model_.aldosterone_percent;
  data_sets_.at(0, kAdhRow) = model_.adh_percent;
}

void Tailsim::show_working() {
  platform::Screen& screen = machine_.screen;
  screens_.show_diagram(datasets::RunScreen::kWorking);
  // The text takes pixels 112 to 183 across and 88 to 95 down, which lies inside this frame.
  screen.box(104, 80, 192, 98, 7);
  screen.locate(12, 15);
  screen.color(7, 1);
  screen.print("working..");
  // Back to white on blue, so that later text does not come out grey.
  screen.color(15, 1);
}

void Tailsim::store_results() {
  using datasets::round_decimals;
  const TailsimModel& m = model_;
  // Returns a reference, so assigning to row(n) writes straight into set 0.
  auto row = [this](int r) -> float& { return data_sets_.at(0, r); };
  // An outflow of 10 is stored as 24.
  row(kDistalInFlowRow) = round_decimals(m.proximal_outflow * 2.4f, 1);
  row(kDistalInSodiumRow) = round_decimals(m.diluting_osmolality / 2, 1);
  row(kDistalInPotassiumRow) = m.plasma_potassium;
  row(kDistalInUreaRow) = round_decimals(m.distal_urea, 1);
  row(kDistalInOsmolalityRow) = round_decimals(m.distal_osmolality, 1);
  row(kDuctInFlowRow) = round_decimals(m.distal_outflow * 2.4f, 1);
  row(kDuctInSodiumRow) = round_decimals(m.duct_entry_sodium, 1);
  row(kDuctInPotassiumRow) = round_decimals(m.duct_entry_potassium, 1);
  row(kDuctInUreaRow) = round_decimals(m.duct_entry_urea, 1);
  row(kDuctInOsmolalityRow) = round_decimals(m.duct_entry_osmolality, 0);
  const nephron::MedullaryLevels& levels = m.medullary_levels;
  row(kDuctOsmolalityLevel2Row) = round_decimals(levels.duct_osmolality[2] + levels.duct_urea[2], 0);
  row(kDuctOsmolalityLevel3Row) = round_decimals(levels.duct_osmolality[3] + levels.duct_urea[3], 0);
  row(kUrineOsmolalityRow) = round_decimals(m.urine_osmolality, 0);
  // Relies on the four level rows following one another: level 4 lands three rows after level 1,
  // in row 20.
  for (int level = 1; level <= 4; ++level) {
    row(kInterstitialOsmolalityLevel1Row + level - 1) =
        round_decimals(levels.interstitial_osmolality[level] + levels.interstitial_urea[level], 0);
  }
  row(kUrineFlowRow) = round_decimals(m.kidney_urine_flow, 2);
  row(kUrineSodiumRow) = round_decimals(m.urine_sodium, 1);
  row(kUrinePotassiumRow) = round_decimals(m.urine_potassium, 1);
  row(kUrineUreaRow) = round_decimals(m.urine_urea, 0);
}

// The bar returns true for the previous screen, which repeats both pages from the stored rows
// without running the model again. The screen is cleared between the two pages and once more
// before the options menu takes over.
void Tailsim::show_results() {
  do {
    screens_.show_diagram(datasets::RunScreen::kResults);
    dialogs::more_data_prompt(machine_);
    machine_.screen.cls();
    screens_.show_more_data();
  } while (dialogs::previous_continue_bar(machine_));
  machine_.screen.cls();
}

}  // namespace tailsim
