// tailsim's result pages, read back from pixels, and the two dialogue steps
// that close them.
#include "simulations/tailsim/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace tailsim {
namespace {

using namespace dialog_rig;

// ------------------------------------------------------------ the bar

struct BarCase {
  const char* name;
  std::vector<Input> inputs;
  // The expected return value of the bar: true asks for the previous page, false means going on.
  bool back;
};

// The bar starts on <CONTINUE>, so Enter alone returns false. Every case gets its own Rig, which
// keeps a selection or an unread key from reaching the next case.
TEST(PreviousContinueBar, KeysAndClicksGiveTheirResultAndNothingElseEndsTheWait) {
  // The last case tells capital X from small x. If X ended the wait, the result would be false
  // with four inputs still queued. Instead Left and Enter are read and give true.
  const std::vector<BarCase> keys = {
      {"Enter keeps <CONTINUE>", {Key(kEnter)}, false},
      {"Left then Enter goes back", {Key(kLeft), Key(kEnter)}, true},
      {"Left, Right, Enter goes on", {Key(kLeft), Key(kRight), Key(kEnter)}, false},
      {"x goes on while <PREVIOUS SCREEN> is selected", {Key(kLeft), Key("x")}, false},
      {"Backspace goes back while <CONTINUE> is selected", {Key(kBackspace)}, true},
      {"X and other keys do nothing", {Key("X"), Key("a"), Key(kUp), Key(kLeft), Key(kEnter)}, true},
  };
  for (const BarCase& c : keys) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.script(c.inputs);
    EXPECT_EQ(dialogs::previous_continue_bar(rig.machine()), c.back);
    // An empty script shows that the last key was the one that ended the wait. Had an earlier key
    // done so, the rest would still be queued.
    EXPECT_FALSE(rig.script_left());
  }

  // Mouse columns in 80-column units: 1-37 back, 38-54 nothing, 55-80 on;
  // only rows 24 and 25 count. Pixel x maps to unit x / 4 + 1.
  struct ClickCase {
    int x, y;
    // Whether the click itself ends the wait. When it is false, the key queued behind the click
    // does so.
    bool acts;
    bool back;
  };
  // The points sit in pairs at the zone edges. Pixel 147 gives 147 / 4 + 1 = 37, the last unit
  // that goes back, and 148 gives 38, the first dead one; 215 and 216 give 54 and 55 in the same
  // way. Rows are y / 8 + 1, so 188 is row 24 and 180 is row 23.
  const std::vector<ClickCase> clicks = {
      {147, 188, true, true},    // unit 37, row 24
      {148, 188, false, false},  // unit 38
      {215, 196, false, false},  // unit 54, row 25
      {216, 196, true, false},   // unit 55
      {0, 199, true, true},      // unit 1, row 25
      {319, 188, true, false},   // unit 80
      {100, 180, false, false},  // row 23
      {300, 10, false, false},   // row 2
  };
  for (const ClickCase& c : clicks) {
    SCOPED_TRACE("pixel " + std::to_string(c.x) + "," + std::to_string(c.y));
    Rig rig;
    rig.backend().click(c.x, c.y);
    // A click that does nothing leaves the wait to this key, which gives
    // the opposite of what the zone's neighbour would.
    rig.add(Key(c.back ? kBackspace : "x"));
    const bool back = dialogs::previous_continue_bar(rig.machine());
    // The fallback key gives the same answer as c.back, so this check catches a click counted for
    // the wrong zone. Whether the click acted at all shows in the next check, by the key being
    // left over.
    EXPECT_EQ(back, c.back);
    EXPECT_EQ(rig.script_left(), c.acts);  // the key was never read
  }
}

TEST(PreviousContinueBar, TheSelectedItemIsGrey) {
  Rig rig;
  // The first snapshot catches the bar as it opens and the second after Left has moved the
  // selection. Backspace then ends the wait.
  rig.script({Snapshot(), Key(kLeft), Snapshot(), Key(kBackspace)});
  dialogs::previous_continue_bar(rig.machine());
  ASSERT_EQ(rig.snapshot_count(), 2u);
  EXPECT_EQ(rig.snapshot(0).text(24, 3, 17), "<PREVIOUS SCREEN>");
  EXPECT_EQ(rig.snapshot(0).text(24, 27, 10), "<CONTINUE>");
  // Colour 15 marks the item that is not selected and 7 the selected one, so the two numbers
  // change places after Left.
  EXPECT_EQ(rig.snapshot(0).colours(24, 3)->fg, 15);
  EXPECT_EQ(rig.snapshot(0).colours(24, 27)->fg, 7);
  EXPECT_EQ(rig.snapshot(1).colours(24, 3)->fg, 7);
  EXPECT_EQ(rig.snapshot(1).colours(24, 27)->fg, 15);
}

