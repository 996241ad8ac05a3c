/*
 * Runs the number fields, the continue prompt and print_message on a scripted rig and reads the
 * screen back. Where a routine waits for input, the test queues the keys or clicks before the
 * call, because the routine returns only once it has its input. A Snapshot in the script keeps the
 * screen as it stood midway, which is needed where the routine overwrites or clears those cells
 * before it returns. The final checks compare values, cells, colours and the cursor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "tests/support/dialog_rig.h"

namespace dialogs {
namespace {

using namespace dialog_rig;

// Picks the entry routine, and for read_number_field whether the minus sign is accepted, so that
// one table can hold the cases of all three.
enum class Field { kNumber, kWithMinus, kNonzero };

struct FieldCase {
  const char* name;
  Field field;
  std::vector<Input> keys;  // Enter is added at the end
  // What the variable holds before the entry, and so the result expected whenever the field keeps
  // its value.
  float old_value;
  float expected;
  std::string echo;  // what the field's cells show afterwards (10 cells from the start)
};

std::vector<Input> keys_of(std::string_view text) { return Type(text); }

// The first list is taken by value, so appending to it leaves the caller's case table unchanged.
std::vector<Input> join(std::vector<Input> a, const std::vector<Input>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The fields write through a reference; here that is the local copy, which starts as the old value
// and is returned as the result.
float run_field(Rig& rig, Field field, int row, int column, float value) {
  switch (field) {
    case Field::kNumber: read_number_field(rig.machine(), row, column, value); break;
    case Field::kWithMinus: read_number_field(rig.machine(), row, column, value, true); break;
    case Field::kNonzero: read_nonzero_number_field(rig.machine(), row, column, value); break;
  }
  return value;
}

TEST(NumberField, KeyTables) {
  // Value and echo are expected separately because they can differ: 12.5.3 is accepted and shown
  // key by key, yet its value stops at the second point and is 12.5. A lone point also shows why
  // empty and zero are distinct: the plain field gives 0 for it, since something was typed,
  // whereas the nonzero field falls back to the old value for any entry worth 0.
  const std::vector<FieldCase> cases = {
      {"Enter on an empty field keeps the value", Field::kNumber, {}, 75, 75, "          "},
      {"0 gives 0", Field::kNumber, keys_of("0"), 75, 0, "0         "},
      {"Backspace edits", Field::kNumber, {Key("1"), Key("2"), Key(kBackspace), Key("5")}, 75, 15, "15        "},
      {"Backspace on an empty field changes nothing", Field::kNumber, {Key(kBackspace)}, 75, 75, "          "},
      {"Backspace past the start stays at the start",
       Field::kNumber,
       {Key("4"), Key(kBackspace), Key(kBackspace), Key("6")},
       75,
       6,
       "6         "},
      {"letters, signs, arrows and function keys do nothing",
       Field::kNumber,
       {Key("1"), Key("a"), Key(kUp), Key("-"), Key("+"), Key(kF1), Key(","), Key(kEsc), Key("2")},
       75,
       12,
       "12        "},
      {"the number ends where it cannot go on", Field::kNumber, keys_of("12.5.3"), 75, 12.5f, "12.5.3    "},
      {"a lone point is 0", Field::kNumber, keys_of("."), 75, 0, ".         "},
      {"a leading point", Field::kNumber, keys_of(".85"), 75, 0.85f, ".85       "},
      {"with the minus: it takes a minus sign", Field::kWithMinus, keys_of("-5"), 10, -5, "-5        "},
      {"with the minus: a minus inside ends the number", Field::kWithMinus, keys_of("5-3"), 10, 5, "5-3       "},
      {"with the minus: Enter alone keeps a negative value", Field::kWithMinus, {}, -10, -10, "          "},
      {"with the minus: a lone minus is 0", Field::kWithMinus, keys_of("-"), 10, 0, "-         "},
      {"nonzero: Enter alone keeps the value", Field::kNonzero, {}, 3.8f, 3.8f, "          "},
      {"nonzero: 0 keeps the value", Field::kNonzero, keys_of("0"), 3.8f, 3.8f, "0         "},
      {"nonzero: 0.0 keeps the value", Field::kNonzero, keys_of("0.0"), 3.8f, 3.8f, "0.0       "},
      {"nonzero: no minus sign", Field::kNonzero, keys_of("-7"), 3.8f, 7, "7         "},
      {"nonzero: a value", Field::kNonzero, keys_of("4.5"), 3.8f, 4.5f, "4.5       "},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case keeps one case's echo from being read as the next one's.
    Rig rig;
    rig.script(join(c.keys, {Key(kEnter)}));
    EXPECT_EQ(run_field(rig, c.field, 5, 10, c.old_value), c.expected);
    // Reads columns 10 to 19, so the padding in each expected echo also proves that nothing was
    // printed after the entry.
    EXPECT_EQ(rig.text(5, 10, 10), c.echo);
    EXPECT_FALSE(rig.script_left());
  }
}

// The field is not cleared before the entry: typed characters overwrite
// what stood there one by one, and Backspace blanks the cell it frees, even
// on an empty field.
TEST(NumberField, EchoOverwritesAndBackspaceBlanks) {
  Rig rig;
  rig.machine().screen.locate(5, 10);
  rig.machine().screen.print("XYZW");
  // The first Backspace finds no text and blanks column 10, the X. Then 7 and 8 go over columns 10
  // and 11, and the second Backspace blanks column 11, which leaves the Z and W untouched.
  rig.script({Key(kBackspace), Snapshot(), Key("7"), Key("8"), Key(kBackspace), Key(kEnter)});
  float value = 1;
  read_number_field(rig.machine(), 5, 10, value);
  EXPECT_EQ(rig.snapshot(0).text(5, 10, 4), " YZW");
  EXPECT_EQ(rig.text(5, 10, 4), "7 ZW");
  EXPECT_EQ(value, 7);
}

// The echo stops at column 40: 200 digits neither crash nor run onto the
// next row, and Backspace then frees column 40 again.
TEST(NumberField, EchoStopsAtColumnForty) {
  for (Field field : {Field::kNumber, Field::kWithMinus, Field::kNonzero}) {
    Rig rig;
    rig.machine().screen.locate(1, 1);
    // The question is 30 characters long and fills columns 1 to 30, so the field at column 31 has
    // exactly ten cells.
    rig.machine().screen.print("Mean Arterial Pressure (mmHg)?");
    // Only ten of the 200 nines are taken; the others are dropped from the text as well as from
    // the echo. One Backspace therefore frees column 40 at once, and the 1 lands there.
    rig.script(join(keys_of(std::string(200, '9')), {Snapshot(), Key(kBackspace), Key("1"), Snapshot(), Key(kEnter)}));
    const float value = run_field(rig, field, 1, 31, 100);
    EXPECT_EQ(rig.snapshot(0).text(1, 31, 10), "9999999999");
    EXPECT_EQ(rig.snapshot(1).text(1, 31, 10), "9999999991");
    EXPECT_EQ(rig.row(2), std::string(40, ' '));
    EXPECT_EQ(rig.text(1, 1, 30), "Mean Arterial Pressure (mmHg)?");
    // Floats of this size lie 1024 apart, so the last digit cannot show in the value; the second
    // snapshot is what proves the 1 replaced a 9.
    EXPECT_FLOAT_EQ(value, 9999999991.0f);
  }
}

TEST(NumberField, NothingFitsPastTheLastColumn) {
  Rig rig;
  rig.script({Key("5"), Key("6"), Key(kEnter)});
  float value = 100;
  // The 5 takes column 40 itself. The 6 would need column 41, so it is ignored and does not turn
  // the value into 56.
  read_number_field(rig.machine(), 3, 40, value);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(rig.text(3, 40, 1), "5");
  EXPECT_EQ(rig.row(4), std::string(40, ' '));
}

TEST(ContinuePrompt, ShowsTheLabelAndClearsFromTheRowDown) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  // A solid colour 4 makes the edge of the cleared area visible to single pixel checks.
  screen.fill_box(0, 0, 319, 199, 4);
  rig.script({Snapshot(), Key("x")});
  wait_continue_click(rig.machine(), 20);
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  // Column 15 is the C of the label. The colour is read from the snapshot because by the end the
  // label is erased and 15 on 1 is set.
  EXPECT_EQ(rig.snapshot(0).colours(25, 15)->fg, 7);
  // Rows 1 to 19 stay, except the bottom pixel row of row 19.
  EXPECT_EQ(screen.point(100, 150), 4);
  // For row 20 the clearing starts at pixel row 8 * 19 - 1 = 151.
  EXPECT_EQ(screen.point(100, 151), 0);
  EXPECT_EQ(screen.point(319, 199), 0);
  EXPECT_EQ(screen.point(0, 152), 0);
  EXPECT_EQ(screen.cursor_row(), 20);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(screen.foreground(), 15);
  EXPECT_EQ(screen.background(), 1);
}

TEST(ContinuePrompt, RowOneLeavesABlankScreen) {
  Rig rig;
  rig.machine().screen.locate(1, 1);
  rig.machine().screen.print("The nephron is no longer");
  rig.machine().screen.box(8, 4, 308, 106, 15);
  // An arrow key ends the prompt like any other key.
  rig.script({Key(kUp)});
  wait_continue_click(rig.machine(), 1);
  // Row 25 is included, so the prompt's own label must be gone too.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rig.row(r), std::string(40, ' ')) << r;
  EXPECT_EQ(rig.machine().screen.point(8, 4), 0);
  EXPECT_EQ(rig.machine().screen.cursor_row(), 1);
  EXPECT_EQ(rig.machine().screen.cursor_column(), 1);
}

TEST(ContinuePrompt, AClickCountsWhenTheButtonComesUp) {
  Rig rig;
  // Pressed on one row, held while time passes, released elsewhere: the
  // prompt waits for the release (a return at the press would leave it).
  rig.script({Press(3, 5), Snapshot(), Release(20, 30)});
  wait_continue_click(rig.machine(), 1);
  EXPECT_FALSE(rig.script_left());
  // An assertion that stops the test here, since the next line reads snapshot 0 and needs it to
  // exist.
  ASSERT_EQ(rig.snapshot_count(), 1u);
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
}

TEST(ContinuePrompt, ALabelInTheColoursInForce) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  screen.set_mode(platform::ScreenMode::kFourColour);
  screen.color(3, 1);
  rig.script({Snapshot(), Key(kEnter)});
  wait_continue_click(rig.machine(), 1, ContinueStyle::kLabelInColoursInForce);
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(rig.snapshot(0).colours(25, 15)->fg, 3);
  // This style sets no colour at all, so the 3 chosen before the call is still in force after it.
  EXPECT_EQ(screen.foreground(), 3);
}

TEST(ContinuePrompt, WorksWithoutAMouse) {
  // The prompt makes the same toolkit calls with no mouse present, and a key must still end the
  // wait.
  Rig rig(/*mouse=*/false);
  rig.script({Key(" ")});
  wait_continue_click(rig.machine(), 1);
  EXPECT_FALSE(rig.script_left());
}

TEST(RangeMessage, BlanksTheRestOfItsRowAlsoWhenItStartsOnTheNextRow) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  // Both rows are filled with z up to column 39, so a tail left beside either message would show.
  for (int row : {5, 6}) {
    screen.locate(row, 1);
    screen.print(std::string(40, 'z').substr(0, 39));
  }
  // Fits behind the cursor: printed there, the rest of the row blanked.
  screen.locate(5, 3);
  print_message(screen, "short");
  EXPECT_EQ(rig.row(5), "zzshort" + std::string(33, ' '));
  // Does not fit the rest of the row: it starts on the next row, as the
  // printing puts it, and that row's rest is blanked.
  screen.locate(5, 30);
  // From column 30 the 35 characters would end at column 64, past 40, so the message moves to row
  // 6 and leaves five cells to blank.
  print_message(screen, "The arteriole is maximally dilated!");
  EXPECT_EQ(rig.row(6), "The arteriole is maximally dilated!" + std::string(5, ' '));
  EXPECT_EQ(screen.cursor_row(), 6);
}

}  // namespace
}  // namespace dialogs
