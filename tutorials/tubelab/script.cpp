// Where tubelab's script goes: a step leads to the next one in Step order
// unless a rule below says otherwise.
#include "tutorials/tubelab/script.h"

#include "tutorials/tubelab/script_rows.h"

namespace tubelab {

namespace {

constexpr int kAny = -1;
// The answers the rules name.
constexpr int kWrong = 0, kRight = 1;     // a typed transmural pressure
constexpr int kOutside = 0, kInside = 1;  // a click on the drawing
constexpr int kYes = 1, kNo = 2;

// What the answer to "Will the flows be the same?" has to have been.
enum class Flows : std::uint8_t { kAny, kNo };

struct Rule {
  Step from;
  int answer;
  Step to;
  Flows flows = Flows::kAny;
};

// The first rule that matches wins.
// clang-format off
constexpr Rule kRules[] = {
    {Step::kSameDiameter,       kNo,      Step::kBiggest},  // no explanation and no entries
    {Step::kTube1,              kWrong,   Step::kTube1Wrong},
    {Step::kTube1Right,         kAny,     Step::kTube2},
    {Step::kTube2,              kWrong,   Step::kTube2Wrong},
    {Step::kTube2Right,         kAny,     Step::kTube3},
    {Step::kTube3,              kWrong,   Step::kTube3Wrong},
    {Step::kTube3Right,         kAny,     Step::kBiggest},
    {Step::kBiggest,            2,        Step::kLessResistance},  // "Tube 2"
    {Step::kBiggest,            kAny,     Step::kBiggestHint},
    {Step::kBiggestHint,        kAny,     Step::kBiggest},  // asked again, as often as needed
    {Step::kWhatHappens,        1,        Step::kIncreases},
    {Step::kWhatHappens,        2,        Step::kDecreases},
    {Step::kWhatHappens,        3,        Step::kNoChange},
    {Step::kWhatHappens,        4,        Step::kOneStep},    // "I haven't a clue"
    {Step::kWhatHappens,        5,        Step::kSituation},  // "What was the question?"
    {Step::kIncreasesButMaybe,  kAny,     Step::kAutoregulation},
    {Step::kAutoregulation,     kAny,     Step::kLearned},
    {Step::kNoChangeUnlessMore, kAny,     Step::kLearned},
    {Step::kFirstEffect,        1,        Step::kButNowAfterRight},
    {Step::kFirstEffect,        2,        Step::kMustIncrease},
    {Step::kFirstEffect,        3,        Step::kMustChange},
    {Step::kMustIncrease,       kAny,     Step::kButNow},
    {Step::kMustChange,         kAny,     Step::kButNow},
    {Step::kButNowAfterRight,   kAny,     Step::kSecondEffect},
    {Step::kSecondEffect,       1,        Step::kResistanceUp},
    {Step::kSecondEffect,       2,        Step::kHowMuch},
    {Step::kSecondEffect,       3,        Step::kSureItWill},
    {Step::kResistanceUp,       kAny,     Step::kVerySmall},
    {Step::kHowMuch,            kAny,     Step::kVerySmall},
    {Step::kSameFlows,          kNo,      Step::kOkay},
    {Step::kSameFlows,          kAny,     Step::kSameResistances},
    {Step::kOkay,               kAny,     Step::kFirstClick},
    {Step::kSameResistances,    kYes,     Step::kIdentical},
    {Step::kSameResistances,    kAny,     Step::kMustBeSameResistance},
    {Step::kIdentical,          kAny,     Step::kSamePressures},
    {Step::kSamePressures,      kNo,      Step::kFlowsDiffer},
    {Step::kSamePressures,      kAny,     Step::kSameHeights},
    {Step::kFlowsDiffer,        kAny,     Step::kFirstClick},
    {Step::kSameHeights,        kYes,     Step::kGrayArea},
    {Step::kSameHeights,        kAny,     Step::kNotSamePressures},  // "No" and the empty third row
    {Step::kGrayArea,           kAny,     Step::kInsideHose2},
    {Step::kFirstClick,         kInside,  Step::kThatsRight},
    {Step::kFirstClick,         kOutside, Step::kDependsOn, Flows::kNo},  // the reasoning and a second click
    {Step::kFirstClick,         kOutside, Step::kWeDecided},              // a reminder of what was decided
    {Step::kEmptiesFaster,      kAny,     Step::kLearnedAcross},
    {Step::kHose2Faster,        kAny,     Step::kLearnedAcross},
    {Step::kSecondClick,        kInside,  Step::kRightHose2},
    {Step::kSecondClick,        kAny,     Step::kGravity},
    {Step::kRightHose2,         kAny,     Step::kLearnedAcross},
};
// clang-format on

}  // namespace

const Row& row_of(Step step) {
  const auto index = static_cast<std::size_t>(step);
  const std::span<const Row> tubes = distensible_tube_rows();
  return index < tubes.size() ? tubes[index] : soaker_hose_rows()[index - tubes.size()];
}

Step next_step(Step step, float answer, float flows_answer) {
  for (const Rule& rule : kRules) {
    if (rule.from != step) continue;
    if (rule.answer != kAny && answer != static_cast<float>(rule.answer)) continue;
    if (rule.flows == Flows::kNo && flows_answer != static_cast<float>(kNo)) continue;
    return rule.to;
  }
  return step == Step::kEnd ? Step::kEnd : static_cast<Step>(static_cast<int>(step) + 1);
}

}  // namespace tubelab