TEST(MoreDataPrompt, AnyKeyOrAnyClickEndsIt) {
  for (const Input& input : {Key("q"), Key(kEnter), Click(3, 3), Click(25, 40)}) {
    Rig rig;
    rig.script({Snapshot(), input});
    dialogs::more_data_prompt(rig.machine());
    EXPECT_FALSE(rig.script_left());
    EXPECT_EQ(rig.snapshot(0).text(25, 14, 11), "<MORE DATA>");
    EXPECT_EQ(rig.snapshot(0).colours(25, 14)->fg, 7);
  }
}

// ------------------------------------------------------------ the pages

struct Pages : ::testing::Test {
  // The member order matters: screens keeps references to the rig's machine, to sets and to
  // item_text, so these must be built before it and destroyed after it.
  Rig rig;
  // Seven sets as in kDataSets, numbered 0 to 6, with 31 rows each counted from 1.
  datasets::DataSetTable sets{7, 31};
  dialogs::ItemTexts item_text{};
  TailsimScreens screens{rig.machine(), sets, item_text};

  // Each cell holds base plus its row number, so a printed value names its source: with base 100,
  // a 109 on the screen comes from row 9. Rows 25 to 31 are left as they were.
  void fill(int set, float base) {
    for (int row = 1; row <= 24; ++row) sets.at(set, row) = base + static_cast<float>(row);
  }
  std::string row(int r) const { return rig.row(r); }
};

// Rows 1 to 3 are the inputs, 4 to 8 the fluid entering on the left and 9 to 13 the fluid leaving
// on the right. The values on the right have a blank after the equals sign, those on the left have
// none.
TEST_F(Pages, TheDiagramShowsTheInputsAndTheFluidEnteringAndLeavingTheDistalTubule) {
  fill(0, 100);
  screens.show_diagram(datasets::RunScreen::kResults);
  EXPECT_EQ(rig.text(2, 15, 22), "[ALDO]=102   [ADH]=103");
  EXPECT_EQ(rig.text(3, 1, 8), "Part=101");
  EXPECT_EQ(rig.text(8, 2, 6), "F=104 ");
  EXPECT_EQ(rig.text(8, 15, 12), "RENAL CORTEX");
  EXPECT_EQ(rig.text(8, 32, 6), "F= 109");
  EXPECT_EQ(rig.text(10, 2, 8), "[Na]=105");
  EXPECT_EQ(rig.text(12, 2, 8), "[K] =106");
  EXPECT_EQ(rig.text(14, 2, 10), "[Urea]=107");
  EXPECT_EQ(rig.text(16, 2, 9), "[Osm]=108");
  EXPECT_EQ(rig.text(10, 29, 9), "[Na]= 110");
  EXPECT_EQ(rig.text(16, 29, 9), "[Osm]=113");
  EXPECT_EQ(rig.text(5, 16, 13), "DISTAL TUBULE");
  EXPECT_EQ(rig.colours(5, 16)->fg, 11);
  EXPECT_EQ(rig.text(20, 10, 20), "[ALDO],[ADH]: %Cntrl");
  EXPECT_EQ(rig.colours(20, 10)->fg, 7);
  EXPECT_EQ(rig.text(22, 31, 4), "DUCT");
  EXPECT_EQ(rig.colours(8, 3)->fg, 15);
}

TEST_F(Pages, WhileTheModelRunsOnlyTheInputsAreShown) {
  // The result rows are filled too, so blanks at their places show that the form holds them back
  // and not that there was nothing to print.
  fill(0, 100);
  screens.show_diagram(datasets::RunScreen::kWorking);
  EXPECT_EQ(rig.text(3, 1, 8), "Part=101");
  EXPECT_EQ(rig.text(8, 5, 4), "    ");
  EXPECT_EQ(rig.text(16, 29, 6), "      ");
  EXPECT_EQ(rig.text(1, 1, 12), "            ");
  // The same diagram as one side of a comparison adds its label in row 1. The live diagram writes
  // it without a blank after the colon; the stored form has one.
  screens.show_diagram(datasets::RunScreen::kComparisonSide);
  EXPECT_EQ(rig.text(1, 1, 12), "EXPT:Current");
}

