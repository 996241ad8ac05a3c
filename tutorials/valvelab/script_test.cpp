// The order of the script and the judgement of the typed net driving
// pressure, decided without drawing.
#include "tutorials/valvelab/script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/numbers.h"

namespace valvelab {
namespace {

TEST(NextStep, TheBranchesOfTheScript) {
  struct Rule {
    Step from;
    Choices choices;  // amount, prediction, distance, net driving pressure
    Step to;
  };
  // clang-format off
  const Rule rules[] = {
      {Step::kIntroduceSystem, {}, Step::kUTube},
      {Step::kChooseAmount, {}, Step::kIfWeOpen},
      // The left level goes up with more on the right, down with less,
      // stays with the same: a prediction numbered like the amount is right.
      {Step::kOpenWater, {1, 1}, Step::kRightPrediction},
      {Step::kOpenWater, {2, 2}, Step::kRightPrediction},
      {Step::kOpenWater, {3, 3}, Step::kRightPrediction},
      {Step::kOpenWater, {1, 2}, Step::kWrongPrediction},
      {Step::kOpenWater, {3, 1}, Step::kWrongPrediction},
      {Step::kRightPrediction, {1, 1}, Step::kPlasmaInstead},
      {Step::kWrongPrediction, {1, 3}, Step::kClickSide},
      {Step::kWrongPrediction, {2, 1}, Step::kClickSide},
      {Step::kWrongPrediction, {3, 1}, Step::kPressureDifference},
      {Step::kPressureDifference, {3, 1}, Step::kPlasmaInstead},  // the valve is not opened again
      {Step::kClickSide, {1, 2}, Step::kPlasmaInstead},
      // "How far down" only for less plasma and "Move down?".
      {Step::kPredictPlasma, {2, 2}, Step::kHowFarDown},
      {Step::kPredictPlasma, {2, 1}, Step::kOpenPlasma},
      {Step::kPredictPlasma, {1, 2}, Step::kOpenPlasma},
      {Step::kPredictPlasma, {3, 2}, Step::kOpenPlasma},
      {Step::kHowFarDown, {2, 2, 1}, Step::kOpenPlasma},
      {Step::kPlasmaOutcome, {}, Step::kThinkAboutIt},
      {Step::kThinkAboutIt, {}, Step::kStartAgain},
      // The walk-through for a value no row names, with more or less plasma.
      {Step::kJudgeNetPressure, {1, 2, 0, 2}, Step::kOpenAgain},
      {Step::kJudgeNetPressure, {1, 2, 0, 27}, Step::kLeftPressure},
      {Step::kJudgeNetPressure, {2, 2, 0, 75}, Step::kLeftPressure},
      {Step::kJudgeNetPressure, {2, 2, 0, 25}, Step::kOpenAgain},
      {Step::kJudgeNetPressure, {3, 2, 0, 0}, Step::kOpenAgain},
      {Step::kLeftPressure, {}, Step::kRightPressure},
      {Step::kRightPressure, {}, Step::kAddUpForces},
      {Step::kAddUpForces, {}, Step::kOpenAgain},
      {Step::kOpenAgain, {}, Step::kLearned},
      {Step::kReviewContinued, {}, Step::kChainBack},
  };
  // clang-format on
  for (const Rule& rule : rules) {
    SCOPED_TRACE(::testing::Message() << "from " << static_cast<int>(rule.from) << ", amount " << rule.choices.amount
                                      << ", prediction " << rule.choices.prediction << ", value "
                                      << rule.choices.net_driving_pressure);
    EXPECT_EQ(next_step(rule.from, rule.choices), rule.to);
  }
}

// The typed line is judged by its number, a single compared exactly; a line
// without a number is 0 and takes the last row of its amount.
TEST(NetPressure, EachTypedLineHasItsPages) {
  struct Case {
    int amount;
    const char* typed;
    const char* first_page;  // nullptr: the walk-through
    std::size_t pages;
  };
  const char* outstanding_more =
      "Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from right to left...";
  const char* outstanding_less =
      "Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from left to right...";
  const char* hydrostatic_more =
      "That was the HYDROSTATIC pressure difference between the two sides...favoring flow from right to left.";
  const char* hydrostatic_less =
      "That was the HYDROSTATIC pressure difference between the two sides...favoring flow from left to right.";
  const char* right_side = "That was the hydrostatic pressure on the RIGHT side ...";
  const char* left_side = "That was the hydrostatic pressure on the LEFT side ...";
  const char* no_difference =
      "Outstanding... There was no hydrostatic pressure difference favoring flow between the two sides...";
  const char* each_side = "That was the pressure on each side of the membrane, so...";
  const char* same_height = "Both columns of water were the same height, so...";
  // clang-format off
  const Case cases[] = {
      {1, "2", outstanding_more, 3}, {1, "2.0", outstanding_more, 3}, {1, "02", outstanding_more, 3},
      {1, "2.0000001", outstanding_more, 3},  // the same single as 2
      {1, "2.0000003", nullptr, 0},           // the next single up
      {1, "25", hydrostatic_more, 4}, {1, "75", right_side, 6}, {1, "50", left_side, 6},
      {1, "27", nullptr, 0}, {1, "52", nullptr, 0}, {1, "0", nullptr, 0}, {1, "abc", nullptr, 0}, {1, "", nullptr, 0},
      {2, "2", nullptr, 0}, {2, "2.0", nullptr, 0}, {2, "02", nullptr, 0},
      {2, "25", hydrostatic_less, 4},  // also the right leg's own pressure
      {2, "75", nullptr, 0}, {2, "50", left_side, 5}, {2, "27", nullptr, 0}, {2, "52", outstanding_less, 3},
      {2, "0", nullptr, 0}, {2, "abc", nullptr, 0}, {2, "", nullptr, 0},
      {3, "2", same_height, 4}, {3, "2.0", same_height, 4}, {3, "02", same_height, 4}, {3, "25", same_height, 4},
      {3, "75", same_height, 4}, {3, "50", each_side, 4}, {3, "27", no_difference, 3}, {3, "52", same_height, 4},
      {3, "0", same_height, 4}, {3, "abc", same_height, 4}, {3, "", same_height, 4},
      {1, " 2", outstanding_more, 3}, {3, "27 mmHg", no_difference, 3},  // blanks before, words after the number
      {2, "5 2", outstanding_less, 3}, {3, "2 7", no_difference, 3},      // blanks inside it are skipped
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << ", typed \"" << c.typed << "\"");
    const auto amount = static_cast<float>(c.amount);
    const float value = platform::text_value(c.typed);
    const auto pages = net_pressure_pages(amount, value);
    EXPECT_EQ(needs_walk_through(amount, value), c.first_page == nullptr);
    EXPECT_EQ(pages.size(), c.pages);
    if (c.first_page != nullptr && !pages.empty()) {
      EXPECT_EQ(pages.front().text, c.first_page);
    }
  }
}

// Every judgement page fits the box it is shown in; the one page that needs
// five lines has the taller box, which ends where the others do.
TEST(NetPressure, EveryPageFitsItsBox) {
  int tall_pages = 0;
  for (float amount : {kMore, kLess, kTheSame}) {
    for (float value : {2.0f, 25.0f, 27.0f, 50.0f, 52.0f, 75.0f, 0.0f}) {
      for (const PageRow& page : net_pressure_pages(amount, value)) {
        SCOPED_TRACE(page.text);
        const int width = page.box.right - page.box.left - 1;
        const int rows = page.box.bottom - page.box.top - 1;
        std::string rest;
        const auto lines = dialogs::wrap_text(page.text, width, rows, &rest);
        EXPECT_TRUE(rest.empty());
        if (page.box.top == kUnderTubeTall.top) {
          ++tall_pages;
          EXPECT_EQ(lines.size(), 5u);
          EXPECT_EQ(amount, kLess);
          EXPECT_EQ(value, 50);
        } else {
          EXPECT_EQ(page.box.top, kUnderTube.top);
        }
      }
    }
  }
  EXPECT_EQ(tall_pages, 1);
  EXPECT_EQ(kUnderTubeTall.bottom, kUnderTube.bottom);
  EXPECT_EQ(kUnderTubeTall.left, kUnderTube.left);
  EXPECT_EQ(kUnderTubeTall.right, kUnderTube.right);
  // Its outer frame starts below the rows "clear below 128" leaves.
  EXPECT_GE(8 * kUnderTubeTall.top - 5, 128);
  EXPECT_EQ(8 * kUnderTubeTall.top - 5, 131);
}

}  // namespace
}  // namespace valvelab
