// The rows of the chapter on resistance in series, with their texts, and
// the drawings, entries and collections they name. Where the script goes
// after each row is series_rules.cpp's.
#include <cctype>

#include "tutorials/common/shapes.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/series_chapter.h"
#include "tutorials/pipelab/tube_pictures.h"

namespace pipelab {

namespace {

using namespace script_words;
using S = SeriesStep;
using F = SeriesFacts;
using Page = tutorials::Page<F>;

constexpr int kWhite = 15;

// ---------------------------------------------------------------- the runs
// Run `which` (0 one tube, 1 two in series) with the pressures and the
// time; an overflow's new time is the time from then on.
void run_tubes(Stage<F>& stage, TubeLayout layout, std::size_t which) {
  Lab lab = lab_of(stage);
  TubeEntries& e = stage.facts.entries;
  // The run is stored whole, since the result pages and the data summary read its volume, flow and
  // time much later, when the tubes are no longer on the screen.
  stage.facts.runs[which] = run_tube_collection(lab, e.inlet, e.outlet, e.collection_time, layout);
  // Written back after the run, so the two-tube run starts from the time the first run really
  // used. Without this the two volumes could belong to different times and would not be
  // comparable.
  e.collection_time = stage.facts.runs[which].time;
}
// The returned 0 is only the row's answer. None of the chapter's own rules names this step or
// kTwoTubeRun, so the script goes on to the result page below.
float run_one_tube(Stage<F>& stage) {
  run_tubes(stage, TubeLayout::kOneTube, 0);
  return 0;
}
float run_two_tubes(Stage<F>& stage) {
  run_tubes(stage, TubeLayout::kTwoInSeries, 1);
  return 0;
}

// Worked out when needed instead of being stored, so it cannot disagree with the entries: 50 and
// 25 give "25". It stays above zero because an outlet at or above the inlet is refused when it is
// typed.
std::string driving_pressure_text(const F& f) { return plain_text(f.entries.inlet - f.entries.outlet); }
// The time of the first run stands for both.
std::string time_text(const F& f) { return whole_text(f.runs[0].time); }

// Reads the entries again instead of keeping a copy. Nothing between the two runs changes them, so
// the labels show just what run_two_tubes will use.
void print_same_pressures(Stage<F>& stage) {
  platform::Screen& screen = stage.machine.screen;
  print_pressure_labels(screen, "Inlet", plain_text(stage.facts.entries.inlet), 3, 3);
  print_pressure_labels(screen, "Outlet", plain_text(stage.facts.entries.outlet), 20, 20);
}

// Both lines share one driving pressure and one time; only volume and flow come from the separate
// runs. With 50 and 25 mmHg over 10 s that is 250 and 1500 against 125 and 750.
void print_summary(Stage<F>& stage) {
  const F& f = stage.facts;
  const std::string dp = driving_pressure_text(f), time = time_text(f);
  print_data_summary(stage.machine.screen, kVolumeSummary,
                     {dp, time, plain_text(f.runs[0].volume), plain_text(f.runs[0].flow)},
                     {dp, time, plain_text(f.runs[1].volume), plain_text(f.runs[1].flow)});
}

// ---------------------------------------------------------------- the typed answers
float judge_change_answer(F& f, const Typed& typed) {
  // The whole classified answer is kept, not only its name: said_flow needs the text right away,
  // and said_conductance needs the name again later, at kThatsRight.
  f.answer = classify_change_answer(typed.text);
  // Counted before the rules are consulted, so the third miss already finds tries at 3 and goes to
  // kFallback. "FLOW" names nothing and therefore counts too.
  if (f.answer.named == Named::kNothing) ++f.tries;
  return item(f.answer.named);
}

// ---------------------------------------------------------------- the drawings
constexpr Shape kPredictionLines[] = {filled_box(0, 1, 320, 86, 0), line(0, 82, 320, 82, kWhite),
                                      line(0, 84, 320, 84, kWhite)};
// Texts are placed by row and column, lines by dots, with 8 dots to a character. The entry begins
// at row 3, column 14, one blank after "pipe change?", so its line starts at x = 13 x 8 = 104 and
// lies at y = 26, just below the row's end at 24. Moving the entry in kRows means moving this line
// too.
constexpr Shape kChangeQuestion[] = {
    line(1, 100, 320, 100, kWhite), text(2, 1, "What did adding the second"), text(3, 1, "pipe change?"),
    line(104, 26, 232, 26, kWhite),  // under the entry
};
// The entry is typed over the "?".
constexpr Shape kRatioQuestion[] = {
    text(1, 1, "Now..."),
    text(2, 1, "How much different were the resistances?"),
    text(4, 1, "R with 2 pipes =     X R with 1 pipe"),
    line(132, 34, 156, 34, kWhite),
    text(4, 19, "?"),
};
// The answer is typed right after "have increased".
constexpr Shape kRatioAgainQuestion[] = {text(1, 1, "How many times must the resistance"),
                                         text(2, 1, "have increased")};

// ---------------------------------------------------------------- texts chosen by the facts
constexpr std::string_view kSameExperiment =
    "||Remember...this is the same experiment as before except that the tube is twice as long.";
constexpr Page kFindOut[] = {{.text = "Let's run the experiment and find out.", .tail = kSameExperiment}};
constexpr Page kSeeIfRight[] = {
    {.text = "Okay, let's do the experiment and see if you're right.", .tail = kSameExperiment}};
// Needs the prediction kept by the kPrediction row. A student who chose "don't know" has predicted
// nothing, so the page must not offer to see who is right.
std::span<const Page> run_again(const F& f) { return f.prediction == item(Reply::kDontKnow) ? kFindOut : kSeeIfRight; }

constexpr std::string_view kFlowWasLess = "through the two pipes was less than the flow through the single pipe.";
// The text breaks off after "The flow " and the shared tail finishes the sentence, so the blank at
// the end has to stay.
constexpr Page kNotSupported[] = {{.text = "It looks like the data don't support your prediction...||The flow ",
                                   .mode = ContinueMode::kEraseLabel,
                                   .tail = kFlowWasLess}};
constexpr Page kPredictionCorrect[] = {
    {.text = "Your prediction was correct...||The flow ", .mode = ContinueMode::kEraseLabel, .tail = kFlowWasLess}};
constexpr Page kFromTheData[] = {
    {.text = "From the data, it looks like the flow ", .mode = ContinueMode::kEraseLabel, .tail = kFlowWasLess}};
// The question was whether the flow would be the same. Two pipes in series let through half as
// much, so "yes" is the wrong prediction and "no" the right one; the last page judges neither.
std::span<const Page> summary_meaning(const F& f) {
  if (f.prediction == item(Reply::kYes)) return kNotSupported;
  if (f.prediction == item(Reply::kNo)) return kPredictionCorrect;
  return kFromTheData;
}

constexpr std::string_view kThirdPipe =
    "And if we add another identical pipe, the total resistance will be 3 times the resistance of one pipe.";
constexpr Page kRightAtOnce[] = {{.text = "Right!||", .tail = kThirdPipe}};
constexpr Page kRightAtTheSecondTry[] = {{.text = "Good!||", .tail = kThirdPipe}};
constexpr Page kNeverRight[] = {{.text = kThirdPipe}};
// The order matters. A first ratio of 2 gives "Right!" and the second question is never asked; 3
// and then 2 gives "Good!"; 3 and then 4 gives the bare sentence, because the explanation has just
// been shown. The two answers are kept in separate fields so that this page can still tell the
// cases apart.
std::span<const Page> three_times(const F& f) {
  if (f.ratio == kTwice) return kRightAtOnce;
  if (f.second_ratio == kTwice) return kRightAtTheSecondTry;
  return kNeverRight;
}

// ---------------------------------------------------------------- the rows
// The questions and boxes of the chapter stand above the drawings.
constexpr tutorials::Wipe kClearTop = wipe_to(86);

// Kept apart from kRows because series_script puts the rows for inlet, outlet and time between the
// two tables.
constexpr SeriesRow kOpeningRows[] = {
    {.step = S::kOpening,
     .action = Page{.text = "Let's take a closer look at resistance...", .mode = ContinueMode::kClearFromRow},
     .before = kClearScreen,
     .box = dialogs::BoxCoords{3, 3, 10, 37}},
    {.step = S::kOnePipe,
     .action = Page{.text = "This time we'll start with one pipe.||Let's first apply a pressure difference across this "
                            "pipe and measure the flow.",
                    .after = draw_one_tube}},
};
// A step without a rule leads to the next row, so a row out of place would change the path through
// the chapter; this stops the build instead.
static_assert(tutorials::in_step_order<S, F>(kOpeningRows, S::kOpening));

// Questions are drawn by one row and answered in the next. After the entry kClearTop wipes the
// question away, so the rules for a repeated try lead back to kChangeQuestion, not to
// kChangeAnswer, which would wait for an entry with no question above it. The three rows from
// kSamePressures take one click between them. The wordings after a wrong answer, such as
// kLookAtFlows and kTwiceAsMuch, stand directly below the entry they follow, since they are
// reached by falling through when no rule holds.
constexpr SeriesRow kRows[] = {
    // ------------------------------------------------ one tube, then two
    {.step = S::kOneTubeRun, .action = Own<F>{run_one_tube}, .before = kClearScreen},
    {.step = S::kOneTubeResult,
     .action = Page{.text = "Okay...||With a driving pressure of ({inlet}-{outlet}) or {dp} mmHg, we collected "
                            "{volume 1} ml in {time} seconds or {flow 1} ml/min..."}},
    {.step = S::kTwoPipes,
     .action =
         Page{.text = "Now let's put 2 lengths of our pipe together end to end...", .after = draw_tubes_in_series}},
    {.step = S::kSamePressures,
     .action = Page{.text = "And...we'll apply the same pressures to the ends as in the last experiment..||So, we have "
                            "the same driving pressure.",
                    .mode = kBoxAlone}},
    {.step = S::kSamePressureLabels, .action = Drawing<F>{.draw = print_same_pressures}},
    {.step = S::kSamePressuresRead, .action = Button{}},
    {.step = S::kCollectAgain,
     .action = Page{.text = "Now...If we measure the flow again (and let's collect for {time} seconds again)...",
                    .mode = ContinueMode::kEraseLabel}},
    {.step = S::kPredictionLines, .action = Drawing<F>{.shapes = kPredictionLines}},
    {.step = S::kPrediction,
     .action = Ask<F>{.kind = Picker::kWide,
                      .question = "Will we measure the same flow as before?",
                      .items = kYesNoDontKnow,
                      .keep = &F::prediction},
     .after = kClearTop},
    {.step = S::kRunAgain, .action = Pages<F>{run_again}},
    {.step = S::kTwoTubeRun, .action = Own<F>{run_two_tubes}, .before = kClearScreen},
    {.step = S::kTwoTubeResult,
     .action = Page{.text = "This time...||with a driving pressure of ({inlet}-{outlet}) or {dp} mmHg, we collected "
                            "{volume 2} ml in {time} seconds or {flow 2} ml/min..."}},
    {.step = S::kDataSummary, .action = Drawing<F>{.draw = print_summary}},
    {.step = S::kSummaryMeaning, .action = Pages<F>{summary_meaning}},

    // ------------------------------------------------ what changed?
    {.step = S::kChangeQuestion, .action = Drawing<F>{.shapes = kChangeQuestion}, .before = kClearTop},
    {.step = S::kChangeAnswer,
     .action = Entry<F>{.row = 3, .column = 14, .reading = Reading::kLine, .judge = judge_change_answer},
     .after = kClearTop},
    // An answer not understood clears the top again before its page.
    {.step = S::kNotUnderstood,
     .action =
         Page{.text = "I'm sorry, I didn't understand what you said...|Try again.", .mode = ContinueMode::kEraseLabel},
     .before = kClearTop},
    {.step = S::kFlowChanged,
     .action = Page{.text = "Yes, the flow changed...||but think about what changed in the system that caused the flow "
                            "to change.",
                    .mode = ContinueMode::kEraseLabel},
     .before = kClearTop},
    {.step = S::kFallback,
     .action = Page{.text = "I'm not too bright ...|I'm still not sure what you said...||Let me try something else ...",
                    .mode = ContinueMode::kEraseLabel},
     .before = kClearTop},
    {.step = S::kPressureChanged,
     .action =
         Ask<F>{.kind = Picker::kWide, .question = "Did we change the driving pressure?", .items = kYesNoDontKnow},
     .before = kClearTop,
     .after = kClearTop},
    {.step = S::kButWeKept, .action = Page{.text = "But we kept the pressures the same in both experiments!"}},
    {.step = S::kStayedTheSame,
     .action = Page{.text = "So the driving pressure stayed the same.||What we did was add another length of pipe..."},
     .before = kContinueLabel},
    {.step = S::kResistanceChanged,
     .action = Page{.text = "So the RESISTANCE changed.|", .mode = ContinueMode::kEraseLabel}},
    {.step = S::kThatsRight,
     .action = Page{.text = "That's right!||The driving pressure was the same in both experiments, but the flows were "
                            "different..."}},
    {.step = S::kResistancesDifferent,
     .action = Page{.text = "So the resistances must have been different.", .mode = ContinueMode::kEraseLabel}},
    {.step = S::kConductanceDifferent, .action = Page{.text = "So the conductance must have been different."}},
    {.step = S::kConductanceInverse,
     .action = Page{.text = "Conductance is the inverse of resistance (1/R), and in this discussion, we have chosen to "
                            "talk about these relationships in terms of resistance.",
                    .mode = ContinueMode::kEraseLabel}},

    // ------------------------------------------------ by how much?
    {.step = S::kRatioQuestion, .action = Drawing<F>{.shapes = kRatioQuestion}, .before = kClearTop},
    // Only the number the entry begins with counts, whatever its status.
    {.step = S::kRatio,
     .action = Entry<F>{.row = 4, .column = 19, .reading = Reading::kKeys, .keep = &F::ratio},
     .after = kClearTop},
    {.step = S::kLookAtFlows,
     .action = Page{.text = "Look at the flows...||If the flow with 2 tubes was half the flow through one tube...||",
                    .mode = ContinueMode::kEraseLabel}},
    {.step = S::kRatioAgainQuestion, .action = Drawing<F>{.shapes = kRatioAgainQuestion}, .before = kClearTop},
    {.step = S::kRatioAgain,
     .action = Entry<F>{.reading = Reading::kLine, .keep = &F::second_ratio},
     .after = kClearTop},
    {.step = S::kTwiceAsMuch,
     .action =
         Page{.text = "No...If we only got half as much flow, and the driving pressures were the same, there must "
                      "have been twice as much resistance with 2 pipes as there was with one pipe..."}},
    {.step = S::kThreeTimes, .action = Pages<F>{three_times}},
    {.step = S::kSummary,
     .action = Page{.text = "So, if we add RESISTANCES in SERIES, as we did in this experiment, the TOTAL RESISTANCE "
                            "equals the SUM OF THE INDIVIDUAL RESISTANCES.",
                    .title = " SUMMARY "},
     .before = kClearScreen},
    {.step = S::kTakeHome,
     .action = Page{.text = "RESISTANCES IN SERIES:||Rtotal = R1 + R2 + R3 + R4 +...",
                    .title = "TAKE HOME MESSAGE",
                    .mode = ContinueMode::kClearFromRow}},
};
static_assert(tutorials::in_step_order<S, F>(kRows, S::kOneTubeRun));
// The first step's number plus the number of rows must reach kDone exactly. A new step before
// kDone without a row of its own raises kDone by one and fails here.
static_assert(static_cast<std::size_t>(S::kOneTubeRun) + std::size(kRows) == static_cast<std::size_t>(S::kDone));

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs; the same
// goes for the one below.
std::span<const SeriesRow> series_opening_rows() { return kOpeningRows; }
std::span<const SeriesRow> series_rows_after_entries() { return kRows; }

// The values the pages name: the pressures, the driving pressure, and each
// run's volume and flow with the first run's time.
std::string series_fill_in(std::string_view text, const SeriesFacts& f) {
  // Most of the chapter's texts name no value; they are returned as they are, without formatting
  // eight numbers first.
  if (text.find('{') == std::string_view::npos) return std::string(text);
  // All the pairs are built even if the text names only one, so a marker for the second run means
  // something only on pages after kTwoTubeRun. With 50, 25 and 10 entered, "({inlet}-{outlet}) or
  // {dp} mmHg" becomes "(50-25) or 25 mmHg".
  return tutorials::fill_markers(text, {{"{inlet}", plain_text(f.entries.inlet)},
                                        {"{outlet}", plain_text(f.entries.outlet)},
                                        {"{dp}", driving_pressure_text(f)},
                                        {"{time}", time_text(f)},
                                        {"{volume 1}", plain_text(f.runs[0].volume)},
                                        {"{flow 1}", plain_text(f.runs[0].flow)},
                                        {"{volume 2}", plain_text(f.runs[1].volume)},
                                        {"{flow 2}", plain_text(f.runs[1].flow)}});
}

// Works on its own copy of what was typed. The processed text is returned even when nothing is
// recognised, because the rule for "FLOW" depends on it.
ClassifiedAnswer classify_change_answer(std::string_view typed) {
  ClassifiedAnswer answer{.text = std::string(typed)};
  std::string& text = answer.text;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for characters beyond ASCII.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Only a leading "THE " goes: one inside the answer ("resistance of the
  // pipe") is part of what the student said.
  if (text.rfind("THE ", 0) == 0) text.erase(0, 4);
  // Protects the accesses below, which read up to text[5], and text[0] for an empty answer. It
  // runs after the article has gone, so "the flow" is measured as "FLOW", four characters, and
  // returns here unnamed.
  if (text.size() < 6) return answer;
  int sum = 0;
  // The first letter selects the test, and each test adds up character codes instead of comparing
  // words, so whatever follows the letters examined is free.
  switch (text[0]) {
    case 'R':
      // Only the letters R, S and T of the first six count: RESIST.
      for (std::size_t i = 0; i < 6; ++i) {
        if (text[i] == 'R' || text[i] == 'S' || text[i] == 'T') sum += text[i];
      }
      if (sum == 332) answer.named = Named::kResistance;
      break;
    case 'I':
      // Characters 2 to 4, whatever they are: (I)MPE(DANCE).
      for (std::size_t i = 1; i < 4; ++i) sum += static_cast<unsigned char>(text[i]);
      // M 77 + P 80 + E 69 = 226. INCREASED comes within one of it, N 78 + C 67 + R 82 = 227, so
      // the comparison has to be exact.
      if (sum == 226) answer.named = Named::kResistance;
      break;
    case 'C':
      // The first six but their vowels: C(O)ND(U)C.
      for (std::size_t i = 0; i < 6; ++i) {
        const char c = text[i];
        // Anything but the five vowels is added, punctuation and blanks included: "C-N-D-" comes
        // to 348. The cast keeps bytes beyond ASCII from being added as negative numbers.
        if (c != 'A' && c != 'E' && c != 'I' && c != 'O' && c != 'U') sum += static_cast<unsigned char>(c);
      }
      // C 67 + N 78 + D 68 + C 67 = 280, complete after six characters, so CONDUCTANCE and
      // CONDUCTIVITY are both taken.
      if (sum == 280) answer.named = Named::kConductance;
      break;
    default: break;
  }
  return answer;
}

}  // namespace pipelab
