/*
 * Checks the tuftsim result screens, capillary profile plots and introduction pages by reading
 * text cells, colours and single pixels back from a simulated display. Each test builds a started
 * program and calls a drawing method directly, without the run cycle or the model. The diagram
 * tests read their values from the data set table, so those that need figures write them there
 * before drawing. Where a screen waits for keys, the script must be set before the call, and its
 * snapshots keep what was shown at each wait.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "simulations/tuftsim/test_support.h"

namespace tuftsim {
namespace {

using namespace tuftsim::testing;

// A run's rows as the control run stores them.
void fill_control(datasets::DataSetTable& sets, int set) {
  // Index 0 is a filler so that an index equals its row number: rows[1] is the pressure 100 and
  // rows[9] the coefficient 9.1. Rows 12 to 21 hold the oncotic pressures of the ten segments and
  // rows 22 to 31 their filtration, as the profile test reads them.
  const float rows[] = {0,      100,   57.7f, 24.8f, 29.2f, 100,   100,   620.6f, 493.8f, 9.1f,  14.6f,
                        126.8f, 24.8f, 25.8f, 26.9f, 27.9f, 29,    30.1f, 31.1f,  32.2f,  33.2f, 34.2f,
                        6.96f,  6.57f, 6.17f, 5.77f, 5.36f, 4.95f, 4.55f, 4.15f,  3.76f,  3.39f};
  // Starts at 1 to pass over the filler. The last index is 31, so a larger kRows needs more values
  // in the array, or this reads past its end.
  for (int row = 1; row <= kRows; ++row) sets.at(set, row) = rows[row];
}

// The program keeps using the rig's machine, so rig must stay declared before it: members are
// built in this order and destroyed in reverse. Start-up runs in the constructor because the
// diagrams need the labels and the membrane's line style that are read then.
struct Fixture {
  Rig rig;
  Tuftsim program{rig.machine()};
  Fixture() { program.start_up(); }
  const platform::Screen& screen() { return rig.machine().screen; }
};

TEST(TuftsimScreens, WorkingDiagramShowsTheInputsOnly) {
  Fixture f;
  // The set holds results as well as inputs, so the blank cells checked below show that the
  // working form leaves results out, not that there were none to print.
  fill_control(f.program.data_sets(), 0);
  f.program.show_diagram(datasets::RunScreen::kWorking);
  const ScreenText shown = f.rig.now();
  EXPECT_EQ(shown.text(1, 15, 10), "GLOMERULAR");
  EXPECT_EQ(shown.colours(1, 15)->fg, 11);
  EXPECT_EQ(shown.text(3, 1, 8), "AFFERENT");
  EXPECT_EQ(shown.text(4, 31, 9), "ARTERIOLE");
  EXPECT_EQ(shown.text(9, 2, 2), "P=");
  EXPECT_EQ(shown.text(10, 1, 5), " 100 ");
  EXPECT_EQ(shown.text(6, 7, 2), "R=");
  EXPECT_EQ(shown.text(7, 6, 4), "100 ");
  EXPECT_EQ(shown.text(7, 32, 4), "100 ");
  EXPECT_EQ(shown.text(18, 18, 7), "Kf=9.1 ");
  EXPECT_EQ(shown.text(11, 15, 9), "WORKING..");
  EXPECT_EQ(shown.colours(11, 15)->fg, 7);
  EXPECT_EQ(shown.text(23, 14, 14), "BOWMAN'S SPACE");
  EXPECT_EQ(shown.text(20, 1, 10), "R: % cntrl");
  EXPECT_EQ(shown.colours(20, 1)->fg, 7);
  // No results yet.
  EXPECT_EQ(shown.text(4, 14, 2), "  ");
  EXPECT_EQ(shown.text(20, 14, 2), "  ");
  EXPECT_EQ(f.screen().point(108, 74), 7);
  EXPECT_EQ(f.screen().point(188, 90), 7);
  // The membrane: dashes of four pixels from x 105, on every row of the band.
  for (int y : {134, 140, 146}) {
    EXPECT_EQ(f.screen().point(105, y), 15) << y;
    EXPECT_EQ(f.screen().point(109, y), 0) << y;
  }
}

TEST(TuftsimScreens, ResultsThenMoreDataThenTheProfiles) {
  Fixture f;
  fill_control(f.program.data_sets(), 0);
  // Each Snapshot stands before the key that ends a wait. Snapshot 0 is therefore the screen at
  // the more data prompt, and snapshot 1 the screen with the profiles at the continue prompt.
  f.rig.script({Snapshot(), Key(" "), Snapshot(), Key(" ")});
  f.program.show_diagram(datasets::RunScreen::kResults);
  const ScreenText first = f.rig.snapshot(0);
  EXPECT_EQ(first.text(4, 14, 8), "P= 57.7 ");
  EXPECT_EQ(first.text(6, 17, 7), "= 29.2 ");
  EXPECT_EQ(first.text(9, 7, 2), "F=");
  EXPECT_EQ(first.text(10, 6, 7), " 620.6 ");
  EXPECT_EQ(first.text(20, 14, 9), "F= 126.8 ");
  EXPECT_EQ(first.text(21, 14, 8), "P= 14.6 ");
  EXPECT_EQ(first.text(9, 37, 2), "P=");
  EXPECT_EQ(first.text(10, 35, 5), " 24.8");
  EXPECT_EQ(first.text(9, 32, 2), "F=");
  // Six cells from column 29 end at column 34, directly before the peritubular pressure's leading
  // blank at column 35. A wider value has no room to grow to the right.
  EXPECT_EQ(first.text(10, 29, 6), " 493.8");
  EXPECT_EQ(first.text(25, 14, 11), "<MORE DATA>");
  EXPECT_EQ(first.colours(25, 14)->fg, 7);
  EXPECT_EQ(first.text(12, 15, 10), "          ");  // no plot yet

  const ScreenText second = f.rig.snapshot(1);
  EXPECT_EQ(second.text(12, 15, 10), "FILTRATION");
  EXPECT_EQ(second.text(13, 18, 4), "RATE");
  EXPECT_EQ(second.text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(second.text(4, 14, 8), "P= 57.7 ");
  // The screen is blank once the continue prompt has been answered.
  EXPECT_EQ(f.rig.row(4), std::string(40, ' '));
}

TEST(TuftsimScreens, ProfileCurvesOfASetNeverSaved) {
  // All rows 0: the oncotic curve runs flat at y 98, the filtration curve at
  // y 124, both from x 107 to 207.
  Fixture f;
  // Set 3 is never written, so its label comes from the start-up list while its values are the
  // table's zeros.
  f.program.show_stored_diagram(datasets::Side::kFirst, 3);
  const platform::Screen& s = f.screen();
  for (int x : {107, 150, 207}) {
    // On the scale used in the next test, a pressure of 0 gives 76 + 15.5 * 36 / 24.5 = 98.8,
    // which floors to 98. The curve thus runs below the axis, whose foot is at y 76.
    EXPECT_EQ(s.point(x, 98), 15) << x;
    EXPECT_EQ(s.point(x, 124), 15) << x;
  }
  // Ten segments of 10 pixels from x 107 end at 207, so the next pixel must stay dark.
  EXPECT_EQ(s.point(208, 98), 0);
  EXPECT_EQ(f.rig.text(1, 1, 8), "EXPT: 3 ");
  EXPECT_EQ(f.rig.text(10, 1, 3), " 0 ");
  EXPECT_EQ(f.rig.text(18, 15, 5), "Kf=0 ");
}

TEST(TuftsimScreens, ProfileCurvesFollowTheSegments) {
  Fixture f;
  datasets::DataSetTable& sets = f.program.data_sets();
  fill_control(sets, 0);
  f.program.show_diagram(datasets::RunScreen::kComparisonSide);
  const platform::Screen& s = f.screen();
  // Ten segments need eleven points, one at each boundary.
  for (int j = 0; j <= kSegments; ++j) {
    // Point 0 takes the value of segment 1, so the curve starts with a flat piece from x 107 to
    // 117.
    const int segment = std::max(j, 1);
    const int x = 107 + 10 * j;
    const float p = sets.at(0, 11 + segment);
    const float filtration = sets.at(0, 21 + segment);
    // The plot is 36 pixels high for pressures from 15.5 at y 76 to 40 at y 40. Segment 1 with
    // 24.8 gives 76 - 9.3 * 36 / 24.5 = 62.3, so y 62.
    const int y_oncotic = static_cast<int>(std::floor(76.0f - (p - 15.5f) * 36.0f / 24.5f));
    // Here 36 pixels stand for 0 to 15, from y 124 up to y 88. Segment 1 with 6.96 gives 124 -
    // 16.7 = 107.3, so y 107.
    const int y_filtration = static_cast<int>(std::floor(124.0f - filtration * 36.0f / 15.0f));
    EXPECT_EQ(s.point(x, y_oncotic), 15) << j;
    EXPECT_EQ(s.point(x, y_filtration), 15) << j;
  }
  // The axes' brackets.
  for (auto [x, y] : {std::pair{109, 40}, {105, 58}, {109, 76}, {109, 88}, {105, 100}, {109, 124}}) {
    // The bracket ends at x 109 lie on the limits of the two scales: y 40 and 76 for the pressure,
    // y 88 and 124 for the filtration.
    EXPECT_EQ(s.point(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(f.rig.text(1, 1, 12), "EXPT:Current");
  EXPECT_EQ(f.rig.text(18, 15, 7), "Kf=9.1 ");
}

TEST(TuftsimScreens, SecondSideInGreyBesideTheFirst) {
  Fixture f;
  datasets::DataSetTable& sets = f.program.data_sets();
  fill_control(sets, 0);
  fill_control(sets, 6);
  // Two inputs differ from set 0, so a second side that printed the first set's values again would
  // fail at these places.
  sets.at(6, 1) = 150;
  sets.at(6, 9) = 12.5f;
  f.program.show_diagram(datasets::RunScreen::kComparisonSide);
  // Must follow the first side, because it adds its values to the screen already there and does
  // not clear it.
  f.program.show_stored_diagram(datasets::Side::kSecond, 6);
  const ScreenText shown = f.rig.now();
  EXPECT_EQ(shown.text(1, 30, 11), "EXPT: Cntrl");
  EXPECT_EQ(shown.colours(1, 30)->fg, 7);
  struct Place {
    int row, column;
    std::string text;
  };
  for (const Place& p : std::vector<Place>{{4, 21, " 57.7 "},
                                           {11, 1, " 150 "},
                                           {14, 6, "100 "},
                                           {11, 6, " 620.6 "},
                                           {11, 35, " 24.8"},
                                           {14, 32, "100 "},
                                           {6, 23, " 29.2 "},
                                           {11, 29, " 493.8"},
                                           {18, 22, "12.5 "},
                                           {20, 22, " 126.8 "},
                                           {21, 21, " 14.6 "}}) {
    EXPECT_EQ(shown.text(p.row, p.column, static_cast<int>(p.text.size())), p.text) << p.row << "," << p.column;
    // Looks one cell to the right of the start, since many of these texts begin with a blank and
    // the next cell holds a digit.
    EXPECT_EQ(shown.colours(p.row, p.column + 1)->fg, 7) << p.row << "," << p.column;
  }
  EXPECT_EQ(shown.text(18, 15, 7), "Kf=9.1 ");
  // The second side draws in colour 7 and has to put the foreground back to 15, or later drawing
  // would come out grey.
  EXPECT_EQ(f.screen().foreground(), 15);
}

TEST(TuftsimScreens, LongValuesKeepABlankBeforeTheirNeighbours) {
  // At a pressure of 200 the efferent flow has four digits and a decimal;
  // printed at its place it would run into the peritubular pressure.
  // Glomerular and Bowman's pressures above 100 would be covered by the
  // second set's values; those move one cell on.
  Fixture f;
  datasets::DataSetTable& sets = f.program.data_sets();
  fill_control(sets, 0);
  sets.at(0, 1) = 150.5f;
  sets.at(0, 2) = 115.7f;
  sets.at(0, 8) = 1003.7f;
  sets.at(0, 3) = 48.5f;
  sets.at(0, 10) = 125.8f;
  fill_control(sets, 1);
  sets.at(1, 8) = 1003.7f;
  sets.at(1, 3) = 48.5f;
  f.program.show_diagram(datasets::RunScreen::kComparisonSide);
  f.program.show_stored_diagram(datasets::Side::kSecond, 1);
  const ScreenText shown = f.rig.now();
  // The value 493.8 starts with its blank at column 29. The longer 1003.7 starts at column 28
  // instead, so both end at column 34 and the pressure keeps column 35.
  EXPECT_EQ(shown.text(10, 28, 12), " 1003.7 48.5");
  EXPECT_EQ(shown.text(11, 28, 12), " 1003.7 48.5");
  EXPECT_EQ(shown.text(10, 1, 13), " 150.5 620.6 ");
  // 115.7 fills columns 17 to 21, and column 21 is where the second value's leading blank normally
  // falls. The second value moves on by one, with its digits from column 23.
  EXPECT_EQ(shown.text(4, 14, 14), "P= 115.7 57.7 ");
  EXPECT_EQ(shown.text(21, 14, 14), "P= 125.8 14.6 ");
  // Filtration coefficients of four digits on the first side.
  EXPECT_EQ(shown.text(18, 15, 11), "Kf=9.1 9.1 ");
  sets.at(0, 9) = 16.8f;
  // The first side is drawn afresh so that the coefficients of the previous comparison are gone.
  // With 16.8 in columns 18 to 21, the second coefficient moves from column 22 to 23.
  f.program.show_diagram(datasets::RunScreen::kComparisonSide);
  f.program.show_stored_diagram(datasets::Side::kSecond, 1);
  EXPECT_EQ(f.rig.text(18, 15, 12), "Kf=16.8 9.1 ");
  EXPECT_EQ(f.rig.colours(18, 23)->fg, 7);
}

TEST(TuftsimScreens, IntroductionPages) {
  Fixture f;
  f.rig.script(
      {Snapshot(), Key(" "), Snapshot(), Key(" "), Snapshot(), Key(" "), Snapshot(), Key(" "), Snapshot(), Key(" ")});
  f.program.show_introduction();
  const ScreenText title = f.rig.snapshot(0);
  EXPECT_EQ(title.text(5, 10, 20), "GLOMERULAR CAPILLARY");
  EXPECT_EQ(title.colours(5, 10)->fg, 14);
  EXPECT_EQ(title.text(7, 16, 8), "DYNAMICS");
  EXPECT_EQ(title.text(15, 7, 26), "A model for studying fluid");
  EXPECT_EQ(title.text(16, 7, 26), "filtration in the nephron.");
  // The titles stand at the plain rule's column: (3,3)-(18,37) is 33 wide,
  // so a title of 24 starts at 3 + 4.5, rounded to the even 8.
  EXPECT_EQ(f.rig.snapshot(1).text(3, 8, 24), "EXPERIMENTAL PREPARATION");
  EXPECT_EQ(f.rig.snapshot(1).text(5, 5, 33), "The preparation is a normal human");
  EXPECT_EQ(f.rig.snapshot(2).text(3, 12, 16), " WE CAN CONTROL ");
  EXPECT_EQ(f.rig.snapshot(2).text(5, 5, 26), "Mean perfusion (arterial) ");
  EXPECT_EQ(f.rig.snapshot(2).text(6, 5, 9), "pressure ");
  const ScreenText measure = f.rig.snapshot(3);
  EXPECT_EQ(measure.text(1, 12, 16), " WE CAN MEASURE ");
  // The pi stands in the blank between the parentheses.
  EXPECT_EQ(measure.text(16, 4, 10), "pressure (");
  // Character cells are 8 pixels square, so row 16, column 14 covers x 104 to 111 and y 120 to
  // 127. The symbol is drawn as pixels there, so it is checked by points and not as text.
  EXPECT_EQ(measure.screen.point(106, 124), 15);
  EXPECT_EQ(measure.screen.point(104, 121), 15);
  EXPECT_EQ(f.rig.snapshot(4).text(3, 13, 13), " ASSUMPTIONS ");
  EXPECT_EQ(f.program.box_coords().top, 3);
  EXPECT_EQ(f.program.box_coords().right, 37);
}

}  // namespace
}  // namespace tuftsim
