// Where the chapter on resistance in parallel goes: a step leads to the
// next row unless a rule below (or one of its entries', tube_entries.h)
// says otherwise.
#include "tutorials/pipelab/parallel_chapter.h"

namespace pipelab {

namespace {

using S = ParallelStep;
using F = ParallelFacts;

bool predicted_more(const F& f) { return f.prediction == item(Prediction::kMore); }

// The first rule that holds wins.
// clang-format off
constexpr tutorials::Rule<S, F> kOwnRules[] = {
    {S::kParallelRun,    {.holds = predicted_more},        S::kYouWereRight},
    {S::kParallelRun,    {},                               S::kFeedback},
    // "Yes" goes straight to the summary; else the explanation, and then,
    // if need be, the exercise on the tube ends.
    {S::kMakesSense,     {.answer = item(Sense::kYes)},    S::kOkayThen},
    {S::kMakesSense,     {},                               S::kWhatMoleculesSee},
    {S::kOkayThen,       {},                               S::kSummary},
    {S::kMakesSenseNow,  {.answer = item(Sense::kYes)},    S::kGoodMoveOn},
    {S::kMakesSenseNow,  {},                               S::kTubeEnds},
    {S::kGoodMoveOn,     {},                               S::kSummary},
};
// clang-format on

constexpr auto kRules = with_entry_rules(kOwnRules);
static_assert(tutorials::in_step_order<S, F>(kTubeEntryRows<S, F>, S::kInlet));

}  // namespace

ParallelScript parallel_script() {
  return {{parallel_opening_rows(), std::span(kTubeEntryRows<S, F>), parallel_rows_after_entries()},
          kRules,
          S::kDone,
          parallel_fill_in};
}

void resistance_in_parallel_chapter(platform::Machine& machine, tutorials::PageKit& kit) {
  tutorials::Stage<ParallelFacts> stage{machine, kit};
  tutorials::run_script(parallel_script(), stage, ParallelStep::kOpening);
}

}  // namespace pipelab
