// "earlysim", the simulation of proximal tubular reabsorption: start-up,
// introduction, the four inputs, and the run cycle of model run, failure
// page or result store, the diagram and the reabsorption table, and the
// options menu, until "QUIT" hands over to the program menu.
#pragma once

#include "dialogs/dialogs.h"
#include "dialogs/parameter_dialog.h"
#include "platform/machine.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/earlysim/model.h"
#include "simulations/earlysim/rows.h"
#include "simulations/earlysim/screens.h"
#include "simulations/run_cycle/run_cycle.h"

namespace earlysim {

class Earlysim : public run_cycle::NephronSimulation {
 public:
  explicit Earlysim(platform::Machine& machine);
  ~Earlysim() override = default;

  // which: 1 resets and asks all four inputs; 2 pressure, 3 afferent
  // resistance, 4 efferent resistance, 5 rate of Na-H exchange.
  void ask_parameters(float which) override;

  EarlysimModel& model() { return model_; }
  Inputs& inputs() { return inputs_; }
  EarlysimScreens& screens() { return screens_; }

 protected:
  // The model's two entry points of the run cycle; tests replace them to
  // drive the cycle with chosen results and failure codes.
  void init_model_constants() override;
  void run_model() override;

 private:
  void read_data_lists() override;
  void show_introduction() override { screens_.show_introduction(); }
  // The cotransport capacity is the program's, set once before the first
  // dialog; the model's set-up leaves it alone.
  void after_introduction() override { model_.cotransport_capacity = 85; }
  float& failure_code() override { return model_.failure_code; }
  void store_inputs() override { earlysim::store_inputs(data_sets_, inputs_, model_.feedback_mode); }
  void show_working() override { screens_.show_diagram(datasets::RunScreen::kWorking); }
  void store_results() override { earlysim::store_results(data_sets_, model_); }
  void show_results() override;  // the diagram and the table, until the bar goes on
  datasets::DataSetProgram data_set_program() override { return screens_.data_set_program(); }

  static const dialogs::InputRow<Earlysim> kInputs[];

  EarlysimModel model_;
  Inputs inputs_;
  datasets::DataSetLabels data_set_labels_{};
  dialogs::ItemTexts data_set_names_{};
  EarlysimScreens screens_;
};

}  // namespace earlysim
