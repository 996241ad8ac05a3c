/*
 * Draws text boxes on a test machine's screen and reads back pixels, characters and colours to
 * check the frames, titles, wrapping and clipping. Two tests call title_column and wrap_text
 * directly, so a failure there points to the calculation; the others go through show_text_box.
 * Each screen case builds its own Rig, so colours and common-block values do not carry over. Rows
 * and columns count from 1 in cells of 8 by 8 pixels, while point() counts pixels from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "tests/support/dialog_rig.h"

namespace dialogs {
namespace {

using dialog_rig::Rig;

// Top row, left column, bottom row, right column. Text starts two rows and two columns in from the
// top left and runs to the right column, so the width is 35 - 5 + 1 and the text rows are 5 to 15.
constexpr BoxCoords kBox{3, 3, 15, 35};  // width 31

TEST(TextBox, DrawsTwoFramesAroundTheBox) {
  Rig rig;
  show_text_box(rig.machine(), "Hello", kBox, "", kTitlePlusTwoBox);
  // The inner frame follows from the cells: left and top 8 * 3 - 3 = 21, right 8 * 35 + 3 = 283,
  // bottom 8 * 15 + 3 = 123. The outer frame runs two pixels further out on every side.
  const platform::Screen& screen = rig.machine().screen;
  // clang-format off
  for (auto [x, y] : {std::pair{21, 21}, {283, 21}, {21, 123}, {283, 123}, {150, 21}, {21, 70},
                      std::pair{19, 19}, {285, 19}, {19, 125}, {285, 125}, {150, 125}, {285, 70}}) {
    // clang-format on
    EXPECT_EQ(screen.point(x, y), 15) << x << "," << y;
  }
  // (20,20) and (284,124) lie in the one-pixel gap between the frames, (150,22) and (22,70) just
  // inside the inner one, (18,18) and (286,126) just outside the outer one.
  for (auto [x, y] : {std::pair{20, 20}, {284, 124}, {150, 22}, {22, 70}, {18, 18}, {286, 126}}) {
    EXPECT_EQ(screen.point(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(rig.text(5, 5, 6), "Hello ");
  EXPECT_EQ(rig.text(5, 4, 1), " ");
}

TEST(TextBox, TitleColumnPerProgram) {
  struct Case {
    TitleRule rule;
    int length;
    int column;
  };
  // A title that fits starts at the left column plus half the spare width, halves rounded to even,
  // plus the rule's addition: length 15 gives 3 + 16 / 2 + 2 = 13. kPlusOneWhenItFits adds its 1
  // before rounding, hence 12 for length 16 where kPlusOne gives 11, and adds nothing to a title
  // wider than the box.
  const Case cases[] = {
      // clang-format off
      {TitleRule::kPlusTwo, 16, 12},  // 3 + 7.5 = 10.5 rounds to 10
      {TitleRule::kPlusTwo, 15, 13},
      {TitleRule::kPlusOne, 16, 11},
      {TitleRule::kPlusZero, 16, 10},
      {TitleRule::kPlusOneWhenItFits, 16, 12},  // 11.5 rounds to 12
      {TitleRule::kPlusOneWhenItFits, 15, 12},
      {TitleRule::kPlusTwo, 31, 5},   // exactly the width still fits
      {TitleRule::kPlusTwo, 33, 6},   // wider than the box: centred on the screen, 3.5 to 4
      {TitleRule::kPlusOne, 33, 5},
      {TitleRule::kPlusZero, 33, 4},
      {TitleRule::kPlusOneWhenItFits, 33, 4},
      {TitleRule::kPlusZero, 35, 2},  // 2.5 rounds to 2
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(title_column(kBox, c.length, c.rule), c.column) << static_cast<int>(c.rule) << " length " << c.length;
  }
}

TEST(TextBox, TitleIsPrintedOnTheTopRowInYellowThenColoursReset) {
  const struct {
    TextBoxStyle style;
    int column;
  } cases[] = {
      {kTitlePlusTwoBox, 12}, {kFrameKeepingBox, 11}, {kCentredTitleBox, 10}, {kTitlePlusOneWhenItFitsBox, 12}};
  const std::string title = " WE CAN CONTROL ";  // 16 characters
  for (const auto& c : cases) {
    Rig rig;
    rig.machine().screen.color(15, 1);
    show_text_box(rig.machine(), "x", kBox, title, c.style);
    EXPECT_EQ(rig.text(3, c.column, 16), title);
    // The title begins with a blank, so its first letter, and the colour to check, are one column
    // further on.
    EXPECT_EQ(rig.text(3, c.column + 1, 1), "W");
    EXPECT_EQ(rig.colours(3, c.column + 1)->fg, 14);
    EXPECT_EQ(rig.machine().screen.foreground(), 15);
    EXPECT_EQ(rig.machine().screen.background(), 1);
  }
}

TEST(TextBox, EmptyTitleKeepsTheCallersColours) {
  Rig rig;
  // The foreground must differ from 15 here, or a reset to 15 would go unnoticed.
  rig.machine().screen.color(11, 1);
  show_text_box(rig.machine(), "Cyan", kBox, "", kTitlePlusTwoBox);
  EXPECT_EQ(rig.machine().screen.foreground(), 11);
  EXPECT_EQ(rig.colours(5, 5)->fg, 11);
  EXPECT_EQ(rig.machine().screen.point(150, 21), 11);  // the frame, too
}

TEST(TextBox, TitleLongerThanTheScreenIsCutToFit) {
  Rig rig;
  const std::string title(50, 'T');
  show_text_box(rig.machine(), "x", kBox, title, kTitlePlusTwoBox);
  // 40 characters would start at column 2 and run onto the next row: the
  // title fills columns 2 to 40 and nothing of it reaches row 4.
  EXPECT_EQ(rig.text(3, 2, 39), std::string(39, 'T'));
  // A title that wrapped would put its fortieth T in column 1. Columns 3 and 4 are left out
  // because the frames' left edges, at x 19 and 21, run through column 3.
  EXPECT_EQ(rig.text(4, 1, 2), "  ");
  EXPECT_EQ(rig.text(4, 5, 30), std::string(30, ' '));

  Rig plain;
  show_text_box(plain.machine(), "x", kBox, title, kCentredTitleBox);
  EXPECT_EQ(plain.row(3), std::string(40, 'T'));
  EXPECT_EQ(plain.text(4, 5, 30), std::string(30, ' '));
}

TEST(TextBox, WrapRules) {
  const int w = 31;
  const std::string exact(w, 'a');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"exactly the width is one line", exact, {exact}},
      {"one longer breaks at the last blank",
       "aaaaaaaaaa bbbbbbbbbb cccccccccc",
       {"aaaaaaaaaa bbbbbbbbbb", "cccccccccc"}},
      {"a blank right after the width breaks there", exact + " next", {exact, "next"}},
      {"a bar breaks the line", "first|second", {"first", "second"}},
      {"two bars leave an empty line", "A||B", {"A", "", "B"}},
      {"one blank after a break is dropped", "A| B", {"A", "B"}},
      {"only one blank is dropped", "A|  B", {"A", " B"}},
      {"a bar beyond the width does not count",
       "aaaaaaaaaa bbbbbbbbbb cccccccccc|d",
       {"aaaaaaaaaa bbbbbbbbbb", "cccccccccc", "d"}},
      {"a word longer than the width is broken at the width",
       std::string(40, 'w') + " end",
       {std::string(31, 'w'), std::string(9, 'w') + " end"}},
      {"empty text prints nothing", "", {}},
  };
  for (const Case& c : cases) {
    // The limit of 20 lines is far above the three that the longest case needs, so only the width
    // and the bars decide the breaks.
    EXPECT_EQ(wrap_text(c.text, w, 20), c.lines) << c.name;
  }
}

TEST(TextBox, TextStopsAtTheBottomRow) {
  Rig rig;
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "line " + std::to_string(i) + "|";
  const BoxCoords box{3, 3, 10, 35};  // text rows 5 to 10
  show_text_box(rig.machine(), text, box, "", kTitlePlusTwoBox);
  EXPECT_EQ(rig.text(5, 5, 6), "line 1");
  EXPECT_EQ(rig.text(10, 5, 6), "line 6");
  // The frames' bottom edges, at y 83 and 85, run through row 11, so that row is not blank and
  // only the seventh line's absence is checked. Row 12 starts at y 88, below both edges, and must
  // be blank.
  EXPECT_NE(rig.text(11, 5, 6), "line 7") << "printed on the frame row";
  EXPECT_EQ(rig.row(12), std::string(40, ' '));
}

TEST(TextBox, ForcedBreaksOnTheScreen) {
  Rig rig;
  // Of the two blanks after the last bar one is dropped with the break, so C lands in column 6.
  show_text_box(rig.machine(), "A||B|  C", kBox, "", kTitlePlusTwoBox);
  EXPECT_EQ(rig.text(5, 5, 2), "A ");
  EXPECT_EQ(rig.text(6, 5, 2), "  ");
  EXPECT_EQ(rig.text(7, 5, 2), "B ");
  EXPECT_EQ(rig.text(8, 5, 2), " C");
}

TEST(TextBox, LongWordIsBrokenOnTheScreen) {
  Rig rig;
  const BoxCoords box{3, 3, 15, 12};  // width 8, text columns 5 to 12
  // The 12-letter word is cut after 8 letters. The remaining "tion stops" has 10 characters, still
  // too many, and breaks at its blank.
  show_text_box(rig.machine(), "Reabsorption stops", box, "", kTitlePlusTwoBox);
  EXPECT_EQ(rig.text(5, 5, 8), "Reabsorp");
  EXPECT_EQ(rig.text(6, 5, 8), "tion    ");
  EXPECT_EQ(rig.text(7, 5, 8), "stops   ");
}

TEST(TextBox, TutorialBoxKeepsItsFrameInTheCommonBlock) {
  Rig rig;
  show_text_box(rig.machine(), "x", kBox, "", kFrameKeepingBox);
  const platform::CommonBlock& common = rig.machine().common;
  EXPECT_EQ(common.box_frame_x1, 21);
  EXPECT_EQ(common.box_frame_x2, 283);
  EXPECT_EQ(common.box_frame_y1, 21);
  EXPECT_EQ(common.box_frame_y2, 123);

  // A fresh machine is needed, as the first one already holds the frame; the 0 shows that this
  // style leaves the field alone.
  Rig other;
  show_text_box(other.machine(), "x", kBox, "", kTitlePlusTwoBox);
  EXPECT_EQ(other.machine().common.box_frame_x2, 0);
}

}  // namespace
}  // namespace dialogs
