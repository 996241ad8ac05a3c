#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tutorials/sievelab/script.h"

namespace sievelab {
namespace {

using S = ScriptStep;

// The branches and loops of the script; every other step goes on to the
// next one whatever was answered.
TEST(ScriptOrder, BranchesAndLoops) {
  struct Rule {
    S step;
    float answer, prediction;
    S next;
  };
  // clang-format off
  const Rule rules[] = {
      {S::kHydrostaticQuestion,   1, 0, S::kColumnHigher},
      {S::kHydrostaticQuestion,   2, 0, S::kColumnHigher},
      {S::kHydrostaticQuestion,   3, 0, S::kHydrostaticDefined},
      {S::kRateQuestion,          1, 0, S::kRateDecreased},
      {S::kRateQuestion,          2, 0, S::kFreeEnergiesEqual},
      {S::kRateQuestion,          3, 0, S::kRateDecreased},
      {S::kRateQuestion,          4, 0, S::kLookAgain},
      // After the particle-size series, by the prediction.
      {S::kParticleSizeSeries,    0, 1, S::kPredictionRight},
      {S::kParticleSizeSeries,    0, 2, S::kPredictionRight},
      {S::kParticleSizeSeries,    0, 3, S::kSizeDataShow},
      {S::kSizeDataShow,          1, 3, S::kNumberHypothesis},
      {S::kPredictionRight,       1, 1, S::kNumberHypothesis},
      {S::kPredictionRight,       2, 2, S::kNumberHypothesis},
      {S::kPredictionRight,       3, 1, S::kPredictionRight},  // "What did I say?"
      {S::kPredictionRight,       3, 2, S::kPredictionRight},
      {S::kConcentrationDataShow, 1, 0, S::kClosing},
      {S::kConcentrationDataShow, 2, 0, S::kPressureQuestion},
      {S::kConcentrationDataShow, 3, 0, S::kPressureQuestion},  // the blank item
      {S::kPressureQuestion,      1, 0, S::kClosing},
      {S::kPressureQuestion,      2, 0, S::kPressureLookAgain},
      {S::kPressureQuestion,      3, 0, S::kPressureLookAgain},
      {S::kStuffQuestion,         1, 0, S::kStuffQuestion},
      {S::kStuffQuestion,         2, 0, S::kStuffQuestion},
      {S::kStuffQuestion,         3, 0, S::kFiltrationContinues},
      {S::kStuffQuestion,         4, 0, S::kStuffQuestion},
      {S::kProteinConcentration,  1, 0, S::kProteinOsmoticForce},
      {S::kProteinConcentration,  2, 0, S::kProteinConcentration},
      {S::kProteinConcentration,  3, 0, S::kProteinConcentration},
      {S::kInfluenceQuestion,     1, 0, S::kCarriedPage},
      {S::kInfluenceQuestion,     4, 0, S::kWaterMoveQuestion},  // the blank item
      {S::kWaterMoveQuestion,     1, 0, S::kCarriedPage},
      {S::kWaterMoveQuestion,     3, 0, S::kOurExperiments},
      {S::kWhichWayQuestion,      1, 0, S::kReabsorb},
      {S::kWhichWayQuestion,      2, 0, S::kReabsorb},
      {S::kWhichWayQuestion,      3, 0, S::kHigherQuestion},
      {S::kWhichWayQuestion,      4, 0, S::kReabsorb},
      {S::kHigherQuestion,        3, 0, S::kReabsorb},
  };
  // clang-format on
  for (const Rule& rule : rules) {
    EXPECT_EQ(next_step(rule.step, {rule.answer, rule.prediction}), rule.next)
        << static_cast<int>(rule.step) << " answered " << rule.answer;
  }
}

// Followed with answers that take the longer branch wherever there is one,
// the script passes every step but the two shorter branches' once, and
// ends after the chain back.
TEST(ScriptOrder, TheLongRoadReachesEveryOtherStepOnce) {
  const std::map<S, float> answers = {
      {S::kRateQuestion, 4},      {S::kConcentrationDataShow, 2}, {S::kPressureQuestion, 2},
      {S::kStuffQuestion, 3},     {S::kProteinConcentration, 1},  {S::kInfluenceQuestion, 2},
      {S::kWaterMoveQuestion, 2}, {S::kWhichWayQuestion, 3},
  };
  std::set<S> seen;
  S step = kFirstStep;
  while (step != S::kEnd && seen.insert(step).second) {
    const auto given = answers.find(step);
    step = next_step(step, {given == answers.end() ? 3.0f : given->second, 3});
  }
  EXPECT_EQ(step, S::kEnd);
  for (S other : {S::kRateDecreased, S::kPredictionRight}) EXPECT_EQ(seen.count(other), 0u);
  EXPECT_EQ(seen.size() + 2, static_cast<std::size_t>(S::kEnd));
}

}  // namespace
}  // namespace sievelab
