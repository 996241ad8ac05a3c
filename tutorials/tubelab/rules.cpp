// Where tubelab's script goes: a step leads to the next row unless a rule
// below says otherwise, so the table holds only the real branches, the
// retries and the jumps past rows of another branch. The first rule that
// holds wins.
#include <string>
#include <string_view>

#include "tutorials/common/page_kit.h"
#include "tutorials/tubelab/questions.h"
#include "tutorials/tubelab/steps.h"

namespace tubelab {

namespace {

using tutorials::item;
using Rule = tutorials::Rule<Step, Facts>;

bool rejected(const Facts& facts) { return facts.rejected; }
bool flows_not_the_same(const Facts& facts) { return facts.flows_answer == item(Hoses::kNo); }

constexpr float kWrong = item(Judged::kWrong);
constexpr float kOutside = item(Click::kOutside);

// clang-format off
constexpr Rule kRules[] = {
    {Step::kSameDiameter,       {.answer = item(SameDiameter::kNo)},  Step::kBiggest},  // no explanation and no entries
    {Step::kTube1,              {.holds = rejected},                  Step::kTube1},    // asked again, with no message
    {Step::kTube1,              {.answer = kWrong},                   Step::kTube1Wrong},
    {Step::kTube1Right,         {},                                   Step::kTube2},
    {Step::kTube2,              {.holds = rejected},                  Step::kTube2},
    {Step::kTube2,              {.answer = kWrong},                   Step::kTube2Wrong},
    {Step::kTube2Right,         {},                                   Step::kTube3},
    {Step::kTube3,              {.holds = rejected},                  Step::kTube3},
    {Step::kTube3,              {.answer = kWrong},                   Step::kTube3Wrong},
    {Step::kTube3Right,         {},                                   Step::kBiggest},
    {Step::kBiggest,            {.answer = item(Widest::kTube2)},     Step::kLessResistance},
    // Any tube but tube 2: the hint, then the question again, as often as needed.
    {Step::kBiggestHint,        {},                                   Step::kBiggest},
    // "It increases" goes on to the next row.
    {Step::kWhatHappens,        {.answer = item(WhatHappens::kDecreases)},           Step::kDecreases},
    {Step::kWhatHappens,        {.answer = item(WhatHappens::kNoChange)},            Step::kNoChange},
    {Step::kWhatHappens,        {.answer = item(WhatHappens::kNoClue)},              Step::kOneStep},
    {Step::kWhatHappens,        {.answer = item(WhatHappens::kWhatWasTheQuestion)},  Step::kSituation},
    {Step::kIncreasesButMaybe,  {},                                   Step::kAutoregulation},
    {Step::kAutoregulation,     {},                                   Step::kLearned},
    {Step::kNoChangeUnlessMore, {},                                   Step::kLearned},
    // The first time "Decrease it" goes on to the next row, the second time
    // "Increase it".
    {Step::kFirstEffect,        {.answer = item(Effect::kIncrease)},  Step::kButNowAfterRight},
    {Step::kFirstEffect,        {.answer = item(Effect::kNoEffect)},  Step::kMustChange},
    {Step::kMustIncrease,       {},                                   Step::kButNow},
    {Step::kMustChange,         {},                                   Step::kButNow},
    {Step::kButNowAfterRight,   {},                                   Step::kSecondEffect},
    {Step::kSecondEffect,       {.answer = item(Effect::kDecrease)},  Step::kHowMuch},
    {Step::kSecondEffect,       {.answer = item(Effect::kNoEffect)},  Step::kSureItWill},
    {Step::kResistanceUp,       {},                                   Step::kVerySmall},
    {Step::kHowMuch,            {},                                   Step::kVerySmall},
    // The hoses' questions: one answer leads to the next row, which a rule
    // says only because every other answer (the empty third row of the
    // heights too) leads to another.
    {Step::kSameFlows,          {.answer = item(Hoses::kNo)},         Step::kOkay},
    {Step::kSameFlows,          {},                                   Step::kSameResistances},
    {Step::kOkay,               {},                                   Step::kFirstClick},
    {Step::kSameResistances,    {.answer = item(Hoses::kYes)},        Step::kIdentical},
    {Step::kSameResistances,    {},                                   Step::kMustBeSameResistance},
    {Step::kIdentical,          {},                                   Step::kSamePressures},
    {Step::kSamePressures,      {.answer = item(Hoses::kNo)},         Step::kFlowsDiffer},
    {Step::kSamePressures,      {},                                   Step::kSameHeights},
    {Step::kFlowsDiffer,        {},                                   Step::kFirstClick},
    {Step::kSameHeights,        {.answer = item(Hoses::kYes)},        Step::kGrayArea},
    {Step::kSameHeights,        {},                                   Step::kNotSamePressures},
    {Step::kGrayArea,           {},                                   Step::kInsideHose2},
    // A click inside the tall reservoir goes on to the next row; one outside
    // it, after "No" to the flows, to the reasoning and a second click, and
    // after any other answer to a reminder of what was decided.
    {Step::kFirstClick,         {.answer = kOutside, .holds = flows_not_the_same},  Step::kDependsOn},
    {Step::kFirstClick,         {.answer = kOutside},                 Step::kWeDecided},
    {Step::kEmptiesFaster,      {},                                   Step::kLearnedAcross},
    {Step::kHose2Faster,        {},                                   Step::kLearnedAcross},
    {Step::kSecondClick,        {.answer = kOutside},                 Step::kGravity},
    {Step::kRightHose2,         {},                                   Step::kLearnedAcross},
};
// clang-format on

// The typed text in place of the marker, on the pages that show it (the
// feedback on a wrong tube 2 or tube 3).
std::string fill_in(std::string_view text, const Facts& facts) {
  return tutorials::fill_markers(text, {{kTypedMarker, facts.typed_text}});
}

}  // namespace

tutorials::Script<Step, Facts> script() {
  return {{distensible_tube_rows(), soaker_hose_rows()}, kRules, Step::kEnd, fill_in};
}

}  // namespace tubelab
