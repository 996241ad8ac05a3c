// sievelab's script on the tutorials' script form: its steps, one a row, in
// the order they run when nothing branches; the facts its rules and
// composed pages read; and the script. The rows stand in three parts
// (first_experiment_rows.cpp, hypotheses_rows.cpp, kidney_rows.cpp), the
// rules that branch and the side names the pages are filled in with in
// rules.cpp; the questions' answers are named in questions.h. What the form
// cannot say stays sievelab's own, each a step: the start click, the
// osmometer kept on page 3 while the rate question fills the screen, the
// two experiment series (series.h) and the chain back. The program
// (sievelab.h) runs the script.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"
#include "tutorials/common/script_form.h"
#include "tutorials/sievelab/osmometer.h"

namespace sievelab {

// clang-format off
enum class Step {
  // The osmometer and the first experiment (first_experiment_rows.cpp).
  kIntroduction,          // the model system, in the box at the top
  kTwoChambers,
  kEmptyOsmometer,        // the apparatus,
  kEmptyOsmometerButton,  // ... and the button that keeps it
  kWater,                 // the water goes in
  kWaterDrawn,
  kSmallMolecules,
  kAddSucrose,            // the box over the side click
  kSideClick,             // the student picks the sucrose's side
  kOnePercent,
  kThinkAboutLevels,
  kPrediction,            // "Will they change significantly?"
  kStartPrompt,
  kStartClick,            // a click anywhere starts the run
  kFirstRun,
  kYouWereRight,          // what happened, by the prediction: "Yes",
  kVeryInteresting,       // ... "No",
  kYetWhenWePut,
  kWow,                   // ... "I don't know"
  kSucroseDidSomething,
  kHeresWhatHappened,     // six pages on free energy
  kLessFreeEnergy,
  kLessWater,
  kEnergyDifference,
  kHigherToLower,
  kThinkAboutPressure,
  kHydrostaticQuestion,   // "Did the hydrostatic pressure change?"
  kHydrostaticDefined,    // ... for "I don't know"
  kColumnHigher,          // its start by that answer
  kFreeEnergyIncreased,
  kThinkAboutRate,
  kStashTheOsmometer,     // on page 3 while the rate question fills the screen
  kRateQuestion,          // "What did the RATE of water movement do?"
  kOsmometerBack,
  kNoRemember,            // ... "It increased" or "It stayed constant"
  kDifferenceSmaller,
  kRateDecreased,
  kLookAgain,             // ... "I don't remember": the experiment again
  kFreshOsmometer,
  kStartClickAgain,
  kSecondRun,
  kItLooksLike,
  kContinuedToDecrease,
  kUntilEqual,            // its start by the rate's answer
  kAt757,
  kDefinition,            // the definition of osmotic pressure
  // The two hypotheses (hypotheses_rows.cpp).
  kThinkAgain,            // what was it about the sucrose?
  kSizeQuestion,          // was the size the important factor?
  kRunSomeExperiments,
  kSizeHypothesis,
  kDifferentWeights,
  kParticleSizeSeries,
  kSeriesAreaErased,
  kPredictionRight,       // "Was your prediction right?", until Yes or No
  kGoodYouSaid,           // ... Yes, having said size does not matter
  kNoItWasnt,             // ... Yes, having said it does
  kNoDifference,
  kGoodThingYouRan,       // ... No, having said it does
  kRegardlessOfSize,
  kIndependentOfSize,
  kYesItWas,              // ... No, having said it does not
  kConfirmed,
  kAllTheSame,
  kYouSaidSizeMatters,    // ... "What did I say?"
  kYouSaidSizeDoesNot,
  kAreaErasedAgain,       // without a prediction:
  kSizeDataShow,          // "What did your data show?"
  kLookAtYourData,
  kSamePressure,
  kSizeNotAFactor,
  kGoodRegardless,        // ... "Particle size is not a factor"
  kNumberHypothesis,      // two pages on the number of particles
  kNumberTest,
  kConcentrationSeries,
  kConcentrationDataShow, // "What did your data show?"
  kLookAtTheData,
  kPressureQuestion,      // "What happened to osmotic pressure?"
  kLookAgainAtPressure,   // ... when it did not go up
  kMoreParticles,
  kClosing,               // the closing text, by those answers
  kWhatWeLearned,
  kReview,
  kReviewParticles,
  kReviewPressure,
  // The kidney (kidney_rows.cpp).
  kKidney,                // the glomerular capillary
  kGlomerularCapillary,
  kStuffQuestion,         // "What does this 'stuff' consist of?", until right
  kWholeBlood,
  kPlasma,
  kJustWater,
  kLargeMoleculesStay,
  kFiltrationContinues,
  kProteinConcentration,  // "protein concentration?", until right
  kQuantityOfProtein,
  kWontStayConstant,
  kProteinIncreases,
  kIfProteinIncreases,
  kOsmoticForceQuestion,  // "osmotic force due to the protein?"
  kMoreProteinMolecules,
  kAsItIncreases,
  kOpposesFiltration,
  kRenalTubules,          // five pages on the proximal tubule
  kSodiumTransported,
  kAnionMoves,
  kPumpDirects,
  kDividerActsAsMembrane,
  kInfluenceQuestion,     // "Does this influence water movement?"
  kThinkAboutOurModel,
  kWaterMoveQuestion,     // "Did the water move?"
  kThinkAboutExperiments,
  kWaterMovedIntoIt,
  kCarriedPage,           // the page those answers led to
  kWhichWayQuestion,      // "Which way does the water move?"
  kHigherQuestion,        // "Where is the higher concentration?"
  kReabsorb,              // its start by those answers
  kSo,
  kSummary,
  kSummaryContinued,
  kChainBack,             // the flag, and back to the menu
  kEnd,
};
// clang-format on

inline constexpr Step kFirstStep = Step::kIntroduction;

// What the rules and the composed pages read: the answers kept as the rows
// gave them, named in questions.h. The two predictions are kept apart,
// though the second is asked only once the first has done its work.
struct Facts {
  float side_click = 0;          // SideClick
  float change_prediction = 0;   // "Will they change significantly?"
  float hydrostatic = 0;         // "Did the hydrostatic pressure change?"
  float rate = 0;                // "What did the RATE of water movement do?"
  float size_prediction = 0;     // was the size of the sucrose molecules the important factor?
  float concentration_data = 0;  // "What did your data show?" after the concentration series
  float pressure = 0;            // "What happened to osmotic pressure?"
  float influence = 0;           // "Does this influence water movement?"
  float water_moved = 0;         // "Did the water move?"
  float which_way = 0;           // "Which way does the water move?"
  float higher = 0;              // "Where is the higher concentration?"
};

using Row = tutorials::Row<Step, Facts>;
using Rule = tutorials::Rule<Step, Facts>;
using Stage = tutorials::Stage<Facts>;
using Page = tutorials::Page<Facts>;
using Ask = tutorials::Ask<Facts>;
using ClickIn = tutorials::ClickIn<Facts>;
using Drawing = tutorials::Drawing<Facts>;
using Animation = tutorials::Animation<Facts>;
using Own = tutorials::Own<Facts>;

// The boxes the pages stand in: the first two pages', those under the
// drawing (two rows shorter over the start prompt, which stands on row 24),
// and the full-screen ones.
inline constexpr dialogs::BoxCoords kFirstPages{3, 3, 10, 37};
inline constexpr dialogs::BoxCoords kUnderTheDrawing{16, 3, 23, 37};
inline constexpr dialogs::BoxCoords kAboveTheStartPrompt{16, 3, 21, 37};
inline constexpr dialogs::BoxCoords kFullScreen{3, 3, 23, 37};
inline constexpr dialogs::BoxCoords kReviewPages{3, 3, 21, 37};

// The chamber the sucrose of the first experiment went into.
Side solute_side(const Facts& facts);
// The text with the side names put in for "{chosen}" and "{other}".
std::string sided(std::string_view text, const Facts& facts);

// The rows of the three parts, each in Step order.
std::span<const Row> first_experiment_rows();
std::span<const Row> hypotheses_rows();
std::span<const Row> kidney_rows();

// The whole script: its rows, its rules, its end and the side names.
tutorials::Script<Step, Facts> script();

}  // namespace sievelab
