/*
 * Checks the two experiment series at two levels: rules and table rows by direct calls, and whole
 * series played on a test machine. For the second kind a script of keys, clicks and snapshots goes
 * into the Series fixture, whose run() tells whether the series came to its own end or used up the
 * script. Snapshots keep the screen at chosen points of the script, while rig.now() reads what is
 * left at the end. Each scripted case gets a new Series, so no table or entry status carries over.
 */
#include "tutorials/sievelab/series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/picture_fixture.h"
#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/test_support.h"

namespace sievelab {
namespace {

using namespace sievelab::testing;

// ---------------------------------------------------------------- rules and rows

TEST(SeriesTable, TheRowPointerWrapsFromFiveToTwo) {
  // Zero stands for an empty table. Each result is fed back as the next argument, and since 5
  // leads to 2, row 1 isn't handed out again and keeps the first run.
  float rows = 0;
  std::vector<float> seen;
  for (int run = 0; run < 8; ++run) seen.push_back(rows = next_table_row(rows));
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 5, 2, 3, 4}));
}

TEST(SeriesTable, PressuresOfTheConcentrations) {
  struct Case {
    float concentration, pressure;
  };
  // The expected values fit about 25250 cm H2O per mole/L with the fraction dropped, not rounded:
  // 0.03 gives 757.5 and expects 757, 0.0515 gives 1300.4 and expects 1300.
  const Case cases[] = {{0.001f, 25},  {0.01f, 252},  {0.02f, 505},    {0.03f, 757},
                        {0.04f, 1010}, {0.05f, 1262}, {0.0515f, 1300}, {0.052f, 1313}};
  for (const Case& c : cases) EXPECT_EQ(osmotic_pressure_of(c.concentration), c.pressure) << c.concentration;
}

