#include "dialogs/value_cells.h"

#include <gtest/gtest.h>

#include "platform/readback.h"

namespace dialogs {
namespace {

// A value that does not fit its cells is rounded to the digits that fit,
// never cut through them and never left ending on a bare point.
TEST(FittedValueText, RoundsToTheDigitsThatFit) {
  struct Case {
    float value;
    ValueForm form;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {-10.5f, ValueForm::kWithoutLeadingBlanks, 4, "-10"},  // a half: to the even neighbour, not "-10."
      {12.25f, ValueForm::kWithoutSign, 4, "12.2"},          // an exact half: to the even 2
      {12.35f, ValueForm::kWithoutSign, 4, "12.4"},          // the single lies above the half
      {12.5f, ValueForm::kWithoutSign, 3, "12"},
      {24.99f, ValueForm::kWithoutSign, 4, "25"},    // rounding up to a whole number sheds the point
      {84.0508f, ValueForm::kValue, 8, " 84.0508"},  // the trailing blank goes first
      {84.0508f, ValueForm::kValue, 6, " 84.05"},
      {333.33f, ValueForm::kValue, 5, " 333"},
      {9.96f, ValueForm::kValue, 3, " 10"},
      {-0.04f, ValueForm::kSignPosition, 2, " 0"},  // no minus before a rounded 0
      {0.85f, ValueForm::kValue, 3, " .9"},
      {103.8f, ValueForm::kValue, 6, " 103.8"},
      {103.8f, ValueForm::kValue, 7, " 103.8 "},   // it fits: as it is
      {12345.0f, ValueForm::kValue, 4, " 12345"},  // a whole number has nothing to lose
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fitted_value_text(c.value, c.form, c.width), c.text) << c.value << " in " << c.width;
  }
}

struct Cells : ::testing::Test {
  Cells() {
    screen.set_mode(platform::ScreenMode::kSixteenColour);
    screen.color(15, 1);
  }
  std::string row(int r) const { return platform::read_row(screen, 0, r); }
  platform::Screen screen;
  CellWriter cells{screen};
};

// Values first, labels after them; what the student reads on one row.
TEST_F(Cells, LaterTextsMoveOffEarlierDigits) {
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
  const Case cases[] = {
      {"a label covers its own sign position", {{5, " 100 ", "Part=", 1}}, "Part=100 "},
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
       "                              1234 1 8"},
  };
  for (const Case& c : cases) {
    screen.cls();
    cells.reset();
    for (const Print& p : c.prints) {
      if (p.value == nullptr) {
        cells.text(1, p.column, p.label);
      } else if (p.label == nullptr) {
        cells.value(1, p.column, CellValue(p.value));
      } else {
        cells.value(1, p.column, CellValue(p.value), {{1, p.label_column, p.label}});
      }
    }
    EXPECT_EQ(row(1).substr(0, std::string(c.row).size()), c.row) << c.name;
  }
}

// A label that ends on a value's sign position never hides a minus sign:
// it moves left where that cell is empty, or else the value moves right.
TEST_F(Cells, ALabelNeverCoversAMinusSign) {
  struct Case {
    const char* name;
    const char* before;  // a text already at column 16, or nullptr
    bool line_at_16;     // a drawing through cell 16
    int label_column;
    const char* label;
    float value;
    const char* row;  // columns 13 to 24
  };
  const Case cases[] = {
      {"the label moves left onto an empty cell", nullptr, false, 17, "P=", -1.4f, "   P=-1.4   "},
      {"a longer minus value, a longer label", nullptr, false, 14, "[HCO3]=", -12.5f, "[HCO3]=-12.5"},
      {"another text on the left: the value moves right", "X", false, 17, "P=", -1.4f, "   XP=-1.4  "},
      {"a drawing on the left: the value moves right", nullptr, true, 17, "P=", -1.4f, "    P=-1.4  "},
      {"a positive value: the label stands on its blank", nullptr, false, 17, "P=", 1.4f, "    P=1.4   "},
  };
  for (const Case& c : cases) {
    screen.cls();
    cells.reset();
    if (c.before != nullptr) cells.text(5, 16, c.before);
    if (c.line_at_16) screen.line(120, 36, 127, 36, 15);
    const int value_column = c.label_column + static_cast<int>(std::string(c.label).size()) - 1;
    cells.value(5, value_column, c.value, {{5, c.label_column, c.label}});
    const std::string read = row(5).substr(12, 12);
    if (c.line_at_16) {
      EXPECT_EQ(read.substr(4), std::string(c.row).substr(4)) << c.name;
    } else {
      EXPECT_EQ(read, c.row) << c.name;
    }
  }
}

TEST_F(Cells, ALabelAtTheFirstColumnLeavesTheMinusToTheValue) {
  cells.value(1, 5, -100.0f, {{1, 1, "Part="}});
  EXPECT_EQ(row(1).substr(0, 10), "Part=-100 ");
}

// A value keeps its row: past column 40 or its box edge it is rounded to
// what fits, and the rows below stay as they were.
TEST_F(Cells, AValueKeepsItsRow) {
  cells.text(5, 1, "Nerve");
  cells.value(4, 33, 84.0508f, {{4, 28, "[ADH]="}});
  EXPECT_EQ(row(4).substr(27), "[ADH]=84.0508");
  EXPECT_EQ(row(5).substr(0, 8), "Nerve   ");

  cells.value(13, 9, 333.33f, {{13, 1, "Activity="}}, 13);
  EXPECT_EQ(row(13).substr(0, 14), "Activity=333  ");

  cells.value(10, 35, 103.8f);
  EXPECT_EQ(row(10).substr(34), " 103.8");
  EXPECT_EQ(row(11).substr(0, 6), "      ");
}

// Cut at the row's end: a group moves off earlier digits even where that
// takes it past column 40, and loses what passes it.
TEST_F(Cells, CutAtTheRowEndMovesAndCuts) {
  CellWriter cut(screen, RowEnd::kCut);
  cut.value(1, 30, CellValue(std::string(" 12345678 ")));
  cut.value(1, 35, CellValue(std::string(" 1 ")));
  cut.value(3, 33, CellValue(std::string("1.234568E+07")));
  cut.text(3, 38, "(ml)");
  EXPECT_EQ(row(1).substr(29), " 12345678 1");
  EXPECT_EQ(row(3).substr(32), "1.234568");
  for (const int r : {2, 4}) EXPECT_EQ(row(r), std::string(40, ' ')) << r;
}

TEST_F(Cells, LabelThenValueKeepsTheSignBlank) {
  cells.label_then_value(20, 14, "F=", 123.7f);
  EXPECT_EQ(platform::read_text(screen, 0, 20, 14, 9), "F= 123.7 ");
  EXPECT_EQ(screen.cursor_row(), 21);
  EXPECT_EQ(screen.cursor_column(), 1);
}

}  // namespace
}  // namespace dialogs
