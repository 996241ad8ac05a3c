// "tuftsim", the glomerular capillary dynamics simulation: start-up,
// introduction, the four inputs, and the run cycle of model run, failure
// page or result store, the result screen with its capillary profiles, and
// the options menu, until "QUIT" hands over to the program menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/pages.h"
#include "dialogs/parameter_dialog.h"
#include "dialogs/value_cells.h"
#include "platform/machine.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/run_cycle/run_cycle.h"
#include "simulations/tuftsim/model.h"
#include "simulations/tuftsim/rows.h"

namespace tuftsim {

// The introduction's text pages.
std::span<const dialogs::Page> introduction_pages();

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control

class Tuftsim : public run_cycle::NephronSimulation {
 public:
  explicit Tuftsim(platform::Machine& machine);
  ~Tuftsim() override = default;

  void show_introduction() override;
  // which: 1 resets and asks all four inputs; 2 pressure, 3 afferent
  // resistance, 4 efferent resistance, 5 filtration coefficient.
  void ask_parameters(float which) override;
  void store_results() override;

  // The result screen of the current run. kWorking: the inputs and
  // "WORKING.."; kResults: the results, "<MORE DATA>", the profiles and the
  // continue prompt; kComparisonSide: results and profiles at once under
  // "EXPT:Current".
  void show_diagram(datasets::RunScreen form);
  // The first side: the whole screen of a stored set; the second: its values
  // and profiles in colour 7 over a screen already drawn. Neither waits.
  void show_stored_diagram(datasets::Side side, int set);
  // The second set over the first side, then the continue prompt.
  void show_comparison();

  TuftsimModel& model() { return model_; }
  const datasets::DataSetLabels& data_set_labels() const { return data_set_labels_; }
  const dialogs::ItemTexts& data_set_names() const { return data_set_names_; }
  float afferent_resistance_percent() const { return afferent_resistance_percent_; }
  float efferent_resistance_percent() const { return efferent_resistance_percent_; }
  float kidney_filtration_coefficient() const { return kidney_filtration_coefficient_; }
  const dialogs::BoxCoords& box_coords() const { return box_coords_; }

 protected:
  // The model's two entry points of the run step; tests replace them to
  // drive the cycle with chosen results and failure codes.
  void init_model_constants() override;
  void run_model() override;

 private:
  void read_data_lists() override;
  float& failure_code() override { return model_.failure_code; }
  void store_inputs() override;  // the input rows of set 0
  void show_working() override { show_diagram(datasets::RunScreen::kWorking); }
  void show_results() override { show_diagram(datasets::RunScreen::kResults); }
  datasets::DataSetProgram data_set_program() override;

  // Pieces of the result screen (screens.cpp).
  enum class KfPlace { kSingle, kComparison };
  void picture(int set, KfPlace kf_place);
  void inputs(int set);
  void results(int set);
  void profile_texts();
  void profile_curves(int set);
  void profile_axes();
  void efferent_flow(int row, int set);

  static const dialogs::InputRow<Tuftsim> kInputs[];

  TuftsimModel model_;
  datasets::DataSetLabels data_set_labels_{};
  dialogs::ItemTexts data_set_names_{};
  std::uint16_t membrane_line_style_ = 0;
  dialogs::BoxCoords box_coords_{};
  int first_set_ = 0;
  int second_set_ = 0;
  // The inputs besides the pressure (which lives in the model).
  float afferent_resistance_percent_ = 100;
  float efferent_resistance_percent_ = 100;
  float kidney_filtration_coefficient_ = 9.1f;
  dialogs::CellWriter cells_;
};

}  // namespace tuftsim
