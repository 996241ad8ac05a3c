/*
 * Checks where the script goes after a step, first one transition at a time against a table, then
 * as a single walk from the first step to the end. Both tests build the script with script() and
 * ask next_step for the target, handing it an answer and a Facts directly, so no machine or screen
 * is involved. The table sets up its facts by hand, so each case stands alone. The walk instead
 * fills its facts from the rows' own keep pointers, so an answer given at one step decides a
 * branch several steps later.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <variant>

#include "tutorials/sievelab/questions.h"
#include "tutorials/sievelab/steps.h"

namespace sievelab {
namespace {

using S = Step;
using tutorials::item;

// The branches and loops of the script, each case one step of it; every
// other step goes on to the next row whatever was answered.
TEST(SievelabScript, BranchesAndLoops) {
  // The expected steps are written out from the script's point of view and not read from kRules,
  // so a changed rule or a moved row shows up as a failing case.
  struct Case {
    S from;
    // A plain item number, 1 for the first, so renumbering an enum in questions.h makes cases here
    // fail. The cases with 0 are steps whose rules, if they have any, do not look at the answer.
    float answer;
    // Matters where a rule has a condition: kFirstRun, kOsmometerBack, kSeriesAreaErased and
    // kPredictionRight. kPredictionRight needs both values: answer 1 leads to kNoItWasnt with
    // size_prediction 1, but matches no rule with size_prediction 2 and falls to the next row,
    // kGoodYouSaid. The size_prediction given for kSizeDataShow has no effect, as its one rule
    // goes by the answer alone.
    Facts facts;
    // Where no rule holds, this is the step of the row that follows, so such a case also pins the
    // order of the rows: kHydrostaticQuestion answered 3 matches neither of its rules and has to
    // reach kHydrostaticDefined.
    S to;
  };
  // clang-format off
  const Case cases[] = {
      // After the first run, by the prediction.
      {S::kFirstRun,              0, {.change_prediction = 1}, S::kYouWereRight},
      {S::kFirstRun,              0, {.change_prediction = 2}, S::kVeryInteresting},
      {S::kFirstRun,              0, {.change_prediction = 3}, S::kWow},
      {S::kYouWereRight,          0, {},                       S::kHeresWhatHappened},
      {S::kYetWhenWePut,          0, {},                       S::kSucroseDidSomething},
      {S::kWow,                   0, {},                       S::kSucroseDidSomething},
      {S::kHydrostaticQuestion,   1, {},                       S::kColumnHigher},
      {S::kHydrostaticQuestion,   2, {},                       S::kColumnHigher},
      {S::kHydrostaticQuestion,   3, {},                       S::kHydrostaticDefined},
      // The rate, once the osmometer is back from page 3.
      {S::kOsmometerBack,         0, {.rate = 1},              S::kNoRemember},
      {S::kOsmometerBack,         0, {.rate = 2},              S::kUntilEqual},
      {S::kOsmometerBack,         0, {.rate = 3},              S::kNoRemember},
      {S::kOsmometerBack,         0, {.rate = 4},              S::kLookAgain},
      {S::kRateDecreased,         0, {},                       S::kUntilEqual},
      {S::kContinuedToDecrease,   0, {},                       S::kUntilEqual},
      // After the particle-size series, by the prediction.
      {S::kSeriesAreaErased,      0, {.size_prediction = 1},   S::kPredictionRight},
      {S::kSeriesAreaErased,      0, {.size_prediction = 2},   S::kPredictionRight},
      {S::kSeriesAreaErased,      0, {.size_prediction = 3},   S::kAreaErasedAgain},
      {S::kSizeDataShow,          1, {.size_prediction = 3},   S::kLookAtYourData},
      {S::kSizeDataShow,          2, {.size_prediction = 3},   S::kGoodRegardless},
      {S::kSizeDataShow,          3, {.size_prediction = 3},   S::kLookAtYourData},
      {S::kSizeNotAFactor,        0, {},                       S::kNumberHypothesis},
      {S::kGoodRegardless,        0, {},                       S::kNumberHypothesis},
      {S::kPredictionRight,       1, {.size_prediction = 1},   S::kNoItWasnt},
      {S::kPredictionRight,       1, {.size_prediction = 2},   S::kGoodYouSaid},
      {S::kPredictionRight,       2, {.size_prediction = 1},   S::kGoodThingYouRan},
      {S::kPredictionRight,       2, {.size_prediction = 2},   S::kYesItWas},
      {S::kPredictionRight,       3, {.size_prediction = 1},   S::kYouSaidSizeMatters},  // "What did I say?"
      {S::kPredictionRight,       3, {.size_prediction = 2},   S::kYouSaidSizeDoesNot},
      {S::kYouSaidSizeMatters,    0, {},                       S::kPredictionRight},     // ... asks again
      {S::kYouSaidSizeDoesNot,    0, {},                       S::kPredictionRight},
      {S::kGoodYouSaid,           0, {},                       S::kNumberHypothesis},
      {S::kNoDifference,          0, {},                       S::kNumberHypothesis},
      {S::kIndependentOfSize,     0, {},                       S::kNumberHypothesis},
      {S::kAllTheSame,            0, {},                       S::kNumberHypothesis},
      {S::kConcentrationDataShow, 1, {},                       S::kClosing},
      {S::kConcentrationDataShow, 2, {},                       S::kLookAtTheData},
      {S::kConcentrationDataShow, 3, {},                       S::kLookAtTheData},  // the blank item
      {S::kPressureQuestion,      1, {},                       S::kClosing},
      {S::kPressureQuestion,      2, {},                       S::kLookAgainAtPressure},
      {S::kPressureQuestion,      3, {},                       S::kLookAgainAtPressure},
      // The kidney's questions that loop until right.
      {S::kStuffQuestion,         1, {},                       S::kWholeBlood},
      {S::kStuffQuestion,         2, {},                       S::kPlasma},
      {S::kStuffQuestion,         3, {},                       S::kLargeMoleculesStay},
      {S::kStuffQuestion,         4, {},                       S::kJustWater},
      {S::kWholeBlood,            0, {},                       S::kStuffQuestion},
      {S::kPlasma,                0, {},                       S::kStuffQuestion},
      {S::kJustWater,             0, {},                       S::kStuffQuestion},
      {S::kLargeMoleculesStay,    0, {},                       S::kFiltrationContinues},
      {S::kProteinConcentration,  1, {},                       S::kProteinIncreases},
      {S::kProteinConcentration,  2, {},                       S::kQuantityOfProtein},
      {S::kProteinConcentration,  3, {},                       S::kWontStayConstant},
      {S::kQuantityOfProtein,     0, {},                       S::kProteinConcentration},
      {S::kWontStayConstant,      0, {},                       S::kProteinConcentration},
      {S::kProteinIncreases,      0, {},                       S::kIfProteinIncreases},
      {S::kOsmoticForceQuestion,  1, {},                       S::kAsItIncreases},
      {S::kOsmoticForceQuestion,  2, {},                       S::kMoreProteinMolecules},
      {S::kMoreProteinMolecules,  0, {},                       S::kOpposesFiltration},
      {S::kAsItIncreases,         0, {},                       S::kOpposesFiltration},
      // The proximal tubule.
      {S::kInfluenceQuestion,     1, {},                       S::kCarriedPage},
      {S::kInfluenceQuestion,     4, {},                       S::kThinkAboutOurModel},  // the blank item
      {S::kWaterMoveQuestion,     1, {},                       S::kCarriedPage},
      {S::kWaterMoveQuestion,     3, {},                       S::kThinkAboutExperiments},
      {S::kWaterMovedIntoIt,      0, {},                       S::kCarriedPage},
      {S::kWhichWayQuestion,      1, {},                       S::kReabsorb},
      {S::kWhichWayQuestion,      2, {},                       S::kReabsorb},
      {S::kWhichWayQuestion,      3, {},                       S::kHigherQuestion},
      {S::kWhichWayQuestion,      4, {},                       S::kReabsorb},
      {S::kHigherQuestion,        3, {},                       S::kReabsorb},
      {S::kChainBack,             0, {},                       S::kEnd},
  };
  // clang-format on
  const auto whole = script();
  for (const Case& c : cases) {
    // The message gives the step's number and the answer but not the facts, so the three kFirstRun
    // cases print the same text and are told apart by the expected step.
    EXPECT_EQ(next_step(whole, c.from, c.answer, c.facts), c.to)
        << static_cast<int>(c.from) << " answered " << c.answer;
  }
}

// Followed with answers that take the longer branch wherever there is one,
// the script passes every row but those of the shorter branches and the
// wrong answers' pages once, and ends after the chain back. The answers
// are kept in the facts as the rows keep them.
TEST(SievelabScript, TheLongRoadReachesEveryOtherStepOnce) {
  const auto whole = script();
  // Only two entries change the road compared with the default answer of 3. A rate of 3 would go
  // to kNoRemember instead of kLookAgain, and a protein answer of 3 would go to kWontStayConstant,
  // which leads back to the question and stops the walk there.
  const std::map<S, float> answers = {
      {S::kRateQuestion, 4},      {S::kConcentrationDataShow, 2}, {S::kPressureQuestion, 2},
      {S::kStuffQuestion, 3},     {S::kProteinConcentration, 1},  {S::kInfluenceQuestion, 2},
      {S::kWaterMoveQuestion, 2}, {S::kWhichWayQuestion, 3},
  };
  // Serves both as the guard against going round in circles and as the record that is counted at
  // the end.
  std::set<S> seen;
  Facts facts;
  S step = kFirstStep;
  // The order of the two conditions matters: kEnd is tested first and so never enters the set,
  // which the count below relies on. A step met a second time makes insert report false, which
  // ends the loop instead of letting it run forever.
  while (step != S::kEnd && seen.insert(step).second) {
    const auto given = answers.find(step);
    const float answer = given == answers.end() ? 3.0f : given->second;
    const Row& row = row_of(whole, step);
    // A question with a null keep is answered without being remembered; its answer then counts
    // only for the step itself.
    if (const auto* ask = std::get_if<Ask>(&row.action); ask != nullptr && ask->keep != nullptr) {
      // The arrow binds tighter than the member pointer operator, so this writes the field of
      // facts that ask->keep points to.
      facts.*ask->keep = answer;
    }
    // The stored number need not be a real side, since no rule's condition reads side_click.
    if (const auto* click = std::get_if<ClickIn>(&row.action); click != nullptr && click->keep != nullptr) {
      facts.*click->keep = answer;
    }
    // Comes after the keeping, so that the conditions see the facts with this step's answer
    // already in them.
    step = next_step(whole, step, answer, facts);
  }
  // Tells the two ways out of the loop apart: after a repeated step, step still holds that step
  // and this fails.
  EXPECT_EQ(step, S::kEnd);
  // Kept by hand. A new step that the walk reaches needs no entry, because the set of seen steps
  // grows along with kEnd; one that it does not reach has to be added here, or the sum below comes
  // out one short.
  const std::set<S> passed_by = {
      S::kYouWereRight,    S::kVeryInteresting,    S::kYetWhenWePut,       S::kNoRemember,       S::kDifferenceSmaller,
      S::kRateDecreased,   S::kPredictionRight,    S::kGoodYouSaid,        S::kNoItWasnt,        S::kNoDifference,
      S::kGoodThingYouRan, S::kRegardlessOfSize,   S::kIndependentOfSize,  S::kYesItWas,         S::kConfirmed,
      S::kAllTheSame,      S::kYouSaidSizeMatters, S::kYouSaidSizeDoesNot, S::kGoodRegardless,   S::kWholeBlood,
      S::kPlasma,          S::kJustWater,          S::kQuantityOfProtein,  S::kWontStayConstant, S::kAsItIncreases,
  };
  // Without this a step could be counted on both sides and hide another one that is on neither.
  for (S other : passed_by) EXPECT_EQ(seen.count(other), 0u) << static_cast<int>(other);
  // As the two sets share no step, a sum equal to kEnd means that together they cover all the
  // steps. This takes the steps to be numbered from 0 without gaps, with kEnd last.
  EXPECT_EQ(seen.size() + passed_by.size(), static_cast<std::size_t>(S::kEnd));
  // Every step has its row, in whichever part it stands.
  for (int s = 0; s < static_cast<int>(S::kEnd); ++s) EXPECT_EQ(row_of(whole, static_cast<S>(s)).step, S(s));
}

}  // namespace
}  // namespace sievelab
