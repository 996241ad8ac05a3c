/*
 * Carries one simulation through its runs: it prepares a run, lets the program's own model
 * compute, then either stores the results or shows the failure page. The bool from run() decides
 * whether the main loop goes on to the results or straight to the change menu. The failure code
 * and options_choice_ are the state that links the steps, so the code must be cleared before each
 * model run.
 */
#include "simulations/run_cycle/run_cycle.h"

#include "platform/numbers.h"
#include "suite/run_names.h"

namespace run_cycle {
namespace {

constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control

constexpr std::string_view kOptionsItems[] = {"COMPARE with PREVIOUS DATA", "SAVE DATA", "REVIEW old DATA",
                                              "CHANGE parameter VALUES", "QUIT"};
constexpr std::string_view kRunModelAgain = "RUN MODEL again";

// Small whole numbers are exact in a float, so plain equality is enough.
bool chosen(float choice, OptionsItem item) { return choice == static_cast<float>(item); }

}  // namespace

// The base class gets the change item because main() starts the next run when options_choice_
// equals it. If table_ refers to a temporary it dangles, so the table must outlive the simulation.
NephronSimulation::NephronSimulation(platform::Machine& machine, const CycleTable& table, int rows)
    : Simulation(static_cast<float>(kChangeValues)), machine_(machine), data_sets_(kDataSets, rows), table_(table) {}

void NephronSimulation::start_up() {
  // The toolkit's tables and the program's arrays exist with their members;
  // only the order of the toolkit's initialisation matters.
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  read_data_lists();
  machine_.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine_.screen.cls();
  machine_.screen.color(15, 1);
}

bool NephronSimulation::run() {
  run_step();
  run_model();
  if (failure_code() != 0) {
    dialogs::show_failure_page(machine_, failure_code());
    return false;
  }
  store_results();
  return true;
}

void NephronSimulation::run_step() {
  machine_.screen.cls();
  init_model_constants();
  failure_code() = 0;
  store_inputs();
  show_working();
}

void NephronSimulation::options_menu() {
  // Item texts count from 1, hence i + 1.
  for (std::size_t i = 0; i < std::size(kOptionsItems); ++i) item_text_[i + 1] = std::string(kOptionsItems[i]);
  dialogs::choose_option(machine_, options_choice_, table_.options_menu, *table_.pickers, item_text_);
  // dispatch() has no case for kQuit; leaving the program happens here.
  if (chosen(options_choice_, kQuit)) machine_.run_program(suite::kWaypick);
}

void NephronSimulation::dispatch() {
  switch (platform::round_half_even(options_choice_)) {
    case kCompare: datasets::compare_data_sets(machine_, data_set_program(), options_choice_); break;
    case kSave: datasets::save_data_set(machine_, data_sets_, data_set_program(), options_choice_); break;
    case kReview: datasets::review_data_sets(machine_, data_set_program(), options_choice_); break;
    case kChangeValues: change_parameters(); break;
    default: break;
  }
}

void NephronSimulation::change_parameters() {
  const int inputs = static_cast<int>(table_.change_items.size());
  for (;;) {
    machine_.screen.cls();
    // The texts are filled again on each pass because item_text_ is shared with the options menu
    // and the data-set handlers.
    for (int i = 0; i < inputs; ++i) item_text_[i + 1] = std::string(table_.change_items[i]);
    item_text_[inputs + 1] = std::string(kRunModelAgain);
    const dialogs::Kind kind = failure_code() > 0 ? table_.change_after_failure : table_.change_after_success;
    float choice = 0;
    dialogs::choose_option(machine_, choice, kind, *table_.pickers, item_text_);
    const int item = platform::round_half_even(choice);
    // With three inputs, items 1 to 3 ask `which` 2 to 4, and item 4 ends the loop.
    if (item < 1 || item > inputs) return;  // "RUN MODEL again"
    float which = static_cast<float>(item + 1);
    ask_parameters(which);
  }
}

}  // namespace run_cycle
