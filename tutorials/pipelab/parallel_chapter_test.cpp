/*
 * Checks the chapter at two levels. The ParallelRules tests call the resistance functions directly
 * and walk the script's rules with facts made by hand. The ParallelChapter tests play a list of
 * inputs through the chapter on a Bench and then read the screens that Snapshot took on the way.
 * to_feedback and to_makes_sense build the shared beginnings of those lists, so they depend on
 * which rows wait for the student: a row that gains or loses a button shifts the later snapshots
 * to other pages.
 */
#include "tutorials/pipelab/parallel_chapter.h"

#include <gtest/gtest.h>

#include "tutorials/pipelab/test_support.h"

namespace pipelab {
namespace {

using namespace testing;
using S = ParallelStep;

// The quotient goes to the nearest thousandth: 25 / 3000 x 1000 is 8.33, which with 0.5 added
// floors to 8, hence .008; 100 / 600 x 1000 is 166.67 and floors to 167, hence .167. Doubling both
// pressure and flow, 50 / 3000, must give the .017 of 25 / 1500 again.
TEST(ParallelRules, ResistanceIsDrivingPressureOverFlowToThreeDecimals) {
  struct Case {
    float dp, flow;
    const char* text;
  };
  for (const Case& c : {Case{25, 1500, ".017"}, Case{25, 3000, ".008"}, Case{50, 3000, ".017"}, Case{100, 600, ".167"},
                        Case{.001f, 0, "undefined"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(resistance_text(c.dp, c.flow), c.text);
  }
  // The text alone would not tell an empty optional from a special number, so the missing value is
  // checked as well.
  EXPECT_FALSE(resistance_of(.001f, 0).has_value());
}

// The same corners as kBox in parallel_rows.cpp, which sits in an unnamed namespace and cannot be
// named from here.
constexpr dialogs::BoxCoords kBox{3, 3, 10, 37};

// Sets only the three answers that choose a way or a text. The entries and both runs keep their
// defaults, so no measurement takes part in the walks.
ParallelFacts facts(float prediction, float hit = 0, float divider_answer = 0) {
  ParallelFacts f;
  f.prediction = prediction;
  f.hit = hit;
  f.divider_answer = divider_answer;
  return f;
}

// For a step and what was answered, the pages shown until the student is
// asked again, how the first begins, and the step that asks.
TEST(ParallelRules, WhatFollowsEachAnswer) {
  // As floats, because the facts and the answers of the steps are floats. The items are small
  // whole numbers, which a float holds exactly, so comparing them with == is sound.
  constexpr float kMore = item(Prediction::kMore), kSame = item(Prediction::kSame);
  constexpr float kYes = item(Sense::kYes), kNo = item(Sense::kNo), kNotSure = item(Sense::kNotSure);
  constexpr float kInside = item(Hit::kInside), kOutside = item(Hit::kOutside);
  // The number that ends a row counts pages: "Yes" at kMakesSense leads through kOkayThen,
  // kSummary and kTakeHome, so 3. A walk that starts on a page counts that page too, as kOnePath
  // does with its 4. The prediction and the divider's answer are read from the facts, so those
  // rows fill them in; kMakesSense and kMakesSenseNow go by the answer alone.
  const WalkCase<S, ParallelFacts> rules[] = {
      {"predicted more: right", S::kParallelRun, 0, facts(kMore), S::kFeedback, "You were right!", 1},
      {"predicted the same", S::kParallelRun, 0, facts(kSame), S::kFeedback, "", 0},
      {"it makes sense", S::kMakesSense, kYes, facts(0), S::kDone, "Okay, then... ", 3},
      {"it does not", S::kMakesSense, kNo, facts(0), S::kMakesSenseNow, "Think about what the water molecules", 4},
      {"not sure", S::kMakesSense, kNotSure, facts(0), S::kMakesSenseNow, "Think about what the water molecules", 4},
      {"it makes sense now", S::kMakesSenseNow, kYes, facts(0), S::kDone, "Good!||Let's move on then...", 3},
      {"still not: the tube ends", S::kMakesSenseNow, kNotSure, facts(0), S::kClickTheEnd, "The ends of two tubes", 1},
      {"the larger end clicked", S::kLeastResistanceEnd, kInside, facts(0, 1), S::kDividerQuestion, "VERY GOOD!", 2},
      {"elsewhere", S::kLeastResistanceEnd, kOutside, facts(0), S::kDividerQuestion,
       "No...the tube with the largest diameter", 2},
      {"the divider changed it", S::kDividerQuestion, 1, facts(0, 0, 1), S::kDone, "No, not really", 6},
      {"it did not", S::kDividerQuestion, 2, facts(0, 0, 2), S::kDone, "That's right...because", 6},
      {"the blank third row, like no", S::kDividerQuestion, 3, facts(0, 0, 3), S::kDone, "That's right...because", 6},
      {"one path, then the summary", S::kOnePath, 0, facts(0), S::kDone, "And... if we now only look at one path", 4},
  };
  expect_walks<S, ParallelFacts>(parallel_script(), rules, kBox);
}

// ------------------------------------------------------------ the runner

// From the start through both runs (10 s) to the feedback with the first
// data summary under it.
std::vector<Input> to_feedback(std::string_view inlet, std::string_view outlet, int prediction) {
  // One kContinue for each of the four opening pages, then the three entries, then the click that
  // starts the one-tube run and the kContinue that leaves it.
  Script s;
  s + kContinue + kContinue + kContinue + kContinue + entry(inlet) + entry(outlet) + entry("10") + kStartClick +
      kContinue;
  // Five waits for seven rows up to the prediction: kSameDrivingPressure, its labels and its
  // button take a single kContinue between them.
  s + kContinue + kContinue + kContinue + kContinue + kContinue;  // the pair, the pressures, the time, predict
  // The first kContinue leaves kSeeIfRight, the second the finished parallel run.
  s + pick(prediction) + kContinue + kStartClick + kContinue;
  // Only a prediction of "more" passes through kYouWereRight, which has a button of its own.
  // Without this extra input the snapshot after it would show that page instead of the feedback.
  if (prediction == 3) s + kContinue;  // "You were right!"
  return s.inputs;
}

// On from the feedback to "Does this make sense?".
std::vector<Input> to_makes_sense(std::string_view inlet, std::string_view outlet) {
  Script s;
  // Prediction 1 is a wrong one, so kYouWereRight is skipped and the way to the question is the
  // same for every caller.
  s + to_feedback(inlet, outlet, 1);
  for (int i = 0; i < 13; ++i) s + kContinue;  // feedback, 2 + 2 resistance pages, update, notice, formula
  return s.inputs;
}

// The numbers follow from a driving pressure of 50 - 25 = 25 mmHg. One tube gives 250 ml in 10 s,
// which is 250 / 10 x 60 = 1500 ml/min; two give 500 ml and 3000 ml/min. The four snapshots are
// the feedback, the two resistance pages and the updated summary.
TEST(ParallelChapter, FiftyAndTwentyFiveForTenSeconds) {
  Bench bench;
  Script s;
  s + to_feedback("50", "25", 2) + Snapshot() + kContinue + kContinue + kContinue + Snapshot() + kContinue +
      Snapshot() + kContinue + kContinue + Snapshot();
  run_chapter(bench, resistance_in_parallel_chapter, s.inputs);
  // ASSERT, not EXPECT: the lines below read snapshots 0 to 3, so the test must stop here if fewer
  // were taken.
  ASSERT_EQ(bench.rig.snapshot_count(), 4u);
  const ScreenText feedback = bench.rig.snapshot(0);
  EXPECT_EQ(feedback.text(5, 5, 28), "Well, you said that the flow");
  EXPECT_EQ(feedback.row(18), "1 tube     25       10   250    1500    ");
  EXPECT_EQ(feedback.row(20), "2 tubes    25       10   500    3000    ");
  const ScreenText single = bench.rig.snapshot(1);
  EXPECT_EQ(single.text(5, 5, 20), "For the single tube:");
  // The blank that follows a forced break is dropped.
  EXPECT_EQ(single.text(7, 5, 27), "R = (25 mmHg)/(1500 ml/min)");
  EXPECT_EQ(single.text(9, 5, 23), "  = .017(mmHg)/(ml/min)");
  const ScreenText pair = bench.rig.snapshot(2);
  EXPECT_EQ(pair.text(7, 5, 28), "R = (25 mmHg)/(3000 ml/min))");
  EXPECT_EQ(pair.text(9, 5, 23), "  = .008(mmHg)/(ml/min)");
  const ScreenText summary = bench.rig.snapshot(3);
  EXPECT_EQ(summary.row(15), "Expt    P driving / Flow    = Resistance");
  EXPECT_EQ(summary.row(16), "         (mmHg     (ml/min))            ");
  EXPECT_EQ(summary.row(18), "1 tube     25       1500     .017       ");
  EXPECT_EQ(summary.row(20), "2 tubes    25       3000     .008       ");
}

// A flow of 0 ml/min (0.001 mmHg collects nothing) has no resistance to
// show: "undefined", and nothing divides by it.
TEST(ParallelChapter, NoFlowLeavesTheResistanceUndefined) {
  Bench bench;
  Script s;
  s + to_feedback(".001", "0", 1) + kContinue + kContinue + kContinue + Snapshot() + kContinue + kContinue + kContinue +
      Snapshot();
  run_chapter(bench, resistance_in_parallel_chapter, s.inputs);
  EXPECT_EQ(bench.rig.snapshot(0).text(7, 5, 26), "R = (.001 mmHg)/(0 ml/min)");
  // Fifteen columns are read, two more than the words need, so that a unit printed after
  // "undefined" would fail the test.
  EXPECT_EQ(bench.rig.snapshot(0).text(9, 5, 15), "  = undefined  ");
  EXPECT_EQ(bench.rig.snapshot(1).row(18), "1 tube     .001     0        undefined  ");
  EXPECT_EQ(bench.rig.snapshot(1).row(20), "2 tubes    .001     0        undefined  ");
}

// The prediction picks the text, but the volume summary must stand under the box in each case.
// Both are read from one snapshot, so a summary that wiped the feedback would be noticed.
TEST(ParallelChapter, FeedbackForEachPrediction) {
  struct Case {
    int prediction;
    const char* first_line;
  };
  for (const Case& c : {Case{1, "Well, you said the flows would"}, Case{2, "Well, you said that the flow"},
                        Case{3, "In fact, with the two tubes"}}) {
    SCOPED_TRACE(c.prediction);
    // A fresh bench for each case, so that snapshot 0 is this case's own and nothing of the screen
    // before it remains.
    Bench bench;
    Script s;
    s + to_feedback("50", "25", c.prediction) + Snapshot();
    run_chapter(bench, resistance_in_parallel_chapter, s.inputs);
    const ScreenText shown = bench.rig.snapshot(0);
    EXPECT_EQ(shown.text(5, 5, static_cast<int>(std::string(c.first_line).size())), c.first_line);
    EXPECT_EQ(shown.text(14, 14, 12), "DATA SUMMARY");
  }
}

TEST(ParallelChapter, ItMakesSenseGoesStraightToTheSummary) {
  Bench bench;
  Script s;
  // After "Yes" come just three pages, "Okay, then...", the summary and the take-home message; the
  // last kContinue lets the chapter end.
  s + to_makes_sense("50", "25") + Snapshot() + pick(1) + Snapshot() + kContinue + Snapshot() + kContinue + Snapshot() +
      kContinue;
  run_chapter(bench, resistance_in_parallel_chapter, s.inputs);
  EXPECT_EQ(bench.rig.snapshot(0).row(1).substr(0, 21), "Does this make sense?");
  EXPECT_EQ(bench.rig.snapshot(1).text(5, 5, 13), "Okay, then...");
  EXPECT_EQ(bench.rig.snapshot(2).text(3, 16, 9), " SUMMARY ");
  const ScreenText take_home = bench.rig.snapshot(3);
  EXPECT_EQ(take_home.text(3, 11, 19), " TAKE HOME MESSAGE ");
  EXPECT_EQ(take_home.text(7, 5, 22), "  1        1    1    1");
  EXPECT_EQ(take_home.text(9, 5, 23), "Rtotal     R1   R2   R3");
  EXPECT_EQ(take_home.screen.point(50, 60), 15);  // the fraction bars between them
  // Nothing may be left in the script, and the screen must be blank: 25 empty rows, each giving
  // just its line end. Together they show that the chapter ended on the last input and cleared up
  // after itself.
  EXPECT_FALSE(bench.rig.script_left());
  EXPECT_EQ(bench.rig.now().rows(1, 25), std::string(25, '\n'));
}

// Not making sense twice: the tube ends. The larger end (text rows 8 to 11,
// columns 32 to 39) is the right one; either way the exercise goes on, and
// the blank third row of the divider's question counts as "No".
TEST(ParallelChapter, TheTubeEndExercise) {
  struct Case {
    Input click;
    const char* feedback;
    int divider_answer;
    const char* divider_feedback;
  };
  for (const Case& c : {Case{Click(9, 33), "VERY GOOD!", 3, "That's"},
                        Case{Click(5, 33), "No...the tube with", 1, "No, not really, our"}}) {
    SCOPED_TRACE(c.feedback);
    Bench bench;
    Script s;
    s + to_makes_sense("50", "25") + pick(2) + kContinue + kContinue + kContinue + kContinue + pick(3) + Snapshot() +
        kContinue + c.click + Snapshot() + kContinue + kContinue + Snapshot() + pick(c.divider_answer) + Snapshot() +
        kContinue + kContinue + kContinue + Snapshot() + kContinue;
    run_chapter(bench, resistance_in_parallel_chapter, s.inputs);
    const ScreenText ends = bench.rig.snapshot(0);
    EXPECT_EQ(ends.text(4, 4, 15), "The ends of two");
    EXPECT_EQ(ends.screen.point(260, 40), 7);
    EXPECT_EQ(ends.screen.point(260, 75), 7);
    const ScreenText clicked = bench.rig.snapshot(1);
    EXPECT_EQ(clicked.text(4, 4, static_cast<int>(std::string(c.feedback).size())), c.feedback);
    // Checked for the wrong click too: the smaller end goes whichever end was clicked, since the
    // divider is drawn in the larger one.
    EXPECT_EQ(clicked.screen.point(260, 40), 0);  // the smaller end is gone
    const ScreenText question = bench.rig.snapshot(2);
    EXPECT_EQ(question.row(1).substr(0, 32), "Has this changed the resistance?");
    EXPECT_EQ(question.text(8, 4, 10), std::string(10, ' '));  // the third row is blank
    EXPECT_EQ(question.screen.point(260, 70), 15);             // the divider
    EXPECT_EQ(bench.rig.snapshot(3).text(4, 4, static_cast<int>(std::string(c.divider_feedback).size())),
              c.divider_feedback);
    const ScreenText one_path = bench.rig.snapshot(4);
    EXPECT_EQ(one_path.text(4, 4, 16), "It's easy to see");
    // The two points lie on either side of the divider at x = 260, so this also shows that the
    // erasing stopped there.
    EXPECT_EQ(one_path.screen.point(255, 75), 0);  // the left half of the end is gone
    EXPECT_EQ(one_path.screen.point(265, 75), 7);
  }
}

}  // namespace
}  // namespace pipelab
