// earlysim's main program and run cycle.
#include "simulations/earlysim/earlysim.h"

#include <string_view>

#include "simulations/earlysim/picker_presets.h"

namespace earlysim {
namespace {

// The compiled data list read at start-up.
constexpr std::string_view kSetLabelData[] = {"Current", "1", "2", "3", "4", "5", "Cntrl"};

// The items stand in the order of ask_parameters' choices 2 to 5; a change of order here has to be
// matched there.
constexpr std::string_view kChangeItems[] = {"ARTERIAL PRESSURE", "AFFERENT arteriolar RESISTANCE",
                                             "EFFERENT arteriolar RESISTANCE", "RATE OF Na-H EXCHANGE"};
// After a failed run the inputs are offered under the change picker, after a successful one under
// the options picker.
constexpr run_cycle::CycleTable kCycle{.pickers = &kPickers,
                                       .options_menu = Picker::kOptions,
                                       .change_after_failure = Picker::kChange,
                                       .change_after_success = Picker::kOptions,
                                       .change_items = kChangeItems};

}  // namespace

// The labels and names are declared before screens_, so they exist when they are passed on here.
// Their texts come later, from read_data_lists.
Earlysim::Earlysim(platform::Machine& machine)
    : run_cycle::NephronSimulation(machine, kCycle, kRows),
      model_([&machine] { return machine.time_of_day(); }),
      screens_(machine, data_sets_, item_text_, data_set_labels_, data_set_names_) {
  // The solver's one line of screen output lands wherever the run step left
  // the cursor.
  model_.print_line = [&machine](const std::string& line) { machine.screen.print_line(line); };
}

void Earlysim::init_model_constants() { model_.init_model_constants(); }
void Earlysim::run_model() { model_.run_model(); }

void Earlysim::read_data_lists() {
  // The loop runs over the seven labels, sets 0 to 6, so kSetLabelData must not have fewer
  // entries.
  for (std::size_t i = 0; i < data_set_labels_.size(); ++i) data_set_labels_[i] = std::string(kSetLabelData[i]);
  data_set_names_ = datasets::build_data_set_names();
}

// Going back from the table draws the diagram anew and waits at the prompt again; the model does
// not run a second time.
void Earlysim::show_results() {
  do {
    screens_.show_diagram(datasets::RunScreen::kResults);
    dialogs::more_data_prompt(machine_);
    screens_.show_reabsorption_table();
  } while (dialogs::previous_continue_bar(machine_));
  machine_.screen.cls();
}

}  // namespace earlysim