TEST(SeriesTable, ConcentrationRowsKeepThePressureOnTheirRow) {
  struct Case {
    float concentration;
    // Fourteen characters in each case, blanks included, so a row written over an older one covers
    // all of it. The pressure starts four blanks after the number but not before column 35: ".03"
    // ends at column 29, so its 757 moves from 34 to 35, while ".0515" ends at 31 and puts 1300 at
    // 36.
    const char* cells;  // columns 27 to 40
  };
  // clang-format off
  const Case cases[] = {
      {0.03f,        ".03     757   "},  // the pressure at column 35
      {0.0515f,      ".0515    1300 "},  // past 35: right after the four blanks
      {0.0125f,      ".0125    315  "},
      {0.0123456f,   ".0123456   311"},  // the gap closed to end at column 40
      // Seven digits below 0.01 M take the exponent form, which leaves no
      // room: shown with as many digits as leave it.
      {0.001234567f, "1.23457E-03 31"},
      {0.01234567f,  ".0123457   311"},
      {0.00523456f,  ".0052346   132"},
      {0.052f,       ".052    ????  "},  // "????" right after the blanks
      {0.06f,        ".06    ????   "},
      {123456789.0f, "1.235E+08 ????"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(concentration_row(c.concentration, osmotic_pressure_of(c.concentration)), c.cells) << c.concentration;
  }
  EXPECT_EQ(particle_row("Glu"), "Glu    757  ");
}

TEST(SeriesRules, WhenASeriesMayStop) {
  // The argument counts the runs that gave a pressure, not the runs made; an overflowed run adds
  // nothing to it.
  EXPECT_FALSE(concentration_series_may_stop(0));
  EXPECT_FALSE(concentration_series_may_stop(1));
  EXPECT_TRUE(concentration_series_may_stop(2));
  EXPECT_EQ(concentration_refusal(0),
            "You haven't done an experiment to test your hypothesis. ||Try another concentration.");
  EXPECT_EQ(concentration_refusal(1),
            "You haven't done an experiment to test your hypothesis. You only have data for one "
            "concentration.||Try another concentration.");

  struct Case {
    // One blank and the substance's menu number for each run, in the order of the runs: 1 Glu, 2
    // Lac, 3 Alb. Two different numbers allow a stop, and so do three runs of one substance, as "
    // 1 1 1" shows.
    const char* tried;
    bool all, may_stop;
  };
  // clang-format off
  const Case cases[] = {
      {" 1",           false, false},
      {" 1 1",         false, false},
      {" 3 3",         false, false},
      {" 1 2",         false, true},
      {" 1 1 1",       false, true},
      {" 1 3 2",       true,  true},
      {" 1 1 2 2 2 1", false, true},  // wrapped: the table's row 2 holds Glu again
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(all_substances_tried(c.tried), c.all) << c.tried;
    EXPECT_EQ(particle_series_may_stop(c.tried), c.may_stop) << c.tried;
  }
}

// ---------------------------------------------------------------- the series on the screen

struct Series {
  // The rig has to be declared before the kit: members are built in declaration order, and the kit
  // is built from rig.machine().
  Rig rig;
  tutorials::PageKit kit{rig.machine(), sievelab::kAnswers, tutorials::EscapeRule::kLeavesForMenu};
  Series() { kit.box_coords = {16, 3, 23, 37}; }

  // True when the series ended by itself before the script was spent.
  template <typename S>
  bool run() {
    S series(kit);
    try {
      series.run();
      return true;
    } catch (const platform::InputEnded&) {
      // The script ran out while the series still waited for input. Tests of a refusal or a
      // repeated question expect this result, since the series must not have ended there.
      return false;
    }
  }
};

// The two pages before the first prompt.
const std::vector<Input> kConcentrationPages = {Key(" "), Key(" ")};

TEST(ConcentrationSeries, TheTableWithItsHeaderRowsAndAReusedRow) {
  Series s;
  Script script;
  // Six runs fit the five table rows without a wrap, because .0520 overflows and the next run
  // takes its row. The last run is spelled out instead of using concentration_run(), so that the
  // snapshot falls between the click that starts it and the key that leaves its result.
  script + kConcentrationPages + concentration_run(".0125", 1) + concentration_run(".0123456", 1) +
      concentration_run(".001234567", 1) + concentration_run(".0520", 1) + concentration_run(".03", 1) + entry(".05") +
      kLeftSide + Snapshot() + Key(" ") + pick(2);
  s.rig.script(script.inputs);
  EXPECT_TRUE(s.run<ConcentrationSeries>());
  const ScreenText shown = s.rig.now();
  EXPECT_EQ(shown.text(1, 26, 15), "  CONC   'Pi'  ");
  EXPECT_EQ(shown.text(2, 26, 15), "(Molar) cm H2O ");
  EXPECT_EQ(shown.text(4, 27, 14), ".0125    315  ");
  EXPECT_EQ(shown.text(5, 27, 14), ".0123456   311");
  EXPECT_EQ(shown.text(6, 27, 14), "1.23457E-03 31");
  // ".0520    ????" was there; ".03" took the row and nothing of it is left.
  EXPECT_EQ(shown.text(7, 27, 14), ".03     757   ");
  EXPECT_EQ(shown.text(8, 27, 14), ".05     1262  ");
  // The rules, whole: the erasures stop short of the table.
  for (int x = 200; x <= 256; ++x) EXPECT_EQ(s.rig.machine().screen.point(x, 17), 15) << x;
  for (int x = 264; x <= 312; ++x) EXPECT_EQ(s.rig.machine().screen.point(x, 17), 15) << x;
  // The series ends with the osmometer erased, the bench line standing.
  EXPECT_EQ(shown.rows(9, 14), std::string(6, '\n'));
  // Row 15 is left out of both blocks. With eight points to a text row, the bench line at y 118
  // lies in it, and the point at (300, 118) below checks that it still stands.
  EXPECT_EQ(shown.rows(16, 25), std::string(10, '\n'));
  // Everything of the osmometer is gone: the tubes, the chamber, the label.
  EXPECT_EQ(s.rig.machine().screen.point(56, 50), 0);
  EXPECT_EQ(s.rig.machine().screen.point(176, 10), 0);
  EXPECT_EQ(s.rig.machine().screen.point(16, 100), 0);
  EXPECT_EQ(s.rig.machine().screen.point(208, 100), 0);
  EXPECT_EQ(s.rig.machine().screen.point(300, 118), 15);
  // The last run's screen, with its label, as a picture.
  EXPECT_EQ(s.rig.snapshot(0).text(9, 15, 4), "1262");
  EXPECT_TRUE(picture_fixture::page_matches_png(s.rig.snapshot(0).screen, 0,
                                                "tutorials/sievelab/testdata/concentration_table.png"));
}

// Entries that are no number are asked again at once, the rows below them
// erased and no message shown.
TEST(ConcentrationSeries, AnEntryThatIsNoNumberIsAskedAgain) {
  // Each text fails for a different reason: nothing typed, a point without digits, a second point,
  // a letter, a sign, a leading blank. None may be read in part, such as 12 from "12a".
  for (const char* typed : {"", ".", "1.2.3", "12a", "-5", " 5"}) {
    SCOPED_TRACE(std::string("\"") + typed + "\"");
    Series s;
    Script script;
    // The closing "x" goes into the new entry and nothing completes it, so the script runs out
    // there, which shows that the question was waiting again.
    script + kConcentrationPages + entry(typed) + Snapshot() + Key("x");
    s.rig.script(script.inputs);
    EXPECT_FALSE(s.run<ConcentrationSeries>());
    const ScreenText again = s.rig.snapshot(0);
    EXPECT_EQ(again.row(17), "What final sucrose concentration should ");
    EXPECT_EQ(again.row(18), "be in the chamber (mole/L)?" + std::string(13, ' '));
    EXPECT_EQ(again.rows(19, 25), std::string(7, '\n'));
    // Status 1 marks an entry that is no number, 0 one that was read as a number, and 2 one ended
    // by an extended key.
    EXPECT_EQ(s.rig.machine().common.concentration_entry_status, 1);
  }
}

// Numbers below 0.001, and an entry ended by an arrow key, whose letters
// read as 0, get the box and the question again.
TEST(ConcentrationSeries, BelowAThousandthIsHardToWeighOut) {
  struct Case {
    std::vector<Input> typed;
    float status;
  };
  // The third case passes by the check that refuses "12a". Ended by the arrow key, its letters
  // count as 0 with status 2, and 0 is below the limit of 0.001.
  const Case cases[] = {{entry("0"), 0}, {entry("0.0009"), 0}, {{Key("a"), Key("b"), Key(kLeft)}, 2}};
  for (const Case& c : cases) {
    Series s;
    Script script;
    script + kConcentrationPages + c.typed + Snapshot() + Key(" ") + Snapshot() + Key("x");
    s.rig.script(script.inputs);
    EXPECT_FALSE(s.run<ConcentrationSeries>());
    EXPECT_EQ(s.rig.snapshot(0).text(18, 5, 33), "That's going to be hard to weigh ");
    EXPECT_EQ(s.rig.snapshot(0).text(19, 5, 33), "out.  Try something greater than ");
    EXPECT_EQ(s.rig.machine().common.concentration_entry_status, c.status);
    EXPECT_EQ(s.rig.snapshot(1).row(18), "be in the chamber (mole/L)?" + std::string(13, ' '));
  }
}

// An extended key ends the entry at once; the series goes on with what was
// typed.
TEST(ConcentrationSeries, AnEntryEndedByAnArrowKeyGoesOnWithItsDigits) {
  Series s;
  Script script;
  // No Enter is sent: the arrow key alone takes the series on to the side click. The script ends
  // before a choice between running and stopping is made, hence the false result.
  script + kConcentrationPages + Type("0.03") + Key(kLeft) + Snapshot() + kLeftSide + Key(" ") + Snapshot();
  s.rig.script(script.inputs);
  EXPECT_FALSE(s.run<ConcentrationSeries>());
  EXPECT_EQ(s.rig.machine().common.concentration_entry_status, 2);
  EXPECT_EQ(box_lines(s.rig.snapshot(0)),
            wrapped("Click on the side where you want to add the sucrose, and we'll start the experiment."));
  EXPECT_EQ(s.rig.snapshot(1).text(4, 27, 14), ".03     757   ");
}

TEST(ConcentrationSeries, TheMolarPagesWithTheExponentAboveItsTen) {
  Series s;
  s.rig.script({Snapshot(), Key(" "), Snapshot(), Key(" "), Snapshot()});
  EXPECT_FALSE(s.run<ConcentrationSeries>());
  const ScreenText first = s.rig.snapshot(0);
  std::vector<std::string> expected = wrapped(
      "A 1 molar solution (1 mole/L)||contains 6.02 X 10   molecules (particles)/L. "
      "In our first experiment, the 1% sucrose solution was 0.03 Molar.");
  // Box text starts at column 5, so 18 blanks put the "23" at columns 23 and 24. The "10" one line
  // down ends at column 22, which leaves the exponent above it and to its right.
  expected[1] = std::string(18, ' ') + "23";  // on the empty line, above the blanks after the 10
  EXPECT_EQ(box_lines(first), expected);
  EXPECT_EQ(first.text(19, 21, 6), "  23  ");
  EXPECT_EQ(first.text(20, 19, 7), "X 10   ");
  EXPECT_EQ(box_lines(s.rig.snapshot(1)), wrapped("Our test substance in this experiment will again be sucrose."));
  EXPECT_EQ(s.rig.snapshot(2).rows(17, 25),
            "What final sucrose concentration should\nbe in the chamber (mole/L)?\n" + std::string(7, '\n'));
}

// A stop is allowed once two runs gave data, whatever the table's row
// pointer says: after five runs an overflowed sixth leaves it at row 1.
TEST(ConcentrationSeries, AStopNeedsTwoRunsThatGaveData) {
  const std::string none = "You haven't done an experiment to test your hypothesis. ||Try another concentration.";
  const std::string one =
      "You haven't done an experiment to test your hypothesis. You only have data for one "
      "concentration.||Try another concentration.";
  struct Case {
    const char* name;
    std::vector<const char*> runs;
    std::string refusal;  // empty: the series ends
  };
  // .01, .06 and .07 count as one run, since 1515 and 1767 cm H2O are overflows. Five good runs
  // and .06 count as five, so the stop is allowed although the row pointer alone would suggest
  // one.
  const Case cases[] = {
      {"no data", {".06"}, none},
      {"one concentration", {".03"}, one},
      {"overflowed runs give no data", {".01", ".06", ".07"}, one},
      {"two", {".01", ".03"}, ""},
      {"six runs", {".01", ".02", ".03", ".04", ".05", ".015"}, ""},
      {"five, then an overflow", {".01", ".02", ".03", ".04", ".05", ".06"}, ""},
      // As many digits as the entry holds: no data, and nothing breaks.
      {"a huge entry", {"9999999999999"}, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Series s;
    Script script;
    script + kConcentrationPages;
    for (std::size_t i = 0; i < c.runs.size(); ++i)
      script + concentration_run(c.runs[i], i + 1 < c.runs.size() ? 1 : 2);
    // This tail matters only to the refusals. An allowed stop ends the series at the last pick,
    // before the tail is needed.
    script + Snapshot() + Key(" ") + Snapshot();
    s.rig.script(script.inputs);
    EXPECT_EQ(s.run<ConcentrationSeries>(), c.refusal.empty());
    if (!c.refusal.empty()) {
      EXPECT_EQ(box_lines(s.rig.snapshot(0)), wrapped(c.refusal));
      EXPECT_EQ(s.rig.snapshot(1).text(18, 1, 27), "be in the chamber (mole/L)?");
    }
  }
}

TEST(ConcentrationSeries, TheSixthRunWritesOverTheSecondsRow) {
  Series s;
  Script script;
  script + kConcentrationPages;
  for (const char* typed : {".01", ".02", ".03", ".04", ".05"}) script + concentration_run(typed, 1);
  // Run six, .06, wraps to the second row and overflows, so run seven, .015, gets the same row.
  // The .02 of run two is lost, while the first row keeps its .01.
  script + concentration_run(".06", 1) + concentration_run(".015", 2);
  s.rig.script(script.inputs);
  EXPECT_TRUE(s.run<ConcentrationSeries>());
  const ScreenText shown = s.rig.now();
  EXPECT_EQ(shown.text(4, 27, 14), ".01     252   ");
  EXPECT_EQ(shown.text(5, 27, 14), ".015    378   ");  // ".06    ????" stood here
  EXPECT_EQ(shown.text(6, 27, 14), ".03     757   ");
  EXPECT_EQ(shown.text(8, 27, 14), ".05     1262  ");
}

TEST(ParticleSizeSeries, AllThreeSubstancesEndTheSeriesWithoutAsking) {
  Series s;
  Script script;
  // The substances are run as 1, 3, 2, so the table order Glu, Alb, Lac can come only from the
  // runs and not from the menu. No pick follows the third run: with all three tried, a key closes
  // the message and the series ends.
  script + Snapshot() + particle_run(1) + Snapshot() + pick(1) + particle_run(3) + pick(1) + pick(2) + Key(" ") +
      kLeftSide + Snapshot() + Key(" ") + Snapshot() + Key(" ");
  s.rig.script(script.inputs);
  EXPECT_TRUE(s.run<ParticleSizeSeries>());
  // A series that returned too early would also give true above, but it would leave inputs unread.
  EXPECT_FALSE(s.rig.script_left());
  const ScreenText question = s.rig.snapshot(0);
  EXPECT_EQ(question.text(16, 2, 30), "Which substance should we use?");
  EXPECT_EQ(question.text(18, 4, 30), "<Glucose (Molecular Wt = 180)>");
  EXPECT_EQ(question.text(20, 5, 18), "Lactose (MW = 342)");
  EXPECT_EQ(question.text(22, 5, 21), "Albumin (MW = 69,000)");
  EXPECT_EQ(s.rig.snapshot(1).text(16, 2, 14), "Do you want to");
  EXPECT_EQ(s.rig.snapshot(1).text(18, 4, 24), "<Run another experiment>");
  EXPECT_EQ(s.rig.snapshot(1).text(20, 5, 20), "Stop collecting data");
  EXPECT_EQ(s.rig.snapshot(2).text(9, 15, 3), "757");
  EXPECT_TRUE(
      picture_fixture::page_matches_png(s.rig.snapshot(2).screen, 0, "tutorials/sievelab/testdata/particle_table.png"));
  EXPECT_EQ(box_lines(s.rig.snapshot(3)), wrapped("You now have data for 3 particle sizes.."));
  const ScreenText shown = s.rig.now();
  EXPECT_EQ(shown.text(1, 28, 13), "       'Pi'  ");
  EXPECT_EQ(shown.text(2, 28, 12), "SUBST cm H2O");
  EXPECT_EQ(shown.text(4, 29, 12), "Glu    757  ");
  EXPECT_EQ(shown.text(5, 29, 12), "Alb    757  ");
  EXPECT_EQ(shown.text(6, 29, 12), "Lac    757  ");
  EXPECT_EQ(shown.rows(9, 14), std::string(6, '\n'));
  EXPECT_EQ(shown.rows(16, 25), std::string(10, '\n'));
  EXPECT_EQ(s.rig.machine().screen.point(300, 118), 15);
}

TEST(ParticleSizeSeries, AStopNeedsTwoSubstancesOrThreeRuns) {
  struct Case {
    const char* name;
    std::vector<int> substances;
    const char* only;  // the substance a refusal names; nullptr: the series ends
  };
  const Case cases[] = {
      {"one run", {1}, "Glu"},
      {"the same twice", {1, 1}, "Glu"},
      {"two substances", {1, 2}, nullptr},
      {"three runs of one", {1, 1, 1}, nullptr},
      {"wrapped: Glu again on the table's row 2", {1, 1, 2, 2, 2, 1}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Series s;
    Script script;
    for (std::size_t i = 0; i < c.substances.size(); ++i) {
      script + particle_run(c.substances[i]) + pick(i + 1 < c.substances.size() ? 1 : 2);
    }
    script + Snapshot() + Key(" ") + Snapshot();
    s.rig.script(script.inputs);
    EXPECT_EQ(s.run<ParticleSizeSeries>(), c.only == nullptr);
    if (c.only != nullptr) {
      EXPECT_EQ(box_lines(s.rig.snapshot(0)),
                wrapped(std::string("You haven't done an experiment to test your hypothesis. You only have data for ") +
                        c.only + ". Try particles with a different molecular weight."));
      EXPECT_EQ(s.rig.snapshot(1).text(16, 2, 30), "Which substance should we use?");
    }
    // Runs one to five fill screen rows 4 to 8, and run six goes back to row 5. Row 6 must still
    // hold the Lac of run three.
    if (c.substances.size() == 6) {
      EXPECT_EQ(s.rig.now().text(5, 29, 12), "Glu    757  ");
      EXPECT_EQ(s.rig.now().text(6, 29, 12), "Lac    757  ");
    }
  }
}

}  // namespace
}  // namespace sievelab
