// Where the chapter on resistance in series goes: a step leads to the next
// row unless a rule below (or one of its entries', tube_entries.h) says
// otherwise.
#include "tutorials/pipelab/series_chapter.h"

namespace pipelab {

namespace {

using S = SeriesStep;
using F = SeriesFacts;

bool third_try(const F& f) { return f.tries >= 3; }
bool said_flow(const F& f) { return f.answer.text == "FLOW"; }
bool said_conductance(const F& f) { return f.answer.named == Named::kConductance; }

// The first rule that holds wins.
// clang-format off
constexpr tutorials::Rule<S, F> kOwnRules[] = {
    // An answer understood goes on; the third one not understood gives up
    // on typed answers for good.
    {S::kChangeAnswer,       {.answer = item(Named::kResistance)},  S::kThatsRight},
    {S::kChangeAnswer,       {.answer = item(Named::kConductance)}, S::kThatsRight},
    {S::kChangeAnswer,       {.holds = third_try},                  S::kFallback},
    {S::kChangeAnswer,       {.holds = said_flow},                  S::kFlowChanged},
    {S::kNotUnderstood,      {},                                    S::kChangeQuestion},
    {S::kFlowChanged,        {},                                    S::kChangeQuestion},
    {S::kPressureChanged,    {.answer = item(Reply::kNo)},          S::kThatsRight},
    {S::kResistanceChanged,  {},                                    S::kRatioQuestion},
    {S::kThatsRight,         {.holds = said_conductance},           S::kConductanceDifferent},
    {S::kResistancesDifferent, {},                                  S::kRatioQuestion},
    // Twice, at once or at the second question; the explanation else.
    {S::kRatio,              {.answer = kTwice},                    S::kThreeTimes},
    {S::kRatioAgain,         {.answer = kTwice},                    S::kThreeTimes},
};
// clang-format on

constexpr auto kRules = with_entry_rules(kOwnRules);
static_assert(tutorials::in_step_order<S, F>(kTubeEntryRows<S, F>, S::kInlet));

}  // namespace

SeriesScript series_script() {
  return {{series_opening_rows(), std::span(kTubeEntryRows<S, F>), series_rows_after_entries()},
          kRules,
          S::kDone,
          series_fill_in};
}

void resistance_in_series_chapter(platform::Machine& machine, tutorials::PageKit& kit) {
  tutorials::Stage<SeriesFacts> stage{machine, kit};
  tutorials::run_script(series_script(), stage, SeriesStep::kOpening);
}

}  // namespace pipelab
