// Where the chapter on flow through pipes goes: a step leads to the next
// row unless a rule below says otherwise.
#include "tutorials/pipelab/flow_chapter.h"

namespace pipelab {

namespace {

using S = FlowStep;
using F = FlowFacts;

bool pressures_differ(const F& f) { return f.left != f.right; }
bool pressures_equal(const F& f) { return f.left == f.right; }
bool right_not_lower(const F& f) { return !(f.left > f.right); }
bool prediction_unknown(const F& f) { return f.prediction == item(Reply::kDontKnow); }

constexpr float kYes = item(Reply::kYes);
constexpr float kNo = item(Reply::kNo);
constexpr float kDontKnow = item(Reply::kDontKnow);
constexpr float kAccepted = item(Acceptance::kAccepted);
constexpr float kInside = item(Hit::kInside);
constexpr float kOutside = item(Hit::kOutside);

// The first rule that holds wins.
// clang-format off
constexpr tutorials::Rule<S, F> kRules[] = {
    // A refused pressure is asked again, as often as needed.
    {S::kLeftPressure,      {.answer = kAccepted},                         S::kLeftLabels},
    {S::kLeftAgain,         {},                                            S::kLeftPressure},
    {S::kRightPressure,     {.answer = kAccepted},                         S::kRightLabels},
    {S::kRightAgain,        {},                                            S::kRightPressure},
    // Different pressures make a flow, equal ones none.
    {S::kFlowQuestion,      {.answer = kYes, .holds = pressures_differ},   S::kGood},
    {S::kFlowQuestion,      {.holds = pressures_differ},                   S::kSameAtEachEnd},
    {S::kFlowQuestion,      {.answer = kNo},                               S::kGood},
    {S::kFlowQuestion,      {},                                            S::kDifferentAtEnds},
    {S::kGood,              {.holds = pressures_equal},                    S::kOtherPressures},
    {S::kGood,              {},                                            S::kDirection},
    {S::kSameAtEachEnd,     {.answer = kNo},                               S::kMoreEnergy},
    {S::kSameAtEachEnd,     {.answer = kDontKnow},                         S::kSureTheyDiffer},
    {S::kNotTheSame,        {},                                            S::kFlowQuestion},  // every time
    {S::kMoreEnergy,        {},                                            S::kDirection},
    {S::kIfNotTheSame,      {},                                            S::kDirection},
    {S::kDifferentAtEnds,   {.answer = kNo},                               S::kSameEnergy},
    {S::kDifferentAtEnds,   {.answer = kDontKnow},                         S::kSureTheyAreEqual},
    {S::kNotDifferent,      {},                                            S::kFlowQuestion},
    {S::kOtherPressures,    {},                                            S::kLeftPressure},  // both again
    // The outflow end is clicked once, on the side of the lower pressure.
    {S::kOutflowQuestion,   {.holds = right_not_lower},                    S::kClickInflowEnds},
    {S::kClickOutflowEnds,  {},                                            S::kDirectionFeedback},
    {S::kTime,              {.answer = kAccepted},                         S::kCollection},
    {S::kTimeShort,         {},                                            S::kTime},
    // After the run: the flows the same, or the prediction right?
    {S::kRedraw,            {.holds = prediction_unknown},                 S::kFlowsTheSame},
    {S::kPredictionRight,   {.answer = item(PredictionRight::kNo)},        S::kSaidNotRight},
    {S::kPredictionRight,   {.answer = item(PredictionRight::kWhatDidISay)}, S::kWhatDidISay},
    {S::kSaidRight,         {},                                            S::kLowestFlow},
    {S::kSaidNotRight,      {},                                            S::kLowestFlow},
    {S::kWhatDidISay,       {},                                            S::kPredictionRight},
    {S::kFlowsTheSame,      {.answer = item(FlowsSame::kNo)},              S::kNotTheSameFlows},
    {S::kFlowsTheSame,      {.answer = item(FlowsSame::kDontRemember)},    S::kLookAgain},
    {S::kShowResults,       {},                                            S::kLowestFlow},
    {S::kNotTheSameFlows,   {},                                            S::kLowestFlow},
    {S::kShowResultsAgain,  {},                                            S::kRedraw},  // and the question again
    // The lowest flow and the least inlet pressure are asked until the
    // right pipe is clicked.
    {S::kClickLowestFlow,   {.answer = kOutside},                          S::kLookAtResults},
    {S::kLowestFound,       {},                                            S::kFlows},
    {S::kResultsOverPipes,  {},                                            S::kLowestFlow},
    {S::kClickLeastInlet,   {.answer = kInside},                           S::kInletPressures},
    {S::kRemember,          {},                                            S::kLeastInletPressure},
};
// clang-format on

}  // namespace

FlowScript flow_script() { return {{flow_rows()}, kRules, S::kDone, flow_fill_in}; }

void flow_through_pipes_chapter(platform::Machine& machine, tutorials::PageKit& kit) {
  tutorials::Stage<FlowFacts> stage{machine, kit};
  tutorials::run_script(flow_script(), stage, FlowStep::kOpening);
}

}  // namespace pipelab
