/*
 * Lets the user store the current run as a data set and view two sets side by side. Pickers return
 * item numbers, which item_to_set turns into table sets before anything is copied or drawn. The
 * drawing itself is left to the callbacks in DataSetProgram, which run after the picker has been
 * cleared away.
 */
#include "simulations/datasets/data_sets.h"

#include <cmath>

namespace datasets {

namespace {

// clang-format off
constexpr dialogs::PickerPreset kSetPickerRows[] = {
    {SetPicker::kSaveAs,       6, 3, 10, 20, 30, "SAVE AS",        true},
    {SetPicker::kCompareWith,  6, 3, 10, 20, 30, "COMPARE WITH",   true},
    {SetPicker::kFirstDataSet, 6, 3, 10, 20, 30, "FIRST DATA SET", true},
};
// clang-format on

void choose_set(platform::Machine& machine, float& choice, SetPicker picker, const DataSetProgram& program) {
  dialogs::choose_option(machine, choice, picker, set_pickers, *program.item_text, *program.set_names);
}

}  // namespace

const dialogs::PickerTable set_pickers{kSetPickerRows};

dialogs::ItemTexts build_data_set_names() {
  // Indexed by picker item, so entry 0 stays empty and item 3 is "Experiment 2", which item_to_set
  // maps to set 2.
  dialogs::ItemTexts names{};
  names[1] = "Control";
  for (int k = 2; k <= 6; ++k) names[k] = "Experiment " + std::to_string(k - 1);
  return names;
}

DataSetLabels build_data_set_labels(bool with_current) {
  DataSetLabels labels{"Current", "1", "2", "3", "4", "5", "Cntrl"};
  // Indexed by set, unlike the names; the entry is blanked, not removed, so the others keep their
  // places.
  if (!with_current) labels[0].clear();
  return labels;
}

int item_to_set(float item) {
  // Pickers return whole numbers; anything else is taken to the nearest item
  // and kept inside the table rather than indexing outside it.
  int set = static_cast<int>(std::lround(item)) - 1;
  // Item 1, the control, gives 0 here and so becomes kControlSet; items 2 to 6 give sets 1 to 5.
  if (set <= 0 || set > kControlSet) set = kControlSet;
  return set;
}

void save_data_set(platform::Machine& machine, DataSetTable& table, const DataSetProgram& program,
                   float& options_choice) {
  choose_set(machine, options_choice, SetPicker::kSaveAs, program);
  table.copy_set(0, item_to_set(options_choice), program.rows);
  // Cleared only after the copy has read the picked item from it.
  options_choice = 0;
}

void compare_data_sets(platform::Machine& machine, const DataSetProgram& program, float& options_choice) {
  // A local choice keeps the picked set out of options_choice, which is passed on to
  // show_comparison.
  float set_choice = 0;
  choose_set(machine, set_choice, SetPicker::kCompareWith, program);
  machine.screen.cls();
  const int first_set = 0;
  const int second_set = item_to_set(set_choice);
  program.show_current_side();
  program.show_comparison(first_set, second_set, options_choice);
}

void review_data_sets(platform::Machine& machine, const DataSetProgram& program, float& options_choice) {
  float set_choice = 0;
  machine.screen.cls();
  choose_set(machine, set_choice, SetPicker::kFirstDataSet, program);
  // Must be read before the next picker, which reuses set_choice.
  const int first_set = item_to_set(set_choice);
  choose_set(machine, set_choice, SetPicker::kCompareWith, program);
  const int second_set = item_to_set(set_choice);
  machine.screen.cls();
  program.show_stored_side(first_set);
  program.show_comparison(first_set, second_set, options_choice);
}

void compare_on_two_pages(platform::Machine& machine, const StoredPage& first_page, const StoredPage& second_page,
                          int first_set, int second_set) {
  platform::Screen& screen = machine.screen;
  // The first page's first side must already be drawn on entry, since each pass adds only the
  // second; going back redraws it at the end of the loop.
  for (;;) {
    first_page(Side::kSecond, second_set);
    dialogs::more_data_prompt(machine);
    screen.cls();
    second_page(Side::kFirst, first_set);
    second_page(Side::kSecond, second_set);
    screen.color(15, 1);
    if (!dialogs::previous_continue_bar(machine)) break;
    screen.cls();
    first_page(Side::kFirst, first_set);
  }
  screen.cls();
}

}  // namespace datasets
