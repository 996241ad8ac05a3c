// earlysim's result screens and the prompts between them, read back from
// the screen's pixels.
#include "simulations/earlysim/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulations/earlysim/rows.h"
#include "tests/support/dialog_rig.h"

namespace earlysim {
namespace {

using namespace dialog_rig;

// Holds a table of all the sets with a control run in set 0. Each test changes single rows, draws,
// and reads characters or pixels back.
class EarlysimScreensTest : public ::testing::Test {
 protected:
  // screens_ takes references to the table, texts, labels and names. They are declared before it
  // and so are built first and destroyed last.
  EarlysimScreensTest()
      : labels_(datasets::build_data_set_labels()),
        names_(datasets::build_data_set_names()),
        screens_(rig_.machine(), table_, item_text_, labels_, names_) {
    fill(0);
  }

  // A run as the model leaves it at control, in set `set`.
  void fill(int set) {
    // The rows are given by number, so a shift in the Row enum makes these tests fail. Rows 2, 6,
    // 11, 12, 15, 18 and 22 are left out, as neither the diagram nor the table reads them.
    const std::vector<std::pair<int, float>> rows = {
        {1, 100},   {3, 100},   {4, 100},    {5, 100},   {7, 621},    {8, 127},    {9, 494},
        {10, 77},   {13, 50},   {14, 571},   {16, 123},  {17, -2.4f}, {19, 6},     {20, 0.5f},
        {21, 35},   {23, 28},   {24, 14.6f}, {25, 2740}, {26, 0},     {27, 582},   {28, 6568},
        {29, 3322}, {30, 6568}, {31, 22},    {32, 55},   {33, 3048},  {34, 13335}, {35, 16383}};
    for (const auto& [row, value] : rows) table_.at(set, row) = value;
  }
  // Takes the row first and the set second, the reverse of the table's at: row(7, 6) is row 7 of
  // set 6.
  float& row(int r, int set = 0) { return table_.at(set, r); }
  // Reads exactly as many cells as the expected text has, so blanks in that text are checked too.
  std::string at(int r, int c, const std::string& text) { return rig_.text(r, c, static_cast<int>(text.size())); }
  int fg(int r, int c) { return rig_.colours(r, c)->fg; }