TEST_F(Pages, ArrowsShowAtTheEndsOfTheirLinesAndTakeNothingAway) {
  screens.show_diagram(datasets::RunScreen::kWorking);
  const platform::Screen& s = rig.machine().screen;
  // The right arrow's head ends on the tubule's left side, the down arrow's
  // one pixel below its line.
  EXPECT_EQ(s.point(108, 44), 15);
  // Each head has its tip at one point and two arms ending five pixels back and five to either
  // side. From the tip at 108,44 the arms reach 103,39 and 103,49.
  EXPECT_EQ(s.point(103, 39), 15);
  EXPECT_EQ(s.point(103, 49), 15);
  EXPECT_EQ(s.point(276, 141), 15);
  EXPECT_EQ(s.point(271, 136), 15);
  EXPECT_EQ(s.point(281, 136), 15);
  // The line and the outline under the arrows' rectangles stay.
  for (int y = 39; y <= 49; ++y) EXPECT_EQ(s.point(108, y), 15) << y;
  // The outline at x 108 and the line at y 44 both cross the arrow's rectangle. Placing a shape
  // must therefore keep the pixels under its blank parts, or both would show gaps.
  for (int x = 98; x <= 108; ++x) EXPECT_EQ(s.point(x, 44), 15) << x;
  // The shapes were made and erased where nothing else stands.
  EXPECT_EQ(s.point(100, 20), 0);
}

TEST_F(Pages, TheSecondPageShowsTheDuctTheInterstitiumAndTheUrine) {
  fill(0, 100);
  screens.show_more_data();
  EXPECT_EQ(rig.text(2, 3, 34), "Part=101   [ALDO]=102    [ADH]=103");
  EXPECT_EQ(rig.text(5, 1, 5), "F=109");
  EXPECT_EQ(rig.text(7, 1, 8), "[Na]=110");
  EXPECT_EQ(rig.text(9, 1, 7), "[K]=111");
  EXPECT_EQ(rig.text(11, 1, 7), "[Urea]=");
  EXPECT_EQ(rig.text(12, 5, 3), "112");
  EXPECT_EQ(rig.text(7, 13, 6), "[Osm]:");
  // The four numbers start in columns 13, 18, 23 and 27, in cells 5, 5, 4 and 4 wide. They come
  // from rows 13 to 16, and the interstitium's from rows 17 to 20 use the same columns.
  EXPECT_EQ(rig.text(8, 13, 18), "113  114  115 116 ");
  EXPECT_EQ(rig.text(14, 13, 18), "117  118  119 120 ");
  EXPECT_EQ(rig.text(10, 33, 5), "F=121");
  // Beside the urine's outflow line down column 36, which they leave whole.
  EXPECT_EQ(rig.text(14, 32, 4), " 122");
  EXPECT_EQ(rig.text(17, 32, 4), " 123");
  EXPECT_EQ(rig.text(20, 32, 4), " 124");
  EXPECT_EQ(rig.text(23, 34, 5), "URINE");
  EXPECT_EQ(rig.text(22, 1, 29), "[]:mEq/L;mM/L    [Osm]:mOsm/L");
  EXPECT_EQ(rig.text(1, 1, 5), "     ");
}

