// The order of "valvelab"'s script, decided without drawing: the steps, the
// rule that gives the step after each one from the student's answers so far,
// and the choice of pages that depend on those answers. The program
// (valvelab.h) performs each step: it draws, asks and waits.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "dialogs/dialogs.h"
#include "tutorials/valvelab/u_tube.h"

namespace valvelab {

// The steps in the order of the script. Water against water first, then
// plasma against water.
enum class Step {
  kIntroduceSystem,     // the box, then the U-tube drawn under it
  kUTube,               // the legs and the membrane
  kValve,               // the valve drawn open
  kCloseValve,          // closed, water in the left side
  kRightSide,           // "You decide how much water we'll add."
  kCompared,            // "Compared to the volume ..."
  kChooseAmount,        // More / Less / The same amount; the right leg filled
  kIfWeOpen,            // "Now, if we open the valve ..."
  kPredict,             // Will the level move up, down, stay the same?
  kOpenWater,           // the valve opened, the levels move
  kRightPrediction,     // the prediction matched: why
  kWrongPrediction,     // it did not: the starting state again
  kPressureDifference,  // the same amount: was there a pressure difference?
  kClickSide,           // otherwise: the side with the higher pressure, the valve opened again
  kPlasmaInstead,       // the second experiment: plasma on the right
  kDefineSystem,        // the membrane and the two starting pressures
  kPlasmaSystem,        // the U-tube with plasma and the pressure scale
  kOncoticPressure,     // 27 mmHg, printed beside the tube
  kPredictPlasma,       // Will the level ...?
  kHowFarDown,          // less plasma and "Move down?": how far?
  kOpenPlasma,          // the valve opened: water goes into the plasma leg
  kPlasmaOutcome,       // "How about that!" or "Surprise!"
  kThinkAboutIt,        // "Let's think about what's going on here ..."
  kStartAgain,          // the plasma experiment's starting state redrawn
  kWhereWeStarted,      // two pages
  kAskNetPressure,      // the typed net driving pressure
  kJudgeNetPressure,    // its pages, unless it needs the walk-through
  kLeftPressure,        // walk-through: the left side's pressure, typed
  kRightPressure,       // walk-through: the right side's pressure, typed
  kAddUpForces,         // walk-through: the sum, page by page
  kOpenAgain,           // the plasma run once more
  kLearned,             // "So,| What have we learned..."
  kReview,
  kReviewContinued,
  kChainBack,  // "ONE MOMENT PLEASE ...", back to the menu with the flag set
};

// The answers to "Should we put in": more, less, the same amount (u_tube.h
// draws them as its Amount).
inline constexpr float kMore = 1, kLess = 2, kTheSame = 3;
// The answers to "Will the level": move up, move down, stay the same.
inline constexpr float kMoveUp = 1, kMoveDown = 2, kStayTheSame = 3;

// What the student has decided so far that the order depends on.
struct Choices {
  float amount = 0;                // 1 more on the right, 2 less, 3 the same
  float prediction = 0;            // 1 up, 2 down, 3 the same
  float distance_prediction = 0;   // 0 when not asked
  float net_driving_pressure = 0;  // the typed value
};

Step next_step(Step step, const Choices& choices);

// ---------------------------------------------------------------- boxes
// Text boxes under the U-tube, pages over the whole screen, the review's.
inline constexpr dialogs::BoxCoords kUnderTube{18, 3, 23, 35};
// One row taller, for the one page that needs five lines; its outer frame
// starts at y 131, clear of the tube and inside what "clear below 128" takes.
inline constexpr dialogs::BoxCoords kUnderTubeTall{17, 3, 23, 35};
inline constexpr dialogs::BoxCoords kFullPage{3, 3, 23, 35};
inline constexpr dialogs::BoxCoords kReviewPage{3, 3, 20, 35};

// A page and the box it is shown in.
struct PageRow {
  std::string_view text;
  dialogs::BoxCoords box = kUnderTube;
};

// ---------------------------------------------------------------- the water experiment
// The two pages after "You were right ...|", by amount.
std::span<const std::string_view> right_prediction_pages(float amount);
// The prediction's and the outcome's pieces of the two pages after a wrong
// prediction.
std::string_view predicted_piece(float prediction);
std::string_view outcome_piece(float amount);
// The pages after "Was there a pressure difference?", by its answer.
std::span<const std::string_view> pressure_difference_pages(float answer);
// The page after the side click, by amount and hit (1: the left side).
std::string_view side_click_page(float amount, float hit);

// ---------------------------------------------------------------- the plasma experiment
std::string_view right_column_piece(float amount);  // its starting pressure
// The pages after the plasma run, by the predictions.
std::span<const std::string_view> plasma_outcome_pages(const Choices& choices);

// ---------------------------------------------------------------- the net driving pressure
// The pages for a typed value, in order; empty when the value calls for the
// walk-through (with more or less plasma, a value that no row names).
std::span<const PageRow> net_pressure_pages(float amount, float value);
bool needs_walk_through(float amount, float value);
// The walk-through: the right side's pressure, the page after each typed
// side, and the pages that add the forces up.
float right_side_pressure(float amount);
std::string_view left_side_page(float amount, float value);
std::string_view right_side_page(float amount, float value);
std::span<const std::string_view> adding_up_pages(float amount);

}  // namespace valvelab
