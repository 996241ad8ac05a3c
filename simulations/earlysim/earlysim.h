// "earlysim", the simulation of proximal tubular reabsorption: start-up,
// introduction, the four inputs, and the run cycle of model run, failure
// page or result store, the diagram and the reabsorption table, and the
// options menu, until "QUIT" hands over to the program menu.
#pragma once

#include <array>
#include <string>

#include "platform/machine.h"
#include "platform/program.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/dialogs/dialogs.h"
#include "simulations/earlysim/model.h"
#include "simulations/earlysim/rows.h"
#include "simulations/earlysim/screens.h"

namespace earlysim {

class Earlysim : public platform::Program {
 public:
  explicit Earlysim(platform::Machine& machine);
  ~Earlysim() override = default;

  void main() override;

  // The steps of the program, reachable one by one for tests.
  void start_up();
  // which: 1 resets and asks all four inputs; 2 pressure, 3 afferent
  // resistance, 4 efferent resistance, 5 rate of Na-H exchange.
  void earlysim_ask_parameters(float& which);
  void earlysim_change_parameters();
  void show_failure_page();

  EarlysimModel& model() { return model_; }
  Inputs& inputs() { return inputs_; }
  datasets::DataSetTable& data_sets() { return data_sets_; }
  EarlysimScreens& screens() { return screens_; }
  float options_choice() const { return options_choice_; }

 protected:
  // The model's two entry points of the run cycle; tests replace them to
  // drive the cycle with chosen results and failure codes.
  virtual void init_model_constants();
  virtual void run_model();

 private:
  void show_results();
  void options_menu();  // returns only when an item other than "QUIT" is chosen
  void dispatch();
  void ask_input(int which, bool all_on_one_screen);

  platform::Machine& machine_;
  EarlysimModel model_;
  Inputs inputs_;
  datasets::DataSetTable data_sets_{kDataSets, kRows};
  dialogs::ItemTexts item_text_{};
  datasets::DataSetLabels data_set_labels_{};
  dialogs::ItemTexts data_set_names_{};
  float options_choice_ = 0;
  EarlysimScreens screens_;
};

}  // namespace earlysim
