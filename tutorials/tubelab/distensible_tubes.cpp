// The first half of tubelab's script: three distensible tubes with their
// transmural pressures, then a vessel whose smooth muscle autoregulates its
// flow, then the review.
#include "tutorials/tubelab/answer_presets.h"
#include "tutorials/tubelab/script_rows.h"

namespace tubelab {

namespace {

constexpr std::string_view kPressureSummary =
    "If diameter depends on transmural pressure, and||Tube 1 Ptm = 7 mmHg,||"
    "Tube 2 Ptm = 10 mmHg, and||Tube 3 Ptm = 8 mmHg";

constexpr std::string_view kAutoregulatingKidney =
    "This is what happens in an autoregulating system ... like the kidney.";

constexpr std::string_view kButNowText =
    "But now the vessel undergoes vasoconstriction (the vascular smooth muscle contracts).";

// A tube 3 answer of 13 characters or more puts the typed text on a row of
// its own, and the page needs 13 rows where the box has 12: the box then
// starts a row higher, still above the pressure table.
constexpr dialogs::BoxCoords kRoomierBox{2, 3, 16, 37};

constexpr Row kRows[] = {
    {Step::kLeak,
     Page{.text = "Unlike our pipes, some blood vessels (the capillaries) and some renal tubules (the proximal "
                  "tubule) let water out through their walls.||Our pipes did not 'leak'."}},
    {Step::kTwoQuestions, Page{.text = "So now we have two questions to consider..."}},
    {Step::kQuestions,
     Page{.text = "1. How does the resistance of distensible tubes (some with smooth muscle in their walls) differ "
                  "from the resistance of rigid pipes?||"
                  "2. What effect does hydrostatic pressure have on fluid movement across vessel (tubular) walls?",
          .title = " QUESTIONS "}},
    {Step::kThreeTubes,
     Page{.text = "To study the first question we will use three distensible tubes.||The three tubes are "
                  "identical: the same length, the same diameter when they are empty, and walls with the same "
                  "elastic properties."},
     kClearScreen},
    {Step::kPressureTable, Draw{Picture::kPressureTable}},
    {Step::kTablePage,
     Page{.text = "The table below gives the pressure inside each tube and the pressure around it, outside its "
                  "wall.",
          .mode = kKeepBox},
     {},
     {},
     erase_to(132)},
    {Step::kSameDiameter,
     Ask{Picker::kWide, "Do the tubes have the same diameter?", {"Yes", "No", "I don't know"}},
     {},
     {},
     erase_to(132)},
    {Step::kDiameterDepends,
     Page{.text = "The diameter of a distensible tube depends on the transmural pressure.||"
                  "If the elastic properties of the three tubes are identical (as we said they were), "
                  "then the tube with the greatest transmural pressure has the greatest diameter.",
          .mode = kKeepBox}},
    {Step::kTube1, Entry{"What is the transmural pressure of Tube 1 (mmHg)", 7}},
    {Step::kTube1Right, Page{.text = "|That's right...", .mode = kKeepBox}},
    {Step::kTube1Wrong,
     Page{.text = "No, transmural means across the wall ... from inside to outside||So the transmural pressure "
                  "of Tube 1 is 10 - 3 or 7 mmHg.",
          .mode = kKeepBox}},
    {Step::kTube2, Entry{"What is the transmural pressure of Tube 2 (mmHg)", 10}},
    {Step::kTube2Right, Page{.text = "|Great!!...||", .mode = kKeepBox}},
    {Step::kTube2Wrong, Page{.text = "||And...||", .mode = kKeepBox, .lead = "No, 10 - 0 = 10  not ", .typed = true}},
    {Step::kTube3, Entry{"What is the transmural pressure of Tube 3 (mmHg)", 8}},
    {Step::kTube3Right,
     Page{.text = "|Outstanding!!...||", .mode = kKeepBox, .tail = kPressureSummary},
     {},
     {},
     erase_to(132)},
    {Step::kTube3Wrong,
     Page{.text = "||Now...||",
          .mode = kKeepBox,
          .lead = "No, 11 - 3 = 8  not ",
          .typed = true,
          .tail = kPressureSummary,
          .roomier_box = kRoomierBox},
     {},
     {},
     erase_to(132)},
    {Step::kBiggest,
     Ask{Picker::kWide, "Which one has the biggest diameter?", {"Tube 1", "Tube 2", "Tube 3"}},
     {},
     {},
     erase_to(128)},
    {Step::kBiggestHint,
     Page{.text = "The tube with the most transmural pressure is distended the most...So", .mode = kKeepBox},
     {},
     {},
     erase_to(132)},
    {Step::kLessResistance,
     Page{.text = "Yes -- and, as a result, it also has less resistance than Tubes 1 and 3 ..."
                  "That means that the hydrostatic pressure in a passive distensible tube not only "
                  "provides the force for the flow, but it also helps determine the resistance of the tube."},
     kClearScreen,
     {},
     kClearScreen},
    {Step::kArteriole,
     Page{.text = "Now let's look at a vessel that has smooth muscle in its wall, like the afferent arteriole of "
                  "the kidney."}},
    {Step::kSituation,
     Page{.text = "Here's the situation...||Arterial pressure suddenly increases from 100 to 110 mmHg.||"
                  "In response, the smooth muscle in the vessel contracts..."}},
    {Step::kWhatHappens,
     Ask{Picker::kClearScreen,
         "What happens to flow?",
         {"It increases", "It decreases", "It doesn't change", "I haven't a clue", "What was the question?"}},
     {},
     {},
     kClearScreen},
    {Step::kIncreases, Page{.text = "The increase in arterial pressure would result in an increased flow.||"
                                    "But...the smooth muscle contraction would decrease the diameter of the vessel "
                                    "and result in increased resistance..."}},
    {Step::kIncreasesButMaybe,
     Page{.text = "If the increase in driving pressure is greater than the increased resistance, the flow would "
                  "increase.||"
                  "On the other hand, if the increase in resistance was greater than the increase in driving "
                  "pressure, "
                  "the flow would decrease..."}},
    {Step::kDecreases,
     Page{.text = "You're right... if the increase in resistance resulting from the vasoconstriction was greater "
                  "than the "
                  "increase in driving pressure, the flow would decrease...."}},
    {Step::kDecreasesButMaybe,
     Page{.text = "On the other hand, if the increase in driving pressure was greater than the increase in "
                  "resistance, "
                  "the flow would increase."}},
    {Step::kAutoregulation,
     Page{.text = "The other possibility, of course, is that the increase in resistance just matches the increase "
                  "in the driving pressure.  "
                  "In this case, there would be no change in flow...||",
          .tail = kAutoregulatingKidney}},
    {Step::kNoChange,
     Page{.text = "Right ... if the increase in resistance matched the increase in driving pressure.||",
          .tail = kAutoregulatingKidney}},
    {Step::kNoChangeUnlessLess,
     Page{.text = "But... if the increase in resistance did not match the increased driving pressure, flow would "
                  "increase."}},
    {Step::kNoChangeUnlessMore,
     Page{.text = "Or ... if the increase in resistance was greater than the increase in driving pressure, flow "
                  "would decrease."}},
    {Step::kOneStep, Page{.text = "Let's think about what's going on...one step at a time..."}},
    {Step::kDrivingPressureUp,
     Page{.text = "First, we said that arterial pressure increased...||So the driving pressure increased.",
          .mode = kKeepBox},
     {},
     {},
     erase_to(140)},
    {Step::kFirstEffect,
     Ask{Picker::kWide, "What will this do to flow?", {"Increase it", "Decrease it", "Have no effect"}},
     {},
     {},
     kClearScreen},
    {Step::kMustIncrease, Page{.text = "If the driving pressure goes up, and resistance doesn't change "
                                       "(Remember, we're taking one step at a time) ...||Flow must increase!"}},
    {Step::kMustChange,
     Page{.text = "If flow depends on driving pressure and resistance, and we change one of those things, flow will "
                  "also change!||"
                  "Remember, we're taking one step at a time, and the first step is the increased driving "
                  "pressure ... "
                  "So, if, at the first step, driving pressure goes up, so must flow!"}},
    {Step::kButNowAfterRight,
     Page{.text = "|Right ...||", .mode = kKeepBox, .tail = kButNowText},
     {},
     {},
     erase_to(140)},
    {Step::kButNow, Page{.text = kButNowText, .mode = kKeepBox}, {}, {}, erase_to(140)},
    // Asked again with the question and the items it had.
    {Step::kSecondEffect, Ask{Picker::kWide, std::nullopt}, {}, {}, kClearScreen},
    {Step::kResistanceUp, Page{.text = "If resistance increases, flow decreases!!"}},
    {Step::kHowMuch, Page{.text = "Right ... now the question is ||How much does it decrease?"}},
    {Step::kSureItWill, Page{.text = "Sure it will...||If resistance increases, flow decreases."}},
    {Step::kVerySmall,
     Page{.text = "If the increased resistance is very small relative to the increased driving pressure, "
                  "the flow will be increased compared to control ..."}},
    {Step::kEqualChange,
     Page{.text = "If the change in resistance equals the change in driving pressure, the flow will be the same as "
                  "control.||",
          .tail = kAutoregulatingKidney}},
    {Step::kExceeds,
     Page{.text = "On the other hand, if the change in resistance exceeds the change in driving pressure, the flow "
                  "will be less than control."}},
    {Step::kLearned, Page{.text = "So...what have we learned about distensible tubes? ..."}},
    {Step::kReview, Page{.text = "First, that the diameter and hence the resistance of distensible tubes "
                                 "depends on the elastic properties of the tube and the transmural pressure.",
                         .title = " REVIEW "}},
    {Step::kReviewContinued,
     Page{.text = "AND, that the elastic properties of distensible tubes like blood vessels depends "
                  "on the tone of any vascular smooth muscle present.||"
                  "That is, active muscular contraction of vascular smooth muscle may result in "
                  "decreased vascular caliber in spite of an increased transmural pressure.",
          .title = " REVIEW CONT'D ",
          .mode = kClearAll}},
};

static_assert(in_step_order(kRows, Step::kLeak));
static_assert(std::size(kRows) == static_cast<std::size_t>(Step::kSecondQuestion));

}  // namespace

std::span<const Row> distensible_tube_rows() { return kRows; }

}  // namespace tubelab
