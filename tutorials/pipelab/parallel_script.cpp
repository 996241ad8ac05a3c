// The rules and texts of the chapter on resistance in parallel.
#include <cmath>

#include "tutorials/common/page_kit.h"
#include "tutorials/pipelab/parallel_chapter.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {

namespace {

using tutorials::join;

// Cuts the float an answer is held in down to a whole item number, so that it compares exactly
// with the menu's numbering: 3.0 gives 3.
int item(float answer) { return static_cast<int>(answer); }

// Sets out one system's quotient with its numbers filled in. `which` indexes both text arrays, 0
// for the single tube and 1 for the pair, while dp_text serves both, as they run under the same
// driving pressure. `closing` ends the bracket opened before the flow. The unit is dropped for
// "undefined", so that word must stay spelled exactly as resistance_text returns it.
std::string resistance_page(std::string_view system, const ParallelFacts& f, int which, std::string_view closing) {
  const auto w = static_cast<std::size_t>(which);
  const std::string& r = f.resistance_texts[w];
  return join("For the ", system, ":|| R = (", f.dp_text, " mmHg)/(", f.flow_texts[w], closing, "||   = ", r,
              r == "undefined" ? "" : "(mmHg)/(ml/min)");
}

}  // namespace

// Empty for a flow of exactly zero; callers must test the result before using it as a number.
std::optional<float> resistance_of(float driving_pressure, float flow) {
  if (flow == 0) return std::nullopt;  // no flow: no quotient to take
  // Rounds to three decimals by scaling, adding a half and flooring: 20 / 30 becomes 666.67, then
  // 667.17, then 667, and so 0.667. The floor keeps this right for a negative pressure difference
  // too: -1 / 3 gives -332.83, floored to -333, and so -0.333.
  return std::floor(driving_pressure / flow * 1000 + 0.5f) / 1000;
}

std::string resistance_text(float driving_pressure, float flow) {
  const std::optional<float> r = resistance_of(driving_pressure, flow);
  return r ? plain_text(*r) : "undefined";
}