TEST_F(Pages, AStoredSetIsDrawnWholeAndASecondSetJoinsItInGreyOneRowBelow) {
  fill(3, 200);
  fill(6, 300);
  // The order of the calls counts: the first side draws the whole page, while the second adds just
  // its label and values to what is there.
  screens.show_stored_diagram(datasets::Side::kFirst, 3);
  screens.show_stored_diagram(datasets::Side::kSecond, 6);
  EXPECT_EQ(rig.text(1, 1, 7), "EXPT: 3");
  EXPECT_EQ(rig.text(1, 15, 12), "RENAL CORTEX");
  // Set 6 is labelled "Cntrl" where set 3 shows its number.
  EXPECT_EQ(rig.text(1, 30, 11), "EXPT: Cntrl");
  EXPECT_EQ(rig.colours(1, 30)->fg, 7);
  EXPECT_EQ(rig.text(8, 2, 4), "F=20");
  EXPECT_EQ(rig.text(9, 3, 5), " 304 ");
  EXPECT_EQ(rig.colours(9, 4)->fg, 7);
  // Pressure is the exception to the row below: "Part=" and its value fill columns 1 to 8 of row
  // 3, and the second value follows on the same row from column 9.
  EXPECT_EQ(rig.text(3, 9, 5), " 301 ");
  EXPECT_EQ(rig.text(3, 21, 5), " 302 ");
  EXPECT_EQ(rig.text(3, 33, 5), " 303 ");
  EXPECT_EQ(rig.text(17, 34, 5), " 313 ");

  rig.machine().screen.cls();
  screens.show_stored_more_data(datasets::Side::kFirst, 3);
  screens.show_stored_more_data(datasets::Side::kSecond, 6);
  EXPECT_EQ(rig.text(1, 1, 7), "EXPT: 3");
  EXPECT_EQ(rig.text(1, 30, 11), "EXPT: Cntrl");
  // The second sodium value stands under the digits of the first, which follow "[Na]=" from column
  // 6 of row 7.
  EXPECT_EQ(rig.text(8, 6, 3), "310");
  EXPECT_EQ(rig.text(9, 13, 18), "313  314  315 316 ");
  EXPECT_EQ(rig.colours(9, 13)->fg, 7);
  EXPECT_EQ(rig.text(15, 13, 18), "317  318  319 320 ");
  EXPECT_EQ(rig.text(21, 32, 4), " 324");
}

TEST_F(Pages, ValuesOfANeverSavedSetPrintAsZero) {
  screens.show_stored_more_data(datasets::Side::kFirst, 2);
  EXPECT_EQ(rig.text(5, 1, 4), "F=0 ");
  EXPECT_EQ(rig.text(7, 1, 7), "[Na]=0 ");
  // Each zero is padded to the full width of its cell, so the columns stay at 13, 18, 23 and 27.
  EXPECT_EQ(rig.text(8, 13, 18), "0    0    0   0   ");
}

TEST_F(Pages, ALabelNeverCoversTheDigitsOfAValueBeforeIt) {
  fill(0, 100);
  // The value starts in column 22 and is seven characters long, so it reaches column 28, where
  // "[ADH]" stands after a three-digit value. The test searches the row for both texts and fixes
  // no column for the second label.
  sets.at(0, 2) = 123.456f;
  screens.show_diagram(datasets::RunScreen::kResults);
  const std::string top = rig.row(2);
  EXPECT_NE(top.find("[ALDO]=123.456"), std::string::npos) << top;
  EXPECT_NE(top.find("[ADH]=103"), std::string::npos) << top;
}

TEST_F(Pages, TheComparisonGoesBackToTheStoredDiagramOfTheFirstSetAndOnAgain) {
  fill(0, 100);
  fill(1, 200);
  // The keys go forward to the second page, back to the diagram, forward again and then out with
  // x. The snapshots catch the first three of these four screens.
  rig.script({Snapshot(), Key(" "), Snapshot(), Key(kBackspace), Snapshot(), Key(" "), Key("x")});
  screens.show_diagram(datasets::RunScreen::kComparisonSide);
  screens.show_comparison(0, 1);
  ASSERT_EQ(rig.snapshot_count(), 3u);
  const ScreenText first = rig.snapshot(0);
  EXPECT_EQ(first.text(1, 1, 12), "EXPT:Current");
  EXPECT_EQ(first.text(1, 30, 7), "EXPT: 1");
  EXPECT_EQ(first.text(25, 14, 11), "<MORE DATA>");
  EXPECT_EQ(first.text(9, 3, 5), " 204 ");
  const ScreenText second = rig.snapshot(1);
  EXPECT_EQ(second.text(1, 1, 13), "EXPT: Current");
  EXPECT_EQ(second.text(9, 13, 3), "213");
  EXPECT_EQ(second.text(24, 3, 17), "<PREVIOUS SCREEN>");
  const ScreenText again = rig.snapshot(2);
  // The label now has a blank after its colon, which shows that the way back draws set 0 in its
  // stored form and not by show_diagram. The second set's values are drawn over it again, as the
  // 204 in row 9 shows.
  EXPECT_EQ(again.text(1, 1, 13), "EXPT: Current");
  EXPECT_EQ(again.text(1, 15, 12), "RENAL CORTEX");
  EXPECT_EQ(again.text(9, 3, 5), " 204 ");
  EXPECT_EQ(again.text(8, 2, 5), "F=104");
  EXPECT_FALSE(rig.script_left());
  EXPECT_EQ(rig.row(1), std::string(40, ' '));  // cleared on the way out
}

}  // namespace
}  // namespace tailsim
