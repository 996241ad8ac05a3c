// "wholesim", the total nephron simulation: start-up, introduction, the
// five inputs, and the run cycle of model run, failure page or result store,
// result screens, view menu and options menu, until "QUIT" hands over to the
// program menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "platform/program.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/dialogs/dialogs.h"
#include "simulations/wholesim/model.h"
#include "simulations/wholesim/screens.h"

namespace wholesim {

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control
inline constexpr int kRows = 46;

class Wholesim : public platform::Program {
 public:
  explicit Wholesim(platform::Machine& machine);
  ~Wholesim() override = default;

  void main() override;

  // The steps of the program, reachable one by one for tests.
  void start_up();
  // which: 1 resets and asks all five inputs; 2 pressure, 3 aldosterone,
  // 4 ADH, 5 nerve activity, 6 renin activity.
  void wholesim_ask_parameters(float& which);
  void wholesim_change_parameters();
  // The run step up to the model run: clears the screen, starts the model
  // afresh, stores rows 1 to 5 and shows the "working.." box.
  void run_step();
  void show_failure_page();
  void store_results();  // rows 6 to 46 of set 0

  WholesimModel& model() { return model_; }
  datasets::DataSetTable& data_sets() { return data_sets_; }
  float options_choice() const { return options_choice_; }
  const std::array<std::string, 7>& data_set_labels() const { return data_set_labels_; }
  const dialogs::ItemTexts& data_set_names() const { return data_set_names_; }
  const std::array<std::uint16_t, 4>& line_styles() const { return line_styles_; }

 protected:
  // The model's two entry points of the run step; tests replace them to
  // drive the cycle with chosen results and failure codes.
  virtual void init_model_constants();
  virtual void run_model();

 private:
  void view_loop();
  void options_menu();  // returns only when an item other than "QUIT" is chosen
  void dispatch();
  void ask_input(int which, bool all_on_one_screen);

  platform::Machine& machine_;
  WholesimModel model_;
  datasets::DataSetTable data_sets_{kDataSets, kRows};
  dialogs::ItemTexts item_text_{};
  std::array<std::string, 7> data_set_labels_{};
  dialogs::ItemTexts data_set_names_{};
  std::array<std::uint16_t, 4> line_styles_{};
  float options_choice_ = 0;
  WholesimScreens screens_;
};

}  // namespace wholesim
