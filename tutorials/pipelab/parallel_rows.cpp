// The rows of the chapter on resistance in parallel, with their texts, and
// the drawings, entries and collections they name. Where the script goes
// after each row is parallel_rules.cpp's.
#include <cmath>

#include "tutorials/common/shapes.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/parallel_chapter.h"
#include "tutorials/pipelab/tube_pictures.h"

namespace pipelab {

namespace {

using namespace script_words;
using S = ParallelStep;
using F = ParallelFacts;
using Page = tutorials::Page<F>;

// ---------------------------------------------------------------- the runs
// An overflow's new time is the time from then on.
float run_one_tube(Stage<F>& stage) {
  // The pressures and the time come from the entries, and the result goes to runs[0], which the
  // summaries, the resistance pages and the page markers read later. The step has no answer to
  // give, so it returns 0.
  Lab lab = lab_of(stage);
  TubeEntries& e = stage.facts.entries;
  stage.facts.runs[0] = run_tube_collection(lab, e.inlet, e.outlet, e.collection_time, TubeLayout::kOneTube);
  // Must follow the run. The parallel run starts from this time, so both arrangements are measured
  // over the same period even when the first run had to change it.
  e.collection_time = stage.facts.runs[0].time;
  return 0;
}
// The second measurement, under the same entries as the first. It touches only runs[1], so the
// one-tube result stays available for the comparison. Its returned 0 says nothing about the
// prediction: whether "You were right!" follows is decided from facts.prediction.
float run_parallel_tubes(Stage<F>& stage) {
  Lab lab = lab_of(stage);
  TubeEntries& e = stage.facts.entries;
  stage.facts.runs[1] = run_parallel_collection(lab, e.inlet, e.outlet, e.collection_time);
  // If this run changes the time, the two runs differ in it. runs[0] keeps its own, which is why
  // the volume summary takes the time from each run and not from the entries.
  e.collection_time = stage.facts.runs[1].time;
  return 0;
}

// Computed from the entries and not stored, because both arrangements work under the same two
// pressures. An inlet of 50 and an outlet of 25 give 25 mmHg for either.
float driving_pressure(const F& f) { return f.entries.inlet - f.entries.outlet; }

// Adds the inlet lines and the two pressures to the box that kSameDrivingPressure has just put up.
// That page has no button, so the student sees text and labels together before
// kSameDrivingPressureRead waits.
void print_same_driving_pressure(Stage<F>& stage) {
  platform::Screen& screen = stage.machine.screen;
  draw_parallel_inlet_lines(screen);
  // "mmHg" of the inlet one column further left than its name.
  print_pressure_labels(screen, "Inlet", plain_text(stage.facts.entries.inlet), 3, 2);
  print_pressure_labels(screen, "Outlet", plain_text(stage.facts.entries.outlet), 20, 20);
}

// Each run with the time it used.
void print_volume_summary(Stage<F>& stage) {
  const F& f = stage.facts;
  const std::string dp = plain_text(driving_pressure(f));
  // The order of the four values is that of the table's columns: driving pressure, time, volume,
  // flow. For 50 and 25 over 10 s the first row reads 25, 10, 250, 1500.
  const auto row = [&](const Collected& run) -> std::array<std::string, 4> {
    return {dp, whole_text(run.time), plain_text(run.volume), plain_text(run.flow)};
  };
  print_data_summary(stage.machine.screen, kVolumeSummary, row(f.runs[0]), row(f.runs[1]));
}

void print_resistance_summary(Stage<F>& stage) {
  const F& f = stage.facts;
  // Kept as a number here, since each row needs it twice: as text for its own column and as the
  // dividend of the resistance.
  const float dp = driving_pressure(f);
  const auto row = [&](const Collected& run) -> std::array<std::string, 4> {
    // This table has three values to a row, and the empty fourth string fills up the array that
    // both summaries share. The resistance goes through resistance_text, as on the resistance
    // pages, so page and table show the same rounded figure.
    return {plain_text(dp), plain_text(run.flow), resistance_text(dp, run.flow), ""};
  };
  print_data_summary(stage.machine.screen, kResistanceSummary, row(f.runs[0]), row(f.runs[1]));
}

// ---------------------------------------------------------------- the drawings
constexpr Shape kQuestionLines[] = {line(1, 94, 320, 94, 15), line(1, 96, 320, 96, 15)};
// The fraction bar of kFormula, tied to the place of its text. With cells of 8 pixels, "Driving
// Pressure" starts in column 13 and is 16 characters long, so it spans x = 96 to 223; y = 44 falls
// within row 6, between the dividend in row 5 and the divisor in row 7. Moving the box or changing
// the blanks in the text means moving the bar.
constexpr Shape kFormulaBar[] = {line(96, 44, 224, 44)};
// Painted in colour 0, the background, over the smaller end. It stops at y = 47, clear of the
// larger end below, which the rest of the exercise needs.
constexpr Shape kSmallerEndGone[] = {filled_box(253, 33, 276, 47, 0)};
// A line one pixel wide through the larger end, drawn over its filling.
constexpr Shape kDivider[] = {line(260, 67, 260, 83)};
// Ends at x = 259, one pixel short of the divider at 260, so the divider and the right half stay.
// It reaches 2 pixels above and below the divider.
constexpr Shape kLeftHalfGone[] = {filled_box(249, 65, 259, 85, 0)};  // of the tube end
// One bar for each fraction of the take-home message, placed by the columns of its text. "Rtotal"
// starts in column 5, so with cells of 8 pixels it spans x = 32 to 79 under a bar from 32 to 80;
// "R1" in column 16 spans 120 to 135 under 117 to 137. y = 60 lies in row 8, between the 1s of row
// 7 and the names of row 9.
constexpr Shape kReciprocalBars[] = {line(32, 60, 80, 60), line(117, 60, 137, 60), line(157, 60, 179, 60),
                                     line(195, 60, 215, 60)};

// The .after of a Page names a function, so shapes drawn along with a page are wrapped like this
// one and the three below. Drawing rows name their shapes directly and need no wrapper, as with
// kQuestionLines and kSmallerEndGone.
void draw_formula_bar(platform::Screen& screen) { draw_shapes(screen, kFormulaBar); }
void draw_divider(platform::Screen& screen) { draw_shapes(screen, kDivider); }
void take_left_half(platform::Screen& screen) { draw_shapes(screen, kLeftHalfGone); }
void draw_reciprocal_bars(platform::Screen& screen) { draw_shapes(screen, kReciprocalBars); }

// ---------------------------------------------------------------- texts chosen by the facts
constexpr Page kSaidSame[] = {
    {.text = "Well, you said the flows would be the same...||but they weren't. The flow through the parallel tubes "
             "was higher than the flow through the single tube.",
     .mode = kBoxAlone}};
// kBoxAlone, like the other two feedback texts: the volume summary is still to be drawn under the
// box, and the button comes from kFeedbackRead after it.
constexpr Page kSaidLess[] = {
    {.text = "Well, you said that the flow through the two tubes would be less than the flow through the single "
             "tube...||but it wasn't... in fact, it was greater than the flow through the single tube!",
     .mode = kBoxAlone}};
// Carries straight on from "You were right!", which is why it begins with "In fact" and does not
// repeat the prediction.
constexpr Page kTwiceTheFlow[] = {
    {.text = "In fact, with the two tubes being identical, the flow was twice what we saw through the single tube.",
     .mode = kBoxAlone}};
// Chooses by what the student predicted, not by the measured flows.
std::span<const Page> feedback(const F& f) {
  if (f.prediction == item(Prediction::kSame)) return kSaidSame;
  if (f.prediction == item(Prediction::kLess)) return kSaidLess;
  // Reached for kMore, and for a prediction that is neither of the two above.
  return kTwiceTheFlow;
}

// R = dP / flow, or "undefined" with no unit for a flow of 0.
std::string resistance_page(std::string_view system, const F& f, const Collected& run, std::string_view closing) {
  // Either the rounded number, such as ".017", or the word "undefined"; the choice of unit below
  // depends on which it is.
  const std::string r = resistance_text(driving_pressure(f), run.flow);
  // For the single tube at 25 mmHg and 1500 ml/min this gives "R = (25 mmHg)/(1500 ml/min)" and,
  // two breaks further, "= .017(mmHg)/(ml/min)". The comparison relies on the exact word that
  // resistance_text returns: if it is changed there but not here, a unit appears after it.
  return tutorials::join("For the ", system, ":|| R = (", plain_text(driving_pressure(f)), " mmHg)/(",
                         plain_text(run.flow), closing, "||   = ", r, r == "undefined" ? "" : "(mmHg)/(ml/min)");
}
// Composed when the page is shown, since the flow is known only after the run. It needs runs[0]
// filled, which kOneTubeRun, earlier in the rows, has done.
std::string single_resistance(const F& f) { return resistance_page("single tube", f, f.runs[0], " ml/min)"); }
std::string pair_resistance(const F& f) { return resistance_page("2 tube system", f, f.runs[1], " ml/min))"); }

constexpr Page kVeryGood[] = {{.text = "VERY GOOD!"}};
constexpr Page kLargestDiameter[] = {{.text = "No...the tube with the largest diameter offers the LEAST resistance."}};
// The hit was kept by the ClickIn of kLeastResistanceEnd. Only a click inside its cells earns the
// praise; one on the smaller end or beside both gets the explanation.
std::span<const Page> end_feedback(const F& f) { return f.hit == item(Hit::kInside) ? kVeryGood : kLargestDiameter; }

constexpr Page kNotReally[] = {
    {.text = "No, not really, our very, very thin divider didn't take up enough space to change the cross-sectional "
             "area significantly..."}};
// Also the answer to the blank third row, so the text must suit a student who chose that as well
// as one who chose "No".
constexpr Page kAreaUnchanged[] = {
    {.text = "That's right...because the cross-sectional area didn't change significantly..."}};
std::span<const Page> divider_feedback(const F& f) {
  // Tests for "Yes" alone, so that 2 and 3 both fall to the second text without the third row
  // needing a name.
  return f.divider_answer == item(Reply::kYes) ? kNotReally : kAreaUnchanged;
}

// ---------------------------------------------------------------- the rows
constexpr dialogs::BoxCoords kBox{3, 3, 10, 37};

// Shown before the pressures and the time are entered, so these pages can name no measured value.
// The first row clears the screen and sets the box; the three after it give none of their own.
constexpr ParallelRow kOpeningRows[] = {
    {.step = S::kOpening,
     .action = Page{.text = "Let's take a another look at resistance...||In the last experiment, we arranged the "
                            "tubes in series."},
     .before = kClearScreen,
     .box = kBox},
    {.step = S::kArrangeInParallel,
     .action = Page{.text = "We could also arrange the tubes so that they are in parallel.||So...we'd better think "
                            "about what happens to resistance when tubes are connected in parallel..."}},
    {.step = S::kOneTube,
     .action =
         Page{.text = "Let's start with 1 tube again and repeat our earlier experiment.", .after = draw_one_tube}},
    {.step = S::kApplyPressure,
     .action = Page{.text = "We'll apply a pressure difference across it and measure the flow as before."}},
};
// Checked at compile time, so that a row inserted, dropped or moved against the enum stops the
// build and does not show the wrong page.
static_assert(tutorials::in_step_order<S, F>(kOpeningRows, S::kOpening));

// Rows are data; an answer that only steers the script is not kept, as with both questions on
// making sense, while one that a later text depends on names its field in .keep. Some screens take
// three rows: a page without a button, a drawing, and a Button that waits, as from kFeedback to
// kFeedbackRead. kResistanceSummary clears the screen first, because its two runs stand in rows 18
// and 20, where the volume summary has them too.
constexpr ParallelRow kRows[] = {
    // ------------------------------------------------ one tube, then two in parallel
    {.step = S::kOneTubeRun, .action = Own<F>{run_one_tube}, .before = kClearScreen},
    {.step = S::kParallelPair,
     .action = Page{.text = "Now let's add a second tube, only this time we'll connect the two identical tubes in "
                            "parallel.",
                    .after = draw_tubes_in_parallel}},
    {.step = S::kMeasureFlow, .action = Page{.text = "...and let's measure the flow."}},
    {.step = S::kSameDrivingPressure,
     .action = Page{.text = "Just like our experiment with resistance in series, we'll keep the same driving pressure "
                            "as we had with the single tube.",
                    .mode = kBoxAlone}},
    {.step = S::kSameDrivingPressureLabels, .action = Drawing<F>{.draw = print_same_driving_pressure}},
    {.step = S::kSameDrivingPressureRead, .action = Button{}},
    {.step = S::kSameTime,
     .action = Page{.text = "And...we'll collect the outflow for the same period of time as we did before ... {time 1} "
                            "sec."}},
    {.step = S::kMakePrediction,
     .action = Page{.text = "But...before we run the experiment, we should make a prediction about the flow.||"
                            "Remember...we're comparing it to the flow we just measured through the single tube.",
                    .mode = ContinueMode::kEraseLabel},
     .box = dialogs::BoxCoords{3, 3, 12, 37},
     .after = kLastBox},
    {.step = S::kPredictionLines, .action = Drawing<F>{.shapes = kQuestionLines}},
    {.step = S::kPrediction,
     .action = Ask<F>{.kind = Picker::kWide,
                      .question = "How will the flow now compare to before?",
                      .items = kPredictionItems,
                      .keep = &F::prediction},
     .after = wipe_to(96)},
    {.step = S::kSeeIfRight,
     .action = Page{.text = "Let's see if you're right...||Remember...the flow through the single tube was {flow 1} "
                            "ml/min."}},
    {.step = S::kParallelRun, .action = Own<F>{run_parallel_tubes}},
    {.step = S::kYouWereRight,
     .action = Page{.text = "You were right!||You said the flow would be greater through the 2 tubes arranged in "
                            "parallel, and it was..."}},
    {.step = S::kFeedback, .action = Pages<F>{feedback}},
    {.step = S::kFeedbackSummary, .action = Drawing<F>{.draw = print_volume_summary}},
    {.step = S::kFeedbackRead, .action = Button{}},

    // ------------------------------------------------ the resistances
    {.step = S::kCalculate,
     .action = Page{.text = "Let's calculate the resistances of the two systems..."},
     .box = kBox},
    {.step = S::kRememberR, .action = Page{.text = "Remember...||R = Driving Pressure/Flow"}},
    {.step = S::kSingleResistance, .action = Page{.compose = single_resistance}},
    {.step = S::kPairResistance, .action = Page{.compose = pair_resistance}},
    {.step = S::kUpdateSummary, .action = Page{.text = "Let's update our data summary..."}},
    {.step = S::kResistanceSummary, .action = Drawing<F>{.draw = print_resistance_summary}, .before = kClearScreen},
    {.step = S::kNotice,
     .action = Page{.text = "Notice that when the two tubes are identical, the resistance of two tubes in parallel is "
                            "one-half the resistance of each of the individual tubes."}},
    {.step = S::kSeriesHigher,
     .action = Page{.text = "When two tubes are arranged in SERIES, the total resistance is higher than each of the "
                            "single tubes."}},
    {.step = S::kParallelLower,
     .action = Page{.text = "But...||When two tubes are arranged in PARALLEL, the total resistance is less than that "
                            "of each of the single tubes.",
                    .mode = ContinueMode::kEraseLabel}},
    {.step = S::kMathematically,
     .action = Page{.text = "In fact, if we look at this system mathematically and remember that...",
                    .mode = ContinueMode::kEraseLabel},
     .before = kLastBox},
    {.step = S::kFormula,
     .action = Page{.text = "        Driving Pressure|Flow =|         Resistance", .after = draw_formula_bar},
     .before = kLastBox},
    {.step = S::kAlgebra,
     .action = Page{.text = "We can use simple algebra to determine that||(1/Total Resistance) =||   (1/R1) + "
                            "(1/R2)"}},

    // ------------------------------------------------ does it make sense?
    {.step = S::kMakesSenseLines, .action = Drawing<F>{.shapes = kQuestionLines}, .before = wipe_to(96)},
    {.step = S::kMakesSense,
     .action = Ask<F>{.kind = Picker::kWide, .question = "Does this make sense?", .items = kSenseItems},
     .after = kClearScreen},
    {.step = S::kOkayThen, .action = Page{.text = "Okay, then... "}},
    {.step = S::kWhatMoleculesSee,
     .action = Page{.text = "Think about what the water molecules 'see' just before they get to the parallel tubes "
                            "..."}},
    {.step = S::kEitherTube,
     .action = Page{.text = "They can either move through one or the other of the parallel "
                            "tubes..."}},
    {.step = S::kBiggerTube,
     .action = Page{.text = "So, in essence, they 'see' the equivalent of a bigger tube than either individual tube."}},
    {.step = S::kLessResistance,
     .action = Page{.text = "And if the 'effective' diameter of the combined systems is greater than individual "
                            "tubes...||the resistance will be less than either of the individual tubes.",
                    .mode = ContinueMode::kEraseLabel}},
    {.step = S::kMakesSenseNow,
     .action = Ask<F>{.kind = Picker::kWide, .question = "Does it make sense now?"},
     .before = {wipe_to(112), kClearScreen},
     .after = kClearScreen},
    {.step = S::kGoodMoveOn, .action = Page{.text = "Good!||Let's move on then..."}},

    // ------------------------------------------------ the tube ends
    {.step = S::kTubeEnds,
     .action = Page{.text = "The ends of two tubes are depicted to the right...",
                    .mode = ContinueMode::kEraseLabel,
                    .after = draw_tube_ends},
     .box = dialogs::BoxCoords{2, 2, 22, 22}},
    {.step = S::kClickTheEnd,
     .action = Page{.text = "Click on the one with that offers the LEAST resistance.", .mode = kBoxAlone},
     .before = kLastBox},
    // The text cells round the larger end.
    {.step = S::kLeastResistanceEnd,
     .action = ClickIn<F>{.left = 32, .top = 8, .right = 39, .bottom = 11, .keep = &F::hit}},
    {.step = S::kSmallerEndGone, .action = Drawing<F>{.shapes = kSmallerEndGone}, .after = kLastBox},
    {.step = S::kEndFeedback, .action = Pages<F>{end_feedback}},
    {.step = S::kDivider,
     .action = Page{.text = "Now let's put a VERY, VERY THIN divider down the middle of this tube...",
                    .mode = ContinueMode::kEraseLabel,
                    .after = draw_divider}},
    {.step = S::kDividerQuestion,
     .action = Ask<F>{.kind = Picker::kWide,
                      .question = "Has this changed the resistance?",
                      .items = kDividerItems,
                      .keep = &F::divider_answer},
     .before = kLastBox,
     .after = wipe_to(10)},
    {.step = S::kDividerFeedback, .action = Pages<F>{divider_feedback}},
    {.step = S::kParallelSystem,
     .action = Page{.text = "But, we now have a parallel system...||The flow can go on either side of the divider."}},
    {.step = S::kOnePath, .action = Page{.text = "And... if we now only look at one path...", .after = take_left_half}},
    {.step = S::kEasyToSee,
     .action =
         Page{.text = "It's easy to see that the resistance offered by the total parallel system is less than the "
                      "resistance offered by just one path in the parallel system."}},

    // ------------------------------------------------ every way ends here
    {.step = S::kSummary,
     .action = Page{.text = "If we add RESISTANCES in PARALLEL, as we did in this experiment, the RECIPROCAL of the "
                            "TOTAL RESISTANCE equals the SUM of the RECIPROCALS of the INDIVIDUAL RESISTANCES.",
                    .title = " SUMMARY "},
     .before = kClearScreen,
     .box = kBox},
    {.step = S::kTakeHome,
     .action = Page{.text = "RESISTANCES IN PARALLEL:||   1        1    1    1|         =     +    +    + "
                            "...|Rtotal     R1   R2   R3",
                    .title = " TAKE HOME MESSAGE ",
                    .mode = ContinueMode::kClearFromRow,
                    .after = draw_reciprocal_bars}},
};
static_assert(tutorials::in_step_order<S, F>(kRows, S::kOneTubeRun));
// The order check starts from the first row; this one makes sure that the last is there as well.
// kOneTubeRun is step 13 and there are 50 rows, so 13 + 50 = 63, which is kDone. kDone itself has
// no row, so a new step before it needs one here.
static_assert(static_cast<std::size_t>(S::kOneTubeRun) + std::size(kRows) == static_cast<std::size_t>(S::kDone));

}  // namespace

// The spans point into the constexpr tables above, which last as long as the program, so callers
// may hold on to them.
std::span<const ParallelRow> parallel_opening_rows() { return kOpeningRows; }
std::span<const ParallelRow> parallel_rows_after_entries() { return kRows; }

// The values the pages name: each run's time and flow.
std::string parallel_fill_in(std::string_view text, const ParallelFacts& f) {
  // Most pages have no marker, and their text is returned as it is, before either value is put
  // into words.
  if (text.find('{') == std::string_view::npos) return std::string(text);
  // Both values come from the one-tube run. The pages that use them, kSameTime and kSeeIfRight,
  // stand after kOneTubeRun; before that run they would show the defaults of runs[0].
  return tutorials::fill_markers(text,
                                 {{"{time 1}", whole_text(f.runs[0].time)}, {"{flow 1}", plain_text(f.runs[0].flow)}});
}

// Takes plain numbers and no facts, so the same function serves both arrangements and can be
// tested without a run.
std::optional<float> resistance_of(float driving_pressure, float flow) {
  // Has to come before the division. A float divided by 0 gives no error but an infinity or a NaN,
  // which would pass through floor and end up on the page. Very small pressures do get here: .001
  // mmHg collects nothing.
  if (flow == 0) return std::nullopt;  // no flow: no quotient to take
  // Scaling by 1000 turns the third decimal into a whole number, and adding 0.5 makes floor round
  // to the nearest: 25 / 1500 x 1000 = 16.67, plus 0.5 is 17.17, floor 17, so 0.017.
  return std::floor(driving_pressure / flow * 1000 + 0.5f) / 1000;
}

std::string resistance_text(float driving_pressure, float flow) {
  const std::optional<float> r = resistance_of(driving_pressure, flow);
  // Tests whether there is a value, not whether it is 0: equal pressures with some flow would give
  // a resistance of 0, which is a number to show and not "undefined".
  return r ? plain_text(*r) : "undefined";
}

}  // namespace pipelab
