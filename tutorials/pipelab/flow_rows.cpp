// The rows of the chapter on flow through pipes, with their texts, and the
// drawings, entries and collection they name. Where the script goes after
// each row is flow_rules.cpp's.
#include <algorithm>

#include "tutorials/common/shapes.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/flow_chapter.h"

namespace pipelab {

namespace {

using namespace script_words;
using S = FlowStep;
using F = FlowFacts;
using Page = tutorials::Page<F>;

// The pipes' two colours: white for the inflow end and the body, grey for the cap at the outflow
// end, so that the ends can be told apart. The white is also the colour print_refusal puts back
// for the text after it.
constexpr int kWhite = 15;
constexpr int kGrey = 7;

// ---------------------------------------------------------------- the pipes and their labels
// Each pipe: the white inflow end, the body, the grey outflow end.
constexpr Shape kRigidPipes[] = {
    filled_circle(230, 40, 6, kWhite),   filled_box(230, 34, 260, 46, kWhite),   filled_circle(260, 40, 6, kGrey),
    filled_circle(230, 75, 10, kWhite),  filled_box(230, 65, 260, 85, kWhite),   filled_circle(260, 75, 10, kGrey),
    filled_circle(230, 120, 14, kWhite), filled_box(230, 106, 260, 134, kWhite), filled_circle(260, 120, 14, kGrey),
};

// Where the labels of one end of the pipes stand: "P", the pressure at each
// pipe (top, middle, bottom), "mmHg".
struct PressureEnd {
  // The three columns differ because the texts differ in length and are placed around the same
  // spot. The rows are common to both ends and stand in kPressureRows.
  int p_column, value_column, unit_column;
};
constexpr PressureEnd kLeftEnd{27, 25, 25};
// Values at the right end start at column 36, which leaves five cells before the screen's edge at
// column 40. That is why a longer pressure is cut there.
constexpr PressureEnd kRightEnd{37, 36, 35};
// Each row holds the middle of its pipe. With eight pixels to a row, the centres at 40, 75 and 120
// fall in rows 6 (40 to 47), 10 (72 to 79) and 16 (120 to 127). Moving a pipe means changing its
// row here, in kFlowRows and in the click regions.
constexpr int kPressureRows[] = {6, 10, 16};

// The flow column: its values on the pipes' rows, each pipe's flow the top
// pipe's times its factor.
constexpr int kFlowRows[] = {7, 12, 18};
// Column 29 begins at pixel 224, close to where the pipes' bodies begin. With kFlowRows a value
// stands just below its pipe: the top pipe ends at pixel 46 and row 7 begins at 48.
constexpr int kFlowColumn = 29;
// These factors, and not the drawn radii of 6, 10 and 14 pixels, decide the numbers shown. With
// flow going by the fourth power of the radius, a factor of 100 means a radius about 3.2 times as
// large, which agrees with the "about 3 times" of the page on it. The volumes are multiplied by
// the same factors.
constexpr float kFlowFactors[] = {1, 10, 100};

// "P", the value at each pipe and "mmHg" at one end. A value typed again
// blanks all of the one before it (at least the three cells of a first
// entry); what the places show now is returned.
std::size_t print_labels(platform::Screen& screen, const PressureEnd& end, std::string_view text, std::size_t shown) {
  // After "12.5" the next value is preceded by four blanks, after "7" by three. Without the count
  // of what was shown, a "7" typed over "12.5" would leave ".5" standing beside it.
  const std::string blanks(std::max<std::size_t>(3, shown), ' ');
  print_at(screen, 3, end.p_column, "P");
  for (const int row : kPressureRows) {
    // Blanks first, then the text in the same place: the other way round the new value would be
    // wiped out.
    print_at(screen, row, end.value_column, blanks);
    print_at(screen, row, end.value_column, text);
  }
  print_at(screen, 20, end.unit_column, "mmHg");
  // The length of the whole text is returned, even when the screen's edge cuts it. The next call
  // may then print more blanks than there are cells left, and these are cut in the same way.
  return text.size();
}

// Each end keeps its own count, because the pressures are typed one after the other and may differ
// in length. A new text for this end has to be printed through here, or the count no longer fits
// what is on the screen.
void print_left_labels(Stage<F>& stage, std::string_view text) {
  stage.facts.left_shown = print_labels(stage.machine.screen, kLeftEnd, text, stage.facts.left_shown);
}

void print_right_labels(Stage<F>& stage, std::string_view text) {
  stage.facts.right_shown = print_labels(stage.machine.screen, kRightEnd, text, stage.facts.right_shown);
}

void print_left_pressures(Stage<F>& stage) { print_left_labels(stage, plain_text(stage.facts.left)); }
void print_right_pressures(Stage<F>& stage) { print_right_labels(stage, plain_text(stage.facts.right)); }
// The outlet pressure of the second situation is a fixed text and leaves facts.right as the
// student set it. The inlet pressures printed later are worked out from this 25.
void print_same_outlets(Stage<F>& stage) { print_right_labels(stage, "25"); }
// Printed again each time the question is repeated after a wrong click. It covers only its own
// cells, so the second printing changes nothing on the screen.
void print_unknown_inlets(Stage<F>& stage) { print_left_labels(stage, "??"); }

// The pipes go first and the labels over them. A left value of more than four characters reaches
// past column 28, where the pipes begin, and would be painted over if the order were reversed.
void draw_pipes_and_labels(Stage<F>& stage) {
  draw_rigid_pipes(stage.machine.screen);
  print_left_pressures(stage);
  print_right_pressures(stage);
}

// After the run, and after the results were shown again: page 0 drawn on
// and shown, the pointer on it, the pipes and their labels anew.
void redraw_pipes(Stage<F>& stage) {
  platform::Screen& screen = stage.machine.screen;
  // Page 0 has to be the one drawn on before the screen is cleared. Clearing page 2 instead would
  // lose the finished collection, which show_results and show_results_over_pipes still copy from.
  screen.set_pages(0, 0);
  // The pointer's page is set by a call of its own, separate from the page that is drawn on and
  // shown. Without it, the clicks that follow could be taken on another page than the one the
  // student sees.
  tutorials::set_mouse_page(stage.machine, stage.registers, 0);
  screen.cls();
  draw_pipes_and_labels(stage);
}

// ---------------------------------------------------------------- the pressures
float take_pressure(F& facts, float typed, float F::*taken) {
  // The typed value is kept before it is judged, because a refusal is drawn by a later step that
  // has nothing but the facts to tell which of the two messages applies.
  facts.typed = typed;
  // A refused pressure returns here and leaves the end's own value as it was. After 100.5, for
  // example, facts.typed is 100.5 while facts.left still holds what it held before.
  if (pressure_refusal(typed)) return item(Acceptance::kRefused);
  // The member pointer names the end to be set, so both ends share one rule for what is taken.
  facts.*taken = typed;
  return item(Acceptance::kAccepted);
}
// The entry takes a judge with two arguments, so each end needs this small function to choose its
// member.
float take_left(F& facts, const Typed& typed) { return take_pressure(facts, typed.value, &F::left); }
float take_right(F& facts, const Typed& typed) { return take_pressure(facts, typed.value, &F::right); }

// The refusal's three lines at column 4 in colour 13, under the entry.
void print_refusal(platform::Screen& screen, int first_row, float typed) {
  // The message is worked out again from the typed value, with the same function that refused it,
  // so the judgement and the text can't drift apart. A value within the range prints nothing.
  const auto refusal = pressure_refusal(typed);
  if (!refusal) return;
  // The colour stays set until it is changed, so the white is put back after the three lines.
  // Otherwise whatever is printed next in the current colour would come out in 13 too.
  screen.color(13, 1);
  for (int i = 0; i < 3; ++i) print_at(screen, first_row + i, 4, (*refusal)[static_cast<std::size_t>(i)]);
  screen.color(15, 1);
}
// Row 19 is two below the left entry's row 17, and the 12 in refuse_right is two below row 10. If
// an entry moves in the table, its message has to move with it.
void refuse_left(Stage<F>& stage) { print_refusal(stage.machine.screen, 19, stage.facts.typed); }
void refuse_right(Stage<F>& stage) { print_refusal(stage.machine.screen, 12, stage.facts.typed); }

float take_time(F& facts, const Typed& typed) {
  // The time is stored even when it is too short. That does no harm to the run, since the student
  // is asked again and the next entry replaces it before collect reads it.
  facts.collection_time = typed.whole;
  // The page after a refusal speaks of "at least 5 seconds" as plain text, so a change of
  // kShortestTime needs a change of that text as well.
  return accepted_if(typed.whole >= kShortestTime);
}

// ---------------------------------------------------------------- the run and its results
// The higher pressure is the inlet: the tubes are turned for the run when
// the right one is higher.
float collect(Stage<F>& stage) {
  Lab lab = lab_of(stage);
  // A second name for the facts that are written just below, used for reading the pressures and
  // the time. The pressures are not exchanged in the facts: 20 on the left and 50 on the right run
  // as inlet 50 and outlet 20, yet the labels drawn afterwards still show 20 on the left, as the
  // student typed them.
  const F& f = stage.facts;
  stage.facts.collected =
      run_three_pipe_collection(lab, std::max(f.left, f.right), std::min(f.left, f.right), f.collection_time);
  // An action of this kind has to return an answer, and the run asks the student nothing, so it is
  // 0.
  return 0;
}

// The finished collection from page 2, while page 3 keeps what was shown.
float show_results(Stage<F>& stage) {
  platform::Screen& screen = stage.machine.screen;
  // The order of the copies matters. What is shown must be saved to page 3 before the picture from
  // page 2 covers it, and it comes back only after the button, or the student would have no time
  // to look at the picture. Page 2 is just read, so the results can be shown as often as they are
  // asked for.
  screen.copy_page(0, 3);
  screen.copy_page(2, 0);
  stage.kit.continue_button(ContinueMode::kEraseLabel);
  screen.copy_page(3, 0);
  // The pointer is put on page 0 before the script goes on, because the next question or click is
  // made there.
  tutorials::set_mouse_page(stage.machine, stage.registers, 0);
  return 0;
}

// After a wrong click on the lowest flow: the finished collection over the
// pipes, which the step after it draws anew.
float show_results_over_pipes(Stage<F>& stage) {
  // Nothing is saved to page 3 or brought back. The label is erased at the end, but the picture
  // stays until kLowestFlow clears the screen.
  stage.machine.screen.copy_page(2, 0);
  stage.kit.continue_button(ContinueMode::kEraseLabel);
  return 0;
}

// The pipe is a template argument because a row's drawing is called with the stage alone and has
// no place for an index. The rows name the three cases as print_flow_of<0>, <1> and <2>.
template <std::size_t kPipe>
void print_flow_of(Stage<F>& stage) {
  // One flow is kept from the run, the top pipe's, and the others are multiplied from it: 180
  // ml/min gives 1800 for the middle pipe and 18000 for the bottom one.
  print_at(stage.machine.screen, kFlowRows[kPipe], kFlowColumn,
           plain_text(stage.facts.collected.flow * kFlowFactors[kPipe]));
}

// ---------------------------------------------------------------- the drawings
constexpr Shape kGood[] = {text(3, 3, "GOOD!")};
// Eleven blanks over the last label, one more than the button's own.
constexpr Shape kLabelGone[] = {text(25, 14, "           ")};
// The heading stands above the first value, on row 7, and the unit directly below the last one, on
// row 18. Both are drawn once, before the first pipe's calculation, and stay while the values
// appear one by one.
constexpr Shape kFlowHeadings[] = {text(4, kFlowColumn, "Flow"), text(19, kFlowColumn, "ml/min")};
// The second situation uses the places of the measured flows but the same fixed 95 for each pipe.
// It is drawn on a cleared screen, so no measured value can show through.
constexpr Shape kSameFlows[] = {text(4, kFlowColumn, "Flow"), text(19, kFlowColumn, "ml/min"),
                                text(kFlowRows[0], kFlowColumn, "95"), text(kFlowRows[1], kFlowColumn, "95"),
                                text(kFlowRows[2], kFlowColumn, "95")};
// The area ends at pixel 176, the end of column 22, and so takes the box's half of the screen and
// leaves the pipes and their labels, which begin at column 24 or later.
constexpr Shape kLeftAreaCleared[] = {filled_box(2, 2, 176, 176, 0)};
// With the outlet at 25 mmHg the pressure differences are 16, 1.6 and 0.2, the last rounded from
// 0.16: a tenth and a hundredth of the first, the inverse of kFlowFactors. The four-character
// values begin one column earlier than "41" and so cover both question marks.
constexpr Shape kInletPressures[] = {text(6, 25, "41"), text(10, 24, "26.6"), text(16, 24, "25.2")};
// The fraction's bar. Pixel row 100 is in the middle of text row 13, where "FLOW =" stands, and 88
// to 216 spans columns 12 to 27, the sixteen letters of "DRIVING PRESSURE" one row above. If the
// review's text or box changes, these numbers have to follow.
constexpr Shape kReviewBar[] = {line(88, 100, 216, 100, kWhite)};

// A page's after takes a function of the screen, while a drawing row can name its shapes directly.
// These two functions turn shapes into such a call.
void show_same_flows(platform::Screen& screen) { draw_shapes(screen, kSameFlows); }
void draw_review_bar(platform::Screen& screen) { draw_shapes(screen, kReviewBar); }

// ---------------------------------------------------------------- texts chosen by the facts
constexpr std::string_view kMoreEnergy =
    "So the molecules on one end have more energy than  those on the other end, and, as a result there will be a "
    "flow.";
// In the texts one bar begins a new row and two bars leave an empty row between. "For the top
// pipe:" on row 4 thus puts "Flow =" on row 6 and the sum on row 8.
constexpr std::string_view kSameEnergy =
    "If the pressures are the same, the molecules at each end have the same energy...||So...||There will be no "
    "flow through the pipes.";

// The direction is named with a blank after it: "from {way}through".
constexpr Page kDirectionRight[] = {
    {.text = "Right!  Flow will occur from the region of higher energy (higher pressure) to the region of lower "
             "energy (lower pressure)."}};
// One text serves both directions. With 50 on the left and 20 on the right, {way} becomes "LEFT to
// RIGHT " and {other} the reverse; flow_fill_in supplies both from the pressures.
constexpr Page kDirectionWrong[] = {
    {.text = "Flow occurs from a region of higher energy (higher pressure) to a region of lower energy (lower "
             "pressure)...||So in this case...||Flow will move from {way}through the pipes...||NOT {other}as you "
             "indicated."}};
std::span<const Page> direction_feedback(const F& f) {
  // The hit alone decides, without a look at the pressures: the region that was clicked in had
  // already been chosen by which of them is higher, so inside means the outflow end in either
  // case.
  return f.hit == item(Hit::kInside) ? kDirectionRight : kDirectionWrong;
}

// The tail is joined directly to the text, so the blank at the end of this beginning is needed.
constexpr std::string_view kRunToSee = "Let's run an experiment to see ";
constexpr Page kRunToSeeIfEqual[] = {{.text = kRunToSee, .tail = "if the flows are equal."}};
constexpr Page kRunToSeeIfRight[] = {{.text = kRunToSee, .tail = "if you are right."}};
std::span<const Page> run_to_see(const F& f) {
  return f.prediction == item(Reply::kDontKnow) ? kRunToSeeIfEqual : kRunToSeeIfRight;
}

// Begins with the two bars because it follows a full sentence in both pages, which then share
// everything but their first part.
constexpr std::string_view kThenCollect =
    "|| Then we'll collect the volume that comes out for a specified period of time.||That way, we can measure the "
    "flow (volume/time).";
constexpr Page kRearrangeOnly[] = {
    {.text = "We'll rearrange the tubes so that we can collect the outflow.", .tail = kThenCollect}};
constexpr Page kRearrangeAndTurn[] = {
    {.text = "We'll rearrange the tubes so that we can collect the outflow, and so that higher pressure is on the "
             "left end of the pipe.",
     .tail = kThenCollect}};
// Equal pressures would get the turning text, but they don't come this far: their questions end
// with both pressures being asked again. The comparison has to agree with that in flow_fill_in, so
// that the direction named and the tubes described match.
std::span<const Page> rearrange(const F& f) { return f.left > f.right ? kRearrangeOnly : kRearrangeAndTurn; }

// After "Was your prediction right?", by what was predicted: the flows
// different ("No"), or the same ("Yes").
bool said_different(const F& f) { return f.prediction == item(Reply::kNo); }
// Shared by the two answers of a student who predicted different flows: "Good!" goes before it
// when they say they were right, "Yes it was..." when they say they were not.
constexpr std::string_view kSaidDifferent = "You said the flows would be different, and they were!";
constexpr Page kGoodDifferent[] = {{.text = "Good!||", .tail = kSaidDifferent}};
constexpr Page kDontThinkSo[] = {
    {.text = "I don't think so!||You predicted that the flows would be the same in all three tubes, but THEY "
             "WEREN'T THE SAME!"}};
constexpr Page kYesItWas[] = {{.text = "Yes it was...||", .tail = kSaidDifferent}};
constexpr Page kSizeMatters[] = {
    {.text = "So the size of the pipe as well as the pressure difference (driving pressure) affects the flow."}};
constexpr Page kYouSaidDifferent[] = {{.text = "You said that the flows through the three pipes would be different."}};
constexpr Page kYouSaidSame[] = {{.text = "You said that the flows would be the same through all three pipes."}};
std::span<const Page> said_right(const F& f) { return said_different(f) ? kGoodDifferent : kDontThinkSo; }
std::span<const Page> said_not_right(const F& f) { return said_different(f) ? kYesItWas : kSizeMatters; }
std::span<const Page> what_was_said(const F& f) { return said_different(f) ? kYouSaidDifferent : kYouSaidSame; }

// The explanation is the same after a right and a wrong click. The wall is asked about once, so
// the page for a miss has to name the narrowest pipe itself.
constexpr std::string_view kWallEnd = "and when you contacted the wall, you'd lose energy (and hence, slow down).";
constexpr Page kWallMet[] = {{.text = "Right...||", .tail = kWallEnd}};
constexpr Page kWallMissed[] = {
    {.text = "No, I think you'd have the most likelihood of contacting the wall in the narrowest pipe...||",
     .tail = kWallEnd}};
std::span<const Page> wall_feedback(const F& f) { return f.hit == item(Hit::kInside) ? kWallMet : kWallMissed; }

// ---------------------------------------------------------------- the rows
// The pages beside the pipes stand in the left half of the screen.
constexpr dialogs::BoxCoords kHalfBox{2, 2, 22, 22};
// A question's rows and its window inside the last box's place go after it.
constexpr tutorials::Wipes kAfterQuestion{wipe_to(15), kLastBox};

// One row for each step: what is done before it, its action, and what is wiped after it. A new
// step needs its enumerator in FlowStep and its row here in the same place, and the two checks
// below the table hold them together. A function named here is called when its step is reached, so
// it may rely on facts kept by the steps before it.
constexpr FlowRow kRows[] = {
    {.step = S::kOpening,
     .action = Page{.text = "Let's think first about flow (volume/time) through tubes --",
                    .mode = ContinueMode::kClearFromRow},
     .before = kClearScreen,
     .box = dialogs::BoxCoords{3, 3, 10, 37}},
    {.step = S::kThreePipes,
     .action = Page{.text = "Here are three pipes of the same length but of different diameters.||We can keep each of "
                            "them supplied with water.",
                    .after = draw_rigid_pipes},
     .box = kHalfBox},

    // ------------------------------------------------ the pressures
    {.step = S::kLeftPressure,
     .action =
         Entry<F>{.question = "Assume that we can keep the pressure at each end of the pipes constant at pressures up "
                              "to 100 mmHg.||How many mmHg of pressure do you want to apply to the LEFT end of all of "
                              "the tubes?",
                  .row = 17,
                  .column = 4,
                  .reading = Reading::kSingle,
                  .judge = take_left},
     .before = wipe_from(1, 176)},
    {.step = S::kLeftRefused, .action = Drawing<F>{.draw = refuse_left}},
    {.step = S::kLeftAgain, .action = Button{}},
    {.step = S::kLeftLabels, .action = Drawing<F>{.draw = print_left_pressures}, .after = kLastBox},
    {.step = S::kRightPressure,
     .action = Entry<F>{.question = "Okay, how many mmHg of pressure should we apply to the RIGHT end of the tubes?",
                        .row = 10,
                        .column = 4,
                        .reading = Reading::kSingle,
                        .judge = take_right},
     .before = wipe_from(1, 176)},
    {.step = S::kRightRefused, .action = Drawing<F>{.draw = refuse_right}},
    {.step = S::kRightAgain, .action = Button{}},
    {.step = S::kRightLabels, .action = Drawing<F>{.draw = print_right_pressures}, .after = kLastBox},

    // ------------------------------------------------ will it flow?
    {.step = S::kFlowQuestion,
     .action =
         Ask<F>{
             .kind = Picker::kNarrow, .question = "Will flow through the pipes take place?", .items = kYesNoDontKnow},
     .before = kContinueLabel,
     .after = kAfterQuestion},
    {.step = S::kGood, .action = Drawing<F>{.shapes = kGood}},
    {.step = S::kSameAtEachEnd,
     .action = Ask<F>{.kind = Picker::kNarrow, .question = "Are the pressures the same at each end?"},
     .after = kAfterQuestion},
    {.step = S::kNotTheSame, .action = Page{.text = "No they're not...||{said we keep}||So..."}},
    {.step = S::kMoreEnergy, .action = Page{.text = kMoreEnergy}},
    {.step = S::kSureTheyDiffer, .action = Page{.text = "Sure you do...||{said we keep}||So they're not the same!"}},
    {.step = S::kIfNotTheSame,
     .action = Page{.text = "And if they're not the same ...||The molecules on one end have more energy than  "
                            "those on the other end, and, as a result there will be a flow."}},
    {.step = S::kDifferentAtEnds,
     .action = Ask<F>{.kind = Picker::kNarrow, .question = "Are the pressures at the ends different?"},
     .after = kAfterQuestion},
    {.step = S::kNotDifferent, .action = Page{.text = "No they're not!||{said both}"}},
    {.step = S::kSureTheyAreEqual,
     .action = Page{.text = "Sure you do...||{said both}||So the pressure on both ends is the same ... and"}},
    {.step = S::kSameEnergy, .action = Page{.text = kSameEnergy}},
    {.step = S::kOtherPressures,
     .action = Page{.text = "Maybe you should choose different values for the applied pressures."}},

    // ------------------------------------------------ which way?
    {.step = S::kDirection, .action = Drawing<F>{.shapes = kLabelGone}},
    {.step = S::kOutflowQuestion,
     .action = Page{.text = "||Choose one of the pipes and||CLICK on the OUTFLOW end of the tube.", .mode = kBoxAlone}},
    {.step = S::kClickOutflowEnds,
     .action = ClickIn<F>{.left = 32, .top = 5, .right = 39, .bottom = 19, .keep = &F::hit},
     .after = kLastBox},
    {.step = S::kClickInflowEnds,
     .action = ClickIn<F>{.left = 24, .top = 5, .right = 29, .bottom = 19, .keep = &F::hit},
     .after = kLastBox},
    {.step = S::kDirectionFeedback, .action = Pages<F>{direction_feedback}},

    // ------------------------------------------------ the experiment
    {.step = S::kPrediction,
     .action = Ask<F>{.kind = Picker::kFlowsEqual, .keep = &F::prediction},
     .before = wipe_from(1, 192),
     .after = kAfterQuestion},
    {.step = S::kRunToSee, .action = Pages<F>{run_to_see}},
    {.step = S::kRearrange, .action = Pages<F>{rearrange}},
    {.step = S::kTime,
     .action = Entry<F>{.question = "For how many seconds should we collect the flow?",
                        .row = 8,
                        .column = 4,
                        .reading = Reading::kWhole,
                        .judge = take_time},
     .before = wipe_from(1, 192)},
    {.step = S::kTimeShort,
     .action = Page{.text = "That's a bit short ...||I'm afraid we'll have too much error in our measurement.|| Try "
                            "collecting for at least 5 seconds.",
                    .mode = ContinueMode::kClearFromRow},
     .before = kLastBox},
    {.step = S::kCollection, .action = Own<F>{collect}, .before = kClearScreen},
    {.step = S::kRedraw, .action = Drawing<F>{.draw = redraw_pipes}},

    // ------------------------------------------------ the results
    {.step = S::kPredictionRight,
     .action =
         Ask<F>{.kind = Picker::kNarrow, .question = "Was your prediction right?", .items = kPredictionRightItems},
     .after = kAfterQuestion},
    {.step = S::kSaidRight, .action = Pages<F>{said_right}},
    {.step = S::kSaidNotRight, .action = Pages<F>{said_not_right}},
    {.step = S::kWhatDidISay, .action = Pages<F>{what_was_said}},
    {.step = S::kFlowsTheSame,
     .action = Ask<F>{.kind = Picker::kNarrow, .question = "Were the flows the same?", .items = kFlowsSameItems},
     .after = kAfterQuestion},
    {.step = S::kTheyWerent, .action = Page{.text = "No they weren't!||Look at the results again."}},
    {.step = S::kShowResults, .action = Own<F>{show_results}},
    {.step = S::kNotTheSameFlows, .action = Page{.text = "That's right ...||They weren't the same!"}},
    {.step = S::kLookAgain, .action = Page{.text = "Maybe you'd better look at the results again!"}},
    {.step = S::kShowResultsAgain, .action = Own<F>{show_results}},
    {.step = S::kLowestFlow, .action = Drawing<F>{.draw = draw_pipes_and_labels}, .before = kClearScreen},
    {.step = S::kLowestFlowQuestion,
     .action = Page{.text = "Click on the pipe that had the LOWEST flow.", .mode = kBoxAlone}},
    {.step = S::kClickLowestFlow,
     .action = ClickIn<F>{.left = 25, .top = 5, .right = 38, .bottom = 7, .keep = &F::hit},
     .after = kLastBox},
    {.step = S::kLowestFound,
     .action = Page{.text = "That's right!||When the driving pressures were the same, the pipe with the smallest "
                            "diameter had the lowest flow...||and the pipe with the largest diameter had the highest "
                            "flow."}},
    {.step = S::kLookAtResults, .action = Page{.text = "Look at the results of our experiment again..."}},
    {.step = S::kResultsOverPipes, .action = Own<F>{show_results_over_pipes}},

    // ------------------------------------------------ the flows
    // Each pipe's calculation in its box, then its value in the flow column,
    // then the button.
    {.step = S::kFlows,
     .action = Page{.text = "Let's look at the flows again.||Remember, we collected the volume for {time} seconds.||To "
                            "determine the flow (vol/min), we have to do a calculation:||Flow in (ml/min) =||(ml/sec) "
                            "X||(60 sec/min)"}},
    {.step = S::kFlowColumn, .action = Drawing<F>{.shapes = kFlowHeadings}},
    {.step = S::kTopFlow,
     .action = Page{.text = "For the top pipe:||Flow =||({top volume} ml/{time} sec) X||(60 sec/min)|||= {top flow} "
                            "ml/min",
                    .mode = kBoxAlone}},
    {.step = S::kTopFlowValue, .action = Drawing<F>{.draw = print_flow_of<0>}},
    {.step = S::kTopFlowRead, .action = Button{}},
    {.step = S::kMiddleFlow,
     .action =
         Page{.text = "For the middle pipe:||Flow =||({middle volume} ml/{time} sec) X||(60 sec/min)|||= {middle flow} "
                      "ml/min",
              .mode = kBoxAlone}},
    {.step = S::kMiddleFlowValue, .action = Drawing<F>{.draw = print_flow_of<1>}},
    {.step = S::kMiddleFlowRead, .action = Button{}},
    {.step = S::kBottomFlow,
     .action =
         Page{.text = "For the bottom pipe:||Flow =||({bottom volume} ml/{time} sec) X||(60 sec/min)|||= {bottom flow} "
                      "ml/min",
              .mode = kBoxAlone}},
    {.step = S::kBottomFlowValue, .action = Drawing<F>{.draw = print_flow_of<2>}},
    {.step = S::kBottomFlowRead, .action = Button{}},
    {.step = S::kLookAtTheFlows, .action = Page{.text = "Look at the flows..."}},
    {.step = S::kHundredTimes,
     .action = Page{.text = "The flow through the biggest pipe was about 100 times greater than the flow through the "
                            "smallest pipe...||even though the diameter (radius) of the biggest pipe is only about 3 "
                            "times greater than the diameter (radius) of the smallest pipe!!"}},
    {.step = S::kWhySo, .action = Page{.text = "Let's think about why this is so..."}},

    // ------------------------------------------------ resistance
    {.step = S::kWallContact,
     .action = Page{.text = "Imagine that you are a water molecule moving through one of the pipes.||||Click on the "
                            "pipe in which you would be most likely to come in contact with the pipe's wall.",
                    .mode = kBoxAlone},
     .before = kContinueLabel},
    {.step = S::kClickWall,
     .action = ClickIn<F>{.left = 25, .top = 5, .right = 38, .bottom = 7, .keep = &F::hit},
     .after = kLastBox},
    {.step = S::kWallFeedback, .action = Pages<F>{wall_feedback}},
    {.step = S::kSlowOthers,
     .action = Page{.text = "The molecules that slow down at the wall bump into the ones around them...||and slow "
                            "them down too."}},
    {.step = S::kResistanceToFlow,
     .action =
         Page{.text = "So, as the water moves through a pipe, it meets RESISTANCE TO FLOW, and it loses energy."}},
    {.step = S::kCloseToTheWall,
     .action = Page{.text = "In the smallest pipe, more of the molecules are close to the wall...||so more of them "
                            "lose energy."}},
    {.step = S::kGreatestInTheSmallest,
     .action = Page{.text = "So, the RESISTANCE TO FLOW is GREATEST in the SMALLEST pipe and LEAST in the LARGEST "
                            "pipe."}},
    {.step = S::kFourthPower,
     .action = Page{.text = "Mathematically, under conditions of laminar flow (no turbulence)...||the resistance is "
                            "proportional to the inverse of the radius raised to the 4th power!!!"}},
    {.step = S::kSmallChanges,
     .action = Page{.text = "So small changes in the radius of a tube result in large changes in the tube's "
                            "resistance!"}},
    {.step = S::kTakeHome,
     .action = Page{.text = "1) The flow through a tube depends on the DRIVING PRESSURE (the difference between the "
                            "upstream pressure and the downstream pressure) and the RESISTANCE.||2) A small change in "
                            "the radius of a tube results in a large change in resistance.",
                    .title = " TAKE HOME MESSAGE "}},

    // ------------------------------------------------ the same flow through each pipe
    {.step = S::kSameFlow, .action = Drawing<F>{.shapes = kRigidPipes}, .before = kClearScreen},
    {.step = S::kConsider, .action = Page{.text = "Consider this situation....||We again have 3 pipes."}},
    {.step = S::kSameFlowEverywhere,
     .action =
         Page{.text = "Only this time, we maintain the SAME FLOW through all the pipes...", .after = show_same_flows}},
    {.step = S::kSameOutlet,
     .action =
         Page{.text = "And we keep the pressure at the outlet end the same for all the pipes...", .mode = kBoxAlone}},
    {.step = S::kSameOutletLabels, .action = Drawing<F>{.draw = print_same_outlets}},
    {.step = S::kSameOutletRead, .action = Button{ContinueMode::kEraseLabel}},
    // Again after a wrong click: the last button's label goes first.
    {.step = S::kLeastInletPressure, .action = Drawing<F>{.shapes = kLeftAreaCleared}, .before = kContinueLabel},
    {.step = S::kLeastInletQuestion,
     .action = Page{.text = "Click on the pipe that would require the LEAST pressure at the inlet end to maintain the "
                            "conditions that we have set.",
                    .mode = kBoxAlone}},
    {.step = S::kUnknownInlets, .action = Drawing<F>{.draw = print_unknown_inlets}},
    {.step = S::kClickLeastInlet,
     .action = ClickIn<F>{.left = 25, .top = 13, .right = 38, .bottom = 17, .keep = &F::hit},
     .after = kLastBox},
    {.step = S::kRemember,
     .action = Page{.text = "Remember...||The smaller the pipe's radius (diameter), the higher its resistance."}},
    {.step = S::kInletPressures, .action = Drawing<F>{.shapes = kInletPressures}},
    {.step = S::kLeastFound,
     .action = Page{.text = "RIGHT!!||The pipe with the largest radius offers the least resistance...||So the "
                            "pressure difference necessary to keep the same flow would be less."}},

    // ------------------------------------------------ the review
    {.step = S::kReview,
     .action = Page{.text = "Under laminar flow conditions (the simplest kind of flow -- no turbulence), the flow "
                            "through a tube is related to a pressure difference (driving pressure) and the resistance "
                            "of the tube:||        DRIVING PRESSURE|FLOW =|          RESISTANCE",
                    .title = " REVIEW ",
                    .mode = ContinueMode::kClearFromRow,
                    .after = draw_review_bar},
     .before = kClearScreen,
     .box = dialogs::BoxCoords{3, 3, 18, 37}},
};
// Checks while compiling that the rows follow the order of the enumerators from kOpening on, so a
// row put in the wrong place does not build.
static_assert(tutorials::in_step_order<S, F>(kRows, S::kOpening));
// FlowStep counts from 0 and kDone is its last enumerator, so its value is the number of steps
// before it. It marks the end and has no row; a row left out at the end of the table would show up
// here.
static_assert(std::size(kRows) == static_cast<std::size_t>(S::kDone));

}  // namespace

std::optional<std::array<std::string_view, 3>> pressure_refusal(float pressure) {
  // The comparisons leave the limits themselves in the range: 100 and 0 are taken, 100.5 gets the
  // first message and -1 the second. The lines are literals, so the views stay valid after the
  // return.
  if (pressure > 100) return std::array<std::string_view, 3>{"The most pressure", "we can maintain is", "100 mmHg"};
  if (pressure < 0) return std::array<std::string_view, 3>{"Sorry, but we", "can't suck on", "the pipe."};
  return std::nullopt;
}

// Works on the screen alone, without the facts, so that a page can name it as its after. The
// labels have to be printed separately.
void draw_rigid_pipes(platform::Screen& screen) { draw_shapes(screen, kRigidPipes); }

// The span refers to the table itself, which lasts as long as the program, so it may be kept.
std::span<const FlowRow> flow_rows() { return kRows; }

// The values the pages name: the pressures and what the student was said
// to have chosen, the direction of the flow, and the run's time, volumes
// and flows.
std::string flow_fill_in(std::string_view text, const FlowFacts& f) {
  // Most of the texts have no marker and come back as they are, without any of the values below
  // being turned into text.
  if (text.find('{') == std::string_view::npos) return std::string(text);
  const std::string left = plain_text(f.left), right = plain_text(f.right);
  // Equal pressures would read as right to left. The pages that name a direction come after a
  // click that is asked for when the pressures differ.
  const bool left_higher = f.left > f.right;
  // All the replacements are built whichever marker the text has, so each must make sense at any
  // step. Before the run the collection holds zeros, and the pages that name its time, volumes or
  // flows stand after it. With 30 ml in 10 seconds the middle pipe's page gets 300 ml and 1800
  // ml/min, the bottom one's 3000 and 18000.
  std::string filled = tutorials::fill_markers(
      text,
      {{"{said we keep}",
        tutorials::join("You said we were going to keep ", left, " mmHg pressure on the left end and ", right,
                        " mmHg pressure on the right end!")},
       {"{said both}", tutorials::join("You said that we were going to apply ", left, " mmHg pressure at BOTH ends!")},
       {"{way}", left_higher ? "LEFT to RIGHT " : "RIGHT to LEFT "},
       {"{other}", left_higher ? "RIGHT to LEFT " : "LEFT to RIGHT "},
       {"{time}", whole_text(f.collected.time)},
       {"{top volume}", plain_text(f.collected.volume * kFlowFactors[0])},
       {"{top flow}", plain_text(f.collected.flow * kFlowFactors[0])},
       {"{middle volume}", plain_text(f.collected.volume * kFlowFactors[1])},
       {"{middle flow}", plain_text(f.collected.flow * kFlowFactors[1])},
       {"{bottom volume}", plain_text(f.collected.volume * kFlowFactors[2])},
       {"{bottom flow}", plain_text(f.collected.flow * kFlowFactors[2])}});
  return filled;
}

}  // namespace pipelab
