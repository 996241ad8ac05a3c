// Topic 2 of "pipelab", resistance in series: one rigid tube under typed
// pressures and its outflow; a second identical tube joined to its end and
// the same pressures; what adding the pipe changed, in the student's own
// words; by how much the resistance changed; resistances in series add.
#pragma once

#include <cstdint>
#include <string>

#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/lab.h"
#include "tutorials/pipelab/script.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {

enum class SeriesStep {
  kOpening,
  kOnePipe,
  kInlet,
  kOutlet,
  kTime,
  kOneTubeRun,
  kTwoPipes,
  kSamePressures,
  kPrediction,  // "Will we measure the same flow as before?"
  kTwoTubeRun,
  kDataSummary,
  kChangeAnswer,  // "What did adding the second" / "pipe change?", typed
  kRecognised,
  kFallback,    // after three answers not understood: "Did we change the driving pressure?"
  kRatio,       // "R with 2 pipes =  ? X R with 1 pipe", key by key
  kRatioAgain,  // "How many times must the resistance" / "have increased", typed
  kThreeTimes,
  kSummary,
  kDone,
};

struct SeriesFacts {
  Entries entries;
  std::string dp_text, time_text;
  std::string volume_texts[2], flow_texts[2];  // one tube, two tubes
  float prediction = 0;
  std::string answer_text;  // as classified: upper case, a leading "THE " gone
  float answer_class = 0;
  float tries = 0;  // answers not understood so far
  float answer = 0;
  float ratio = 0;         // the value of the key-by-key entry
  float second_ratio = 0;  // the value of the typed line, when asked
};

// The pages shown after a step and the step that follows it.
Branch<SeriesStep> series_branch(SeriesStep step, const SeriesFacts& facts);

// Classifies the typed answer, which it upper-cases and shortens in place:
// -1 names the resistance (or an impedance), -2 the conductance, 0 is not
// understood. A leading "THE " is dropped first; an answer of fewer than six
// characters then is never understood.
float classify_change_answer(std::string& text);

class SeriesChapter {
 public:
  explicit SeriesChapter(Lab& lab);
  void run();  // resistance_in_series_chapter

 private:
  void perform(SeriesStep step);
  void run_collection(TubeLayout layout, int which);

  Lab& lab_;
  SeriesFacts facts_;
  Collected collected_[2];  // one tube, two in series
};

}  // namespace pipelab
