// The order of the script, decided without drawing: where each step leads
// for the student's answers so far.
#include <gtest/gtest.h>

#include "tutorials/valvelab/steps.h"

namespace valvelab {
namespace {

TEST(NextStep, TheBranchesOfTheScript) {
  struct Case {
    Step from;
    float answer;  // the row's: a question's item, else 0
    float amount, prediction, distance_prediction, net_driving_pressure;
    Step to;
  };
  // clang-format off
  const Case cases[] = {
      {Step::kIntroduceSystem,    0, 0, 0, 0, 0,  Step::kUTube},
      {Step::kChooseAmount,       1, 1, 0, 0, 0,  Step::kFillRightLeg},
      // The left level goes up with more on the right, down with less,
      // stays with the same: a prediction numbered like the amount is right.
      {Step::kWaterRunSeen,       0, 1, 1, 0, 0,  Step::kYouWereRight},
      {Step::kWaterRunSeen,       0, 2, 2, 0, 0,  Step::kYouWereRight},
      {Step::kWaterRunSeen,       0, 3, 3, 0, 0,  Step::kYouWereRight},
      {Step::kWaterRunSeen,       0, 1, 2, 0, 0,  Step::kYouSaid},
      {Step::kWaterRunSeen,       0, 3, 1, 0, 0,  Step::kYouSaid},
      {Step::kWhyYouWereRight,    0, 1, 1, 0, 0,  Step::kPlasmaInstead},
      {Step::kStartingStateAgain, 0, 1, 3, 0, 0,  Step::kClickSide},
      {Step::kStartingStateAgain, 0, 2, 1, 0, 0,  Step::kClickSide},
      {Step::kStartingStateAgain, 0, 3, 1, 0, 0,  Step::kInOrderToHaveFlow},
      {Step::kNoDifference,       0, 3, 1, 0, 0,  Step::kPlasmaInstead},  // the valve is not opened again
      {Step::kSecondWaterRunSeen, 0, 1, 2, 0, 0,  Step::kPlasmaInstead},
      // "How far down" only for less plasma and "Move down?".
      {Step::kPredictPlasma,      2, 2, 2, 0, 0,  Step::kComparedToTheFirst},
      {Step::kPredictPlasma,      1, 2, 1, 0, 0,  Step::kSeeWhatHappens},
      {Step::kPredictPlasma,      2, 1, 2, 0, 0,  Step::kSeeWhatHappens},
      {Step::kPredictPlasma,      2, 3, 2, 0, 0,  Step::kSeeWhatHappens},
      {Step::kHowFarDown,         1, 2, 2, 1, 0,  Step::kSeeWhatHappens},
      {Step::kPlasmaOutcome,      0, 0, 0, 0, 0,  Step::kThinkAboutIt},
      {Step::kThinkAboutIt,       0, 0, 0, 0, 0,  Step::kStartAgain},
      // The walk-through for a value no row names, with more or less plasma.
      {Step::kAskNetPressure,     2, 1, 2, 0, 2,  Step::kNetPressurePages},
      {Step::kNetPressurePages,   0, 1, 2, 0, 2,  Step::kLookAgain},
      {Step::kAskNetPressure,    27, 1, 2, 0, 27, Step::kLeftQuestion},
      {Step::kAskNetPressure,    75, 2, 2, 0, 75, Step::kLeftQuestion},
      {Step::kAskNetPressure,    25, 2, 2, 0, 25, Step::kNetPressurePages},
      {Step::kAskNetPressure,     0, 3, 2, 0, 0,  Step::kNetPressurePages},
      {Step::kLeftJudged,         0, 0, 0, 0, 0,  Step::kRightQuestion},
      {Step::kRightJudged,        0, 0, 0, 0, 0,  Step::kAddingUp},
      {Step::kAddingUp,           0, 0, 0, 0, 0,  Step::kLookAgain},
      {Step::kSecondPlasmaRunSeen, 0, 0, 0, 0, 0, Step::kLearned},
      {Step::kReviewContinued,    0, 0, 0, 0, 0,  Step::kChainBack},
  };
  // clang-format on
  const Script order = script();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << static_cast<int>(c.from) << ", amount " << c.amount
                                      << ", prediction " << c.prediction << ", value " << c.net_driving_pressure);
    Facts facts;
    facts.amount = c.amount;
    facts.prediction = c.prediction;
    facts.distance_prediction = c.distance_prediction;
    facts.net_driving_pressure = c.net_driving_pressure;
    EXPECT_EQ(next_step(order, c.from, c.answer, facts), c.to);
  }
}

}  // namespace
}  // namespace valvelab
