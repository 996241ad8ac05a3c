// The script's second part: the particle-size and the particle-number
// hypotheses with their series, what the data showed, and the review.
#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/questions.h"
#include "tutorials/sievelab/series.h"
#include "tutorials/sievelab/steps.h"

namespace sievelab {

namespace {

using S = Step;
using tutorials::ContinueMode;
using tutorials::item;
using tutorials::kClearScreen;
using tutorials::wipe_below;

// Shared by the rows kSizeDataShow and kConcentrationDataShow, which differ in their items. A
// change of wording here therefore shows after both series. Only the second row keeps its answer
// in Facts.
constexpr std::string_view kDataShow = "What did your data show?";
// The title of both pages after kReview, whose own title is " REVIEW ". The view points at a
// literal, which lives as long as the program, so the constexpr rows can hold it without a copy.
constexpr std::string_view kReviewContinued = " REVIEW CONT'D ";

// The series are sievelab's own loops, each a step of the script; each
// leaves with the osmometer's area and the rows below it erased.
float particle_size_series(Stage& stage) {
  // The series object is a temporary that ends with this statement, so nothing stored only inside
  // it reaches a later row. What it works on comes in through stage.kit.
  ParticleSizeSeries(stage.kit).run();
  return 0;
}
float concentration_series(Stage& stage) {
  // Works like the particle-size step, on the same stage.kit. Its row names the box
  // kUnderTheDrawing, because the hypothesis page two rows earlier had named kReviewPages.
  ConcentrationSeries(stage.kit).run();
  return 0;
}

// The osmometer's area, which the table at the top right stays beside.
constexpr tutorials::Shape kOsmometerArea[] = {tutorials::filled_box(0, 0, 208, 117, 0)};

// Composes the page of kRunSomeExperiments. It reads size_prediction, which the row kSizeQuestion
// fills through its keep member, so that question has to be answered before this page is composed.
std::string run_some_experiments(const Facts& facts) {
  // The test is >= and not ==, so "don't know" and any value above it get the wording that claims
  // no prediction. A value one below item(YesNo::kDontKnow) gets "see if you're right". Reordering
  // the YesNo items would change who sees which page.
  return std::string(facts.size_prediction >= item(YesNo::kDontKnow)
                         ? "Let's run some experiments to see if particle size is a factor."
                         : "Let's run some experiments to see if you're right.");
}

// Composes the page of kClosing from two kept answers: concentration_data from the row
// kConcentrationDataShow and pressure from kPressureQuestion. The tests run in the order in which
// the questions stand in the table, and the first match decides the text.
std::string closing(const Facts& facts) {
  // This answer settles the page by itself. With concentration_data at kFactor the "Very good!"
  // text is returned whatever pressure holds, so a pressure value that was never set or is left
  // from earlier does no harm here.
  if (facts.concentration_data == item(ConcentrationData::kFactor)) {
    return "Very good!  When more particles of the same substance were put on one side of the chamber, the osmotic "
           "pressure was greater!";
  }
  // Reached only when the data question was not answered with kFactor. The student then gets the
  // conclusion spelled out, because naming the rise in pressure does not yet name its cause.
  if (facts.pressure == item(Pressure::kWentUp)) {
    // The adjacent literals are joined into one before the string is built, so the blank at the
    // end of a piece is the only gap between two words: "(the " and "concentration)" would run
    // together without it.
    return "Right... the osmotic pressure went up when the only thing we changed was the number of particles (the "
           "concentration) on the test side.||So the number of particles must be a key factor in determining the "
           "osmotic pressure.";
  }
  // Covers every remaining pair of answers, a missing one included, so the page is never empty.
  // Its "that" refers to the rise in pressure told by kMoreParticles, the row just above kClosing;
  // rewording that page can leave this sentence without its subject.
  return "The only way that can happen is if the osmotic pressure depends on the number of particles in the "
         "solution!";
}

// One row for each step, but not the path of one student: neighbours such as kGoodYouSaid and
// kNoItWasnt answer opposite predictions. A Page carries either fixed text or a compose function
// that reads Facts when the page is made. An Ask with keep stores its answer there;
// kPredictionRight and kSizeDataShow name no such member. The wipes at 119 start below the
// apparatus, whose bench line is at y 118, so they take away the text and leave the upper part of
// the screen; kClearScreen stands where the whole screen is to go.
constexpr Row kRows[] = {
    {.step = S::kThinkAgain,
     .action = Page{.text = "Let's think about what happened again...||We added the sucrose, and that set up some "
                            "osmotic forces.||Now we need to focus on exactly what it was about the sucrose that "
                            "resulted in the phenomenon we observed.",
                    .mode = ContinueMode::kEraseLabel},
     .before = kClearScreen},
    // The question is the picker's own.
    {.step = S::kSizeQuestion,
     .action = Ask{.kind = Picker::kSizeFactor, .items = kYesNoItems, .keep = &Facts::size_prediction},
     .before = kClearScreen,
     .after = kClearScreen},
    {.step = S::kRunSomeExperiments, .action = Page{.compose = run_some_experiments}},
    {.step = S::kSizeHypothesis,
     .action = Page{.text = "Our hypothesis is that particle size determines the osmotic pressure."}},
    {.step = S::kDifferentWeights,
     .action = Page{.text = "To test our hypothesis, we'll run the experiment with molecules having different "
                            "molecular weights (sizes)."}},
    {.step = S::kParticleSizeSeries, .action = Own{particle_size_series}},
    {.step = S::kSeriesAreaErased, .action = Drawing{.shapes = kOsmometerArea}},
    {.step = S::kPredictionRight,
     .action = Ask{.kind = Picker::kUnderDrawing, .question = "Was your prediction right?", .items = kWasItRightItems},
     .after = wipe_below(119)},
    {.step = S::kGoodYouSaid,
     .action = Page{.text = "Good ... You said that particle size did not influence the osmotic pressure, and your "
                            "data supports this."}},
    {.step = S::kNoItWasnt,
     .action = Page{.text = "No it wasn't!||You said that particle size was an important factor in determining "
                            "osmotic pressure."}},
    {.step = S::kNoDifference,
     .action = Page{.text = "But your data shows that particle size didn't make any difference!||The test substances "
                            "that you used all resulted in the same osmotic pressure."}},
    {.step = S::kGoodThingYouRan, .action = Page{.text = "It's a good thing you ran the experiment ...|"}},
    {.step = S::kRegardlessOfSize,
     .action = Page{.text = "The data shows that regardless of particle size, all of the test substances in our "
                            "experiment resulted in the same osmotic pressure ..."}},
    {.step = S::kIndependentOfSize, .action = Page{.text = "So osmotic pressure is independent of particle size ..."}},
    {.step = S::kYesItWas,
     .action = Page{.text = "Yes it was! ... You said that the particle size was not an important factor in "
                            "determining the osmotic pressure ..."}},
    {.step = S::kConfirmed,
     .action =
         Page{.text = "And your experiments confirmed that osmotic pressure is independent of particle size ..."}},
    {.step = S::kAllTheSame,
     .action = Page{.text = "All of the test substances resulted in the same osmotic pressure."}},
    {.step = S::kYouSaidSizeMatters,
     .action = Page{.text = "You said that particle size is an important factor in determining osmotic pressure."},
     .after = wipe_below(119)},
    {.step = S::kYouSaidSizeDoesNot,
     .action = Page{.text = "You said that osmotic pressure does not depend on particle size."},
     .after = wipe_below(119)},
    {.step = S::kAreaErasedAgain, .action = Drawing{.shapes = kOsmometerArea}},
    {.step = S::kSizeDataShow,
     .action = Ask{.kind = Picker::kUnderDrawing, .question = kDataShow, .items = kSizeDataItems},
     .after = wipe_below(119)},
    {.step = S::kLookAtYourData, .action = Page{.text = "Look at your data again ...|"}},
    {.step = S::kSamePressure,
     .action = Page{.text = "Regardless of the test substance that we used, the osmotic pressure was the same!"}},
    {.step = S::kSizeNotAFactor,
     .action = Page{.text = "So, particle size was NOT a factor in determining the osmotic pressure."}},
    {.step = S::kGoodRegardless,
     .action = Page{.text = "Good ... Regardless of the substance we used, the resulting osmotic pressure was the "
                            "same."}},
    {.step = S::kNumberHypothesis,
     .action = Page{.text = "If particle size is not an important factor in determining osmotic pressure, maybe the "
                            "NUMBER of particles (or the concentration) is."},
     .before = kClearScreen,
     .box = kReviewPages},
    {.step = S::kNumberTest,
     .action = Page{.text = "Our next experiments will test this hypothesis:||that the NUMBER of particles, or the "
                            "difference between the numbers of particles (the concentration) on the two sides of the "
                            "membrane, is the important factor in determining osmotic pressure."}},
    {.step = S::kConcentrationSeries, .action = Own{concentration_series}, .box = kUnderTheDrawing},
    {.step = S::kConcentrationDataShow,
     .action = Ask{.kind = Picker::kUnderDrawing,
                   .question = kDataShow,
                   .items = kConcentrationDataItems,
                   .keep = &Facts::concentration_data},
     .after = wipe_below(119)},
    {.step = S::kLookAtTheData,
     .action = Page{.text = "Look at the data again...||When you added more sucrose ..."},
     .after = wipe_below(119)},
    {.step = S::kPressureQuestion,
     .action = Ask{.kind = Picker::kUnderDrawing,
                   .question = "What happened to osmotic pressure?",
                   .items = kPressureItems,
                   .keep = &Facts::pressure},
     .after = wipe_below(119)},
    {.step = S::kLookAgainAtPressure, .action = Page{.text = "Look again ...|"}},
    {.step = S::kMoreParticles,
     .action = Page{.text = "When you increased the concentration, you increased the number of particles on the test "
                            "side of the chamber ... and the osmotic pressure went up!"}},
    {.step = S::kClosing, .action = Page{.compose = closing}, .before = kClearScreen, .box = kReviewPages},
    {.step = S::kWhatWeLearned, .action = Page{.text = "So, what have we learned about osmotic forces ..."}},
    {.step = S::kReview,
     .action = Page{.text = "Osmotic forces are established when the water molecules on the two sides of a "
                            "semipermeable membrane have different free energies. The water moves from the region of "
                            "higher free energy to the region of lower free energy.||It goes on moving until the free "
                            "energies on the two sides are equal.||The process can be thought of as the 'diffusion of "
                            "water'.",
                    .title = " REVIEW "}},
    {.step = S::kReviewParticles,
     .action = Page{.text = "The free energy of the water is lowered when it shares its space with molecules, ions or "
                            "other particles that cannot move through the membrane.||The more of these particles "
                            "there are, the greater the osmotic force for water movement.",
                    .title = kReviewContinued}},
    {.step = S::kReviewPressure,
     .action = Page{.text = "In physiology, we quantify osmotic forces in terms of the hydrostatic pressure required "
                            "to offset the osmotic force ... (the osmotic pressure).",
                    .title = kReviewContinued}},
};
// Evaluated while compiling, which is possible because kRows is constexpr. A table that
// in_step_order rejects stops the build instead of showing a wrong page at run time. The step
// passed here has to go with the first row: put a new row in front of kThinkAgain and this
// argument changes too.
static_assert(tutorials::in_step_order<Step, Facts>(kRows, S::kThinkAgain));

}  // namespace

// The only way to this table from outside, since kRows is in the unnamed namespace; the kidney
// rows can therefore use the same name without a clash. The span copies nothing and owns nothing,
// and it stays valid because the array has static storage.
std::span<const Row> hypotheses_rows() { return kRows; }

}  // namespace sievelab
