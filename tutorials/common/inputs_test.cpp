/*
 * Checks the tutorials' input routines on a scripted rig: a click judged against a rectangle, a
 * number typed key by key, and the page of the mouse pointer. The helpers click_in and enter hide
 * the set-up that repeats, and the tests then compare the returned value with what is left on the
 * screen, in the keyboard buffer or in the script. What is left matters as much as the value,
 * since the routines differ in which input they consume and which they leave for the next reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {
namespace {

using namespace dialog_rig;

// The result of a region click as plain values. The -1 defaults lie outside the answers 0 and 1,
// so an unfilled result cannot pass for a miss.
struct Clicked {
  float hit = -1;
  std::int16_t col = -1, row = -1;
};

Clicked click_in(Rig& rig, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  const RegionClick got = wait_click_in_region(rig.machine(), left, top, right, bottom);
  return {got.answer(), got.column, got.row};
}

int pixel_x(int mouse_column) { return 4 * (mouse_column - 1); }
int pixel_y(int row) { return 8 * (row - 1) + 4; }

TEST(ClickRegion, JudgedByTheReleaseCellInAnInclusiveRectangle) {
  struct Case {
    const char* name;
    int press_column, press_row, release_column, release_row;  // mouse in 80-column units
    float hit;
    int col, row;
  };
  // All cases use the region from column 5, row 5 to column 30, row 20. Mouse columns are halved
  // first, so 60 is column 30 and a hit, while 62 is column 31 and a miss.
  const Case cases[] = {
      {"inside", 20, 10, 20, 10, 1, 10, 10},
      {"the bottom right cell", 60, 20, 60, 20, 1, 30, 20},
      {"the top left cell", 10, 5, 10, 5, 1, 5, 5},
      {"one row below", 20, 21, 20, 21, 0, 10, 21},
      {"one column right (61 halves to 30, 62 to 31)", 62, 10, 62, 10, 0, 31, 10},
      {"pressed inside, released outside", 20, 10, 78, 24, 0, 39, 24},
      {"pressed outside, released inside", 78, 24, 20, 10, 1, 10, 10},
      {"80-column 1 is column 0", 1, 1, 1, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.backend().press(pixel_x(c.press_column), pixel_y(c.press_row));
    rig.backend().release(pixel_x(c.release_column), pixel_y(c.release_row));
    // The order is left, top, right, bottom, columns before rows, unlike the box rectangles, which
    // start with the top row.
    const Clicked got = click_in(rig, 5, 5, 30, 20);
    EXPECT_EQ(got.hit, c.hit);
    EXPECT_EQ(got.col, c.col);
    EXPECT_EQ(got.row, c.row);
    EXPECT_FALSE(rig.machine().mouse_shown());
  }
}

TEST(ClickRegion, AButtonHeldAtTheStartCountsAtItsRelease) {
  Rig rig;
  rig.machine().mouse_reset();
  // The press at mouse column 78 is column 39, outside the region, so only the release at column
  // 10, row 10 can give the hit.
  rig.backend().press(pixel_x(78), pixel_y(24));
  rig.machine().idle();
  rig.backend().release(pixel_x(20), pixel_y(10));
  EXPECT_EQ(click_in(rig, 5, 5, 30, 20).hit, 1);
}

TEST(ClickRegion, KeysDoNotEndTheWait) {
  Rig rig;
  // If Esc ended the wait, the click would still be in the script and the answer would not be a
  // hit.
  rig.script({Key(kEsc), Click(10, 10)});
  EXPECT_EQ(click_in(rig, 5, 5, 30, 20).hit, 1);
  EXPECT_FALSE(rig.script_left());
  EXPECT_EQ(rig.machine().keyboard.size(), 1u);  // the key is still there for whoever reads next
}

constexpr EntryStatus kPlainNumber = EntryStatus::kPlainNumber;
constexpr EntryStatus kNotANumber = EntryStatus::kNotANumber;

// The cursor must be placed before the call, because read_number_entry takes its position at the
// start as the first cell of the entry.
NumberEntry enter(Rig& rig, const std::vector<Input>& keys, int row = 10, int column = 5) {
  rig.machine().screen.locate(row, column);
  rig.script(keys);
  return read_number_entry(rig.machine());
}

// Digits with at most one point make a number, so "5." and ".5" pass. A sign, a space, a letter or
// a second point does not, nor does a lone point or an empty entry.
TEST(NumberEntry, StatusOfTheTypedText) {
  struct Case {
    const char* typed;
    EntryStatus status;
  };
  // clang-format off
  const Case cases[] = {{"12.5", kPlainNumber}, {"5.", kPlainNumber}, {".5", kPlainNumber}, {"007", kPlainNumber},
                        {"1.2.3", kNotANumber}, {"12a", kNotANumber}, {"-5", kNotANumber}, {" 5", kNotANumber},
                        {".", kNotANumber},     {"", kNotANumber},    {"+5", kNotANumber}, {"5 ", kNotANumber}};
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    Rig rig;
    const NumberEntry e = enter(rig, entry(c.typed));
    EXPECT_EQ(e.text, c.typed);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(rig.text(10, 5, static_cast<int>(std::string(c.typed).size())), c.typed);
    EXPECT_EQ(rig.machine().screen.cursor_row(), 11);  // Enter is echoed as a newline
    EXPECT_EQ(rig.machine().screen.cursor_column(), 1);
  }
}

TEST(NumberEntry, ANonNumberErasesTheRowsBelowTheEntry) {
  for (const char* typed : {"12a", "12"}) {
    SCOPED_TRACE(typed);
    Rig rig;
    rig.machine().screen.fill_box(0, 0, 319, 199, 4);
    const NumberEntry e = enter(rig, entry(typed));
    // After Enter the cursor is on row 11, so the fill starts at pixel row 8 * 10 = 80, right
    // below the entry's own rows 72 to 79.
    const bool erased = e.status == kNotANumber;
    EXPECT_EQ(rig.machine().screen.point(300, 79), 4);  // the entry's row stays
    EXPECT_EQ(rig.machine().screen.point(300, 80), erased ? 0 : 4);
    EXPECT_EQ(rig.machine().screen.point(300, 199), erased ? 0 : 4);
  }
}

TEST(NumberEntry, AnExtendedKeyReturnsAtOnceKeepingWhatWasTyped) {
  Rig rig;
  rig.machine().screen.fill_box(0, 80, 319, 199, 4);
  // The arrow key returns before the number check and the newline, which is why the "12" gets its
  // own status and the rows below are kept.
  const NumberEntry e = enter(rig, {Key("1"), Key("2"), Key(kLeft), Key("3")});
  EXPECT_EQ(e.text, "12");
  EXPECT_EQ(e.status, EntryStatus::kExtendedKey);
  EXPECT_TRUE(rig.script_left());  // "3" is not read
  EXPECT_EQ(rig.text(10, 5, 2), "12");
  EXPECT_EQ(rig.machine().screen.point(300, 150), 4);  // nothing erased
}

TEST(NumberEntry, BackspaceTakesBackCharactersThenBlanksTheCursorCell) {
  Rig rig;
  rig.machine().screen.locate(10, 4);
  rig.machine().screen.print("?");
  // Three of the five Backspaces empty the entry. The other two find it empty and blank the cell
  // at the cursor, which stays in column 5, so the "?" in column 4 is out of reach.
  const NumberEntry e =
      enter(rig, {Key("1"), Key("2"), Key("3"), Snapshot(), Key(kBackspace), Snapshot(), Key(kBackspace),
                  Key(kBackspace), Snapshot(), Key(kBackspace), Key(kBackspace), Snapshot(), Key("7"), Key(kEnter)});
  EXPECT_EQ(rig.snapshot(0).text(10, 4, 5), "?123 ");
  EXPECT_EQ(rig.snapshot(1).text(10, 4, 5), "?12  ");
  EXPECT_EQ(rig.snapshot(2).text(10, 4, 5), "?    ");
  EXPECT_EQ(rig.snapshot(3).text(10, 4, 5), "?    ");  // the prompt before the entry stays
  EXPECT_EQ(e.text, "7");
  EXPECT_EQ(e.status, kPlainNumber);
  EXPECT_EQ(rig.text(10, 4, 3), "?7 ");
}

// The entry never wraps: keys after column 40 is filled are ignored, and
// Backspace then takes back the character in column 40.
TEST(NumberEntry, KeysPastColumnFortyAreIgnored) {
  Rig rig;
  // From column 37, "1234" fills up to column 40. The "5" would go to 41 and is dropped, Backspace
  // takes the "4" from column 40, "9" takes its place and "8" is dropped again.
  const NumberEntry e =
      enter(rig, {Key("1"), Key("2"), Key("3"), Key("4"), Key("5"), Key(kBackspace), Key("9"), Key("8"), Key(kEnter)},
            10, 37);
  EXPECT_EQ(e.text, "1239");
  EXPECT_EQ(rig.text(10, 37, 4), "1239");
  EXPECT_EQ(rig.row(11), std::string(40, ' '));
  EXPECT_EQ(rig.machine().screen.cursor_row(), 11);
}

TEST(NumberEntry, ControlKeysAreShownNotActedOn) {
  Rig rig;
  const NumberEntry e = enter(rig, {Key("4"), Key(kEsc), Key(kTab), Key(kEnter)});
  // Esc and Tab are not extended keys, so they join the entry as characters and make it no number.
  EXPECT_EQ(e.text, std::string("4") + kEsc + kTab);
  EXPECT_EQ(e.status, kNotANumber);
  EXPECT_EQ(rig.machine().screen.cursor_row(), 11);
  EXPECT_EQ(rig.text(10, 5, 1), "4");
  EXPECT_NE(rig.text(10, 6, 1), " ");  // the glyphs of Esc and Tab
  EXPECT_NE(rig.text(10, 7, 1), " ");
}

TEST(MousePage, TellsTheDriverThePointersPage) {
  Rig rig;
  // The registers belong to the caller and keep the values of the call, so they can be read
  // afterwards.
  platform::Registers registers;
  set_mouse_page(rig.machine(), registers, 2);
  EXPECT_EQ(registers.ax, 0x1D);
  EXPECT_EQ(registers.bx, 2);
  EXPECT_EQ(rig.machine().mouse_page(), 2);
  set_mouse_page(rig.machine(), registers, 0);
  EXPECT_EQ(rig.machine().mouse_page(), 0);
}

}  // namespace
}  // namespace tutorials
