// Topic 2 of "pipelab", resistance in series: one rigid tube under typed
// pressures and its outflow; a second identical tube joined to its end and
// the same pressures; what adding the pipe changed, in the student's own
// words; by how much the resistance changed; resistances in series add.
//
// Its script: the rows (series_rows.cpp, with the entries of
// tube_entries.h) and the rules (series_rules.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tutorials/common/script_form.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/lab.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {

enum class SeriesStep {
  kOpening,
  kOnePipe,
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
  kOneTubeResult,
  kTwoPipes,
  kSamePressures,  // the box, the pressures' labels, the button
  kSamePressureLabels,
  kSamePressuresRead,
  kCollectAgain,
  kPredictionLines,
  kPrediction,  // "Will we measure the same flow as before?"
  kRunAgain,
  kTwoTubeRun,
  kTwoTubeResult,
  kDataSummary,
  kSummaryMeaning,
  kChangeQuestion,  // "What did adding the second" / "pipe change?", typed
  kChangeAnswer,
  kNotUnderstood,
  kFlowChanged,
  kFallback,         // after three answers not understood ...
  kPressureChanged,  // ... "Did we change the driving pressure?"
  kButWeKept,
  kStayedTheSame,
  kResistanceChanged,
  kThatsRight,  // an answer understood, or "No" to the fallback
  kResistancesDifferent,
  kConductanceDifferent,
  kConductanceInverse,
  kRatioQuestion,  // "R with 2 pipes =  ? X R with 1 pipe", key by key
  kRatio,
  kLookAtFlows,
  kRatioAgainQuestion,  // "How many times must the resistance" / "have increased", typed
  kRatioAgain,
  kTwiceAsMuch,
  kThreeTimes,
  kSummary,
  kTakeHome,
  kDone,
};

// What the typed answer was taken to name: the resistance (or an
// impedance), the conductance, or nothing understood; the values are the
// answers the rules compare.
enum class Named : std::int8_t { kNothing = 0, kResistance = -1, kConductance = -2 };

// The typed answer, classified, and its text as classified: upper case, a
// leading "THE " gone.
struct ClassifiedAnswer {
  Named named = Named::kNothing;
  std::string text;
};

// The right ratio of the two resistances: twice that of one pipe.
inline constexpr float kTwice = 2;

// What the steps keep and the rules read.
struct SeriesFacts {
  TubeEntries entries;
  std::array<Collected, 2> runs{};  // one tube, two in series
  float prediction = 0;             // a Reply
  ClassifiedAnswer answer;          // the last typed answer
  int tries = 0;                    // answers not understood so far
  float ratio = 0;                  // the value of the key-by-key entry
  float second_ratio = 0;           // the value of the typed line, when asked
};

using SeriesRow = tutorials::Row<SeriesStep, SeriesFacts>;
using SeriesScript = tutorials::Script<SeriesStep, SeriesFacts>;

// The rows before the entries and after them.
std::span<const SeriesRow> series_opening_rows();
std::span<const SeriesRow> series_rows_after_entries();
// The values the pages name, filled in for their markers (series_rows.cpp).
std::string series_fill_in(std::string_view text, const SeriesFacts& facts);
SeriesScript series_script();
// Runs the chapter from its first page, with fresh facts.
void resistance_in_series_chapter(platform::Machine& machine, tutorials::PageKit& kit);

// Classifies the typed answer: the resistance (or an impedance), the
// conductance, or nothing understood. A leading "THE " is dropped first; an
// answer of fewer than six characters then is never understood.
ClassifiedAnswer classify_change_answer(std::string_view typed);

}  // namespace pipelab
