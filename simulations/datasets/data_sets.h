// The data-set handling the nephron simulations share: the set names of the
// set pickers, the labels of the result screens, the item-to-set rule and the
// three handlers of the options menu (save, compare, review) with their set
// pickers. Each program passes what differs (its row count, its screens) as
// a DataSetProgram; the handlers are written once.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "simulations/datasets/data_set_table.h"

namespace datasets {

inline constexpr int kControlSet = 6;

// data_set_names 1..6: "Control", then "Experiment 1" to "Experiment 5".
dialogs::ItemTexts build_data_set_names();

// data_set_labels 0..6: "Current", "1".."5", "Cntrl". Without the current
// run (a program whose screens never label set 0) index 0 stays empty.
using DataSetLabels = std::array<std::string, 7>;
DataSetLabels build_data_set_labels(bool with_current = true);

// A set picker's item: item 1 ("Control") is set 6, item k is set k - 1.
int item_to_set(float item);

// The set pickers, the same in the four programs (kinds 3 to 5 in each
// program's numbering of its pickers).
enum class SetPicker { kSaveAs = 3, kCompareWith = 4, kFirstDataSet = 5 };
extern const dialogs::PickerTable set_pickers;

// The three forms of a program's result screen of the current run (set 0).
enum class RunScreen {
  kResults,         // the values, with whatever prompts the program's screen has
  kWorking,         // the drawing with the inputs only, while the model runs
  kComparisonSide,  // the values under "EXPT:Current", a comparison's first side; never waits
};

// The two sides of a stored set's screen: the first draws the whole screen
// of the set under "EXPT: " and its label; the second only the label and the
// set's values beside a first side already on the screen.
enum class Side { kFirst, kSecond };

struct DataSetProgram {
  int rows = 0;  // rows a save copies
  dialogs::ItemTexts* item_text = nullptr;
  const dialogs::ItemTexts* set_names = nullptr;
  // The current run on its first screen in comparison mode (no wait).
  std::function<void()> show_current_side;
  // A stored set on the same screen as a first side (the whole screen, "EXPT: ").
  std::function<void(int set)> show_stored_side;
  // The comparison display: the first side is on the screen; it shows the
  // second set beside it and leaves options_choice at its own exit value.
  std::function<void(int first_set, int second_set, float& options_choice)> show_comparison;
};

// "SAVE DATA": picks a set and copies set 0 into it; options_choice 0.
void save_data_set(platform::Machine& machine, DataSetTable& table, const DataSetProgram& program,
                   float& options_choice);
// "COMPARE with PREVIOUS DATA": the current run beside a chosen set.
void compare_data_sets(platform::Machine& machine, const DataSetProgram& program, float& options_choice);
// "REVIEW old DATA": two chosen sets side by side.
void review_data_sets(platform::Machine& machine, const DataSetProgram& program, float& options_choice);

// The comparison display of a program whose results take two pages: the
// first page of the first set is on the screen; the second set joins it,
// "<MORE DATA>" leads to the second page of both, and the bar goes back to
// the first page (the first set drawn anew, the second beside it) or on,
// clearing the screen. A page is drawn by side and set.
using StoredPage = std::function<void(Side side, int set)>;
void compare_on_two_pages(platform::Machine& machine, const StoredPage& first_page, const StoredPage& second_page,
                          int first_set, int second_set);

}  // namespace datasets
