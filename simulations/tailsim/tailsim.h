// "tailsim", the distal nephron simulation: start-up, introduction, the three
// inputs, and the run cycle of model run, failure page or result store, the
// two result pages and the options menu, until "QUIT" hands over to the
// program menu.
#pragma once

#include "dialogs/parameter_dialog.h"
#include "platform/machine.h"
#include "simulations/run_cycle/run_cycle.h"
#include "simulations/tailsim/model.h"
#include "simulations/tailsim/rows.h"
#include "simulations/tailsim/screens.h"

namespace tailsim {

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control

class Tailsim : public run_cycle::NephronSimulation {
 public:
  explicit Tailsim(platform::Machine& machine);
  ~Tailsim() override = default;

  // which: 1 resets and asks all three inputs; 2 pressure, 3 aldosterone, 4 ADH.
  void ask_parameters(float which) override;
  void store_results() override;  // the result rows of set 0
  // The diagram, "<MORE DATA>", the second page and its bar, until the bar
  // goes on.
  void show_results() override;

  TailsimModel& model() { return model_; }
  TailsimScreens& screens() { return screens_; }

 protected:
  // The model's two entry points of the run step; tests replace them to
  // drive the cycle with chosen results and failure codes.
  void init_model_constants() override;
  void run_model() override;

 private:
  void show_introduction() override { screens_.show_introduction(); }
  float& failure_code() override { return model_.failure_code; }
  void store_inputs() override;  // the input rows of set 0
  void show_working() override;
  datasets::DataSetProgram data_set_program() override { return screens_.data_set_program(); }

  static const dialogs::InputRow<Tailsim> kInputs[];

  TailsimModel model_;
  TailsimScreens screens_;
};

}  // namespace tailsim
