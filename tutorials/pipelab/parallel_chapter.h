// Topic 3 of "pipelab", resistance in parallel: the one-tube measurement
// again, a second identical tube beside the first under the same pressures,
// a prediction, the measurement, the resistances of both arrangements as
// driving pressure over flow, and the rule that the reciprocals add. A
// student who says that does not make sense gets an explanation, and after
// it, if need be, a small exercise on the ends of two tubes.
//
// Its script: the rows (parallel_rows.cpp, with the entries of
// tube_entries.h) and the rules (parallel_rules.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tutorials/common/script_form.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/lab.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {

enum class ParallelStep {
  kOpening,
  kArrangeInParallel,
  kOneTube,
  kApplyPressure,
  kInlet,  // the entries (tube_entries.h)
  kInletRefused,
  kInletLabels,
  kOutlet,
  kOutletRefused,
  kOutletLabels,
  kTimeCleared,
  kTime,
  kTimeRefused,
  kOneTubeRun,
  kParallelPair,
  kMeasureFlow,
  kSameDrivingPressure,  // the box, the inlet lines and the labels, the button
  kSameDrivingPressureLabels,
  kSameDrivingPressureRead,
  kSameTime,
  kMakePrediction,
  kPredictionLines,
  kPrediction,  // "How will the flow now compare to before?"
  kSeeIfRight,
  kParallelRun,
  kYouWereRight,
  kFeedback,  // the box, the first data summary under it, the button
  kFeedbackSummary,
  kFeedbackRead,
  kCalculate,
  kRememberR,
  kSingleResistance,
  kPairResistance,
  kUpdateSummary,
  kResistanceSummary,
  kNotice,
  kSeriesHigher,
  kParallelLower,
  kMathematically,
  kFormula,
  kAlgebra,
  kMakesSenseLines,
  kMakesSense,  // "Does this make sense?"
  kOkayThen,
  kWhatMoleculesSee,
  kEitherTube,
  kBiggerTube,
  kLessResistance,
  kMakesSenseNow,  // "Does it make sense now?"
  kGoodMoveOn,
  kTubeEnds,
  kClickTheEnd,
  kLeastResistanceEnd,  // click on the end with the least resistance
  kSmallerEndGone,
  kEndFeedback,
  kDivider,
  kDividerQuestion,  // "Has this changed the resistance?", with a blank third item
  kDividerFeedback,
  kParallelSystem,
  kOnePath,
  kEasyToSee,
  kSummary,
  kTakeHome,
  kDone,
};

// The items of the prediction and of the questions on the rule, as the
// rules and the pages name them.
enum class Prediction : std::uint8_t { kSame = 1, kLess = 2, kMore = 3 };
inline constexpr Items kPredictionItems = {"It will be the same", "It will be less", "It will be more"};
enum class Sense : std::uint8_t { kYes = 1, kNo = 2, kNotSure = 3 };
inline constexpr Items kSenseItems = {"Yes", "No", "I'm not sure"};
// The divider's question keeps "Yes" and "No" and blanks the third row,
// which can be chosen like them.
inline constexpr Items kDividerItems = {std::nullopt, std::nullopt, ""};

// What the steps keep and the rules read.
struct ParallelFacts {
  TubeEntries entries;
  std::array<Collected, 2> runs{};  // one tube, two in parallel
  float prediction = 0;             // a Prediction
  float hit = 0;                    // the click on the tube ends
  float divider_answer = 0;         // to "Has this changed the resistance?"
};

using ParallelRow = tutorials::Row<ParallelStep, ParallelFacts>;
using ParallelScript = tutorials::Script<ParallelStep, ParallelFacts>;

// The rows before the entries and after them.
std::span<const ParallelRow> parallel_opening_rows();
std::span<const ParallelRow> parallel_rows_after_entries();
// The values the pages name, filled in for their markers (parallel_rows.cpp).
std::string parallel_fill_in(std::string_view text, const ParallelFacts& facts);
ParallelScript parallel_script();
// Runs the chapter from its first page, with fresh facts.
void resistance_in_parallel_chapter(platform::Machine& machine, tutorials::PageKit& kit);

// floor(dP / flow x 1000 + 0.5) / 1000 in mmHg per ml/min; none for a flow
// of 0, where the resistance is undefined.
std::optional<float> resistance_of(float driving_pressure, float flow);
// Its text: ".017", or "undefined".
std::string resistance_text(float driving_pressure, float flow);

}  // namespace pipelab
