/*
 * Checks the text forms of values and how CellWriter moves later texts off digits printed earlier.
 * The form cases compare strings directly; the writer cases print on a fresh screen and read the
 * cells back, so they see what is left after one text has covered another. The order of the prints
 * is part of each case, since a writer only avoids the digits of values it has already printed.
 */
#include "simulations/dialogs/value_cells.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/readback.h"

namespace dialogs {
namespace {

TEST(ValueText, Forms) {
  struct Case {
    float value;
    ValueForm form;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // kWithoutSign drops the first character whatever it is: the blank of " 100" and the minus of
  // "-169.1" both go, and negative infinity reads "Inf".
  for (const Case& c :
       {Case{100, ValueForm::kValue, " 100 "}, Case{-2.5f, ValueForm::kValue, "-2.5 "},
        Case{100, ValueForm::kWithoutSign, "100"}, Case{-169.1f, ValueForm::kWithoutSign, "169.1"},
        Case{4.4f, ValueForm::kWithoutLeadingBlanks, "4.4"}, Case{-4.4f, ValueForm::kWithoutLeadingBlanks, "-4.4"},
        Case{0.85f, ValueForm::kValue, " .85 "}, Case{-inf, ValueForm::kWithoutSign, "Inf"},
        Case{std::numeric_limits<float>::quiet_NaN(), ValueForm::kValue, " NaN "}}) {
    EXPECT_EQ(value_text(c.value, c.form), c.text) << c.value;
  }
}

// Values first, labels after them; what the student reads on one row.
TEST(CellWriter, LaterTextsMoveOffEarlierDigits) {
  struct Print {
    int column;
    const char* value;  // nullptr: `label` is a plain text
    const char* label;
    int label_column;
  };
  struct Case {
    const char* name;
    std::vector<Print> prints;
    const char* row;
  };
  // In the long-digits case 150.5 fills columns 6 to 10, so "mmHg" moves from column 10 to 12, one
  // blank after it. In the last case " 1 " would need a shift of 4 and end in column 41, so it
  // stays at 35 and covers digits 5 to 7 of the long number.
  const Case cases[] = {
      {"a label covers its own sign position", {{5, " 100 ", "Part=", 1}}, "Part=100 "},
      {"a label covers its own minus sign", {{5, "-100 ", "Part=", 1}}, "Part=100 "},
      {"a later text after short digits stays", {{5, " 100 ", "Part=", 1}, {10, nullptr, "mmHg", 10}}, "Part=100 mmHg"},
      {"a later text after long digits moves",
       {{5, " 150.5 ", "Part=", 1}, {10, nullptr, "mmHg", 10}},
       "Part=150.5 mmHg"},
      {"a value and its label move together",
       {{1, " 150.25 ", nullptr, 0}, {7, " 660.5 ", "F=", 6}},
       " 150.25 F=660.5 "},
      {"a later value's sign position may cover a trailing blank",
       {{1, " 1234.5 ", nullptr, 0}, {8, " 7 ", nullptr, 0}},
       " 1234.5 7 "},
      {"a group that cannot move within the row keeps its place",
       {{30, " 12345678 ", nullptr, 0}, {35, " 1 ", nullptr, 0}},
       "                              1234 1 8 "},
  };
  for (const Case& c : cases) {
    platform::Screen screen;
    screen.set_mode(platform::ScreenMode::kSixteenColour);
    screen.color(15, 1);
    // A writer for each case, so that no digits remembered from the case before can move a text.
    CellWriter cells(screen);
    for (const Print& p : c.prints) {
      if (p.value == nullptr) {
        cells.text(1, p.column, p.label);
      } else if (p.label == nullptr) {
        cells.value(1, p.column, p.value);
      } else {
        cells.value(1, p.column, p.value, {{1, p.label_column, p.label}});
      }
    }
    const std::string row = platform::read_row(screen, 0, 1);
    // Only the start of the row is compared, because read_row returns the blanks up to column 40
    // as well.
    EXPECT_EQ(row.substr(0, std::string(c.row).size()), c.row) << c.name;
  }
}

// Cut at the row's end: a group moves off earlier digits even where that
// takes it past column 40, and nothing it prints reaches the next row.
TEST(CellWriter, CutAtTheRowEndMovesAndCuts) {
  platform::Screen screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  CellWriter cells(screen, RowEnd::kCut);
  cells.value(1, 30, " 12345678 ");
  // The digits before it end in column 38, so the shift is 4 and the text starts in column 39. Two
  // cells are left there, which take the blank and the 1; the trailing blank is cut.
  cells.value(1, 35, " 1 ");
  cells.value(3, 33, "1.234568E+07");
  // The value above is cut to eight characters but remembered at its full length, as if it ended
  // in column 44. The label therefore moves to column 46, where no room is left, and nothing of it
  // is printed.
  cells.text(3, 38, "(ml)");
  EXPECT_EQ(platform::read_row(screen, 0, 1).substr(29), " 12345678 1");
  EXPECT_EQ(platform::read_row(screen, 0, 3).substr(32), "1.234568");
  for (const int row : {2, 4}) EXPECT_EQ(platform::read_row(screen, 0, row), std::string(40, ' ')) << row;
}

TEST(CellWriter, LabelThenValueKeepsTheSignBlank) {
  platform::Screen screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  CellWriter cells(screen);
  cells.label_then_value(20, 14, "F=", " 123.7 ");
  // Here the value starts behind the label instead of under its end, so the sign position stays
  // visible as a blank between "F=" and the digits.
  EXPECT_EQ(platform::read_text(screen, 0, 20, 14, 9), "F= 123.7 ");
  EXPECT_EQ(screen.cursor_row(), 21);
  EXPECT_EQ(screen.cursor_column(), 1);
}

}  // namespace
}  // namespace dialogs
