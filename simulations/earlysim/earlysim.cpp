// earlysim's main program and run cycle.
#include "simulations/earlysim/earlysim.h"

#include <string_view>

#include "platform/numbers.h"
#include "suite/run_names.h"

namespace earlysim {
namespace {

// The compiled data list read at start-up.
constexpr std::string_view kSetLabelData[] = {"Current", "1", "2", "3", "4", "5", "Cntrl"};

}  // namespace

Earlysim::Earlysim(platform::Machine& machine)
    : machine_(machine),
      model_([&machine] { return machine.time_of_day(); }),
      screens_(machine, data_sets_, item_text_, data_set_labels_, data_set_names_) {
  // The solver's one line of screen output lands wherever the run step left
  // the cursor.
  model_.print_line = [&machine](const std::string& line) { machine.screen.print_line(line); };
}

void Earlysim::init_model_constants() { model_.earlysim_init_model_constants(); }
void Earlysim::run_model() { model_.earlysim_run_model(); }

void Earlysim::start_up() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  for (std::size_t i = 0; i < data_set_labels_.size(); ++i) data_set_labels_[i] = std::string(kSetLabelData[i]);
  data_set_names_[1] = "Control";
  for (int k = 2; k <= 6; ++k) data_set_names_[k] = "Experiment " + std::to_string(k - 1);
  machine_.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine_.screen.cls();
  machine_.screen.color(15, 1);
}

void Earlysim::main() {
  start_up();
  screens_.earlysim_show_introduction();
  model_.cotransport_capacity = 85;
  float which = 1;
  earlysim_ask_parameters(which);
  for (;;) {
    machine_.screen.cls();
    init_model_constants();
    model_.failure_code = 0;
    store_inputs(data_sets_, inputs_, model_.feedback_mode);
    screens_.earlysim_show_diagram(1);
    run_model();
    if (model_.failure_code != 0) {
      show_failure_page();
      // The change menu is the only way on: no screen, save or comparison
      // can show a failed run.
      options_choice_ = 4;
    } else {
      store_results(data_sets_, model_);
      show_results();
      options_menu();
    }
    for (;;) {
      dispatch();
      if (options_choice_ == 4) break;
      options_menu();
    }
  }
}

void Earlysim::show_results() {
  do {
    screens_.earlysim_show_diagram(0);
    dialogs::more_data_prompt(machine_);
    screens_.earlysim_show_reabsorption_table();
  } while (dialogs::previous_continue_bar(machine_));
  machine_.screen.cls();
}

// The model sets no code but 1, so the page is always the one of "no
// consistent pressures and flows".
void Earlysim::show_failure_page() { dialogs::show_failure_page(machine_, model_.failure_code); }

void Earlysim::options_menu() {
  item_text_[1] = "COMPARE with PREVIOUS DATA";
  item_text_[2] = "SAVE DATA";
  item_text_[3] = "REVIEW old DATA";
  item_text_[4] = "CHANGE parameter VALUES";
  item_text_[5] = "QUIT";
  dialogs::choose_option(machine_, options_choice_, 1, dialogs::earlysim_pickers, item_text_, data_set_names_);
  if (options_choice_ == 5) machine_.run_program(menus::kWaypick);
}

void Earlysim::dispatch() {
  switch (platform::round_half_even(options_choice_)) {
    case 1: screens_.compare_data_sets(options_choice_); break;
    case 2: screens_.save_data_set(options_choice_); break;
    case 3: screens_.review_data_sets(options_choice_); break;
    case 4: earlysim_change_parameters(); break;
    default: break;
  }
}

}  // namespace earlysim
