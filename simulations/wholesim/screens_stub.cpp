// Stand-in for wholesim's result screens until the real ones are merged: it
// keeps the waits and pickers of each screen so that the run cycle can be
// driven end to end, and draws only a heading on each screen.
#include <string>

#include "simulations/dialogs/dialogs.h"
#include "simulations/wholesim/screens.h"

namespace wholesim {
namespace {

// Indexed by menu item from 1, leaving names[0] empty. An experiment's number is one less than its
// item: item 2 reads "Experiment 1" and item 6 "Experiment 5". save_data_set relies on the same
// offset.
dialogs::ItemTexts set_names() {
  dialogs::ItemTexts names{};
  names[1] = "Control";
  for (int k = 2; k <= 6; ++k) names[k] = "Experiment " + std::to_string(k - 1);
  return names;
}

void heading_then_continue(platform::Machine& machine, const char* heading) {
  machine.screen.locate(1, 1);
  machine.screen.print(heading);
  dialogs::wait_continue_click(machine, 1);
}

}  // namespace

// The arguments stay the caller's, and must outlive this object. adh_factor comes in by reference
// because its owner goes on changing it after construction, as the model does with the field
// Wholesim passes here.
WholesimScreens::WholesimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets,
                                 const float& adh_factor, dialogs::ItemTexts& item_text)
    : machine_(machine), data_sets_(data_sets), adh_factor_(adh_factor), item_text_(item_text) {}

void WholesimScreens::wholesim_show_introduction() {
  machine_.screen.locate(6, 11);
  machine_.screen.print("THE TOTAL NEPHRON");
  // One wait per introduction page, so a caller's input script needs five continues even though
  // the heading is drawn once.
  for (int page = 0; page < 5; ++page) dialogs::wait_continue_click(machine_, 1);
  // Set last, as the box that show_model_limitation draws in: rows 3 to 20, columns 3 to 37.
  // Calling that method earlier would use whatever the coordinates held before.
  box_coords_ = {3, 3, 20, 37};
}

// Returns as soon as the box is drawn; the wait is left to the caller.
void WholesimScreens::show_model_limitation() {
  machine_.screen.cls();
  dialogs::show_text_box(machine_,
                         "This model fails to give an accurate prediction of glomerular capillary "
                         "dynamics,  renal sodium excretion and renal potassium excretion when "
                         "tubuloglomerular feedback is present and ADH levels are not at control "
                         "levels.||Therefore, these data will not be displayed.",
                         box_coords_, 0, " MODEL LIMITATION ", dialogs::kSimulationBox);
}

void WholesimScreens::wholesim_show_total_nephron(float mode) {
  // Mode 1 must return without a wait, because Wholesim::show_working draws its box on top and the
  // run then goes on unattended. Mode 0, used for the results, stops for the click.
  if (mode == 1) {
    machine_.screen.locate(1, 1);
    machine_.screen.print("TOTAL NEPHRON");
    return;
  }
  heading_then_continue(machine_, "TOTAL NEPHRON");
}

// Rewrites slots 1 to 6 of the item texts at each call, since that table is shared with the caller
// and may hold another menu's lines. The pick comes back through choice as the slot number, so 3
// means the cortical distal nephron.
void WholesimScreens::choose_view(float& choice) {
  item_text_[1] = "View GLOMERULAR CAPILLARY";
  item_text_[2] = "View PROXIMAL TUBULE";
  item_text_[3] = "View CORTICAL DISTAL NEPHRON";
  item_text_[4] = "View MEDULLARY COLLECTING DUCT";
  item_text_[5] = "Review TOTAL NEPHRON";
  item_text_[6] = "MORE Options";
  dialogs::choose_option(machine_, choice, 6, dialogs::wholesim_pickers, item_text_);
}

void WholesimScreens::wholesim_show_glomerular_capillary(float) {
  heading_then_continue(machine_, "GLOMERULAR CAPILLARY");
}
void WholesimScreens::wholesim_show_proximal_tubule(float) {
  heading_then_continue(machine_, "PROXIMAL TUBULE");
}
void WholesimScreens::wholesim_show_distal_nephron(float) {
  heading_then_continue(machine_, "CORTICAL DISTAL NEPHRON");
}
void WholesimScreens::wholesim_show_collecting_duct(float) {
  heading_then_continue(machine_, "MEDULLARY COLLECTING DUCT");
}

void WholesimScreens::save_data_set(float& options_choice) {
  dialogs::choose_option(machine_, options_choice, 3, dialogs::wholesim_pickers, item_text_,
                         set_names());
  const int item = static_cast<int>(options_choice);
  // Control is the first item but the last set. Item 1 goes to set 6, and the experiments move
  // down by one: item 4, "Experiment 3", goes to set 3.
  const int set = item == 1 ? 6 : item - 1;
  // Set 0 is the current run and rows count from 1. The copy replaces all rows of the chosen set,
  // so an earlier run saved there is lost.
  for (int row = 1; row <= data_sets_.rows(); ++row) data_sets_.at(set, row) = data_sets_.at(0, row);
  machine_.screen.cls();
  options_choice = 0;
}

void WholesimScreens::compare_data_sets(float& options_choice) {
  dialogs::choose_option(machine_, options_choice, 4, dialogs::wholesim_pickers, item_text_,
                         set_names());
  // Replaces the picked set number with 6, the number of "MORE Options" in choose_view, so the
  // caller doesn't take the pick for a view.
  options_choice = 6;
}

void WholesimScreens::review_data_sets(float& options_choice) {
  dialogs::choose_option(machine_, options_choice, 5, dialogs::wholesim_pickers, item_text_,
                         set_names());
  options_choice = 6;
}

}  // namespace wholesim
