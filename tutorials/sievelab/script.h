// The order of sievelab's script: its steps, and which step follows which
// for the answers given. Deciding only, no drawing: the program's runner
// performs each step (the pages, questions, clicks and experiments it
// shows) and asks next_step where to go on.
#pragma once

namespace sievelab {

// clang-format off
enum class ScriptStep {
  // The osmometer and the first experiment.
  kIntroduction,          // two pages about the model system
  kEmptyOsmometer,        // the apparatus, and the button that keeps it
  kWater,                 // the water goes in
  kSideClick,             // the student picks the sucrose's side
  kOnePercent,            // the sucrose is added; think about the levels
  kPrediction,            // "Will they change significantly?"
  kFirstRun,              // the start click and the run
  kPredictionOutcome,     // what happened, by the prediction
  kFreeEnergy,            // six pages on free energy
  kHydrostaticQuestion,   // "Did the hydrostatic pressure change?"
  kHydrostaticDefined,    // ... for "I don't know"
  kColumnHigher,          // three pages on the rising pressure
  kRateQuestion,          // "What did the RATE of water movement do?"
  kRateDecreased,         // ... "It increased" or "It stayed constant"
  kLookAgain,             // ... "I don't remember": the experiment again
  kFreeEnergiesEqual,     // until the free energies were equal
  kDefinition,            // the definition of osmotic pressure
  // The two hypotheses.
  kThinkAgain,            // what was it about the sucrose?
  kSizeQuestion,          // was the size the important factor?
  kSizeExperiments,       // three pages before the particle-size series
  kParticleSizeSeries,
  kSizeDataShow,          // "What did your data show?", after "I don't know"
  kPredictionRight,       // "Was your prediction right?", until Yes or No
  kNumberHypothesis,      // two pages on the number of particles
  kConcentrationSeries,
  kConcentrationDataShow, // "What did your data show?"
  kPressureQuestion,      // "What happened to osmotic pressure?"
  kPressureLookAgain,     // ... when it did not go up
  kClosing,               // the closing text and the review
  // The kidney.
  kKidney,                // the glomerular capillary
  kStuffQuestion,         // "What does this 'stuff' consist of?", until right
  kFiltrationContinues,
  kProteinConcentration,  // "protein concentration?", until right
  kProteinOsmoticForce,   // "osmotic force due to the protein?"
  kTubules,               // five pages on the proximal tubule
  kInfluenceQuestion,     // "Does this influence water movement?"
  kWaterMoveQuestion,     // "Did the water move?"
  kOurExperiments,        // two pages on what the experiments did
  kCarriedPage,           // the page the kidney answers led to
  kWhichWayQuestion,      // "Which way does the water move?"
  kHigherQuestion,        // "Where is the higher concentration?"
  kReabsorb,              // the last pages and the review
  kChainBack,             // the flag, and back to the menu
  kEnd,
};
// clang-format on

inline constexpr ScriptStep kFirstStep = ScriptStep::kIntroduction;

// What the order depends on: the last answer (a question's item, or the
// hit of the last click) and the stored prediction.
struct ScriptState {
  float answer = 0;
  float prediction = 0;
};

// The step after `step`, once it has been performed in `state`.
ScriptStep next_step(ScriptStep step, const ScriptState& state);

}  // namespace sievelab
