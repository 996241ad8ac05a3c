// The first half of tubelab's script: three distensible tubes with their
// transmural pressures, then a vessel whose smooth muscle autoregulates its
// flow, then the review.
#include "tutorials/tubelab/answer_presets.h"
#include "tutorials/tubelab/apparatus.h"
#include "tutorials/tubelab/questions.h"
#include "tutorials/tubelab/steps.h"
#include "tutorials/tubelab/transmural.h"

namespace tubelab {

namespace {

using tutorials::Ask;
using tutorials::Drawing;
using tutorials::Entry;
using tutorials::kClearScreen;
using tutorials::Page;
using tutorials::Stage;
using tutorials::wipe_to;

// A typed transmural pressure: its question in a box alone, the line read
// right after the question's second line, and the answer right when the
// value judged is the one expected. The entry's box and the typed line lie
// above y 132, where the pressure table begins, and are wiped before and
// after; a line not taken is asked again (rules.cpp).
constexpr float kEntryWipe = 132;
// The three questions differ only in the tube's digit, so one position serves them all. "What is
// the transmural pressure" fills the first line, and "of Tube 1 (mmHg)", 16 characters, the
// second. Starting in column 5, that second line ends in column 20, which leaves column 21 for the
// first typed character. Rewording a question so that it wraps differently moves its end, and
// these two numbers have to move with it.
constexpr int kEntryRow = 6, kEntryColumn = 21;

// Builds the row for one tube's question; the table below uses it three times, so the tubes differ
// only in step, wording and expected value. The value is inside minus outside pressure as the
// table in apparatus.cpp prints them: 10 - 3 = 7, 10 - 0 = 10 and 11 - 3 = 8. The same results are
// written out again in the "No, ..." pages and in kPressureSummary, so a changed pressure has to
// be changed in all of these places.
constexpr Row transmural_entry(Step step, std::string_view question, float expected) {
  // Both wipes are needed. The page before an entry is shown with kKeepBox and has no wipe of its
  // own (kDiameterDepends before Tube 1, the right and wrong pages of Tubes 1 and 2 before the
  // next tube), so the wipe before the entry is what removes its box. The wipe afterwards takes
  // the question and the typed line away before the answer's page is drawn. Neither reaches the
  // pressure table, whose first text row, 18, starts at y 136: a text row is eight pixels high.
  return {.step = step,
          .action = Entry<Facts>{.question = question,
                                 .row = kEntryRow,
                                 .column = kEntryColumn,
                                 .judge = judge_transmural,
                                 .expected = expected},
          .before = wipe_to(kEntryWipe),
          .after = wipe_to(kEntryWipe)};
}

// Fits the drawing to the form, which hands a step its whole stage, where draw_pressure_table
// needs only the screen. It neither clears nor waits: the table is added to what is already on the
// screen and stays there while the following steps run above it.
void pressure_table(Stage<Facts>& stage) { draw_pressure_table(stage.machine.screen); }

// The end of both Tube 3 pages, the right one and the wrong one. Its sentence is left open on
// purpose of the dialogue: the next step, kBiggest, completes it by asking which tube has the
// biggest diameter. Each "||" ends a line and leaves an empty row, so this text takes 8 rows.
// After "|Outstanding!!...||" that makes 11, which fits the usual 12; after the wrong answer's
// opening it makes 12, or 13 once the typed text wraps.
constexpr std::string_view kPressureSummary =
    "If diameter depends on transmural pressure, and||Tube 1 Ptm = 7 mmHg,||"
    "Tube 2 Ptm = 10 mmHg, and||Tube 3 Ptm = 8 mmHg";

// Shared as the tail of the three pages that end with unchanged flow: kAutoregulation, kNoChange
// and kEqualChange. It carries no leading "||"; each of those pages ends its own text with one,
// and without it the tail would run on from the page's last sentence.
constexpr std::string_view kAutoregulatingKidney =
    "This is what happens in an autoregulating system ... like the kidney.";

// Used in two ways: as the tail after "|Right ...||" in kButNowAfterRight, and as the whole text
// of kButNow. A break at its start would therefore show as empty rows at the top of kButNow. Both
// steps keep their box and then wipe to 140, so kSecondEffect finds the same screen whichever of
// them ran.
constexpr std::string_view kButNowText =
    "But now the vessel undergoes vasoconstriction (the vascular smooth muscle contracts).";

// A tube 3 answer of 13 characters or more puts the typed text on a row of
// its own, and the page needs 13 rows where the box has 12: the box then
// starts a row higher, still above the pressure table.
constexpr dialogs::BoxCoords kRoomierBox{2, 3, 16, 37};

// Alternative pages stand next to each other here, and rules.cpp picks between them, so
// neighbouring rows don't necessarily run one after the other. The pressure table is drawn once,
// at kPressureTable, and has to last through kBiggestHint. Until then the rows only wipe above it,
// and the questions use Picker::kWide, whose preset leaves the screen uncleared. kLessResistance
// clears the table away, which is why later rows can wipe to 140, a height that would cut into row
// 18. No other question may come between kFirstEffect and kSecondEffect, since the second reuses
// the first one's wording and items.
constexpr Row kRows[] = {
    {.step = Step::kLeak,
     .action =
         Page<Facts>{.text =
                         "Unlike our pipes, some blood vessels (the capillaries) and some renal tubules (the proximal "
                         "tubule) let water out through their walls.||Our pipes did not 'leak'."}},
    {.step = Step::kTwoQuestions, .action = Page<Facts>{.text = "So now we have two questions to consider..."}},
    {.step = Step::kQuestions,
     .action =
         Page<Facts>{
             .text = "1. How does the resistance of distensible tubes (some with smooth muscle in their walls) differ "
                     "from the resistance of rigid pipes?||"
                     "2. What effect does hydrostatic pressure have on fluid movement across vessel (tubular) walls?",
             .title = " QUESTIONS "}},
    {.step = Step::kThreeTubes,
     .action =
         Page<Facts>{.text =
                         "To study the first question we will use three distensible tubes.||The three tubes are "
                         "identical: the same length, the same diameter when they are empty, and walls with the same "
                         "elastic properties."},
     .before = kClearScreen},
    {.step = Step::kPressureTable, .action = Drawing<Facts>{.draw = pressure_table}},
    {.step = Step::kTablePage,
     .action =
         Page<Facts>{.text =
                         "The table below gives the pressure inside each tube and the pressure around it, outside its "
                         "wall.",
                     .mode = kKeepBox},
     .after = wipe_to(132)},
    {.step = Step::kSameDiameter,
     .action =
         Ask<Facts>{
             .kind = Picker::kWide, .question = "Do the tubes have the same diameter?", .items = kSameDiameterItems},
     .after = wipe_to(132)},
    {.step = Step::kDiameterDepends,
     .action = Page<Facts>{.text = "The diameter of a distensible tube depends on the transmural pressure.||"
                                   "If the elastic properties of the three tubes are identical (as we said they were), "
                                   "then the tube with the greatest transmural pressure has the greatest diameter.",
                           .mode = kKeepBox}},
    transmural_entry(Step::kTube1, "What is the transmural pressure of Tube 1 (mmHg)", 7),
    {.step = Step::kTube1Right, .action = Page<Facts>{.text = "|That's right...", .mode = kKeepBox}},
    {.step = Step::kTube1Wrong,
     .action =
         Page<Facts>{.text =
                         "No, transmural means across the wall ... from inside to outside||So the transmural pressure "
                         "of Tube 1 is 10 - 3 or 7 mmHg.",
                     .mode = kKeepBox}},
    transmural_entry(Step::kTube2, "What is the transmural pressure of Tube 2 (mmHg)", 10),
    {.step = Step::kTube2Right, .action = Page<Facts>{.text = "|Great!!...||", .mode = kKeepBox}},
    {.step = Step::kTube2Wrong,
     .action = Page<Facts>{.text = "No, 10 - 0 = 10  not {typed}||And...||", .mode = kKeepBox}},
    transmural_entry(Step::kTube3, "What is the transmural pressure of Tube 3 (mmHg)", 8),
    {.step = Step::kTube3Right,
     .action = Page<Facts>{.text = "|Outstanding!!...||", .mode = kKeepBox, .tail = kPressureSummary},
     .after = wipe_to(132)},
    {.step = Step::kTube3Wrong,
     .action = Page<Facts>{.text = "No, 11 - 3 = 8  not {typed}||Now...||",
                           .mode = kKeepBox,
                           .tail = kPressureSummary,
                           .roomier_box = kRoomierBox},
     .after = wipe_to(132)},
    {.step = Step::kBiggest,
     .action =
         Ask<Facts>{.kind = Picker::kWide, .question = "Which one has the biggest diameter?", .items = kWidestItems},
     .after = wipe_to(128)},
    {.step = Step::kBiggestHint,
     .action =
         Page<Facts>{.text = "The tube with the most transmural pressure is distended the most...So", .mode = kKeepBox},
     .after = wipe_to(132)},
    {.step = Step::kLessResistance,
     .action =
         Page<Facts>{.text =
                         "Yes -- and, as a result, it also has less resistance than Tubes 1 and 3 ..."
                         "That means that the hydrostatic pressure in a passive distensible tube not only "
                         "provides the force for the flow, but it also helps determine the resistance of the tube."},
     .before = kClearScreen,
     .after = kClearScreen},
    {.step = Step::kArteriole,
     .action =
         Page<Facts>{
             .text = "Now let's look at a vessel that has smooth muscle in its wall, like the afferent arteriole of "
                     "the kidney."}},
    {.step = Step::kSituation,
     .action =
         Page<Facts>{.text = "Here's the situation...||Arterial pressure suddenly increases from 100 to 110 mmHg.||"
                             "In response, the smooth muscle in the vessel contracts..."}},
    {.step = Step::kWhatHappens,
     .action =
         Ask<Facts>{.kind = Picker::kClearScreen, .question = "What happens to flow?", .items = kWhatHappensItems},
     .after = kClearScreen},
    {.step = Step::kIncreases,
     .action = Page<Facts>{.text = "The increase in arterial pressure would result in an increased flow.||"
                                   "But...the smooth muscle contraction would decrease the diameter of the vessel "
                                   "and result in increased resistance..."}},
    {.step = Step::kIncreasesButMaybe,
     .action =
         Page<Facts>{.text =
                         "If the increase in driving pressure is greater than the increased resistance, the flow would "
                         "increase.||"
                         "On the other hand, if the increase in resistance was greater than the increase in driving "
                         "pressure, "
                         "the flow would decrease..."}},
    {.step = Step::kDecreases,
     .action =
         Page<Facts>{
             .text = "You're right... if the increase in resistance resulting from the vasoconstriction was greater "
                     "than the "
                     "increase in driving pressure, the flow would decrease...."}},
    {.step = Step::kDecreasesButMaybe,
     .action =
         Page<Facts>{.text = "On the other hand, if the increase in driving pressure was greater than the increase in "
                             "resistance, "
                             "the flow would increase."}},
    {.step = Step::kAutoregulation,
     .action =
         Page<Facts>{
             .text = "The other possibility, of course, is that the increase in resistance just matches the increase "
                     "in the driving pressure.  "
                     "In this case, there would be no change in flow...||",
             .tail = kAutoregulatingKidney}},
    {.step = Step::kNoChange,
     .action =
         Page<Facts>{.text = "Right ... if the increase in resistance matched the increase in driving pressure.||",
                     .tail = kAutoregulatingKidney}},
    {.step = Step::kNoChangeUnlessLess,
     .action =
         Page<Facts>{
             .text = "But... if the increase in resistance did not match the increased driving pressure, flow would "
                     "increase."}},
    {.step = Step::kNoChangeUnlessMore,
     .action =
         Page<Facts>{.text =
                         "Or ... if the increase in resistance was greater than the increase in driving pressure, flow "
                         "would decrease."}},
    {.step = Step::kOneStep,
     .action = Page<Facts>{.text = "Let's think about what's going on...one step at a time..."}},
    {.step = Step::kDrivingPressureUp,
     .action =
         Page<Facts>{.text = "First, we said that arterial pressure increased...||So the driving pressure increased.",
                     .mode = kKeepBox},
     .after = wipe_to(140)},
    {.step = Step::kFirstEffect,
     .action = Ask<Facts>{.kind = Picker::kWide, .question = "What will this do to flow?", .items = kEffectItems},
     .after = kClearScreen},
    {.step = Step::kMustIncrease,
     .action = Page<Facts>{.text = "If the driving pressure goes up, and resistance doesn't change "
                                   "(Remember, we're taking one step at a time) ...||Flow must increase!"}},
    {.step = Step::kMustChange,
     .action =
         Page<Facts>{
             .text = "If flow depends on driving pressure and resistance, and we change one of those things, flow will "
                     "also change!||"
                     "Remember, we're taking one step at a time, and the first step is the increased driving "
                     "pressure ... "
                     "So, if, at the first step, driving pressure goes up, so must flow!"}},
    {.step = Step::kButNowAfterRight,
     .action = Page<Facts>{.text = "|Right ...||", .mode = kKeepBox, .tail = kButNowText},
     .after = wipe_to(140)},
    {.step = Step::kButNow, .action = Page<Facts>{.text = kButNowText, .mode = kKeepBox}, .after = wipe_to(140)},
    // Asked again with the question and the items it had.
    {.step = Step::kSecondEffect, .action = Ask<Facts>{.kind = Picker::kWide}, .after = kClearScreen},
    {.step = Step::kResistanceUp, .action = Page<Facts>{.text = "If resistance increases, flow decreases!!"}},
    {.step = Step::kHowMuch,
     .action = Page<Facts>{.text = "Right ... now the question is ||How much does it decrease?"}},
    {.step = Step::kSureItWill,
     .action = Page<Facts>{.text = "Sure it will...||If resistance increases, flow decreases."}},
    {.step = Step::kVerySmall,
     .action =
         Page<Facts>{.text = "If the increased resistance is very small relative to the increased driving pressure, "
                             "the flow will be increased compared to control ..."}},
    {.step = Step::kEqualChange,
     .action =
         Page<Facts>{
             .text = "If the change in resistance equals the change in driving pressure, the flow will be the same as "
                     "control.||",
             .tail = kAutoregulatingKidney}},
    {.step = Step::kExceeds,
     .action =
         Page<Facts>{
             .text = "On the other hand, if the change in resistance exceeds the change in driving pressure, the flow "
                     "will be less than control."}},
    {.step = Step::kLearned, .action = Page<Facts>{.text = "So...what have we learned about distensible tubes? ..."}},
    {.step = Step::kReview,
     .action = Page<Facts>{.text = "First, that the diameter and hence the resistance of distensible tubes "
                                   "depends on the elastic properties of the tube and the transmural pressure.",
                           .title = " REVIEW "}},
    {.step = Step::kReviewContinued,
     .action = Page<Facts>{.text = "AND, that the elastic properties of distensible tubes like blood vessels depends "
                                   "on the tone of any vascular smooth muscle present.||"
                                   "That is, active muscular contraction of vascular smooth muscle may result in "
                                   "decreased vascular caliber in spite of an increased transmural pressure.",
                           .title = " REVIEW CONT'D ",
                           .mode = kClearAll}},
};

// Ties the table to the Step enum from kLeak on, so a row added, moved or left out in the middle
// stops the build instead of putting a page under another step's name. A new page needs its
// enumerator at the same place in the enum as its row has here.
static_assert(tutorials::in_step_order<Step, Facts>(kRows, Step::kLeak));
// Catches what the order check can't: rows missing at the end. Without kReviewContinued the
// remaining 47 rows would still be in order, but the count would no longer match. kSecondQuestion
// is the first step after this table, and with the enum counting from zero at kLeak its value, 48,
// is also the number of rows that must stand before it. A step added to the enum ahead of it
// without a row here fails in the same way.
static_assert(std::size(kRows) == static_cast<std::size_t>(Step::kSecondQuestion));

}  // namespace

// Hands out a view of the table, not a copy. kRows has static storage, so the span stays valid for
// the whole run, and its rows are constant: anything that varies with the student, such as the
// typed text put in for "{typed}", has to be filled in elsewhere when a page is shown.
std::span<const Row> distensible_tube_rows() { return kRows; }

}  // namespace tubelab
