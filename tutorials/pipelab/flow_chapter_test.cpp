/*
 * Checks the flow chapter at two depths. The table test walks the script from a given step, answer
 * and set of facts to the next step that asks, and compares the pages and marks met on the way.
 * The chapter tests feed typed entries, picks and clicks to a run on a bench and read the screen
 * back at the snapshots placed among the inputs. An input list must follow the path button by
 * button, since one continue too many or too few shifts what comes after it. The helpers
 * to_collection and through_collection hold the long shared beginnings.
 */
#include "tutorials/pipelab/flow_chapter.h"

#include <gtest/gtest.h>

#include "platform/readback.h"
#include "tutorials/pipelab/test_support.h"

namespace pipelab {
namespace {

using namespace testing;
using S = FlowStep;

FlowFacts facts(float left, float right, float prediction = 0, float hit = 0) {
  FlowFacts f;
  f.left = left;
  f.right = right;
  f.prediction = prediction;
  f.hit = hit;
  return f;
}

// Answers go to the walk as floats, the form in which the rows' judges and clicks give them back,
// so item() turns each enumerator into one.
constexpr float kRefused = item(Acceptance::kRefused);
constexpr float kAccepted = item(Acceptance::kAccepted);
constexpr float kYes = item(Reply::kYes);
constexpr float kNo = item(Reply::kNo);
// One constant serves three questions because each has this kind of item in third place:
// kDontRemember and kWhatDidISay are both 3. If an item moved in one of those lists, the cases
// below would test another branch.
constexpr float kThird = item(Reply::kDontKnow);  // "I don't know", "I don't remember", "What did I say?"
constexpr float kInside = item(Hit::kInside);
constexpr float kOutside = item(Hit::kOutside);
// Repeats the rows' own kHalfBox, which stands in an unnamed namespace and can't be reached from
// here. The two must be changed together, or the fit is measured against another box than the one
// drawn.
constexpr dialogs::BoxCoords kHalfBox{2, 2, 22, 22};

// The chapter's branches and retries: for a step and what was answered, the
// pages shown until the student is asked again, how the first begins, and
// the step that asks.
TEST(FlowRules, WhatFollowsEachAnswer) {
  // Each case gives a name, the step, the answer, the facts, the step that asks next, how the
  // first page begins, the number of pages passed and the first text drawn. Take "different at the
  // ends?" answered with don't know at 30 and 30 mmHg: the three pages are "Sure you do...", the
  // one on equal energy and the advice to choose other values, and then the left pressure is asked
  // again.
  const WalkCase<S, FlowFacts> rules[] = {
      {"a refused left pressure is asked again", S::kLeftPressure, kRefused, facts(0, 0), S::kLeftPressure},
      {"an accepted one goes on", S::kLeftPressure, kAccepted, facts(50, 0), S::kRightPressure},
      {"a refused right pressure", S::kRightPressure, kRefused, facts(50, 0), S::kRightPressure},
      {"different, flow expected", S::kFlowQuestion, kYes, facts(50, 20), S::kOutflowQuestion, "", 0, "GOOD!"},
      {"right higher, flow expected", S::kFlowQuestion, kYes, facts(20, 50), S::kOutflowQuestion, "", 0, "GOOD!"},
      {"different, flow doubted", S::kFlowQuestion, kNo, facts(50, 20), S::kSameAtEachEnd},
      {"different, don't know", S::kFlowQuestion, kThird, facts(50, 20), S::kSameAtEachEnd},
      {"equal, no flow expected", S::kFlowQuestion, kNo, facts(30, 30), S::kLeftPressure,
       "Maybe you should choose different values", 1, "GOOD!"},
      {"equal, flow expected", S::kFlowQuestion, kYes, facts(30, 30), S::kDifferentAtEnds},
      {"equal, don't know", S::kFlowQuestion, kThird, facts(30, 30), S::kDifferentAtEnds},
      {"'the same at each end?' yes: back to the flow question", S::kSameAtEachEnd, kYes, facts(50, 20),
       S::kFlowQuestion,
       "No they're not...||You said we were going to keep 50 mmHg pressure on the left end and 20 mmHg pressure on the "
       "right end!||So...",
       1},
      {"'the same at each end?' no", S::kSameAtEachEnd, kNo, facts(50, 20), S::kOutflowQuestion,
       "So the molecules on one end have more energy than  those", 1},
      {"'the same at each end?' don't know", S::kSameAtEachEnd, kThird, facts(50, 20), S::kOutflowQuestion,
       "Sure you do...||", 2},
      {"'different at the ends?' yes: back to the flow question", S::kDifferentAtEnds, kYes, facts(30, 30),
       S::kFlowQuestion, "No they're not!||You said that we were going to apply 30 mmHg pressure at BOTH ends!", 1},
      {"'different at the ends?' no", S::kDifferentAtEnds, kNo, facts(30, 30), S::kLeftPressure,
       "If the pressures are the same", 2},
      {"'different at the ends?' don't know", S::kDifferentAtEnds, kThird, facts(30, 30), S::kLeftPressure,
       "Sure you do...||You said that we were going to apply 30 mmHg", 3},
      {"equal pressures end by asking both again", S::kOtherPressures, 0, facts(30, 30), S::kLeftPressure,
       "Maybe you should choose different values", 1},
      {"left higher: the outflow ends are clicked", S::kOutflowQuestion, 0, facts(50, 20), S::kClickOutflowEnds},
      {"right higher: the inflow ends", S::kOutflowQuestion, 0, facts(20, 50), S::kClickInflowEnds},
      {"the outflow end clicked", S::kClickOutflowEnds, kInside, facts(50, 20, 0, 1), S::kPrediction,
       "Right!  Flow will occur", 1},
      {"left higher, a wrong click", S::kClickOutflowEnds, kOutside, facts(50, 20), S::kPrediction,
       "Flow occurs from a region of higher energy (higher pressure) to a region of lower energy (lower "
       "pressure)...||So in this case...||Flow will move from LEFT to RIGHT through the pipes...||NOT RIGHT to LEFT as "
       "you indicated.",
       1},
      {"right higher, a wrong click", S::kClickInflowEnds, kOutside, facts(20, 50), S::kPrediction,
       "Flow occurs from a region of higher energy (higher pressure) to a region of lower energy (lower "
       "pressure)...||So in this case...||Flow will move from RIGHT to LEFT through the pipes...||NOT LEFT to RIGHT as "
       "you indicated.",
       1},
      {"predicted: don't know", S::kPrediction, kThird, facts(50, 20, 3), S::kTime,
       "Let's run an experiment to see if the flows are equal.", 2},
      {"predicted: yes", S::kPrediction, kYes, facts(50, 20, 1), S::kTime,
       "Let's run an experiment to see if you are right.", 2},
      {"left higher: the tubes stay", S::kRearrange, 0, facts(50, 20), S::kTime,
       "We'll rearrange the tubes so that we can collect the outflow.|| Then", 1},
      {"right higher: the tubes turn", S::kRearrange, 0, facts(20, 50), S::kTime,
       "We'll rearrange the tubes so that we can collect the outflow, and so that higher pressure is on the left end "
       "of the pipe.",
       1},
      {"a short time", S::kTime, kRefused, facts(50, 20), S::kTime, "That's a bit short ...||", 1},
      {"a time taken", S::kTime, kAccepted, facts(50, 20), S::kCollection},
      {"after the run, don't know", S::kRedraw, 0, facts(50, 20, 3), S::kFlowsTheSame},
      {"after the run, a prediction", S::kRedraw, 0, facts(50, 20, 1), S::kPredictionRight},
      {"'the same?' yes: the results again", S::kFlowsTheSame, kYes, facts(50, 20, 3), S::kShowResults,
       "No they weren't!", 1},
      {"'the same?' no", S::kFlowsTheSame, kNo, facts(50, 20, 3), S::kLowestFlowQuestion, "That's right ...", 1},
      {"'the same?' don't remember: the results, then the question again", S::kFlowsTheSame, kThird, facts(50, 20, 3),
       S::kShowResultsAgain, "Maybe you'd better look", 1},
      {"after the results, the lowest flow", S::kShowResults, 0, facts(50, 20, 3), S::kLowestFlowQuestion},
      {"after the results again, the pipes again", S::kShowResultsAgain, 0, facts(50, 20, 3), S::kFlowsTheSame},
      {"said different, right", S::kPredictionRight, kYes, facts(50, 20, 2), S::kLowestFlowQuestion,
       "Good!||You said the flows would be different, and they were!", 1},
      {"said the same, right", S::kPredictionRight, kYes, facts(50, 20, 1), S::kLowestFlowQuestion, "I don't think so!",
       1},
      {"said different, not right", S::kPredictionRight, kNo, facts(50, 20, 2), S::kLowestFlowQuestion, "Yes it was...",
       1},
      {"said the same, not right", S::kPredictionRight, kNo, facts(50, 20, 1), S::kLowestFlowQuestion,
       "So the size of the pipe", 1},
      {"what did I say: the same", S::kPredictionRight, kThird, facts(50, 20, 1), S::kPredictionRight,
       "You said that the flows would be the same through all three pipes.", 1},
      {"what did I say: different", S::kPredictionRight, kThird, facts(50, 20, 2), S::kPredictionRight,
       "You said that the flows through the three pipes would be different.", 1},
      {"the lowest flow found", S::kClickLowestFlow, kInside, facts(50, 20, 0, 1), S::kTopFlow, "That's right!||When",
       2, "Flow"},
      {"the lowest flow missed", S::kClickLowestFlow, kOutside, facts(50, 20), S::kResultsOverPipes,
       "Look at the results of our experiment again...", 1},
      {"and then the click again", S::kResultsOverPipes, 0, facts(50, 20), S::kLowestFlowQuestion},
      {"the flows, then each pipe's", S::kFlows, 0, facts(50, 20), S::kTopFlow, "Let's look at the flows again.", 1,
       "Flow"},
      {"why", S::kLookAtTheFlows, 0, facts(50, 20), S::kWallContact, "Look at the flows...", 3},
      {"the wall met in the narrowest pipe", S::kClickWall, kInside, facts(50, 20, 0, 1), S::kSameOutlet,
       "Right...||and when you contacted the wall", 10},
      {"the wall clicked elsewhere: only the feedback changes", S::kClickWall, kOutside, facts(50, 20), S::kSameOutlet,
       "No, I think you'd have the most likelihood", 10},
      {"the resistance pages", S::kSlowOthers, 0, facts(50, 20), S::kSameOutlet, "The molecules that slow down", 9},
      {"the least inlet pressure found", S::kClickLeastInlet, kInside, facts(50, 20, 0, 1), S::kDone, "RIGHT!!", 2,
       "41"},
      {"the least inlet pressure missed", S::kClickLeastInlet, kOutside, facts(50, 20), S::kLeastInletQuestion,
       "Remember...||The smaller", 1},
      {"the review ends it", S::kReview, 0, facts(50, 20), S::kDone, "Under laminar flow", 1},
  };
  const FlowScript script = flow_script();
  expect_walks<S, FlowFacts>(script, rules, kHalfBox);
  // A second pass over the same cases compares the first mark and then measures the pages, with
  // the case's name in the trace so that a failure can be placed.
  for (const auto& r : rules) {
    SCOPED_TRACE(r.name);
    const Walked<S> walked = walk(script, r.step, r.answer, r.facts, kHalfBox);
    // Only the first mark is compared, and a walk without marks counts as an empty string, so a
    // case that names no mark also checks that none was recorded. Where a drawing has two texts,
    // such as "Flow" and "ml/min", the case names the first.
    EXPECT_EQ(walked.marks.empty() ? "" : walked.marks.front(), r.mark);
    // Every page fits its box (beside the pipes, the left half of the
    // screen), with values as long as the pressures can be typed.
    FlowFacts wide = r.facts;
    // The long values must keep the order of the case's own pressures, or the rules would take
    // another branch. With 50 and 20 the left becomes 99.99999 and the right 99.99998; with 30 and
    // 30 both become 99.99999 and stay equal.
    wide.left = r.facts.left < r.facts.right ? 99.99998f : 99.99999f;
    wide.right = r.facts.right < r.facts.left ? 99.99998f : 99.99999f;
    // The walk is repeated because the pressures are part of the page texts: "{said we keep}" now
    // carries two long numbers where the case had 50 and 20, which can cost the box another row.
    for (const auto& page : walk(script, r.step, r.answer, wide, kHalfBox).pages) {
      EXPECT_TRUE(fits(page.text, page.box)) << page.text;
    }
  }
}

// Both ends of the range, 0 and 100, belong to it. The first line is checked for one refusal and
// the last for the other, which is enough to tell the two messages apart.
TEST(FlowRules, RefusedPressures) {
  EXPECT_FALSE(pressure_refusal(100).has_value());
  EXPECT_FALSE(pressure_refusal(0).has_value());
  EXPECT_EQ((*pressure_refusal(100.5f))[0], "The most pressure");
  EXPECT_EQ((*pressure_refusal(-1))[2], "the pipe.");
}

// ------------------------------------------------------------ the runner

const std::vector<Input> kOpening = {kContinue, kContinue};  // the first page and the pipes
// Clicks are given as row and column. Row 6 lies in the rows 5 to 19 that both direction clicks
// accept; column 33 falls in the outflow region, 32 to 39, and column 26 in the inflow region, 24
// to 29.
const Input kOutflowEnds = Click(6, 33);
const Input kInflowEnds = Click(6, 26);
// Column 30 lies within the 25 to 38 accepted when a pipe is asked for, so the row alone decides.
// Row 6 hits the top pipe's region, rows 5 to 7, and row 15 the bottom pipe's, rows 13 to 17; row
// 10 is in neither.
const Input kTopPipe = Click(6, 30);
const Input kMiddlePipe = Click(10, 30);
const Input kBottomPipe = Click(15, 30);

// From the start to the collection's start click: 50 and 20 mmHg, flow
// expected, the outflow end clicked, the prediction, 10 s.
std::vector<Input> to_collection(int prediction, std::string_view time = "10") {
  // The continue after the outflow click leaves the direction feedback. The two after the
  // prediction leave the page on running the experiment and the one on rearranging the tubes. The
  // time comes last and may be a refused one, which a caller then has to answer with a continue of
  // its own.
  Script s;
  s + kOpening + entry("50") + entry("20") + pick(1) + kOutflowEnds + kContinue + pick(prediction) + kContinue +
      kContinue + entry(time);
  return s.inputs;
}

// On to the question after the run.
std::vector<Input> through_collection(int prediction) {
  // The start click sets the run going and the continue leaves its finished picture. Redrawing the
  // pipes asks for nothing, so the next input already answers the question after the run, which
  // depends on the prediction.
  Script s;
  s + to_collection(prediction) + kStartClick + kContinue;
  return s.inputs;
}

// Every typed value gets a bench of its own, so nothing shown by one case can satisfy the next.
// The limits 0 and 100 are taken at both ends, and "abc" is read as 0 and taken as well.
TEST(FlowChapter, PressuresInRangeAreTakenAndOthersRefusedWithTheirRows) {
  struct Case {
    const char* typed;
    bool left;
    const char* first_line;  // of the message, "" when taken
  };
  for (const Case& c :
       {Case{"100", true, ""}, Case{"0", true, ""}, Case{"100.5", true, "The most pressure"},
        Case{"-1", true, "Sorry, but we"}, Case{"100", false, ""}, Case{"0", false, ""},
        Case{"100.5", false, "The most pressure"}, Case{"-1", false, "Sorry, but we"}, Case{"abc", true, ""}}) {
    SCOPED_TRACE(std::string(c.left ? "left " : "right ") + c.typed);
    Bench bench;
    Script s;
    s + kOpening;
    // The right pressure is asked after the left one has been taken, so the right-hand cases type
    // an accepted 50 first.
    if (!c.left) s + entry("50");
    s + entry(c.typed) + Snapshot();
    run_chapter(bench, flow_through_pipes_chapter, s.inputs);
    const ScreenText shown = bench.rig.snapshot(0);
    // The message begins two rows below its entry: the left pressure is typed on row 17 and the
    // right one on row 10, which gives 19 and 12.
    const int message_row = c.left ? 19 : 12;
    if (std::string(c.first_line).empty()) {
      // Taken: the value beside the three pipes, and the next question.
      const std::string value = std::string(c.typed) == "abc" ? "0" : c.typed;
      EXPECT_EQ(shown.text(6, c.left ? 25 : 36, static_cast<int>(value.size())), value);
      // Blanks where the button's label would stand show that the chapter went straight on to the
      // next question and is not waiting at a refusal.
      EXPECT_EQ(shown.text(25, 14, 10), std::string(10, ' '));
    } else {
      EXPECT_EQ(shown.text(message_row, 4, static_cast<int>(std::string(c.first_line).size())), c.first_line);
      EXPECT_EQ(shown.colours(message_row, 4)->fg, 13);
      // The third line proves that the whole message is printed. The first letter tells which one
      // is expected: 'T' begins "The most pressure", which ends in "100 mmHg", and the other ends
      // in "the pipe.".
      EXPECT_EQ(shown.text(message_row + 2, 4, 8), c.first_line[0] == 'T' ? "100 mmHg" : "the pipe");
      EXPECT_EQ(shown.text(6, c.left ? 25 : 36, 3), "   ");  // nothing taken
      EXPECT_EQ(shown.text(25, 14, 10), "<CONTINUE>");
    }
  }
}

// A value too long for the rest of its row is cut at column 40 rather than
// carried onto the next row.
TEST(FlowChapter, ALongPressureStaysOnItsRow) {
  // The right-hand values start at column 36, so five cells are left up to column 40 and
  // "99.99999" shows as "99.99". Had the rest been carried over, "999" would stand in the first
  // three columns of the row below.
  Bench bench;
  Script s;
  s + kOpening + entry("50") + entry("99.99999") + Snapshot();
  run_chapter(bench, flow_through_pipes_chapter, s.inputs);
  const ScreenText shown = bench.rig.snapshot(0);
  for (const int row : {6, 10, 16}) {
    EXPECT_EQ(shown.text(row, 36, 5), "99.99");
    EXPECT_EQ(shown.text(row + 1, 1, 3), "   ");
  }
}

TEST(FlowChapter, EqualPressuresAskBothAgainAndAShorterValueBlanksTheLonger) {
  Bench bench;
  Script s;
  // Picking the second item says no to flow, which is right for equal pressures. The continue then
  // leads back to the left entry, where "7" replaces the four cells of "12.5"; reading four cells
  // below shows that ".5" is gone too.
  s + kOpening + entry("12.5") + entry("12.5") + pick(2) + Snapshot() + kContinue + Snapshot() + entry("7") +
      Snapshot();
  run_chapter(bench, flow_through_pipes_chapter, s.inputs);
  const ScreenText good = bench.rig.snapshot(0);
  EXPECT_EQ(good.text(3, 3, 5), "GOOD!");
  EXPECT_EQ(good.text(4, 4, 16), "Maybe you should");
  EXPECT_EQ(bench.rig.snapshot(1).text(4, 4, 18), "Assume that we can");
  EXPECT_EQ(bench.rig.snapshot(2).text(6, 25, 4), "7   ");
  EXPECT_EQ(bench.rig.snapshot(2).text(10, 25, 4), "7   ");
}

TEST(FlowChapter, YesToTheSamePressuresLoopsBackToTheFlowQuestionEveryTime) {
  Bench bench;
  Script s;
  // "No" leads to the question about equal ends, and "Yes" there leads back to the flow question.
  // The second time round begins with the third item instead of "No", so both ways into the loop
  // are covered.
  s + kOpening + entry("50") + entry("20") + pick(2) + pick(1) + Snapshot() + kContinue + Snapshot() + pick(3) +
      pick(1) + kContinue + Snapshot();
  run_chapter(bench, flow_through_pipes_chapter, s.inputs);
  EXPECT_EQ(bench.rig.snapshot(0).text(4, 4, 16), "No they're not..");
  for (std::size_t i : {1u, 2u})
    EXPECT_EQ(bench.rig.snapshot(i).row(1).substr(0, 39), "Will flow through the pipes take place?");
}

TEST(FlowChapter, TheDirectionClickIsTakenOnceOnTheLowerPressureSide) {
  // The end to click is the one with the lower pressure: the right end for 50 and 20, the left end
  // for 20 and 50. Each order is tried with a click on either side.
  struct Case {
    const char* left;
    const char* right;
    Input click;
    const char* first_line;
  };
  for (const Case& c :
       {Case{"50", "20", kOutflowEnds, "Right!  Flow will"}, Case{"20", "50", kInflowEnds, "Right!  Flow will"},
        Case{"20", "50", kOutflowEnds, "Flow occurs from a"}, Case{"50", "20", kInflowEnds, "Flow occurs from a"}}) {
    SCOPED_TRACE(std::string(c.left) + " " + c.right);
    Bench bench;
    Script s;
    s + kOpening + entry(c.left) + entry(c.right) + pick(1) + c.click + Snapshot() + kContinue + Snapshot();
    run_chapter(bench, flow_through_pipes_chapter, s.inputs);
    // Seventeen cells are read, so an expected text longer than that, such as "Flow occurs from a"
    // with eighteen, is cut to the same length first.
    EXPECT_EQ(bench.rig.snapshot(0).text(4, 4, 17), std::string(c.first_line).substr(0, 17));
    // One click only: the prediction comes next whatever was clicked.
    EXPECT_EQ(bench.rig.snapshot(1).row(1).substr(0, 21), "Will the flow through");
    EXPECT_EQ(bench.rig.snapshot(1).row(2).substr(0, 19), "the pipes be equal?");
  }
}

TEST(FlowChapter, ACollectionTimeOfFourIsRefusedAndFiveTaken) {
  Bench bench;
  Script s;
  // The refused 4 needs a continue before the time is asked again. After the accepted 5 the
  // collection's start label is on the screen, with no page in between.
  s + to_collection(1, "4") + Snapshot() + kContinue + Snapshot() + entry("5") + Snapshot();
  run_chapter(bench, flow_through_pipes_chapter, s.inputs);
  EXPECT_EQ(bench.rig.snapshot(0).text(4, 4, 18), "That's a bit short");
  EXPECT_EQ(bench.rig.snapshot(1).text(4, 4, 12), "For how many");
  // The button cleared the screen from row 1 down.
  EXPECT_EQ(bench.rig.snapshot(1).rows(10, 22).find("mmHg"), std::string::npos);
  EXPECT_EQ(bench.rig.snapshot(2).text(24, 3, 32), "<Click here to start collection>");
}

// "I don't remember": the finished picture from page 2, then the pipes and
// the question again; "Yes": the picture, then on to the lowest flow.
TEST(FlowChapter, TheResultsAreShownAgainFromPageTwo) {
  Bench bench;
  Script s;
  s + through_collection(3) + pick(3) + kContinue + Snapshot() + kContinue + Snapshot() + pick(1) + kContinue +
      Snapshot() + kContinue + Snapshot();
  run_chapter(bench, flow_through_pipes_chapter, s.inputs);
  const ScreenText results = bench.rig.snapshot(0);
  EXPECT_EQ(results.text(23, 1, 9), "Vol: 30 m");
  EXPECT_EQ(results.text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(bench.rig.snapshot(1).row(1).substr(0, 24), "Were the flows the same?");
  // The typed left pressure is back beside the top pipe, so the labels were drawn again together
  // with the question.
  EXPECT_EQ(bench.rig.snapshot(1).text(6, 25, 2), "50");
  EXPECT_EQ(bench.rig.snapshot(2).text(23, 1, 9), "Vol: 30 m");
  EXPECT_EQ(bench.rig.snapshot(3).text(4, 4, 17), "Click on the pipe");
  // The mouse page must be 0 again after the picture has been shown, since the next click is made
  // on the pipes there.
  EXPECT_EQ(bench.machine().mouse_page(), 0);
}

// The lowest flow and the least inlet pressure are asked until the right
// pipe is clicked; the wall is asked once.
TEST(FlowChapter, TheRoadFromTheRunToTheReview) {
  Bench bench;
  Script s;
  s + through_collection(1) + pick(2) + kContinue;  // "So the size of the pipe ..."
  s + kMiddlePipe + Snapshot() + kContinue + Snapshot() + kContinue + Snapshot() + kTopPipe + Snapshot() + kContinue;
  // The first continue leaves the page on how a flow is worked out. The next three leave the top,
  // middle and bottom pipe's boxes, so the last snapshot of this line finds all three flows in
  // their column.
  s + kContinue + Snapshot() + kContinue + kContinue + kContinue + Snapshot();  // the flows, then why
  s + kContinue + kContinue + kContinue;
  s + kBottomPipe + Snapshot() + kContinue;       // the wall, once
  // Seven pages on resistance, from the slowed molecules to the take-home message, then two on the
  // second situation and the button under the equal outlet pressures.
  for (int i = 0; i < 7 + 3; ++i) s + kContinue;  // resistance, the same flow
  s + kTopPipe + Snapshot() + kContinue + Snapshot() + kBottomPipe + Snapshot() + kContinue + Snapshot() + kContinue;
  run_chapter(bench, flow_through_pipes_chapter, s.inputs);
  // Checked with ASSERT because the lines below read snapshots 0 to 10 by number.
  ASSERT_EQ(bench.rig.snapshot_count(), 11u);
  const auto shows = [&](std::size_t i, int row, int column, const std::string& text) {
    return bench.rig.snapshot(i).text(row, column, static_cast<int>(text.size())) == text;
  };
  EXPECT_TRUE(shows(0, 4, 4, "Look at the results"));
  EXPECT_TRUE(shows(1, 23, 1, "Vol: 30 ml"));  // the finished picture over the pipes
  EXPECT_TRUE(shows(2, 4, 4, "Click on the pipe"));
  EXPECT_TRUE(shows(3, 4, 4, "That's right!"));
  EXPECT_TRUE(shows(4, 4, 4, "For the top pipe:"));
  // The top pipe's sum in full: 30 ml in 10 seconds, times 60, makes 180 ml/min.
  EXPECT_TRUE(shows(4, 8, 4, "(30 ml/10 sec) X"));
  EXPECT_TRUE(shows(4, 13, 4, "= 180 ml/min"));
  EXPECT_TRUE(shows(5, 4, 4, "Look at the"));
  // The middle and bottom flows are 10 and 100 times the top one.
  EXPECT_TRUE(shows(5, 7, 29, "180"));
  EXPECT_TRUE(shows(5, 12, 29, "1800"));
  EXPECT_TRUE(shows(5, 18, 29, "18000"));
  EXPECT_TRUE(shows(5, 19, 29, "ml/min"));
  EXPECT_TRUE(shows(6, 4, 4, "No, I think you'd"));
  EXPECT_TRUE(shows(7, 4, 4, "Remember..."));
  // The question marks stay beside the pipes while the hint is read and give way to numbers after
  // the right click.
  EXPECT_TRUE(shows(7, 6, 25, "??"));
  EXPECT_TRUE(shows(8, 4, 4, "Click on the pipe"));
  EXPECT_TRUE(shows(8, 25, 14, "          "));  // the label before the question again
  EXPECT_TRUE(shows(9, 4, 4, "RIGHT!!"));
  EXPECT_TRUE(shows(9, 6, 25, "41"));
  EXPECT_TRUE(shows(9, 10, 24, "26.6"));
  EXPECT_TRUE(shows(9, 16, 24, "25.2"));
  // The fraction: the bar along pixel row 100 stands on the row of "FLOW =".
  EXPECT_TRUE(shows(10, 3, 17, " REVIEW "));
  EXPECT_TRUE(shows(10, 12, 12, "DRIVING PRESSURE"));
  EXPECT_TRUE(shows(10, 13, 5, "FLOW ="));
  EXPECT_TRUE(shows(10, 14, 14, "RESISTANCE"));
  // The review's continue clears the screen and the chapter returns.
  EXPECT_FALSE(bench.rig.script_left());
  EXPECT_EQ(bench.rig.now().rows(1, 25), std::string(25, '\n'));
}

TEST(FlowChapter, EscAtAContinueLeavesForTheMenu) {
  Bench bench;
  // Esc is pressed at the second button, the one under the first picture of the pipes, so the
  // chapter is left from inside the script and not at its end.
  bench.rig.script({kContinue, Key(kEsc)});
  EXPECT_THROW(flow_through_pipes_chapter(bench.machine(), bench.kit), platform::HandOver);
  EXPECT_EQ(bench.machine().common.returning_from_tutorial, 1);
  ASSERT_EQ(bench.rig.backend().handovers().size(), 0u);  // the host records it; here it is thrown
}

}  // namespace
}  // namespace pipelab
