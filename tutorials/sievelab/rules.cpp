// Where sievelab's script branches and loops, and the side names its pages
// are filled in with. Every other step goes on to the next row whatever was
// answered; where a question's answer leads to the next row, the comment
// above its rules says which answer that is. The first rule that holds
// wins.
#include <string>
#include <string_view>

#include "tutorials/common/page_kit.h"
#include "tutorials/sievelab/questions.h"
#include "tutorials/sievelab/steps.h"

namespace sievelab {

namespace {

using S = Step;
using tutorials::item;

bool predicted_no_change(const Facts& f) { return f.change_prediction == item(YesNo::kNo); }
bool no_change_prediction(const Facts& f) { return f.change_prediction == item(YesNo::kDontKnow); }
bool rate_decreased(const Facts& f) { return f.rate == item(Rate::kDecreased); }
bool rate_not_remembered(const Facts& f) { return f.rate == item(Rate::kDontRemember); }
bool predicted_size_matters(const Facts& f) { return f.size_prediction == item(YesNo::kYes); }
bool predicted_size_does_not(const Facts& f) { return f.size_prediction == item(YesNo::kNo); }
bool no_size_prediction(const Facts& f) { return f.size_prediction == item(YesNo::kDontKnow); }

constexpr float kWasRight = item(WasItRight::kYes), kWasWrong = item(WasItRight::kNo);
constexpr float kWhatDidISay = item(WasItRight::kWhatDidISay);

// clang-format off
constexpr Rule kRules[] = {
    // After the run, by the prediction; "Yes" reads the next row.
    {S::kFirstRun,             {.holds = predicted_no_change},  S::kVeryInteresting},
    {S::kFirstRun,             {.holds = no_change_prediction}, S::kWow},
    {S::kYouWereRight,         {},                              S::kHeresWhatHappened},
    {S::kYetWhenWePut,         {},                              S::kSucroseDidSomething},
    // "I don't know" has the hydrostatic pressure explained first.
    {S::kHydrostaticQuestion,  {.answer = item(YesNo::kYes)},   S::kColumnHigher},
    {S::kHydrostaticQuestion,  {.answer = item(YesNo::kNo)},    S::kColumnHigher},
    // Once the osmometer is back: "It decreased" goes straight on, "I don't
    // remember" sees the experiment again, the other two are told.
    {S::kOsmometerBack,        {.holds = rate_decreased},       S::kUntilEqual},
    {S::kOsmometerBack,        {.holds = rate_not_remembered},  S::kLookAgain},
    {S::kRateDecreased,        {},                              S::kUntilEqual},

    // Without a prediction there is nothing to be right about.
    {S::kSeriesAreaErased,     {.holds = no_size_prediction},   S::kAreaErasedAgain},
    // By the answer and the prediction; Yes, having said size does not
    // matter, reads the next row. "What did I say?" asks again.
    {S::kPredictionRight,      {.answer = kWasRight,    .holds = predicted_size_matters},  S::kNoItWasnt},
    {S::kPredictionRight,      {.answer = kWasWrong,    .holds = predicted_size_matters},  S::kGoodThingYouRan},
    {S::kPredictionRight,      {.answer = kWasWrong,    .holds = predicted_size_does_not}, S::kYesItWas},
    {S::kPredictionRight,      {.answer = kWhatDidISay, .holds = predicted_size_matters},  S::kYouSaidSizeMatters},
    {S::kPredictionRight,      {.answer = kWhatDidISay, .holds = predicted_size_does_not}, S::kYouSaidSizeDoesNot},
    {S::kGoodYouSaid,          {},                              S::kNumberHypothesis},
    {S::kNoDifference,         {},                              S::kNumberHypothesis},
    {S::kIndependentOfSize,    {},                              S::kNumberHypothesis},
    {S::kAllTheSame,           {},                              S::kNumberHypothesis},
    {S::kYouSaidSizeMatters,   {},                              S::kPredictionRight},
    {S::kYouSaidSizeDoesNot,   {},                              S::kPredictionRight},
    // "Particle size is a factor" and "I'm not sure" read the next row.
    {S::kSizeDataShow,         {.answer = item(SizeData::kNotAFactor)},         S::kGoodRegardless},
    {S::kSizeNotAFactor,       {},                              S::kNumberHypothesis},
    // The blank third item is judged like "Concentration is NOT a factor".
    {S::kConcentrationDataShow, {.answer = item(ConcentrationData::kFactor)},   S::kClosing},
    {S::kPressureQuestion,     {.answer = item(Pressure::kWentUp)},             S::kClosing},

    // Each wrong answer's page leads back to the question.
    {S::kStuffQuestion,        {.answer = item(Stuff::kPlasma)},                S::kPlasma},
    {S::kStuffQuestion,        {.answer = item(Stuff::kWaterIonsAndSmallMolecules)}, S::kLargeMoleculesStay},
    {S::kStuffQuestion,        {.answer = item(Stuff::kJustWater)},             S::kJustWater},
    {S::kWholeBlood,           {},                              S::kStuffQuestion},
    {S::kPlasma,               {},                              S::kStuffQuestion},
    {S::kJustWater,            {},                              S::kStuffQuestion},
    {S::kProteinConcentration, {.answer = item(Protein::kIncreases)},           S::kProteinIncreases},
    {S::kProteinConcentration, {.answer = item(Protein::kStaysConstant)},       S::kWontStayConstant},
    {S::kQuantityOfProtein,    {},                              S::kProteinConcentration},
    {S::kWontStayConstant,     {},                              S::kProteinConcentration},
    {S::kOsmoticForceQuestion, {.answer = item(Protein::kIncreases)},           S::kAsItIncreases},
    {S::kMoreProteinMolecules, {},                              S::kOpposesFiltration},
    // "Yes" to either question carries its page on.
    {S::kInfluenceQuestion,    {.answer = item(YesNo::kYes)},   S::kCarriedPage},
    {S::kWaterMoveQuestion,    {.answer = item(YesNo::kYes)},   S::kCarriedPage},
    // "I'm not sure" asks where the higher concentration is.
    {S::kWhichWayQuestion,     {.answer = item(WhichWay::kInsideToOutside)},    S::kReabsorb},
    {S::kWhichWayQuestion,     {.answer = item(WhichWay::kOutsideToInside)},    S::kReabsorb},
    {S::kWhichWayQuestion,     {.answer = item(WhichWay::kBlank)},              S::kReabsorb},
};
// clang-format on

}  // namespace

Side solute_side(const Facts& facts) { return facts.side_click == item(SideClick::kLeft) ? Side::kLeft : Side::kRight; }

std::string sided(std::string_view text, const Facts& facts) {
  const bool left = solute_side(facts) == Side::kLeft;
  return tutorials::fill_markers(text, {{"{chosen}", left ? "left" : "right"}, {"{other}", left ? "right" : "left"}});
}

tutorials::Script<Step, Facts> script() {
  return {{first_experiment_rows(), hypotheses_rows(), kidney_rows()}, kRules, S::kEnd, sided};
}

}  // namespace sievelab
