// "tailsim", the distal nephron simulation: start-up, introduction, the three
// inputs, and the run cycle of model run, failure page or result store, the
// two result pages and the options menu, until "QUIT" hands over to the
// program menu.
#pragma once

#include "platform/machine.h"
#include "platform/program.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/dialogs/dialogs.h"
#include "simulations/tailsim/model.h"
#include "simulations/tailsim/screens.h"

namespace tailsim {

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control
inline constexpr int kRows = 31;     // rows 25 to 31 are never written

class Tailsim : public platform::Program {
 public:
  explicit Tailsim(platform::Machine& machine);
  ~Tailsim() override = default;

  void main() override;

  // The steps of the program, reachable one by one for tests.
  void start_up();
  // which: 1 resets and asks all three inputs; 2 pressure, 3 aldosterone, 4 ADH.
  void tailsim_ask_parameters(float& which);
  void tailsim_change_parameters();
  // The run step up to the model run: clears the screen, starts the model
  // afresh, stores rows 1 to 3 and shows the "working.." box.
  void run_step();
  void store_results();  // rows 4 to 24 of set 0
  // The diagram, "<MORE DATA>", the second page and its bar, until the bar
  // goes on.
  void show_results();

  TailsimModel& model() { return model_; }
  datasets::DataSetTable& data_sets() { return data_sets_; }
  float options_choice() const { return options_choice_; }
  TailsimScreens& screens() { return screens_; }

 protected:
  // The model's two entry points of the run step; tests replace them to
  // drive the cycle with chosen results and failure codes.
  virtual void init_model_constants();
  virtual void run_model();

 private:
  void options_menu();  // returns only when an item other than "QUIT" is chosen
  void dispatch();
  void ask_input(int which, bool all_on_one_screen);

  platform::Machine& machine_;
  TailsimModel model_;
  datasets::DataSetTable data_sets_{kDataSets, kRows};
  dialogs::ItemTexts item_text_{};
  float options_choice_ = 0;
  TailsimScreens screens_;
};

}  // namespace tailsim
