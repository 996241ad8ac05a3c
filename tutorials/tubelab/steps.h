// tubelab's script on the tutorials' script form: its steps, one a row, in
// the order they run when nothing branches; the facts its rules and pages
// read; the boxes it sets; and where its rows and rules are. The rows stand
// in two halves (distensible_tubes.cpp, soaker_hoses.cpp), the rules and
// what fills in the pages in rules.cpp; the program (tubelab.h) runs them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"
#include "tutorials/common/script_form.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tubelab {

enum class Step : std::uint8_t {
  // Distensible tubes.
  kLeak,
  kTwoQuestions,
  kQuestions,
  kThreeTubes,
  kPressureTable,
  kTablePage,
  kSameDiameter,
  kDiameterDepends,
  kTube1,
  kTube1Right,
  kTube1Wrong,
  kTube2,
  kTube2Right,
  kTube2Wrong,
  kTube3,
  kTube3Right,
  kTube3Wrong,
  kBiggest,
  kBiggestHint,
  kLessResistance,
  kArteriole,
  kSituation,
  kWhatHappens,
  kIncreases,
  kIncreasesButMaybe,
  kDecreases,
  kDecreasesButMaybe,
  kAutoregulation,
  kNoChange,
  kNoChangeUnlessLess,
  kNoChangeUnlessMore,
  // The one-step dialogue ("I haven't a clue").
  kOneStep,
  kDrivingPressureUp,
  kFirstEffect,
  kMustIncrease,
  kMustChange,
  kButNowAfterRight,
  kButNow,
  kSecondEffect,
  kResistanceUp,
  kHowMuch,
  kSureItWill,
  kVerySmall,
  kEqualChange,
  kExceeds,
  // What was learned about distensible tubes.
  kLearned,
  kReview,
  kReviewContinued,
  // Soaker hoses.
  kSecondQuestion,
  kSoakerHose,
  kPorous,
  kCanvas,
  kEfficient,
  kWeeps,
  kTwoPieces,
  kHoses,
  kLookAtThem,
  kLetFlow,
  kSameFlows,
  kOkay,
  kSameResistances,
  kIdentical,
  kMustBeSameResistance,
  kSamePressures,
  kFlowsDiffer,
  kSameHeights,
  kGrayArea,
  kNotSamePressures,
  kInsideHose2,
  kAtmospheric,
  kFirstClick,
  kThatsRight,
  kEmptiesFaster,
  kWeDecided,
  kUntilEqual,
  kHose2Faster,
  kDependsOn,
  kHosesIdentical,
  kMustBeDifferent,
  kOutsideSame,
  kSecondClick,
  kRightHose2,
  kGravity,
  kHigherInside,
  // What was learned about flow across walls.
  kLearnedAcross,
  kSameFactors,
  kReviewAcross,
  kReviewAcrossContinued,
  kEnd,  // back to the program, which hands back to the menu
};

// What the script keeps between its steps.
struct Facts {
  float flows_answer = 0;  // the answer to "Will the flows be the same?", kept until the reservoir clicks
  // The last transmural pressure typed, as transmural.h judges it.
  std::string typed_text;
  float typed_value = 0;  // the number it stands for, when it was taken
  bool rejected = false;  // it was not taken, and is asked again
};

using Row = tutorials::Row<Step, Facts>;

// Where a page shows the typed text.
inline constexpr std::string_view kTypedMarker = "{typed}";

// The continue button's modes as the script names its pages: a page erases
// its box (the form's default), a page (keep) leaves it for a later step to
// erase, a page (clear) clears the whole screen.
inline constexpr auto kKeepBox = tutorials::ContinueMode::kEraseLabel;
inline constexpr auto kClearAll = tutorials::ContinueMode::kClearFromRow;

// The box of the distensible tubes and of the closing review, and the
// shallower one above the hose drawing.
inline constexpr dialogs::BoxCoords kMainBox{3, 3, 16, 37};
inline constexpr dialogs::BoxCoords kHoseBox{1, 3, 9, 37};

// The rows of the two halves, each in Step order: the distensible tubes
// (kLeak to kReviewContinued) and the soaker hoses (kSecondQuestion to
// kReviewAcrossContinued).
std::span<const Row> distensible_tube_rows();
std::span<const Row> soaker_hose_rows();

// The whole script: both halves, the rules, and the typed text filled into
// the pages that show it.
tutorials::Script<Step, Facts> script();

}  // namespace tubelab
