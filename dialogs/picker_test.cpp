#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "tests/support/dialog_rig.h"

namespace dialogs {
namespace {

using testing_rig::Input;
using testing_rig::Rig;

ItemTexts five_items() {
  ItemTexts items{};
  const char* texts[] = {"COMPARE with PREVIOUS DATA", "SAVE DATA", "REVIEW old DATA", "CHANGE parameter VALUES",
                         "QUIT"};
  for (int k = 1; k <= 5; ++k) items[k] = texts[k - 1];
  return items;
}

// Screen rows of wholesim's options menu (kind 1, five items): item k on row 2k + 2.
struct PickerCase {
  const char* name;
  std::vector<Input> inputs;
  float expected;
};

TEST(ChoosePicker, SelectionRules) {
  using namespace testing_rig;
  const std::vector<PickerCase> cases = {
      {"Enter first returns 1", {Key(kEnter)}, 1},
      {"Down Down Enter returns 3", {Key(kDown), Key(kDown), Key(kEnter)}, 3},
      {"Down past the end stops on the last item",
       {Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key(kEnter)},
       5},
      {"Up on item 1 does not return", {Key(kUp), Key(kDown), Key(kEnter)}, 2},
      {"Down then Up comes back to item 1", {Key(kDown), Key(kUp), Key(kEnter)}, 1},
      {"a first letter re-shows, a second confirms", {Key("a"), Key("b")}, 1},
      {"after Down a letter confirms", {Key(kDown), Key("x")}, 2},
      {"Down at the end re-shows, then a letter confirms the last",
       {Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key("x")},
       5},
      {"an extended key other than the arrows acts as a letter", {Key(kF1), Key(kLeft)}, 1},
      {"a click marks an item, a second click returns it", {Click(8), Click(8)}, 3},
      {"a click marks, Enter confirms", {Click(8), Key(kEnter)}, 3},
      {"a click on another item moves the marker", {Click(8), Click(12), Key(kEnter)}, 5},
      {"a click on the marked item returns it", {Click(4)}, 1},
      {"a click between items or on the title row is ignored", {Click(7), Click(2), Key(kEnter)}, 1},
      {"a click below the last item is ignored", {Click(14), Key(kEnter)}, 1},
      {"the press row counts, not the release row", {Press(8), Release(12), Key(kEnter)}, 3},
      {"a press off the items is ignored wherever it is released", {Press(7), Release(8), Key(kEnter)}, 1},
      {"a click then a key that moves nothing confirms", {Click(10), Key("q")}, 4},
      {"the column of a click is never tested", {Click(8, 1), Click(8, 40)}, 3},
  };
  for (const PickerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.script(c.inputs);
    ItemTexts items = five_items();
    float choice = -1;
    choose_option(rig.machine(), choice, 1, wholesim_pickers, items);
    EXPECT_EQ(choice, c.expected);
    EXPECT_FALSE(rig.script_left()) << "returned before its last input";
  }
}

TEST(ChoosePicker, WorksFromTheKeyboardWithoutAMouse) {
  using namespace testing_rig;
  Rig rig(/*mouse=*/false);
  rig.script({Key(kDown), Key(kDown), Key(kDown), Key(kEnter)});
  ItemTexts items = five_items();
  float choice = 0;
  choose_option(rig.machine(), choice, 1, wholesim_pickers, items);
  EXPECT_EQ(choice, 4);
}

TEST(ChoosePicker, DrawsFrameTitleItemsAndMarker) {
  using namespace testing_rig;
  Rig rig;
  rig.script({Key(kDown), Key(kEnter)});
  ItemTexts items = five_items();
  float choice = 0;
  choose_option(rig.machine(), choice, 1, wholesim_pickers, items);
  // After the call the marker stands on item 2; the window stays drawn.
  EXPECT_NE(rig.row(2).find("OPTIONS"), std::string::npos) << rig.row(2);
  EXPECT_EQ(rig.text(4, 5, 28), " COMPARE with PREVIOUS DATA ");
  EXPECT_EQ(rig.text(6, 5, 11), "<SAVE DATA>");
  EXPECT_EQ(rig.colours(6, 6)->fg, 7);
  EXPECT_EQ(rig.colours(4, 6)->fg, 15);
  EXPECT_EQ(rig.text(8, 6, 15), "REVIEW old DATA");
  EXPECT_EQ(rig.text(12, 6, 4), "QUIT");
  // The double frame stands one cell outside the interior (3,3)-(20,38).
  EXPECT_NE(rig.text(2, 2, 1), " ");
  EXPECT_NE(rig.text(21, 10, 1), " ");
  EXPECT_NE(rig.text(10, 39, 1), " ");
  EXPECT_EQ(rig.machine().screen.foreground(), 15);
  EXPECT_EQ(rig.machine().screen.background(), 1);
}

TEST(ChoosePicker, SetPickersListTheSetNames) {
  using namespace testing_rig;
  ItemTexts names{};
  names[1] = "Control";
  for (int k = 2; k <= 6; ++k) names[k] = "Experiment " + std::to_string(k - 1);
  for (float kind : {3.0f, 4.0f, 5.0f}) {
    Rig rig;
    rig.script({Key(kDown), Key(kDown), Key(kDown), Key(kEnter)});
    ItemTexts items = five_items();
    float choice = 0;
    choose_option(rig.machine(), choice, kind, wholesim_pickers, items, names);
    EXPECT_EQ(choice, 4);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(items[k], names[k]);
    EXPECT_EQ(rig.text(10, 12, 14), "<Experiment 3>");
    EXPECT_EQ(rig.text(4, 12, 9), " Control ");
  }
}

// Every program's kinds: going down past the end returns the number of item
// rows, and the title stands on the frame row above the window.
TEST(ChoosePicker, EveryProgramsKinds) {
  using namespace testing_rig;
  struct KindCase {
    const PickerTable* table;
    float kind;
    int rows;
    const char* title;
  };
  const KindCase cases[] = {
      {&wholesim_pickers, 1, 5, "OPTIONS"},        {&wholesim_pickers, 2, 6, "CHANGE"},
      {&wholesim_pickers, 3, 6, "SAVE AS"},        {&wholesim_pickers, 4, 6, "COMPARE WITH"},
      {&wholesim_pickers, 5, 6, "FIRST DATA SET"}, {&wholesim_pickers, 6, 6, "DATA OPTIONS"},
      {&wholesim_pickers, 7, 6, "OPTIONS"},        {&tailsim_pickers, 1, 5, "OPTIONS"},
      {&tailsim_pickers, 2, 4, "CHANGE"},          {&tailsim_pickers, 3, 6, "SAVE AS"},
      {&tailsim_pickers, 4, 6, "COMPARE WITH"},    {&tailsim_pickers, 5, 6, "FIRST DATA SET"},
      {&tailsim_pickers, 6, 4, "OPTIONS"},         {&earlysim_pickers, 1, 5, "OPTIONS"},
      {&earlysim_pickers, 2, 5, "CHANGE"},         {&earlysim_pickers, 3, 6, "SAVE AS"},
      {&earlysim_pickers, 4, 6, "COMPARE WITH"},   {&earlysim_pickers, 5, 6, "FIRST DATA SET"},
      {&tuftsim_pickers, 1, 5, "OPTIONS"},         {&tuftsim_pickers, 2, 5, "CHANGE"},
      {&tuftsim_pickers, 3, 6, "SAVE AS"},         {&tuftsim_pickers, 4, 6, "COMPARE WITH"},
      {&tuftsim_pickers, 5, 6, "FIRST DATA SET"},  {&bufsim_pickers, 1, 4, "OPTIONS"},
      {&bufsim_pickers, 2, 4, "CHANGE"},           {&bufsim_pickers, 3, 5, "SAVE AS"},
      {&waypick_pickers, 1, 7, "PROGRAM OPTIONS"}, {&salutor_pickers, 1, 5, "OPTIONS"},
  };
  ItemTexts names{};
  for (int k = 1; k <= 9; ++k) names[k] = "Set " + std::to_string(k);
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " kind " + std::to_string(static_cast<int>(c.kind)));
    Rig rig;
    std::vector<Input> inputs(10, Key(kDown));
    inputs.push_back(Key(kEnter));
    rig.script(inputs);
    ItemTexts items{};
    for (int k = 1; k <= 9; ++k) items[k] = "Item " + std::to_string(k);
    float choice = 0;
    choose_option(rig.machine(), choice, c.kind, *c.table, items, names);
    EXPECT_EQ(choice, c.rows);
    EXPECT_NE(rig.row(2).find(c.title), std::string::npos) << rig.row(2);
  }
}

TEST(ChoosePicker, BufsimSelectsTheSixteenColourModeFirst) {
  using namespace testing_rig;
  Rig rig;
  rig.machine().screen.set_mode(platform::ScreenMode::kFourColour);
  rig.script({Key(kEnter)});
  ItemTexts items = five_items();
  float choice = 0;
  choose_option(rig.machine(), choice, 1, bufsim_pickers, items);
  EXPECT_EQ(rig.machine().screen.mode(), platform::ScreenMode::kSixteenColour);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(rig.text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
}

TEST(ChoosePicker, WaypickDropsOnePendingKey) {
  using namespace testing_rig;
  Rig rig;
  // A key typed ahead is already in the buffer when the menu opens.
  // Without the drop it would choose item 1 at once.
  rig.machine().keyboard.push(kEnter);
  rig.script({Key(kDown), Key(kEnter)});
  ItemTexts items{};
  for (int k = 1; k <= 7; ++k) items[k] = "Program " + std::to_string(k);
  float choice = 0;
  choose_option(rig.machine(), choice, 1, waypick_pickers, items);
  EXPECT_EQ(choice, 2);
}

}  // namespace
}  // namespace dialogs
