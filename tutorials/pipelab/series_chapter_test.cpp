/*
 * Checks the chapter on resistance in series at two levels. The SeriesRules tests put tables of
 * values, answers and hand-made facts straight to the warnings, the answer classifier and the
 * script's rules. The SeriesChapter tests build a list of clicks and typed entries, play it
 * through run_chapter on a Bench, and read back the snapshots requested in that list, numbered
 * from 0 in the order taken. Such a list has to supply the clicks its path consumes, so a page
 * added to the script or taken out of it shifts the inputs after it.
 */
#include "tutorials/pipelab/series_chapter.h"

#include <gtest/gtest.h>

#include "tutorials/pipelab/test_support.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {
namespace {

using namespace testing;
using S = SeriesStep;

// The rows stand close to the limits: an inlet of 100 is taken and 100.5 refused, and with an
// inlet of 80 an outlet of 79.5 is taken. Zero is refused for the inlet but taken for the outlet.
TEST(SeriesRules, PressureWarnings) {
  struct Case {
    const char* name;
    float value, inlet;   // inlet: for the outlet cases; < 0 tests the inlet itself
    const char* warning;  // how it begins; "" when the value is taken
  };
  const Case cases[] = {
      {"inlet 0", 0, -1, "If we're going to have flow, the inlet pressure must be higher than 0 mmHg."},
      {"inlet 100", 100, -1, ""},
      {"inlet 100.5", 100.5f, -1, "Let's assume that the highest pressure"},
      {"inlet -3", -3, -1, "Sorry, but we aren't prepared to suck on the pipe...|Try something greater"},
      {"outlet equal to the inlet", 50, 50, "If we're going to have flow as we intend"},
      {"outlet above the inlet", 60, 50, "If we're going to have flow as we intend"},
      {"outlet 150 with inlet 80: the later test replaces the 100 mmHg text", 150, 80,
       "If we're going to have flow as we intend"},
      {"outlet -5", -5, 80, "Sorry, but we aren't prepared"},
      {"outlet 0", 0, 80, ""},
      {"outlet just below the inlet", 79.5f, 80, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sign of the inlet picks the function: the row (100.5, -1) calls inlet_warning(100.5),
    // the row (60, 50) calls outlet_warning(60, 50).
    const auto warning = c.inlet < 0 ? inlet_warning(c.value) : outlet_warning(c.value, c.inlet);
    if (std::string(c.warning).empty()) {
      EXPECT_FALSE(warning.has_value());
    } else {
      // ASSERT leaves the test at once, so the line below never dereferences an optional without a
      // value.
      ASSERT_TRUE(warning.has_value());
      // rfind with position 0 can match only at the start, which makes this a test for a prefix;
      // the table need not repeat whole warnings.
      EXPECT_EQ(warning->rfind(c.warning, 0), 0u) << *warning;
    }
  }
}

// Both results count, even when nothing is named: the rule said_flow compares the processed text
// with "FLOW", so "the flow" has to come out in capitals and without its article.
TEST(SeriesRules, TheTypedAnswerIsClassified) {
  struct Case {
    const char* typed;
    Named named;
    const char* processed;
  };
  const Case cases[] = {
      {"resistance", Named::kResistance, "RESISTANCE"},
      {"The resistance", Named::kResistance, "RESISTANCE"},
      {"RESIST", Named::kResistance, "RESIST"},
      {"resis", Named::kNothing, "RESIS"},  // fewer than six characters
      {"conductance", Named::kConductance, "CONDUCTANCE"},
      {"impedance", Named::kResistance, "IMPEDANCE"},
      {"increased", Named::kNothing, "INCREASED"},  // N, C and R add to 227
      {"flow", Named::kNothing, "FLOW"},
      {"the flow", Named::kNothing, "FLOW"},
      // Only a leading "THE " goes; one further on is part of the answer.
      {"resistance of the pipe", Named::kResistance, "RESISTANCE OF THE PIPE"},
      {"rstxyz", Named::kNothing, "RSTXYZ"},  // R, S and T count once each: 249
      {"c-n-d-", Named::kNothing, "C-N-D-"},  // punctuation is added too
      {"i am not sure", Named::kNothing, "I AM NOT SURE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const ClassifiedAnswer answer = classify_change_answer(c.typed);
    EXPECT_EQ(answer.named, c.named);
    EXPECT_EQ(answer.text, c.processed);
  }
}

// Facts as they stand once a typed answer has been judged. The try count is given directly because
// judge_change_answer, which normally raises it, is not called here.
SeriesFacts answered(Named named, int tries, std::string text = "") {
  SeriesFacts f;
  f.answer = {named, std::move(text)};
  f.tries = tries;
  return f;
}

// The same coordinates as the box in the kOpening row, which walks that start at a later step do
// not pass.
constexpr dialogs::BoxCoords kBox{3, 3, 10, 37};

// For a step and what was answered, the pages shown until the student is
// asked again, how the first begins, and the step that asks.
TEST(SeriesRules, WhatFollowsEachAnswer) {
  SeriesFacts refused_inlet;
  refused_inlet.entries.typed = 0;
  SeriesFacts short_time;
  // Together with time_taken this marks the limit: 4 seconds are refused, 5 are accepted.
  short_time.entries.collection_time = 4;
  SeriesFacts time_taken;
  time_taken.entries.collection_time = 5;
  SeriesFacts ratio_two;
  ratio_two.ratio = 2;
  SeriesFacts ratio_three;
  ratio_three.ratio = 3;
  // Copied from ratio_three so that the first ratio stays 3. Were it 2, three_times would choose
  // "Right!" before looking at the second ratio.
  SeriesFacts second_two = ratio_three;
  second_two.second_ratio = 2;
  SeriesFacts second_four = ratio_three;
  second_four.second_ratio = 4;
  constexpr float kRefused = item(Acceptance::kRefused);
  constexpr float kResistance = item(Named::kResistance);
  constexpr float kConductance = item(Named::kConductance);
  constexpr float kNothing = item(Named::kNothing);
  // The last number counts pages, not steps. For conductance the walk goes through kThatsRight,
  // kConductanceDifferent and kConductanceInverse, three pages, then kRatioQuestion, a drawing
  // that adds none, and stops at kRatio. For a wrong second ratio it is kTwiceAsMuch, kThreeTimes,
  // kSummary and kTakeHome, so four.
  const WalkCase<S, SeriesFacts> rules[] = {
      {"a refused inlet: a warning, then again", S::kInlet, kRefused, refused_inlet, S::kInlet, "If we're going", 1},
      {"a short time: a warning, then again", S::kTime, kRefused, short_time, S::kTime, "That's a bit short", 1},
      {"a time taken", S::kTime, item(Acceptance::kAccepted), time_taken, S::kOneTubeRun, "", 0},
      {"resistance understood", S::kChangeAnswer, kResistance, answered(Named::kResistance, 0), S::kRatio,
       "That's right!||", 2},
      {"conductance understood", S::kChangeAnswer, kConductance, answered(Named::kConductance, 2), S::kRatio,
       "That's right!||", 3},
      {"flow alone", S::kChangeAnswer, kNothing, answered(Named::kNothing, 1, "FLOW"), S::kChangeAnswer,
       "Yes, the flow changed", 1},
      {"not understood", S::kChangeAnswer, kNothing, answered(Named::kNothing, 2, "XYZ"), S::kChangeAnswer, "I'm sorry",
       1},
      {"not understood a third time", S::kChangeAnswer, kNothing, answered(Named::kNothing, 3, "FLOW"),
       S::kPressureChanged, "I'm not too bright", 1},
      {"resistance: two pages", S::kThatsRight, 0, answered(Named::kResistance, 0), S::kRatio, "That's right!||", 2},
      {"conductance: three pages", S::kThatsRight, 0, answered(Named::kConductance, 0), S::kRatio, "That's right!||",
       3},
      {"the driving pressure unchanged", S::kPressureChanged, item(Reply::kNo), answered(Named::kNothing, 3), S::kRatio,
       "That's right!||", 2},
      {"the driving pressure changed", S::kPressureChanged, item(Reply::kYes), answered(Named::kNothing, 3), S::kRatio,
       "But we kept the pressures", 3},
      {"twice the resistance", S::kRatio, 2, ratio_two, S::kDone, "Right!||And if we add", 3},
      {"another ratio: the hint", S::kRatio, 3, ratio_three, S::kRatioAgain, "Look at the flows", 1},
      {"twice at the second try", S::kRatioAgain, 2, second_two, S::kDone, "Good!||And if we add", 3},
      {"wrong again: the explanation", S::kRatioAgain, 4, second_four, S::kDone, "No...If we only got half", 4},
      {"right at once", S::kThreeTimes, 0, ratio_two, S::kDone, "Right!||And if we add", 3},
      {"right at the second try", S::kThreeTimes, 0, second_two, S::kDone, "Good!||And if we add", 3},
      {"never right", S::kThreeTimes, 0, second_four, S::kDone, "And if we add", 3},
      {"the summary ends it", S::kSummary, 0, {}, S::kDone, "So, if we add RESISTANCES in SERIES", 2},
  };
  expect_walks<S, SeriesFacts>(series_script(), rules, kBox);
}

// ------------------------------------------------------------ the runner

// From the start through both runs (50 and 25 mmHg, 10 s) to the typed
// answer.
std::vector<Input> to_change_answer(int prediction) {
  Script s;
  // The first two clicks close the two opening pages; the one after the start click leaves the
  // finished run, so the result page is what comes next.
  s + kContinue + kContinue + entry("50") + entry("25") + entry("10") + kStartClick + kContinue;
  s + kContinue + kContinue + kContinue + kContinue;  // the result, two pipes, the same pressures, again
  // One click closes the page before the second run. The three after the start click leave the
  // run, its result and the comment on the data summary, so a caller's next input must be a typed
  // answer.
  s + pick(prediction) + kContinue + kStartClick + kContinue + kContinue + kContinue;
  return s.inputs;
}

TEST(SeriesChapter, RefusedPressuresGetWarningBoxesInColourThirteen) {
  Bench bench;
  Script s;
  // A refused entry costs one click for its warning and is then asked again, so "80" is still an
  // inlet and the "0" after the second warning is an outlet.
  s + kContinue + kContinue + entry("0") + Snapshot() + kContinue + entry("80") + entry("150") + Snapshot() +
      kContinue + entry("0") + Snapshot();
  run_chapter(bench, resistance_in_series_chapter, s.inputs);
  const ScreenText zero = bench.rig.snapshot(0);
  EXPECT_EQ(zero.text(5, 5, 27), "If we're going to have flow");
  EXPECT_EQ(zero.colours(5, 5)->fg, 13);
  EXPECT_EQ(zero.screen.point(100, 21), 13);  // the frame too
  const ScreenText high = bench.rig.snapshot(1);
  EXPECT_EQ(high.text(5, 5, 27), "If we're going to have flow");
  // The inlet already taken stays on the screen while the outlet is refused.
  EXPECT_EQ(high.text(16, 3, 2), "80");
  // Taken: the outlet's labels, and the time question in colour 15.
  const ScreenText taken = bench.rig.snapshot(2);
  EXPECT_EQ(taken.text(14, 16, 6), "Outlet");
  EXPECT_EQ(taken.text(16, 16, 1), "0");
  EXPECT_EQ(taken.text(5, 5, 20), "For how many seconds");
  EXPECT_EQ(taken.colours(5, 5)->fg, 15);
}

TEST(SeriesChapter, TwoRunsAndTheirDataSummary) {
  Bench bench;
  Script s;
  // The snapshot comes before the click that closes the result page, so it catches the page still
  // open.
  s + kContinue + kContinue + entry("50") + entry("25") + entry("10") + kStartClick + kContinue + Snapshot();
  // Choice 1 predicts the same flow as before. The measured flow is half, hence the page at the
  // end saying that the data don't support the prediction.
  s + kContinue + kContinue + kContinue + kContinue + pick(1) + kContinue + kStartClick + kContinue + Snapshot() +
      kContinue + Snapshot();
  run_chapter(bench, resistance_in_series_chapter, s.inputs);
  const ScreenText first = bench.rig.snapshot(0);
  EXPECT_EQ(first.text(5, 5, 7), "Okay...");
  EXPECT_EQ(first.text(7, 5, 26), "With a driving pressure of");
  EXPECT_EQ(first.text(8, 5, 32), "(50-25) or 25 mmHg, we collected");
  // Flow is volume scaled to a minute: 250 ml in 10 s is 250 x 60 / 10 = 1500 ml/min. The second
  // run's 125 ml gives 750 in the same way.
  EXPECT_EQ(first.text(9, 5, 28), "250 ml in 10 seconds or 1500");
  EXPECT_EQ(first.text(10, 5, 9), "ml/min...");
  const ScreenText second = bench.rig.snapshot(1);
  EXPECT_EQ(second.text(5, 5, 12), "This time...");
  EXPECT_EQ(second.text(9, 5, 27), "125 ml in 10 seconds or 750");
  const ScreenText summary = bench.rig.snapshot(2);
  EXPECT_EQ(summary.text(14, 14, 12), "DATA SUMMARY");
  EXPECT_EQ(summary.colours(14, 14)->fg, 14);
  EXPECT_EQ(summary.row(15), "Expt    P driving  Time  Volume Flow    ");
  EXPECT_EQ(summary.row(16), "         (mmHg)    (sec)  (ml)  (ml/min)");
  EXPECT_EQ(summary.row(18), "1 tube     25       10   250    1500    ");
  EXPECT_EQ(summary.row(20), "2 tubes    25       10   125    750     ");
  EXPECT_EQ(summary.text(5, 5, 28), "It looks like the data don't");
}

TEST(SeriesChapter, ThreeAnswersNotUnderstoodLeadToTheQuestionForGood) {
  Bench bench;
  Script s;
  // All three entries count as tries, "The flow" included although it gets a page of its own.
  // "resis" has only five characters, so it is the third miss and brings the fallback. After the
  // "Yes" three clicks close the three pages that lead to the ratio.
  s + to_change_answer(2) + entry("xyz") + Snapshot() + kContinue + entry("The flow") + Snapshot() + kContinue +
      entry("resis") + Snapshot() + kContinue + Snapshot() + pick(1) + kContinue + kContinue + kContinue + Snapshot();
  run_chapter(bench, resistance_in_series_chapter, s.inputs);
  EXPECT_EQ(bench.rig.snapshot(0).text(5, 5, 30), "I'm sorry, I didn't understand");
  EXPECT_EQ(bench.rig.snapshot(1).text(5, 5, 24), "Yes, the flow changed...");
  EXPECT_EQ(bench.rig.snapshot(2).text(5, 5, 22), "I'm not too bright ...");
  EXPECT_EQ(bench.rig.snapshot(3).row(1).substr(0, 35), "Did we change the driving pressure?");
  // "Yes": the pressures were kept, ... and then the ratio, not the typed
  // question again.
  EXPECT_EQ(bench.rig.snapshot(4).row(2).substr(0, 40), "How much different were the resistances?");
}

TEST(SeriesChapter, TheRatioOfTheResistances) {
  struct Case {
    const char* first;
    const char* second;   // "" when not asked
    const char* opening;  // of the page on three pipes
  };
  // The first three rows show that only the leading number is used: "2.0" and "2x" both count as
  // 2.
  for (const Case& c : {Case{"2", "", "Right!"}, Case{"2.0", "", "Right!"}, Case{"2x", "", "Right!"},
                        Case{"3", "2", "Good!"}, Case{"3", "4", "And if we add"}}) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    Bench bench;
    Script s;
    // The two clicks after "resistance" close its two pages; the snapshot then shows the ratio
    // question before anything is typed over the question mark.
    s + to_change_answer(1) + entry("resistance") + kContinue + kContinue + Snapshot() + entry(c.first);
    if (*c.second != 0) {
      s + Snapshot() + kContinue + Snapshot() + entry(c.second);
      // A wrong second ratio shows the explanation first, which takes one more click before the
      // page on three pipes.
      if (std::string(c.second) != "2") s + kContinue;
    }
    s + Snapshot();
    run_chapter(bench, resistance_in_series_chapter, s.inputs);
    const ScreenText asked = bench.rig.snapshot(0);
    EXPECT_EQ(asked.row(4).substr(0, 36), "R with 2 pipes =  ?  X R with 1 pipe");
    if (*c.second != 0) {
      EXPECT_EQ(bench.rig.snapshot(1).text(5, 5, 20), "Look at the flows...");
      EXPECT_EQ(bench.rig.snapshot(2).row(1).substr(0, 34), "How many times must the resistance");
      EXPECT_EQ(bench.rig.snapshot(2).row(2).substr(0, 14), "have increased");
    }
    // The page on three pipes is always the last snapshot, but its number varies: 1 when the first
    // ratio was right, 3 when the hint and the second question were photographed too.
    const ScreenText three = bench.rig.snapshot(bench.rig.snapshot_count() - 1);
    EXPECT_EQ(three.text(5, 5, static_cast<int>(std::string(c.opening).size())), c.opening);
  }
}

TEST(SeriesChapter, TheSummaryClosesTheChapter) {
  Bench bench;
  Script s;
  // An answer of conductance has three pages where resistance has two, hence the three clicks
  // before the ratio.
  s + to_change_answer(3) + entry("conductance") + kContinue + kContinue + kContinue + entry("2") + kContinue +
      Snapshot() + kContinue + Snapshot() + kContinue;
  run_chapter(bench, resistance_in_series_chapter, s.inputs);
  EXPECT_EQ(bench.rig.snapshot(0).text(3, 16, 9), " SUMMARY ");
  EXPECT_EQ(bench.rig.snapshot(1).text(3, 12, 17), "TAKE HOME MESSAGE");
  EXPECT_EQ(bench.rig.snapshot(1).text(7, 5, 31), "Rtotal = R1 + R2 + R3 + R4 +...");
  // No input may be left over: the last click has to be used by the take-home page, with the
  // chapter ending right after it.
  EXPECT_FALSE(bench.rig.script_left());
  // Twenty-five line ends and nothing else, so the chapter leaves its text rows blank.
  EXPECT_EQ(bench.rig.now().rows(1, 25), std::string(25, '\n'));
}

}  // namespace
}  // namespace pipelab
