// "wholesim", the total nephron simulation: start-up, introduction, the
// five inputs, and the run cycle of model run, failure page or result store,
// result screens, view menu and options menu, until "QUIT" hands over to the
// program menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/parameter_dialog.h"
#include "platform/machine.h"
#include "simulations/run_cycle/run_cycle.h"
#include "simulations/wholesim/model.h"
#include "simulations/wholesim/rows.h"
#include "simulations/wholesim/screens.h"

namespace wholesim {

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control

class Wholesim : public run_cycle::NephronSimulation {
 public:
  explicit Wholesim(platform::Machine& machine);
  ~Wholesim() override = default;

  // which: 1 resets and asks all five inputs; 2 pressure, 3 aldosterone,
  // 4 ADH, 5 nerve activity, 6 renin activity.
  void ask_parameters(float which) override;
  void store_results() override;  // the result rows of set 0

  WholesimModel& model() { return model_; }
  const std::array<std::string, 7>& data_set_labels() const { return data_set_labels_; }
  const dialogs::ItemTexts& data_set_names() const { return data_set_names_; }
  const std::array<std::uint16_t, 4>& line_styles() const { return line_styles_; }

 protected:
  // The model's two entry points of the run step; tests replace them to
  // drive the cycle with chosen results and failure codes.
  void init_model_constants() override;
  void run_model() override;

 private:
  void read_data_lists() override;
  void show_introduction() override { screens_.show_introduction(); }
  float& failure_code() override { return model_.failure_code; }
  void store_inputs() override;  // the input rows of set 0
  void show_working() override;  // the empty total nephron with "working.."
  void show_results() override;  // the total nephron, then the view menu
  datasets::DataSetProgram data_set_program() override { return screens_.data_set_program(); }

  static const dialogs::InputRow<Wholesim> kInputs[];

  WholesimModel model_;
  std::array<std::string, 7> data_set_labels_{};
  dialogs::ItemTexts data_set_names_{};
  std::array<std::uint16_t, 4> line_styles_{};
  WholesimScreens screens_;
};

}  // namespace wholesim
