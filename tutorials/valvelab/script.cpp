// The order of the script and the pages of the two experiments that depend
// on the student's answers.
#include "tutorials/valvelab/script.h"

#include <array>

namespace valvelab {

namespace {

// By amount 1, 2, 3 (more, less, the same on the right); anything else reads
// as the same.
std::size_t by_amount(float amount) {
  // The result is an index into the three-entry tables below and stays within 0 to 2 for any
  // float, so callers need no range check. An unset amount of 0 gives 2.
  if (amount == kMore) return 0;
  if (amount == kLess) return 1;
  return 2;
}

// Rows follow by_amount's order; within a row, the two pages are in reading order.
constexpr std::array<std::array<std::string_view, 2>, 3> kRightPredictionPages = {{
    {"When we opened the valve, the hydrostatic pressure in the right side was greater than the pressure in the "
     "left side...",
     "and water flowed to the left side until the pressures were equal."},
    {"When we opened the valve, the hydrostatic pressure in the left side was greater than the pressure in the "
     "right side...",
     "and water flowed to the right side until there was no longer a pressure difference."},
    {"The hydrostatic pressures in the two sides were equal when we opened the valve...",
     "so there was no driving pressure for flow."},
}};

constexpr std::array<std::string_view, 3> kPredictedPieces = {"go up ...", "go down ...", "not change ..."};
// Same order as kPredictedPieces, but picked by the amount rather than the prediction: amount 1
// with prediction 2 pairs "go down ..." with "went up...".
constexpr std::array<std::string_view, 3> kOutcomePieces = {"went up...", "went down...", "didn't change..."};

// The closing pages of the pressure-difference question, each joined from
// its own start and the same ending.
constexpr std::string_view kNoThereWasNot[] = {
    "No there wasn't ..."
    "the water levels in both sides were the same."};
constexpr std::string_view kThatsRight[] = {
    "That's right, there wasn't ..."
    "the water levels in both sides were the same."};
// The comma after the first literal starts a second page; the literals after it have none between
// them and join into one.
constexpr std::string_view kSureYouDo[] = {
    "Sure you do ... remember that before there can be flow, there has to be a pressure difference.",
    "In this experiment, there wasn't a pressure difference because "
    "the water levels in both sides were the same.",
};

constexpr std::string_view kHigherColumnIsHigherPressure =
    "No, the side with the higher water column has the higher pressure.";

constexpr std::array<std::string_view, 3> kRightColumnPieces = {"75 mmHg.", "25 mmHg.",
                                                                "the same as the water column... that is, 50 mmHg."};

constexpr std::string_view kHowAboutThat[] = {
    "How about that! ... you said water would flow from the left side to the right side, and, sure enough, it did."};
// Reuses the first page of kHowAboutThat, so a change to that text shows up in all three answers.
constexpr std::string_view kHowAboutThatFarther[] = {
    kHowAboutThat[0],
    "And, as you said, more water went from the left to the right side than when we used water alone."};
constexpr std::string_view kHowAboutThatNotFarther[] = {
    kHowAboutThat[0],
    "... But more went from the left to the right side than when there was only water on both sides."};
constexpr std::string_view kSurprise[] = {
    "Surprise! ... water flowed from the left side to the right side of the membrane."};

}  // namespace

// Depends only on its arguments, so the caller must store an answer in choices before asking for
// the step that follows it.
Step next_step(Step step, const Choices& choices) {
  switch (step) {
    case Step::kOpenWater:
      return choices.prediction == choices.amount ? Step::kRightPrediction : Step::kWrongPrediction;
    case Step::kRightPrediction: return Step::kPlasmaInstead;
    // With equal columns there is no higher side to click, so that case gets the question instead.
    case Step::kWrongPrediction: return choices.amount == kTheSame ? Step::kPressureDifference : Step::kClickSide;
    // Named explicitly because the next enumerator is kClickSide, which belongs to the other
    // branch.
    case Step::kPressureDifference: return Step::kPlasmaInstead;
    case Step::kPredictPlasma:
      // This reads the same prediction field as kOpenWater, so the plasma answer must have
      // replaced the water one by now.
      return choices.amount == kLess && choices.prediction == kMoveDown ? Step::kHowFarDown : Step::kOpenPlasma;
    case Step::kJudgeNetPressure:
      // Amount 1 with 27 matches no row and enters the walk-through; 25 has pages and skips its
      // three steps.
      return needs_walk_through(choices.amount, choices.net_driving_pressure) ? Step::kLeftPressure : Step::kOpenAgain;
    case Step::kChainBack: return Step::kChainBack;  // the chain leaves the program
    // Every other step relies on the enumerator order, so inserting or moving a Step changes the
    // path.
    default: return static_cast<Step>(static_cast<int>(step) + 1);
  }
}

std::span<const std::string_view> right_prediction_pages(float amount) {
  return kRightPredictionPages[by_amount(amount)];
}

// The prediction is one of the three answers of "Will the level", which are
// numbered like the amounts.
std::string_view predicted_piece(float prediction) { return kPredictedPieces[by_amount(prediction)]; }

std::string_view outcome_piece(float amount) { return kOutcomePieces[by_amount(amount)]; }

std::span<const std::string_view> pressure_difference_pages(float answer) {
  if (answer == 1) return kNoThereWasNot;
  if (answer == 2) return kThatsRight;
  return kSureYouDo;
}

// For more on the right, only hit 0 is correct; otherwise only hit 1 is. next_step sends equal
// amounts elsewhere.
std::string_view side_click_page(float amount, float hit) {
  if (amount == kMore) {
    return hit == 0 ? "Good, the water column on the right side is higher, so the hydrostatic pressure is higher."
                    : kHigherColumnIsHigherPressure;
  }
  return hit == 1 ? "Good, the water column on the left side is higher, so the hydrostatic pressure is higher."
                  : "No, the side with the higher water column has the higher pressure. ";
}

std::string_view right_column_piece(float amount) { return kRightColumnPieces[by_amount(amount)]; }

std::span<const std::string_view> plasma_outcome_pages(const Choices& choices) {
  if (choices.prediction != kMoveDown) return kSurprise;
  // Must precede the distance test: the distance is asked only for less plasma, and its default of
  // 0 would select the "not farther" pages.
  if (choices.amount != kLess) return kHowAboutThat;
  // With amount 2 and prediction 2, a distance of 3 gets the "farther" pages and 2 does not.
  return choices.distance_prediction >= 3 ? kHowAboutThatFarther : kHowAboutThatNotFarther;
}

}  // namespace valvelab