  Rig rig_;
  datasets::DataSetTable table_{kDataSets, kRows};
  dialogs::ItemTexts item_text_{};
  datasets::DataSetLabels labels_;
  dialogs::ItemTexts names_;
  EarlysimScreens screens_;
};

TEST_F(EarlysimScreensTest, DiagramValuesAtTheirCells) {
  screens_.show_diagram(datasets::RunScreen::kResults);
  const std::vector<std::tuple<int, int, std::string>> cells = {
      {2, 1, "Part="},       {3, 1, " 100 "},    {3, 15, "R="},       {3, 24, "R="},       {4, 15, "100"},
      {4, 23, " 100 "},      {2, 8, "F=621"},    {2, 31, "F=494 "},   {7, 18, "F=127 "},   {8, 13, "[HCO3]=24"},
      {9, 15, "[Cl]=105"},   {10, 36, "="},      {11, 35, "35"},      {12, 27, "P=-2.4"},  {17, 17, "P=14.6 "},
      {15, 27, "F=77 "},     {17, 36, "="},      {18, 35, "28"},      {22, 19, "F=50 "},   {23, 14, "[HCO3]=6 "},
      {24, 16, "[Cl]=123 "}, {22, 34, "F=571 "}, {13, 17, "100"},     {14, 17, "% Cntrl"}, {12, 17, "Na"},
      {2, 16, "GLOMERULUS"}, {10, 26, "INTER-"}, {11, 27, "STITIUM"}, {16, 2, "UNITS"},    {18, 1, "F:ml/min"},
      {21, 1, "R:% Cntrl"}};
  for (const auto& [r, c, text] : cells) EXPECT_EQ(at(r, c, text), text) << r << "," << c;
  // Part names downwards, in colour 11; the legend in 7.
  EXPECT_EQ(rig_.text(12, 14, 1) + rig_.text(19, 14, 1), "PL");
  // "TUBULE" starts one row below "PROXIMAL", so its T is on row 13 and its last E on row 18.
  EXPECT_EQ(rig_.text(13, 15, 1) + rig_.text(18, 15, 1), "TE");
  EXPECT_EQ(rig_.text(10, 39, 1) + rig_.text(18, 39, 1), "CY");
  EXPECT_EQ(fg(2, 16), 11);
  EXPECT_EQ(fg(12, 14), 11);
  EXPECT_EQ(fg(16, 2), 7);
  EXPECT_EQ(fg(2, 9), 15);
  // The plain results form has no caption, unlike the comparison form.
  EXPECT_EQ(at(1, 1, "EXPT"), "    ");
}

TEST_F(EarlysimScreensTest, TheLargerFlowLeavingTheTubuleIsSolid) {
  // Walks down if both x are equal, otherwise to the right, and fails at the first pixel that is
  // not colour 15. It suits only vertical and horizontal lines.
  auto solid = [this](int x1, int y1, int x2, int y2) {
    for (int x = x1, y = y1; x <= x2 && y <= y2; x1 == x2 ? ++y : ++x) {
      if (rig_.machine().screen.point(x, y) != 15) return false;
    }
    return true;
  };
  screens_.show_diagram(datasets::RunScreen::kResults);  // reabsorbed 77 > 50 into the loop
  // The ends are left out of the check because they lie on walls or arrow tips, which are solid in
  // either style.
  EXPECT_FALSE(solid(152, 157, 152, 165));
  EXPECT_TRUE(solid(197, 122, 267, 122));
  // Equal to row 13, which covers the tie: the line to the loop must then be the solid one.
  row(10) = 50;  // equal flows
  screens_.show_diagram(datasets::RunScreen::kResults);
  EXPECT_TRUE(solid(152, 157, 152, 165));
  EXPECT_FALSE(solid(197, 122, 267, 122));
}

TEST_F(EarlysimScreensTest, BicarbonateSitesFollowTheFraction) {
  const platform::Screen& s = rig_.machine().screen;
  screens_.show_diagram(datasets::RunScreen::kResults);  // fraction 0.5
  EXPECT_EQ(s.point(194, 85), 14);
  // floor(0.5 * 72) + 84 = 120 is the bar's last pixel row, so 121 must be free of its colour.
  EXPECT_EQ(s.point(195, 120), 14);
  EXPECT_NE(s.point(194, 121), 14);
  // floor(1.3 * 72) + 84 = 177 lies far below the tubule and must be cut to 155, leaving the wall
  // at 156 intact.
  row(20) = 1.3f;
  screens_.show_diagram(datasets::RunScreen::kResults);
  EXPECT_EQ(s.point(194, 155), 14);
  EXPECT_EQ(s.point(194, 156), 15) << "the tubule's wall";
}

TEST_F(EarlysimScreensTest, ComparisonSidesAndCaptions) {
  // Set 6 starts as a copy of set 0. The three rows changed next tell the two sides apart on the
  // screen.
  fill(6);
  row(7, 6) = 700;
  row(13, 6) = 44;
  row(20, 6) = 1;
  screens_.show_diagram(datasets::RunScreen::kComparisonSide);
  EXPECT_EQ(at(1, 1, "EXPT:Current"), "EXPT:Current");
  screens_.show_stored_diagram(datasets::Side::kSecond, 6);
  EXPECT_EQ(at(1, 30, "EXPT: Cntrl"), "EXPT: Cntrl");
  EXPECT_EQ(fg(1, 30), 7);
  EXPECT_EQ(at(4, 9, " 700"), " 700");
  EXPECT_EQ(fg(4, 10), 7);
  EXPECT_EQ(at(22, 24, " 44 "), " 44 ");
  EXPECT_EQ(at(8, 24, "24"), "24");
  EXPECT_EQ(at(9, 24, "105"), "105");
  EXPECT_EQ(at(2, 8, "F=621"), "F=621") << "the first side stays";
  // The second set's fraction of 1 brings its bar down to 155, while the first set's bar at x 194
  // still ends at 120.
  EXPECT_EQ(rig_.machine().screen.point(192, 155), 7);
  EXPECT_EQ(rig_.machine().screen.point(194, 120), 14);

  // The stored diagram does not clear the screen, so the remains of the comparison have to go
  // first.
  rig_.machine().screen.cls();
  screens_.show_stored_diagram(datasets::Side::kFirst, 0);
  EXPECT_EQ(at(1, 1, "EXPT: Current"), "EXPT: Current");
  EXPECT_EQ(at(2, 8, "F=621"), "F=621");
}

TEST_F(EarlysimScreensTest, ReabsorptionTables) {
  row(31) = 23;  // the stored table's loop water: 127 - 23 - 55 = 49; the current one shows row 13
  screens_.show_reabsorption_table();
  EXPECT_EQ(at(2, 2, "DISTRIBUTION OF TUBULAR REABSORPTION"), "DISTRIBUTION OF TUBULAR REABSORPTION");
  EXPECT_EQ(fg(2, 2), 11);
  // Index 8 of the row's text is column 9, where the headings start.
  EXPECT_EQ(rig_.row(4).substr(8, 29), "Na       HCO3     Cl      H2O");
  EXPECT_EQ(rig_.row(7), "Into   16383    3048     13335    127   ");
  EXPECT_EQ(rig_.row(11), "0-5    3322     2740     582      23    ");
  EXPECT_EQ(rig_.row(15), "5-15   6568     0        6568     55    ");
  // What is left after both segments, for sodium 16383 - 3322 - 6568 = 6493. The water is row 13
  // and not a difference.
  EXPECT_EQ(rig_.row(19), "Loop   6493     308      6185     50    ");
  EXPECT_EQ(at(21, 1, "Henle"), "Henle");

  rig_.machine().screen.cls();
  fill(3);
  // Changes only the sodium of set 3, so its loop line must show 10000 - 3322 - 6568 = 110 beside
  // unchanged bicarbonate and chloride.
  row(35, 3) = 10000;
  screens_.show_stored_reabsorption_table(datasets::Side::kFirst, 0);
  screens_.show_stored_reabsorption_table(datasets::Side::kSecond, 3);
  EXPECT_EQ(at(1, 1, "EXPT: Current"), "EXPT: Current");
  EXPECT_EQ(at(1, 30, "EXPT: 3"), "EXPT: 3");
  EXPECT_EQ(rig_.row(19), "Loop   6493     308      6185     49    ");
  // The second set's values stand one row lower and share that line with the second line of the
  // row's label.
  EXPECT_EQ(rig_.row(8), "P.T.   10000    3048     13335    127   ");
  EXPECT_EQ(rig_.row(20), " of    110      308      6185     50    ");
  EXPECT_EQ(fg(8, 8), 7);
  EXPECT_EQ(fg(7, 8), 15);
}

TEST(EarlysimPrompts, BarKeysAndClicks) {
  // A negative click_x means no click. `back` is the expected answer, true for "<PREVIOUS
  // SCREEN>".
  struct Case {
    std::string name;
    std::vector<std::string> keys;  // after the click, if any
    int click_x = -1, click_y = 188;
    bool back;
  };
  // Mouse columns are 4 pixels wide and rows 8 high: x 144 is column 37, x 148 column 38, and y
  // 180 is row 23. Where a click must do nothing, a key follows that gives the opposite answer to
  // the one a wrongly accepted click would give.
  const std::vector<Case> cases = {
      {"Enter takes <CONTINUE>", {kEnter}, -1, 188, false},
      {"Left, Enter", {kLeft, kEnter}, -1, 188, true},
      {"Left, Right, Enter", {kLeft, kRight, kEnter}, -1, 188, false},
      {"x while back is selected", {kLeft, "x"}, -1, 188, false},
      {"X does nothing", {kLeft, "X", kEnter}, -1, 188, true},
      {"Backspace", {kBackspace}, -1, 188, true},
      {"column 37 goes back", {}, 144, 188, true},
      {"column 38 does nothing", {"x"}, 148, 196, false},
      {"column 54 does nothing", {kBackspace}, 212, 188, true},
      {"column 55 goes on", {}, 216, 196, false},
      {"row 23 does nothing", {kBackspace}, 250, 180, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    if (c.click_x >= 0) rig.backend().click(c.click_x, c.click_y);
    for (const std::string& key : c.keys) rig.backend().key(key);
    EXPECT_EQ(dialogs::previous_continue_bar(rig.machine()), c.back);
    // Nothing may be left over: a click or key that ended the bar too early would leave the rest
    // of the script unread.
    EXPECT_FALSE(rig.script_left());
    EXPECT_EQ(rig.text(24, 3, 17), "<PREVIOUS SCREEN>");
  }
}

TEST(EarlysimPrompts, BarShowsTheSelection) {
  Rig rig;
  // The snapshots catch the bar before and after Left; Enter then ends the wait.
  rig.script({Snapshot(), Key(kLeft), Snapshot(), Key(kEnter)});
  dialogs::previous_continue_bar(rig.machine());
  // The selected item has foreground 7 and the other one 15, and Left swaps them.
  EXPECT_EQ(rig.snapshot(0).colours(24, 27)->fg, 7);
  EXPECT_EQ(rig.snapshot(0).colours(24, 3)->fg, 15);
  EXPECT_EQ(rig.snapshot(1).colours(24, 27)->fg, 15);
  EXPECT_EQ(rig.snapshot(1).colours(24, 3)->fg, 7);
}

TEST(EarlysimPrompts, MoreDataTakesAnyKeyOrAClick) {
  for (bool click : {false, true}) {
    Rig rig;
    if (click) {
      // Far from the prompt on row 25, since the place of the click must not matter.
      rig.backend().click(10, 10);
    } else {
      // An arrow key, to show that keys which type no character count as well.
      rig.backend().key(kDown);
    }
    dialogs::more_data_prompt(rig.machine());
    EXPECT_FALSE(rig.script_left());
    EXPECT_EQ(rig.text(25, 14, 11), "<MORE DATA>");
    EXPECT_EQ(rig.colours(25, 14)->fg, 7);
  }
}

}  // namespace
}  // namespace earlysim
