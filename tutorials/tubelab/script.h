// tubelab's script as data: every step is one row (a page, a question, a
// typed transmural pressure, a drawing, a click on the drawing), and the
// order of the steps, with their branches and retries, is a pure function
// from (step, answer) to the next step. The program (tubelab.h) runs a row
// and waits; it decides nothing about where the script goes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "dialogs/dialogs.h"
#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/tubelab/answer_presets.h"

namespace tubelab {

// The steps in the order the script runs them when nothing branches.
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
  kEnd,  // clear the screen and hand back to the menu
};
inline constexpr int kStepCount = static_cast<int>(Step::kEnd) + 1;

// What a row does to the screen before or after its action: nothing, clear
// the whole screen (cursor home), or fill pixel (0,0)-(320,y) with colour 0,
// the area of the question and the text box above the drawing.
struct Wipe {
  enum class Kind : std::uint8_t { kNone, kScreen, kTo };
  Kind kind = Kind::kNone;
  float y = 0;
};
inline constexpr Wipe kClearScreen{Wipe::Kind::kScreen, 0};
constexpr Wipe erase_to(float y) { return {Wipe::Kind::kTo, y}; }

// The continue button's modes.
inline constexpr auto kEraseBox = tutorials::ContinueMode::kEraseBox;
inline constexpr auto kKeepBox = tutorials::ContinueMode::kEraseLabel;
inline constexpr auto kClearAll = tutorials::ContinueMode::kClearFromRow;

// A text box closed by the continue button. Its text is lead + (the typed
// transmural pressure, when `typed`) + text + tail, joined with nothing
// added. roomier_box: where the page goes instead when its text needs more
// rows than box_coords holds.
struct Page {
  std::string_view text;
  std::string_view title = {};
  tutorials::ContinueMode mode = kEraseBox;
  std::string_view lead = {};
  bool typed = false;
  std::string_view tail = {};
  std::optional<dialogs::BoxCoords> roomier_box = std::nullopt;
};

// The question picker. An item or the question not named keeps what it was.
// kept_as_flows_answer: the answer is also kept as the flows answer.
struct Ask {
  Picker kind;
  std::optional<std::string_view> question;
  std::array<std::optional<std::string_view>, 5> items = {};
  bool kept_as_flows_answer = false;
};

// A typed transmural pressure; the answer is 1 when it equals `expected`.
struct Entry {
  std::string_view question;
  float expected;
};

// The drawings.
enum class Picture : std::uint8_t { kPressureTable, kHoses };
struct Draw {
  Picture picture;
};

// The continue button alone.
struct Button {
  tutorials::ContinueMode mode;
};

// Prompt lines at rows 1, 2, 3 of column 1, then one click; the answer is 1
// when it is released in the rectangle of text cells.
struct ClickIn {
  std::array<std::string_view, 3> prompt;
  std::int16_t left, top, right, bottom;
};

using Action = std::variant<Page, Ask, Entry, Draw, Button, ClickIn>;

struct Row {
  Step step;
  Action action;
  Wipe before = {};
  std::optional<dialogs::BoxCoords> box = std::nullopt;  // box_coords set before the action
  Wipe after = {};
};

// The box of the distensible tubes and of the closing review, and the
// shallower one above the hose drawing.
inline constexpr dialogs::BoxCoords kMainBox{3, 3, 16, 37};
inline constexpr dialogs::BoxCoords kHoseBox{1, 3, 9, 37};

// The row of every step but kEnd.
const Row& row_of(Step step);

// Where the script goes after `step` gave `answer` (an item number, 1/0 for
// an entry judged right/wrong or a click inside/outside, 0 after a page or a
// drawing); flows_answer is the answer kept from "Will the flows be the
// same?".
Step next_step(Step step, float answer, float flows_answer);

}  // namespace tubelab
