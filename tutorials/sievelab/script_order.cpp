/*
 * Maps a step and the last answers to the step that follows, through one switch that keeps nothing
 * between calls. The caller performs a step, records its answer and passes the returned step back
 * in, so a question that returns itself is simply performed again. Most steps have one fixed
 * successor. The branches compare the float answer with whole item numbers, and their detours
 * rejoin the main line.
 */
#include "tutorials/sievelab/script.h"

namespace sievelab {

ScriptStep next_step(ScriptStep step, const ScriptState& state) {
  using S = ScriptStep;
  const float answer = state.answer;
  switch (step) {
    case S::kIntroduction: return S::kEmptyOsmometer;
    case S::kEmptyOsmometer: return S::kWater;
    case S::kWater: return S::kSideClick;
    case S::kSideClick: return S::kOnePercent;
    case S::kOnePercent: return S::kPrediction;
    case S::kPrediction: return S::kFirstRun;
    case S::kFirstRun: return S::kPredictionOutcome;
    case S::kPredictionOutcome: return S::kFreeEnergy;
    case S::kFreeEnergy: return S::kHydrostaticQuestion;
    case S::kHydrostaticQuestion: return answer == 3 ? S::kHydrostaticDefined : S::kColumnHigher;
    case S::kHydrostaticDefined: return S::kColumnHigher;
    case S::kColumnHigher: return S::kRateQuestion;
    case S::kRateQuestion:
      // "It decreased" goes straight on; "I don't remember" sees it again.
      if (answer == 2) return S::kFreeEnergiesEqual;
      if (answer == 4) return S::kLookAgain;
      return S::kRateDecreased;
    case S::kRateDecreased: return S::kFreeEnergiesEqual;
    case S::kLookAgain: return S::kFreeEnergiesEqual;
    case S::kFreeEnergiesEqual: return S::kDefinition;
    case S::kDefinition: return S::kThinkAgain;

    case S::kThinkAgain: return S::kSizeQuestion;
    case S::kSizeQuestion: return S::kSizeExperiments;
    case S::kSizeExperiments: return S::kParticleSizeSeries;
    // Without a prediction there is nothing to be right about.
    case S::kParticleSizeSeries: return state.prediction == 3 ? S::kSizeDataShow : S::kPredictionRight;
    case S::kSizeDataShow: return S::kNumberHypothesis;
    // "What did I say?" asks again.
    case S::kPredictionRight: return answer == 1 || answer == 2 ? S::kNumberHypothesis : S::kPredictionRight;
    case S::kNumberHypothesis: return S::kConcentrationSeries;
    case S::kConcentrationSeries: return S::kConcentrationDataShow;
    // The blank third item is judged like "Concentration is NOT a factor".
    case S::kConcentrationDataShow: return answer == 1 ? S::kClosing : S::kPressureQuestion;
    // Answer 1 here or in the question before skips to the closing, so kPressureLookAgain is
    // reached only after two answers other than 1.
    case S::kPressureQuestion: return answer == 1 ? S::kClosing : S::kPressureLookAgain;
    case S::kPressureLookAgain: return S::kClosing;
    case S::kClosing: return S::kKidney;

    case S::kKidney: return S::kStuffQuestion;
    // Item 3 is the one way out; no count of tries ends the loop.
    case S::kStuffQuestion: return answer == 3 ? S::kFiltrationContinues : S::kStuffQuestion;
    case S::kFiltrationContinues: return S::kProteinConcentration;
    case S::kProteinConcentration: return answer == 1 ? S::kProteinOsmoticForce : S::kProteinConcentration;
    case S::kProteinOsmoticForce: return S::kTubules;
    case S::kTubules: return S::kInfluenceQuestion;
    case S::kInfluenceQuestion: return answer == 1 ? S::kCarriedPage : S::kWaterMoveQuestion;
    // Answer 1 in either of these two questions goes directly to kCarriedPage; any other answer in
    // both leads there through kOurExperiments.
    case S::kWaterMoveQuestion: return answer == 1 ? S::kCarriedPage : S::kOurExperiments;
    case S::kOurExperiments: return S::kCarriedPage;
    case S::kCarriedPage: return S::kWhichWayQuestion;
    case S::kWhichWayQuestion: return answer == 3 ? S::kHigherQuestion : S::kReabsorb;
    case S::kHigherQuestion: return S::kReabsorb;
    case S::kReabsorb: return S::kChainBack;
    case S::kChainBack: return S::kEnd;
    case S::kEnd: return S::kEnd;
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point to a
  // step added without a case. This return serves only a value outside the enumerators.
  return S::kEnd;
}

}  // namespace sievelab