// Reads the facts and changes nothing, so the same step and facts give the same branch. It must be
// asked after the step has been performed, because the texts and answers it reads are those the
// steps up to this one have left in `f`.
Branch<ParallelStep> parallel_branch(ParallelStep step, const ParallelFacts& f) {
  using S = ParallelStep;
  switch (step) {
    case S::kOpening:
      return {{{"Let's take a another look at resistance...||In the last experiment, we arranged the tubes in series."},
               {"We could also arrange the tubes so that they are in parallel.||So...we'd better think about what "
                "happens to resistance when tubes are connected in parallel..."}},
              S::kOneTube};
    case S::kOneTube:
      return {{{"We'll apply a pressure difference across it and measure the flow as before."}}, S::kInlet};
    // The three entries are chained inlet, outlet, time. Each passes its own step along with its
    // successor, which leaves the choice between the two to after_entry.
    case S::kInlet: return after_entry(Entry::kInlet, f.entries, S::kInlet, S::kOutlet);
    case S::kOutlet: return after_entry(Entry::kOutlet, f.entries, S::kOutlet, S::kTime);
    case S::kTime: return after_entry(Entry::kTime, f.entries, S::kTime, S::kOneTubeRun);
    // An empty page list shows nothing and simply moves on. This run has to come before the steps
    // below that quote time_texts[0] and flow_texts[0].
    case S::kOneTubeRun: return {{}, S::kParallelPair};
    case S::kParallelPair: return {{{"...and let's measure the flow."}}, S::kSameDrivingPressure};
    case S::kSameDrivingPressure:
      return {{{join("And...we'll collect the outflow for the same period of time as we did before ... ",
                     f.time_texts[0], " sec.")}},
              S::kMakePrediction};
    case S::kMakePrediction: return {{}, S::kPrediction};
    case S::kPrediction:
      return {{{join("Let's see if you're right...||Remember...the flow through the single tube was ", f.flow_texts[0],
                     " ml/min.")}},
              S::kParallelRun};
    case S::kParallelRun:
      // Item 3 is the prediction of a greater flow. Any other prediction goes to the same feedback
      // step, only without a page about it.
      if (item(f.prediction) == 3) {
        return {{{"You were right!||You said the flow would be greater through the 2 tubes arranged in parallel, and "
                  "it was..."}},
                S::kFeedback};
      }
      return {{}, S::kFeedback};
    case S::kFeedback: return {{}, S::kCalculate};
    case S::kCalculate:
      return {{{"Let's calculate the resistances of the two systems..."}, {"Remember...||R = Driving Pressure/Flow"}},
              S::kSingleResistance};
    // Index 0 here and 1 in the next case must match the order in which the two runs stored their
    // texts.
    case S::kSingleResistance: return {{{resistance_page("single tube", f, 0, " ml/min)")}}, S::kPairResistance};
    case S::kPairResistance: return {{{resistance_page("2 tube system", f, 1, " ml/min))")}}, S::kUpdateSummary};
    case S::kUpdateSummary: return {{}, S::kNotice};
    case S::kNotice:
      return {
          {{"Notice that when the two tubes are identical, the resistance of two tubes in parallel is one-half the "
            "resistance of each of the individual tubes."},
           {"When two tubes are arranged in SERIES, the total resistance is higher than each of the single tubes."},
           {"But...||When two tubes are arranged in PARALLEL, the total resistance is less than that of each of the "
            "single tubes.",
            kEraseLabel}},
          S::kMathematically};
    case S::kMathematically: return {{}, S::kMakesSense};
    case S::kMakesSense:
      // Answer 1 skips the explanation, the tube ends and the divider, and goes straight to the
      // summary; any other answer takes the longer road.
      if (item(f.answer) == 1) return {{{"Okay, then... "}}, S::kSummary};
      return {{{"Think about what the water molecules 'see' just before they get to the parallel tubes ..."},
               {"They can either move through one or the other of the parallel tubes..."},
               {"So, in essence, they 'see' the equivalent of a bigger tube than either individual tube."},
               {"And if the 'effective' diameter of the combined systems is greater than individual tubes...||the "
                "resistance will be less than either of the individual tubes.",
                kEraseLabel}},
              S::kMakesSenseNow};
    case S::kMakesSenseNow:
      // f.answer is shared by four questions, so this step's reply must have replaced the one
      // judged at kMakesSense. That older reply was not 1, or this step would not have been
      // reached, and reading it again would lead to kTubeEnds whatever the student now said.
      if (item(f.answer) == 1) return {{{"Good!||Let's move on then..."}}, S::kSummary};
      return {{}, S::kTubeEnds};
    case S::kTubeEnds: return {{}, S::kLeastResistanceEnd};
    case S::kLeastResistanceEnd:
      return {{{f.answer == 1 ? "VERY GOOD!" : "No...the tube with the largest diameter offers the LEAST resistance."}},
              S::kDivider};
    case S::kDivider: return {{}, S::kDividerQuestion};
    case S::kDividerQuestion:
      // The reply changes the first page only; the second page and the next step are the same for
      // both.
      return {
          {{item(f.answer) == 1 ? "No, not really, our very, very thin divider didn't take up enough space to change "
                                  "the cross-sectional area significantly..."
                                : "That's right...because the cross-sectional area didn't change significantly..."},
           {"But, we now have a parallel system...||The flow can go on either side of the divider."}},
          S::kOnePath};
    case S::kOnePath:
      return {{{"It's easy to see that the resistance offered by the total parallel system is less than the resistance "
                "offered by just one path in the parallel system."}},
              S::kSummary};
    case S::kSummary: return {{}, S::kDone};
    // run_steps stops before it asks for the rules of its last step, so this case just keeps the
    // function complete and leads nowhere else.
    case S::kDone: return {{}, S::kDone};
  }
  // Reached only by a value that is not one of the cases above; it ends the chapter instead of
  // looping. With no default label, compilers can warn when a new step has no case.
  return {{}, S::kDone};
}

}  // namespace pipelab
