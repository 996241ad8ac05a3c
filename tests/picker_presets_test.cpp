// Every program's picker table, through the shared option picker: the rows
// and titles of its kinds, the set pickers of the nephron simulations, and
// what a table asks of the picker before it opens.
#include "menus/salutor/picker_presets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "menus/waypick/picker_presets.h"
#include "simulations/bufsim/picker_presets.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/earlysim/picker_presets.h"
#include "simulations/tailsim/picker_presets.h"
#include "simulations/tuftsim/picker_presets.h"
#include "simulations/wholesim/picker_presets.h"
#include "tests/support/dialog_rig.h"

namespace {

using namespace dialog_rig;
using dialogs::ItemTexts;

TEST(PickerPresets, SetPickersListTheSetNames) {
  ItemTexts names{};
  names[1] = "Control";
  for (int k = 2; k <= 6; ++k) names[k] = "Experiment " + std::to_string(k - 1);
  using datasets::SetPicker;
  for (SetPicker kind : {SetPicker::kSaveAs, SetPicker::kCompareWith, SetPicker::kFirstDataSet}) {
    Rig rig;
    rig.script({Key(kDown), Key(kDown), Key(kDown), Key(kEnter)});
    ItemTexts items{};  // the set names take the items' place
    float choice = 0;
    dialogs::choose_option(rig.machine(), choice, kind, datasets::set_pickers, items, names);
    EXPECT_EQ(choice, 4);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(items[k], names[k]);
    EXPECT_EQ(rig.text(10, 12, 14), "<Experiment 3>");
    EXPECT_EQ(rig.text(4, 12, 9), " Control ");
  }
}

// Every program's kinds: going down past the end returns the number of item
// rows, and the title stands on the frame row above the window.
TEST(PickerPresets, EveryProgramsKinds) {
  struct KindCase {
    const char* program;
    const dialogs::PickerTable* table;
    dialogs::Kind kind;
    int rows;
    const char* title;
  };
  using datasets::SetPicker;
  const KindCase cases[] = {
      {"wholesim", &wholesim::kPickers, wholesim::Picker::kOptions, 5, "OPTIONS"},
      {"wholesim", &wholesim::kPickers, wholesim::Picker::kChangeAfterFailure, 6, "CHANGE"},
      {"wholesim", &wholesim::kPickers, wholesim::Picker::kViewMenu, 6, "DATA OPTIONS"},
      {"wholesim", &wholesim::kPickers, wholesim::Picker::kChangeAfterSuccess, 6, "OPTIONS"},
      {"tailsim", &tailsim::kPickers, tailsim::Picker::kOptions, 5, "OPTIONS"},
      {"tailsim", &tailsim::kPickers, tailsim::Picker::kChangeAfterFailure, 4, "CHANGE"},
      {"tailsim", &tailsim::kPickers, tailsim::Picker::kChangeAfterSuccess, 4, "OPTIONS"},
      {"earlysim", &earlysim::kPickers, earlysim::Picker::kOptions, 5, "OPTIONS"},
      {"earlysim", &earlysim::kPickers, earlysim::Picker::kChange, 5, "CHANGE"},
      {"tuftsim", &tuftsim::kPickers, tuftsim::Picker::kOptions, 5, "OPTIONS"},
      {"tuftsim", &tuftsim::kPickers, tuftsim::Picker::kChange, 5, "CHANGE"},
      // The set pickers of the four nephron simulations.
      {"nephron", &datasets::set_pickers, SetPicker::kSaveAs, 6, "SAVE AS"},
      {"nephron", &datasets::set_pickers, SetPicker::kCompareWith, 6, "COMPARE WITH"},
      {"nephron", &datasets::set_pickers, SetPicker::kFirstDataSet, 6, "FIRST DATA SET"},
      {"bufsim", &bufsim::kPickers, bufsim::Picker::kOptions, 4, "OPTIONS"},
      {"bufsim", &bufsim::kPickers, bufsim::Picker::kChange, 4, "CHANGE"},
      {"bufsim", &bufsim::kPickers, bufsim::Picker::kSaveAs, 5, "SAVE AS"},
      {"waypick", &waypick::kPickers, waypick::Picker::kProgramOptions, 7, "PROGRAM OPTIONS"},
      {"salutor", &salutor::kPickers, salutor::Picker::kPracticeMenu, 5, "OPTIONS"},
  };
  ItemTexts names{};
  for (int k = 1; k <= 9; ++k) names[k] = "Set " + std::to_string(k);
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.title + " kind " + std::to_string(c.kind.number));
    Rig rig;
    std::vector<Input> inputs(10, Key(kDown));
    inputs.push_back(Key(kEnter));
    rig.script(inputs);
    ItemTexts items{};
    for (int k = 1; k <= 9; ++k) items[k] = "Item " + std::to_string(k);
    float choice = 0;
    dialogs::choose_option(rig.machine(), choice, c.kind, *c.table, items, names);
    EXPECT_EQ(choice, c.rows);
    EXPECT_NE(rig.row(2).find(c.title), std::string::npos) << rig.row(2);
  }
}

TEST(PickerPresets, BufsimSelectsTheSixteenColourModeFirst) {
  Rig rig;
  rig.machine().screen.set_mode(platform::ScreenMode::kFourColour);
  rig.script({Key(kEnter)});
  ItemTexts items{};
  items[1] = "COMPARE with PREVIOUS DATA";
  float choice = 0;
  dialogs::choose_option(rig.machine(), choice, bufsim::Picker::kOptions, bufsim::kPickers, items);
  EXPECT_EQ(rig.machine().screen.mode(), platform::ScreenMode::kSixteenColour);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(rig.text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
}

TEST(PickerPresets, WaypickDropsOnePendingKey) {
  Rig rig;
  // A key typed ahead is already in the buffer when the menu opens.
  // Without the drop it would choose item 1 at once.
  rig.machine().keyboard.push(kEnter);
  rig.script({Key(kDown), Key(kEnter)});
  ItemTexts items{};
  for (int k = 1; k <= 7; ++k) items[k] = "Program " + std::to_string(k);
  float choice = 0;
  dialogs::choose_option(rig.machine(), choice, waypick::Picker::kProgramOptions, waypick::kPickers, items);
  EXPECT_EQ(choice, 2);
}

}  // namespace
