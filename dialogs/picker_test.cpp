/*
 * Drives choose_option with scripted keys and clicks, then checks the item number it returns, the
 * screen it leaves and the error for a kind without a row. A test that reaches the selection loop
 * queues its inputs on the Rig before the call, because the picker returns only once an input
 * confirms an item. The tests share one preset and one set of item texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "tests/support/dialog_rig.h"

namespace dialogs {
namespace {

using dialog_rig::Input;
using dialog_rig::Rig;

// A picker table of the test's own: the options menu of the nephron
// programs, kind 1, five items in the window (3,3)-(20,38).
enum class TestPicker { kOptions = 1, kUnknown = 2 };
// The last field is false, so the picker shows the texts passed in; true would overwrite them with
// the data set names.
constexpr PickerPreset kTestRows[] = {{TestPicker::kOptions, 5, 3, 3, 20, 38, "OPTIONS", false}};
constexpr PickerTable kTestPickers{kTestRows};

// Items count from 1, as the picker's result does, so slot 0 stays empty and texts[k - 1] goes to
// slot k.
ItemTexts five_items() {
  ItemTexts items{};
  const char* texts[] = {"COMPARE with PREVIOUS DATA", "SAVE DATA", "REVIEW old DATA", "CHANGE parameter VALUES",
                         "QUIT"};
  for (int k = 1; k <= 5; ++k) items[k] = texts[k - 1];
  return items;
}

// Screen rows of the options menu (five items): item k on row 2k + 2.
struct PickerCase {
  const char* name;
  std::vector<Input> inputs;
  float expected;
};

TEST(ChoosePicker, SelectionRules) {
  using namespace dialog_rig;
  // A click on row 8 gives window row 8 - 2 = 6, and 6 / 2 is item 3. An input confirms when its
  // target row, before clamping, equals the marker's row. A first letter finds the target at 0 and
  // the marker at 2, so it only redraws; clamping sets the target to 2 and the second letter
  // confirms. Down on item 5 aims at row 12, not 10, and so stops there without confirming.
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
    // A fresh rig for each case keeps unread inputs and the old screen out of the next one.
    Rig rig;
    rig.script(c.inputs);
    ItemTexts items = five_items();
    // No item has the number -1, so a call that leaves choice unset fails the comparison.
    float choice = -1;
    choose_option(rig.machine(), choice, TestPicker::kOptions, kTestPickers, items);
    EXPECT_EQ(choice, c.expected);
    EXPECT_FALSE(rig.script_left()) << "returned before its last input";
  }
}

TEST(ChoosePicker, WorksFromTheKeyboardWithoutAMouse) {
  using namespace dialog_rig;
  Rig rig(/*mouse=*/false);
  // Three Downs take the marker from row 2 to row 8, which is item 4.
  rig.script({Key(kDown), Key(kDown), Key(kDown), Key(kEnter)});
  ItemTexts items = five_items();
  float choice = 0;
  choose_option(rig.machine(), choice, TestPicker::kOptions, kTestPickers, items);
  EXPECT_EQ(choice, 4);
}

TEST(ChoosePicker, DrawsFrameTitleItemsAndMarker) {
  using namespace dialog_rig;
  Rig rig;
  rig.script({Key(kDown), Key(kEnter)});
  ItemTexts items = five_items();
  float choice = 0;
  choose_option(rig.machine(), choice, TestPicker::kOptions, kTestPickers, items);
  // After the call the marker stands on item 2; the window stays drawn.
  EXPECT_NE(rig.row(2).find("OPTIONS"), std::string::npos) << rig.row(2);
  // Moving on redraws the old item with blanks over its marks: 26 characters and two blanks make
  // 28. Window column 3 is screen column 5 because the interior starts at column 3.
  EXPECT_EQ(rig.text(4, 5, 28), " COMPARE with PREVIOUS DATA ");
  EXPECT_EQ(rig.text(6, 5, 11), "<SAVE DATA>");
  EXPECT_EQ(rig.colours(6, 6)->fg, 7);
  EXPECT_EQ(rig.colours(4, 6)->fg, 15);
  // An item the marker never reached keeps its first drawing, without marks, from window column 4.
  EXPECT_EQ(rig.text(8, 6, 15), "REVIEW old DATA");
  EXPECT_EQ(rig.text(12, 6, 4), "QUIT");
  // The double frame stands one cell outside the interior (3,3)-(20,38).
  EXPECT_NE(rig.text(2, 2, 1), " ");
  EXPECT_NE(rig.text(21, 10, 1), " ");
  EXPECT_NE(rig.text(10, 39, 1), " ");
  EXPECT_EQ(rig.machine().screen.foreground(), 15);
  EXPECT_EQ(rig.machine().screen.background(), 1);
}

TEST(ChoosePicker, AKindTheTableHasNoRowForIsRunTimeError5) {
  Rig rig;
  ItemTexts items = five_items();
  float choice = 0;
  try {
    choose_option(rig.machine(), choice, TestPicker::kUnknown, kTestPickers, items);
    // Reached only when nothing is thrown; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "returned";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.number, 5);
  }
}

}  // namespace
}  // namespace dialogs
