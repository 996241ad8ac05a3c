// "valvelab"'s script on the tutorials' script form: its steps, one a row in
// the order the script runs when nothing branches (water against water, then
// plasma against water), the facts the student gives on the way, the boxes
// its pages stand in, and the script itself. The rows are in first_half.cpp
// and second_half.cpp, the rules that branch in rules.cpp; the questions are
// named in questions.h, the judgement of the typed net driving pressure in
// net_pressure.h. The program (valvelab.h) runs the script.
#pragma once

#include <span>
#include <vector>

#include "dialogs/dialogs.h"
#include "tutorials/common/script_form.h"

namespace valvelab {

enum class Step {
  // The water experiment.
  kIntroduceSystem,     // the box, then the U-tube drawn under it
  kUTube,               // the legs and the membrane
  kValve,               // the valve drawn open
  kCloseValve,          // closed, water in the left side
  kRightSide,           // "You decide how much water we'll add."
  kCompared,            // "Compared to the volume ..."
  kChooseAmount,        // Should we put in: More / Less / The same amount
  kFillRightLeg,        // the right leg filled for it
  kIfWeOpen,            // "Now, if we open the valve ..."
  kPredict,             // Will the level move up, move down, stay the same?
  kFindOut,             // "Let's open the valve and find out ..."
  kOpenWater,           // the levels move
  kWaterRunSeen,        // the button after the run
  kYouWereRight,        // the prediction matched ...
  kWhyYouWereRight,     // ... and why, by amount
  kYouSaid,             // it did not: what was predicted
  kWhatHappened,        // and what happened
  kStartingStateAgain,  // the tube closed and filled again
  kInOrderToHaveFlow,   // the same amount: a page, then
  kPressureDifference,  // was there a pressure difference?
  kNoDifference,        // its closing pages; the valve is not opened again
  kClickSide,           // otherwise: the side with the higher pressure
  kSideClicked,         // the click
  kSideJudged,          // its page
  kHigherToLower,       // "And flow will occur ..."
  kOpenWaterAgain,      // the run once more
  kSecondWaterRunSeen,  // the button after it
  // The plasma experiment.
  kPlasmaInstead,       // "Let's repeat the experiment ..."
  kUsePlasma,           // "... let's use plasma."
  kDefineSystem,        // the membrane and the two starting pressures
  kOurSystemNow,        // the box, then
  kPlasmaSystem,        // the U-tube with plasma and the pressure scale, then
  kPlasmaSystemSeen,    // the button
  kOncoticPressure,     // 27 mmHg, then
  kOncoticLabel,        // printed beside the tube
  kWhenWeOpen,          // "Now, when we open the valve..."
  kPredictPlasma,       // Will the level ...?
  kComparedToTheFirst,  // less plasma and "Move down?":
  kHowFarDown,          // how far?
  kSeeWhatHappens,      // "Okay... let's open the valve ..."
  kOpenPlasma,          // water goes into the plasma leg
  kPlasmaRunSeen,       // the button after the run
  kPlasmaOutcome,       // "How about that!" or "Surprise!"
  kThinkAboutIt,        // "Let's think about what's going on here ..."
  // The net driving pressure.
  kStartAgain,           // the plasma experiment's starting state redrawn
  kWhereWeStarted,       // "Here's where we started ...|"
  kWhenWeOpened,         // "When we opened the valve..."
  kAskNetPressure,       // the typed net driving pressure
  kNetPressurePages,     // its pages, when a row of its table names it
  kLeftQuestion,         // otherwise the walk-through: the left side's question,
  kLeftTyped,            // its typed pressure,
  kLeftJudged,           // its page,
  kRightQuestion,        // the right side's question,
  kRightTyped,           // its typed pressure,
  kRightJudged,          // its page,
  kAddingUp,             // and the forces added up
  kLookAgain,            // "Let's open the valve and look at it again."
  kOpenAgain,            // the plasma run once more
  kSecondPlasmaRunSeen,  // the button after it
  kLearned,              // "So,| What have we learned..."
  kReview,
  kReviewContinued,
  kChainBack,  // "ONE MOMENT PLEASE ...", back to the menu with the flag set
  kEnd,
};

// What the student has given so far, which the rules and the chosen pages
// read. The answers are the items of questions.h, kept as the picker gives
// them; the apparatus takes the amount through amount_of.
struct Facts {
  float amount = 0;                // PutIn: chosen once, it decides both experiments
  float prediction = 0;            // Level: asked in each experiment
  float pressure_difference = 0;   // Difference
  float side = 0;                  // Side: the side click's hit
  float distance_prediction = 0;   // HowFarDown; 0 when it was not asked
  float net_driving_pressure = 0;  // the typed values
  float left_pressure = 0, right_pressure = 0;
};

// The form's types for these steps and facts.
using Stage = tutorials::Stage<Facts>;
using Row = tutorials::Row<Step, Facts>;
using Rule = tutorials::Rule<Step, Facts>;
using Script = tutorials::Script<Step, Facts>;
using Page = tutorials::Page<Facts>;
using Pages = tutorials::Pages<Facts>;
using Ask = tutorials::Ask<Facts>;
using Entry = tutorials::Entry<Facts>;
using ClickIn = tutorials::ClickIn<Facts>;
using Drawing = tutorials::Drawing<Facts>;
using Animation = tutorials::Animation<Facts>;
using Own = tutorials::Own<Facts>;

// ---------------------------------------------------------------- boxes
// Text boxes under the U-tube, pages over the whole screen, the review's.
inline constexpr dialogs::BoxCoords kUnderTube{18, 3, 23, 35};
// One row taller, for the one page that needs five lines; its outer frame
// starts at y 131, clear of the tube and inside what "clear below 128" takes.
inline constexpr dialogs::BoxCoords kUnderTubeTall{17, 3, 23, 35};
inline constexpr dialogs::BoxCoords kFullPage{3, 3, 23, 35};
inline constexpr dialogs::BoxCoords kReviewPage{3, 3, 20, 35};

// What is cleared under the drawing: from the tube's floor down, and from
// the first row under the drawing, where the pickers and boxes stand.
inline constexpr tutorials::Wipe kBelowTube = tutorials::wipe_below(119);
inline constexpr tutorials::Wipe kBelowDrawing = tutorials::wipe_below(128);

// ---------------------------------------------------------------- both halves
// The plasma experiment's starting state: the tube, the plasma with its
// protein, the closed valve and the pressure scale.
void draw_plasma_system(Stage& stage);
// The frames of the valve opened with plasma on the right.
std::vector<tutorials::Frame> plasma_run_frames(Stage& stage);
// "'Pi'= 27 mmHg" beside the tube.
inline constexpr tutorials::Shape kOncoticLabel[] = {tutorials::text(3, 27, "'Pi'= 27 mmHg")};

// ---------------------------------------------------------------- the script
std::span<const Row> first_half_rows();   // first_half.cpp: up to kThinkAboutIt
std::span<const Row> second_half_rows();  // second_half.cpp: from kStartAgain
Script script();                          // rules.cpp

}  // namespace valvelab
