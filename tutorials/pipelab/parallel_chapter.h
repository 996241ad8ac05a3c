// Topic 3 of "pipelab", resistance in parallel: the one-tube measurement
// again, a second identical tube beside the first under the same pressures,
// a prediction, the measurement, the resistances of both arrangements as
// driving pressure over flow, and the rule that the reciprocals add. A
// student who says that does not make sense gets an explanation, and after
// it, if need be, a small exercise on the ends of two tubes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/lab.h"
#include "tutorials/pipelab/script.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {

enum class ParallelStep {
  kOpening,
  kOneTube,
  kInlet,
  kOutlet,
  kTime,
  kOneTubeRun,
  kParallelPair,
  kSameDrivingPressure,
  kMakePrediction,
  kPrediction,  // "How will the flow now compare to before?"
  kParallelRun,
  kFeedback,
  kCalculate,
  kSingleResistance,
  kPairResistance,
  kUpdateSummary,
  kNotice,
  kMathematically,
  kMakesSense,     // "Does this make sense?"
  kMakesSenseNow,  // "Does it make sense now?"
  kTubeEnds,
  kLeastResistanceEnd,  // click on the end with the least resistance
  kDivider,
  kDividerQuestion,  // "Has this changed the resistance?", with a blank third item
  kOnePath,
  kSummary,
  kDone,
};

struct ParallelFacts {
  Entries entries;
  std::string dp_text;
  std::string time_texts[2], volume_texts[2], flow_texts[2];  // one tube, two in parallel
  std::string resistance_texts[2];
  float prediction = 0;
  float answer = 0;
};

Branch<ParallelStep> parallel_branch(ParallelStep step, const ParallelFacts& facts);

// floor(dP / flow x 1000 + 0.5) / 1000 in mmHg per ml/min; none for a flow
// of 0, where the resistance is undefined.
std::optional<float> resistance_of(float driving_pressure, float flow);
// Its text: ".017", or "undefined".
std::string resistance_text(float driving_pressure, float flow);

class ParallelChapter {
 public:
  explicit ParallelChapter(Lab& lab);
  void run();  // resistance_in_parallel_chapter

 private:
  void perform(ParallelStep step);
  void print_first_summary();

  Lab& lab_;
  ParallelFacts facts_;
  Collected collected_[2];  // one tube, two in parallel
};

}  // namespace pipelab
