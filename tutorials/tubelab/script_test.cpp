// The order of tubelab's script as a table of rules and as walks through it,
// and every page against the box it is shown in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutorials/common/script_form.h"
#include "tutorials/tubelab/steps.h"

namespace tubelab {
namespace {

using tutorials::Ask;
using tutorials::ClickIn;
using tutorials::Entry;
using tutorials::next_step;
using tutorials::Page;
using tutorials::row_of;

// One script serves all the tests and is const. What changes along the way (the kept flows answer,
// a rejected line, the typed text) sits in a Facts that each case or walk makes for itself, so no
// test depends on another having run.
const tutorials::Script<Step, Facts> kScript = script();

// One call of next_step and the step it has to return. Answers are floats as in the script: an
// item number counted from 1 for a question, 1 or 0 for an entry judged right or wrong and for a
// click inside or outside, 0 after a page.
struct RuleCase {
  Step from;
  float answer;
  // What was answered at kSameFlows: 1 yes, 2 no, 3 not sure. Among the rules only the one for a
  // first click outside the reservoir reads it, so the rows before that question leave it 0.
  float flows_answer;
  Step to;
  bool rejected = false;  // the line typed was not taken
};

// Checks single steps, both those a rule decides and those that fall through to the next row.
// kTube1Wrong, for instance, has no rule and reaches kTube2 only because kTube2 follows it in Step
// order, so a step inserted between the two would fail here.
TEST(TubelabScript, WhereEachBranchLeads) {
  // clang-format off
  const RuleCase cases[] = {
      {Step::kLeak,               0, 0, Step::kTwoQuestions},  // a page leads to the next step
      {Step::kSameDiameter,       1, 0, Step::kDiameterDepends},
      {Step::kSameDiameter,       2, 0, Step::kBiggest},       // "No": no entries at all
      {Step::kSameDiameter,       3, 0, Step::kDiameterDepends},
      {Step::kTube1,              1, 0, Step::kTube1Right},
      {Step::kTube1,              0, 0, Step::kTube1Wrong},
      {Step::kTube1Right,         0, 0, Step::kTube2},
      {Step::kTube1Wrong,         0, 0, Step::kTube2},
      {Step::kTube2,              0, 0, Step::kTube2Wrong},
      {Step::kTube2Right,         0, 0, Step::kTube3},
      {Step::kTube3,              1, 0, Step::kTube3Right},
      {Step::kTube3,              0, 0, Step::kTube3Wrong},
      {Step::kTube3Right,         0, 0, Step::kBiggest},
      {Step::kTube3Wrong,         0, 0, Step::kBiggest},
      {Step::kBiggest,            1, 0, Step::kBiggestHint},
      {Step::kBiggest,            3, 0, Step::kBiggestHint},
      {Step::kBiggestHint,        0, 0, Step::kBiggest},
      {Step::kBiggest,            2, 0, Step::kLessResistance},
      {Step::kWhatHappens,        1, 0, Step::kIncreases},
      {Step::kWhatHappens,        2, 0, Step::kDecreases},
      {Step::kWhatHappens,        3, 0, Step::kNoChange},
      {Step::kWhatHappens,        4, 0, Step::kOneStep},
      {Step::kWhatHappens,        5, 0, Step::kSituation},
      {Step::kNoChangeUnlessMore, 0, 0, Step::kLearned},
      {Step::kReviewContinued,    0, 0, Step::kSecondQuestion},
      {Step::kSameFlows,          1, 0, Step::kSameResistances},
      {Step::kSameFlows,          2, 0, Step::kOkay},
      {Step::kSameFlows,          3, 0, Step::kSameResistances},
      {Step::kOkay,               0, 2, Step::kFirstClick},
      {Step::kSameResistances,    1, 1, Step::kIdentical},
      {Step::kSameResistances,    3, 1, Step::kMustBeSameResistance},
      {Step::kMustBeSameResistance, 0, 1, Step::kSamePressures},
      {Step::kSamePressures,      2, 1, Step::kFlowsDiffer},
      {Step::kSamePressures,      1, 1, Step::kSameHeights},
      {Step::kFlowsDiffer,        0, 1, Step::kFirstClick},
      {Step::kSameHeights,        1, 1, Step::kGrayArea},
      {Step::kSameHeights,        2, 1, Step::kNotSamePressures},
      {Step::kSameHeights,        3, 1, Step::kNotSamePressures},  // the empty row
      {Step::kGrayArea,           0, 1, Step::kInsideHose2},
      {Step::kAtmospheric,        0, 1, Step::kFirstClick},
      {Step::kFirstClick,         1, 2, Step::kThatsRight},
      {Step::kFirstClick,         1, 1, Step::kThatsRight},
      {Step::kFirstClick,         0, 1, Step::kWeDecided},
      {Step::kFirstClick,         0, 3, Step::kWeDecided},
      {Step::kFirstClick,         0, 2, Step::kDependsOn},
      {Step::kEmptiesFaster,      0, 1, Step::kLearnedAcross},
      {Step::kHose2Faster,        0, 1, Step::kLearnedAcross},
      {Step::kOutsideSame,        0, 2, Step::kSecondClick},
      {Step::kSecondClick,        1, 2, Step::kRightHose2},
      {Step::kSecondClick,        0, 2, Step::kGravity},
      {Step::kRightHose2,         0, 2, Step::kLearnedAcross},
      {Step::kHigherInside,       0, 2, Step::kLearnedAcross},
      {Step::kReviewAcrossContinued, 0, 2, Step::kEnd},
      // A line not taken: the same entry again, whatever it was worth.
      {Step::kTube1,              0, 0, Step::kTube1,  true},
      {Step::kTube2,              1, 0, Step::kTube2,  true},
      {Step::kTube3,              0, 0, Step::kTube3,  true},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    // Step is a scoped enum and does not print by itself, so a failure shows its number, the place
    // of the step in Step order.
    SCOPED_TRACE(testing::Message() << "from step " << static_cast<int>(c.from) << ", answer " << c.answer
                                    << ", flows answer " << c.flows_answer << (c.rejected ? ", rejected" : ""));
    Facts facts;
    facts.flows_answer = c.flows_answer;
    facts.rejected = c.rejected;
    // The three rejected cases also hold the order of the rules. At kTube1 with answer 0 both the
    // rejected rule and the wrong-answer rule match, and the entry is repeated only because the
    // rejected one stands first; the other way round the result would be kTube1Wrong.
    EXPECT_EQ(next_step(kScript, c.from, c.answer, facts), c.to);
  }
}

// The steps the script runs through from `from` up to, not including,
// `until`, with `answers` given in turn to the steps that ask something (a
// question, an entry, a click); pages and drawings answer 0.
std::vector<Step> walk(Step from, Step until, std::vector<float> answers) {
  std::vector<Step> steps;
  Facts facts;
  std::size_t next_answer = 0;
  // The limit of 200 steps ends a walk that a wrong rule sends round in a circle of pages. Pages
  // use up no answers, so nothing else would stop it; the comparison with the expected steps then
  // fails.
  for (Step step = from; step != until && steps.size() < 200;) {
    steps.push_back(step);
    const tutorials::Action<Facts>& action = row_of(kScript, step).action;
    float answer = 0;
    if (std::holds_alternative<Ask<Facts>>(action) || std::holds_alternative<Entry<Facts>>(action) ||
        std::holds_alternative<ClickIn<Facts>>(action)) {
      // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
      // here and the next line leaves the loop before reading past the end of answers.
      EXPECT_LT(next_answer, answers.size()) << "no answer left for step " << static_cast<int>(step);
      if (next_answer >= answers.size()) break;
      answer = answers[next_answer++];
      const auto* ask = std::get_if<Ask<Facts>>(&action);
      // keep points to the member of Facts that holds the answer, and is null for a question whose
      // answer is not kept. It has to be stored before next_step runs and to last for the whole
      // walk: a 2 given at kSameFlows is what sends a 0 at kFirstClick to kDependsOn several steps
      // later.
      if (ask != nullptr && ask->keep != nullptr) facts.*ask->keep = answer;
    }
    step = next_step(kScript, step, answer, facts);
  }
  // Unused answers mean that the walk passed fewer questions than the road was written for.
  EXPECT_EQ(next_answer, answers.size()) << "answers left over";
  return steps;
}

// One way through a part of the script. answers holds a value only for the steps that ask, so it
// is shorter than steps: the road "all right" below gives 5 answers and passes 10 steps.
struct Road {
  const char* name;
  std::vector<float> answers;
  std::vector<Step> steps;
};

TEST(TubelabScript, TheDistensibleTubes) {
  using enum Step;
  const Road roads[] = {
      {"all right",
       {1, 1, 1, 1, 2},
       {kSameDiameter, kDiameterDepends, kTube1, kTube1Right, kTube2, kTube2Right, kTube3, kTube3Right, kBiggest,
        kLessResistance}},
      {"all wrong, the widest found at the third try",
       {3, 0, 0, 0, 1, 3, 2},
       {kSameDiameter, kDiameterDepends, kTube1, kTube1Wrong, kTube2, kTube2Wrong, kTube3, kTube3Wrong, kBiggest,
        kBiggestHint, kBiggest, kBiggestHint, kBiggest, kLessResistance}},
      {"\"No\": straight to the widest", {2, 2}, {kSameDiameter, kBiggest, kLessResistance}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    EXPECT_EQ(walk(kSameDiameter, kArteriole, road.answers), road.steps);
  }
}

TEST(TubelabScript, EveryAnswerToWhatHappensToFlow) {
  using enum Step;
  const Road roads[] = {
      {"It increases", {1}, {kWhatHappens, kIncreases, kIncreasesButMaybe, kAutoregulation}},
      {"It decreases", {2}, {kWhatHappens, kDecreases, kDecreasesButMaybe, kAutoregulation}},
      {"It doesn't change", {3}, {kWhatHappens, kNoChange, kNoChangeUnlessLess, kNoChangeUnlessMore}},
      {"What was the question? then It increases",
       {5, 1},
       {kWhatHappens, kSituation, kWhatHappens, kIncreases, kIncreasesButMaybe, kAutoregulation}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    EXPECT_EQ(walk(kWhatHappens, kLearned, road.answers), road.steps);
  }
}

TEST(TubelabScript, EveryAnswerPairOfTheOneStepDialogue) {
  using enum Step;
  // "Increase it" shows no page of its own: the next box begins "Right ...".
  const std::vector<Step> after_first[3] = {{kButNowAfterRight}, {kMustIncrease, kButNow}, {kMustChange, kButNow}};
  // Indexed by the second answer less 1, as after_first is by the first. Only kSureItWill reaches
  // kVerySmall by Step order; the other two need a rule to jump over the pages between.
  const Step second_pages[3] = {kResistanceUp, kHowMuch, kSureItWill};
  for (int first = 1; first <= 3; ++first) {
    for (int second = 1; second <= 3; ++second) {
      SCOPED_TRACE(testing::Message() << first << " then " << second);
      std::vector<Step> expected = {kWhatHappens, kOneStep, kDrivingPressureUp, kFirstEffect};
      expected.insert(expected.end(), after_first[first - 1].begin(), after_first[first - 1].end());
      expected.insert(expected.end(), {kSecondEffect, second_pages[second - 1], kVerySmall, kEqualChange, kExceeds});
      EXPECT_EQ(walk(kWhatHappens, kLearned, {4, float(first), float(second)}), expected);
    }
  }
}

// The flows answer must survive the questions that follow it. In the road {1, 1, 2, 0} the 2 is a
// "No" to the pressures, while the flows answer is still 1, so the missed click leads to
// kWeDecided; if the later "No" replaced it, the road would turn to kDependsOn.
TEST(TubelabScript, TheFlowsAnswerAndTheClicks) {
  using enum Step;
  const std::vector<Step> kReminder = {kWeDecided, kUntilEqual, kHose2Faster};
  const Road roads[] = {
      {"No, then the tall reservoir", {2, 1}, {kSameFlows, kOkay, kFirstClick, kThatsRight, kEmptiesFaster}},
      {"No, then missed twice",
       {2, 0, 0},
       {kSameFlows, kOkay, kFirstClick, kDependsOn, kHosesIdentical, kMustBeDifferent, kOutsideSame, kSecondClick,
        kGravity, kHigherInside}},
      {"No, missed, then hit",
       {2, 0, 1},
       {kSameFlows, kOkay, kFirstClick, kDependsOn, kHosesIdentical, kMustBeDifferent, kOutsideSame, kSecondClick,
        kRightHose2}},
      {"Yes, same resistances, different pressures, missed",
       {1, 1, 2, 0},
       {kSameFlows, kSameResistances, kIdentical, kSamePressures, kFlowsDiffer, kFirstClick, kWeDecided, kUntilEqual,
        kHose2Faster}},
      {"Not sure, not the same resistances, same pressures, same heights, missed",
       {3, 2, 1, 1, 0},
       {kSameFlows, kSameResistances, kMustBeSameResistance, kSamePressures, kSameHeights, kGrayArea, kInsideHose2,
        kAtmospheric, kFirstClick, kWeDecided, kUntilEqual, kHose2Faster}},
      {"Yes ... the empty row for the heights, hit",
       {1, 1, 1, 3, 1},
       {kSameFlows, kSameResistances, kIdentical, kSamePressures, kSameHeights, kNotSamePressures, kInsideHose2,
        kAtmospheric, kFirstClick, kThatsRight, kEmptiesFaster}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    EXPECT_EQ(walk(kSameFlows, kLearnedAcross, road.answers), road.steps);
  }
}

// The rows of every step but the end, in Step order.
std::vector<const Row*> every_row() {
  std::vector<const Row*> rows;
  // Counts in int because a scoped enum has no increment.
  for (auto s = static_cast<int>(Step::kLeak); s < static_cast<int>(Step::kEnd); ++s) {
    rows.push_back(&row_of(kScript, static_cast<Step>(s)));
  }
  return rows;
}

// A box stays in force for the rows after it until another row sets one, so a single extra box
// would move many pages. That is why the number of rows that set one is checked as well as the two
// boxes themselves.
TEST(TubelabScript, TheBoxesTheScriptSets) {
  EXPECT_FALSE(row_of(kScript, Step::kLeak).box.has_value());  // the main program sets the first
  ASSERT_TRUE(row_of(kScript, Step::kLetFlow).box.has_value());
  EXPECT_EQ(row_of(kScript, Step::kLetFlow).box->top, 1);
  EXPECT_EQ(row_of(kScript, Step::kLetFlow).box->bottom, 9);
  ASSERT_TRUE(row_of(kScript, Step::kLearnedAcross).box.has_value());
  EXPECT_EQ(row_of(kScript, Step::kLearnedAcross).box->top, 3);
  EXPECT_EQ(row_of(kScript, Step::kLearnedAcross).box->bottom, 16);
  int boxes_set = 0;
  for (const Row* row : every_row()) boxes_set += row->box.has_value() ? 1 : 0;
  EXPECT_EQ(boxes_set, 2);
}

// The top and bottom rows of the box hold no text: a box from row 3 to row 16 has 12 rows for it,
// one from 1 to 9 has 7.
int text_rows(const dialogs::BoxCoords& box) { return box.bottom - box.top - 1; }

// Every page's text fits the box it is shown in, with the longest typed
// texts the entry can take (20 characters, to column 40), with and without
// blanks to break them. The script is walked in Step order, which keeps the
// box that the rows before have set, as the script does.
TEST(TubelabScript, EveryPageFitsItsBox) {
  // The empty text also serves the pages without the marker, which read the same whatever was
  // typed and are measured once.
  const std::string typed_texts[] = {
      "", "9", "1234567890123", "12345678901234567890", "1 3 5 7 9 1 3 5 7 9 ", "- - - - - - - - - -"};
  dialogs::BoxCoords box = kMainBox;
  for (const Row* row : every_row()) {
    if (row->box) box = *row->box;
    const int width = box.right - box.left - 1;
    if (const auto* entry = std::get_if<Entry<Facts>>(&row->action)) {
      std::string rest;
      const auto lines = dialogs::wrap_text(entry->question, width, text_rows(box), &rest);
      EXPECT_EQ(rest, "") << entry->question;
      // The typed line starts right after the question's second line.
      ASSERT_EQ(lines.size(), 2u) << entry->question;
      // The entry's place is fixed in its row and does not follow the box or the wording. In a box
      // with top and left 3, a second line of 10 characters calls for row 6 and column 15, so
      // rewording a question can mean a new column.
      EXPECT_EQ(box.top + 3, entry->row);
      EXPECT_EQ(box.left + 2 + static_cast<int>(lines[1].size()), entry->column) << lines[1];
      continue;
    }
    const auto* page = std::get_if<Page<Facts>>(&row->action);
    if (page == nullptr) continue;
    // Only text and tail are measured below, so a page that had a compose function could not be
    // judged by them.
    ASSERT_EQ(page->compose, nullptr);
    const std::string unfilled = std::string(page->text).append(page->tail);
    const bool shows_typed = unfilled.find(kTypedMarker) != std::string::npos;
    for (const std::string& typed : typed_texts) {
      if (!shows_typed && !typed.empty()) continue;
      Facts facts;
      facts.typed_text = typed;
      const std::string text = kScript.fill_in(unfilled, facts);
      SCOPED_TRACE(text);
      // Starts again from the current box for each typed text, so the roomier box that a long one
      // needs is not carried to the next.
      dialogs::BoxCoords shown_in = box;
      std::string rest;
      dialogs::wrap_text(text, width, text_rows(box), &rest);
      if (!rest.empty() && page->roomier_box) {
        shown_in = *page->roomier_box;
        // Emptied so that what was left over in the first box cannot count against the second.
        rest.clear();
        dialogs::wrap_text(text, shown_in.right - shown_in.left - 1, text_rows(shown_in), &rest);
      }
      EXPECT_EQ(rest, "");
      // A page of the hose part stays above the drawing (erased to y 80).
      if (box.top == kHoseBox.top) {
        // Measured on the box really used, the roomier one included. A bottom row of 9 gives 8 * 9
        // + 5 = 77 and passes; 10 would give 85 and reach into the drawing.
        EXPECT_LE(8 * shown_in.bottom + 5, 80);
      }
    }
  }
}

}  // namespace
}  // namespace tubelab
