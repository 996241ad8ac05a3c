// The run cycle of the four nephron simulations, on the main program every
// simulation runs: the run step, the failure page or the result store and
// the result screens, the options menu and its dispatch to the data-set
// handlers and the change menu, until "QUIT" hands over to the program
// menu. A program supplies its steps and a small table; the cycle is
// written once.
#pragma once

#include <span>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/run_cycle/simulation.h"

namespace run_cycle {

// The options menu's items, the same in the four programs.
enum OptionsItem { kCompare = 1, kSave, kReview, kChangeValues, kQuit };

// What the run cycle of a program holds of its own: its picker table and
// the kinds in it that the cycle opens.
struct CycleTable {
  const dialogs::PickerTable* pickers;
  dialogs::Kind options_menu;
  // The change menu after a failed run ("CHANGE") and after a successful one.
  dialogs::Kind change_after_failure;
  dialogs::Kind change_after_success;
  // The change menu's items: the inputs, asked as the parameter dialog's
  // `which` 2, 3, ...; "RUN MODEL again" follows them.
  std::span<const std::string_view> change_items;
};

class NephronSimulation : public Simulation {
 public:
  // The steps of the cycle, reachable one by one for tests.
  void start_up() override;
  // The run step up to the model run: clears the screen, sets the model's
  // constants afresh, clears the failure code, stores the inputs and shows
  // the screen the model runs under.
  void run_step();
  // The change menu: inputs asked one by one until "RUN MODEL again".
  void change_parameters();

  datasets::DataSetTable& data_sets() { return data_sets_; }
  float options_choice() const { return options_choice_; }

 protected:
  NephronSimulation(platform::Machine& machine, const CycleTable& table, int rows);

  // The program's steps besides those of every simulation, in the order
  // the cycle takes them.
  virtual void read_data_lists() {}  // start-up: labels, line styles
  virtual void init_model_constants() = 0;
  virtual void run_model() = 0;
  virtual float& failure_code() = 0;
  virtual void store_inputs() = 0;
  virtual void show_working() = 0;
  virtual void store_results() = 0;
  virtual datasets::DataSetProgram data_set_program() = 0;

  platform::Machine& machine_;
  datasets::DataSetTable data_sets_;
  dialogs::ItemTexts item_text_{};

 private:
  // The run step, the model run, then the failure page or the result store.
  bool run() override;
  void options_menu() override;
  void dispatch() override;

  const CycleTable& table_;
};

}  // namespace run_cycle
