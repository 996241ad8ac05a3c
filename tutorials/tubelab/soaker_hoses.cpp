// The second half of tubelab's script: two identical soaker hoses fed by
// two reservoirs of the same volume and different shapes, the questions
// about their flows and the two clicks on the drawing, then the review.
#include "tutorials/tubelab/answer_presets.h"
#include "tutorials/tubelab/apparatus.h"
#include "tutorials/tubelab/questions.h"
#include "tutorials/tubelab/steps.h"

namespace tubelab {

namespace {

using tutorials::Ask;
using tutorials::Button;
using tutorials::ClickIn;
using tutorials::Drawing;
using tutorials::kClearScreen;
using tutorials::Page;
using tutorials::Stage;
using tutorials::wipe_to;

// Fits draw_hoses, which takes a screen, to the stage a Drawing hands over. Only the kHoses row
// uses it, so the picture is painted once and has to last until kLearnedAcross clears the screen.
// The rows in between erase no more than their own box or the top of the screen: a text row is 8
// pixels high, so row 10 ends at y 79 and wipe_to(80) stops above the word "Reservoir" on row 12.
// A deeper wipe there would cut into the picture the two clicks rely on.
void hoses(Stage<Facts>& stage) { draw_hoses(stage.machine.screen); }

// The tall reservoir, in text cells; the second click also takes hose 2
// below it.
constexpr std::int16_t kTallLeft = 23, kTallTop = 11, kTallRight = 28, kTallBottom = 20;
// The bounds are inclusive, and both click rows share left, top and right, so only the bottom
// differs. A click at row 20, column 28 hits the first time; one at row 22, column 25 misses the
// first time (22 is past 20) but hits the second (22 is within 23), and row 24 misses both. The
// place of the release counts: pressed at column 25 and let go at column 22, the click is a miss.
// These cells have to follow the picture, so moving the reservoir in draw_hoses means moving them
// too.
constexpr std::int16_t kTallAndHoseBottom = 23;

// Rows lean on what earlier rows leave behind. A box stays set until another row sets one: the
// first pages use the box of the first half, kLetFlow switches to kHoseBox, and kLearnedAcross
// returns to kMainBox. Items last too: kSameResistances and kSamePressures name none and list
// those of kSameFlows, so an Ask with other items put between them would change their choices. A
// kKeepBox page needs a later wipe; kOkay has none of its own, so the wipe before kFirstClick
// removes its box when "No" leads straight there. Branches are not written here but in the rules.
constexpr Row kRows[] = {
    {.step = Step::kSecondQuestion,
     .action =
         Page<Facts>{
             .text = "Now the second question: what happens when water can move ACROSS the walls of a tube, and not "
                     "only along it?"}},
    {.step = Step::kSoakerHose,
     .action = Page<Facts>{.text = "As our model we will use a garden soaker hose.", .mode = kKeepBox},
     .after = wipe_to(140)},
    {.step = Step::kPorous,
     .action =
         Page<Facts>{.text =
                         "A soaker hose is made of a porous material: its wall has small channels through which water "
                         "can move."}},
    {.step = Step::kCanvas,
     .action =
         Page<Facts>{.text = "Soaker hoses used to be made of canvas. Now they are made from recycled car tires."}},
    {.step = Step::kEfficient,
     .action = Page<Facts>{.text = "Soaker hoses use water efficiently, because they water slowly."}},
    {.step = Step::kWeeps,
     .action =
         Page<Facts>{.text =
                         "One end of the hose is capped and the other end is connected to the faucet.||When the faucet "
                         "is turned on, the hose weeps."}},
    {.step = Step::kTwoPieces,
     .action =
         Page<Facts>{
             .text = "Let's take two identical pieces of soaker hose and connect them "
                     "to two vertical reservoirs filled with fluid ... ||Both reservoirs contain the same volume of "
                     "fluid, "
                     "but they have different shapes ...||"
                     "Let's look at them, but not allow flow to take place."}},
    {.step = Step::kHoses, .action = Drawing<Facts>{.draw = hoses}},
    {.step = Step::kLookAtThem, .action = Button{kKeepBox}},  // the drawing stays
    {.step = Step::kLetFlow,
     .action = Page<Facts>{.text = "Now, if we let flow take place through "
                                   "the walls of both hoses ...",
                           .mode = kKeepBox},
     .box = kHoseBox,
     .after = wipe_to(80)},
    {.step = Step::kSameFlows,
     .action = Ask<Facts>{.kind = Picker::kWide,
                          .question = "Will the flows be the same?",
                          .items = kHosesItems,
                          .keep = &Facts::flows_answer},
     .after = wipe_to(80)},
    {.step = Step::kOkay, .action = Page<Facts>{.text = "Okay  ...  ", .mode = kKeepBox}},
    {.step = Step::kSameResistances,
     .action = Ask<Facts>{.kind = Picker::kWide, .question = "Are the resistances the same?"},
     .after = wipe_to(80)},
    {.step = Step::kIdentical,
     .action = Page<Facts>{.text = "That's right, the pieces of hose are identical.", .mode = kKeepBox},
     .after = wipe_to(80)},
    {.step = Step::kMustBeSameResistance,
     .action = Page<Facts>{.text = "We said that the pieces of soaker hose were identical ...||"
                                   "so the resistance to flow offered by the two hoses must be the same.",
                           .mode = kKeepBox},
     .after = wipe_to(80)},
    {.step = Step::kSamePressures,
     .action = Ask<Facts>{.kind = Picker::kWide, .question = "Are the driving pressures the same?"},
     .after = wipe_to(80)},
    {.step = Step::kFlowsDiffer,
     .action = Page<Facts>{.text = "If the resistances are the same ... and the driving pressures are different ... "
                                   "the flows must be different.",
                           .mode = kKeepBox}},
    // The third row is empty, and can be chosen like the others.
    {.step = Step::kSameHeights,
     .action =
         Ask<Facts>{
             .kind = Picker::kWide, .question = "Are the fluid columns the same height?", .items = kHeightsItems},
     .after = wipe_to(80)},
    {.step = Step::kGrayArea,
     .action = Page<Facts>{.text = "The gray area in the picture represents the fluid in the reservoirs ...||"
                                   "So the columns are NOT the same height! ... and"}},
    {.step = Step::kNotSamePressures,
     .action = Page<Facts>{.text = "So the hydrostatic pressures are not the same ...||"}},
    {.step = Step::kInsideHose2,
     .action = Page<Facts>{.text = " the hydrostatic pressure on the inside of Hose 2 is "
                                   "greater than that in Hose 1."}},
    {.step = Step::kAtmospheric,
     .action = Page<Facts>{.text = "The pressure on the outside of both hoses is atmospheric pressure ...||"}},
    {.step = Step::kFirstClick,
     .action = ClickIn<Facts>{.left = kTallLeft,
                              .top = kTallTop,
                              .right = kTallRight,
                              .bottom = kTallBottom,
                              .prompt = {"Click on the reservoir", "that will empty first."}},
     .before = wipe_to(80),
     .after = wipe_to(80)},
    {.step = Step::kThatsRight,
     .action = Page<Facts>{.text = "That's right! ...||Even though the same volumes of fluid "
                                   "flow through the soaker hose walls ..."}},
    {.step = Step::kEmptiesFaster,
     .action = Page<Facts>{.text = "the reservoir "
                                   "connected to Hose 2 will empty faster because, for most of the time, "
                                   "the pressure difference responsible for flow is higher than that for Hose 1."}},
    {.step = Step::kWeDecided,
     .action = Page<Facts>{.text = "But we decided that reservior connected to Hose 2 would "
                                   "yield a greater driving pressure for flow through the hose's wall than "
                                   "the one connected to Hose 1 ..."}},
    {.step = Step::kUntilEqual,
     .action = Page<Facts>{.text = "At least until the levels in the two reservoirs are equal.||"
                                   "but by then, Hose 2's reservoir will contain much less fluid than Hose 1's."}},
    {.step = Step::kHose2Faster, .action = Page<Facts>{.text = "So Hose 2 will empty faster than Hose 1."}},
    {.step = Step::kDependsOn,
     .action =
         Page<Facts>{.text =
                         "Flow across the wall of the hose depends on driving pressure and the resistance to flow."}},
    {.step = Step::kHosesIdentical,
     .action = Page<Facts>{.text = "We said that the hoses are identical, so ... the resistances are identical."}},
    {.step = Step::kMustBeDifferent,
     .action =
         Page<Facts>{.text =
                         "That means that, if the flows are not the same, the driving pressures must be different."}},
    {.step = Step::kOutsideSame,
     .action =
         Page<Facts>{
             .text =
                 "The pressure on the outside of the tubes (downstream in terms of this flow) is the same.||So..."}},
    {.step = Step::kSecondClick,
     .action = ClickIn<Facts>{.left = kTallLeft,
                              .top = kTallTop,
                              .right = kTallRight,
                              .bottom = kTallAndHoseBottom,
                              .prompt = {"Click on the reservoir that provides", "the higher hydrostatic pressure",
                                         "inside the hose."}},
     .before = wipe_to(80),
     .after = wipe_to(80)},
    {.step = Step::kRightHose2, .action = Page<Facts>{.text = "Right... and Hose 2 will empty faster than Hose 1!"}},
    {.step = Step::kGravity,
     .action =
         Page<Facts>{.text = "The hydrostatic pressure is caused by the action of gravity on the column of fluid ...||"
                             "the higher the column, the higher the hydrostatic pressure."}},
    {.step = Step::kHigherInside,
     .action =
         Page<Facts>{.text =
                         "So Hose 2 has the higher hydrostatic pressure inside when flow begins, and Hose 2 will empty "
                         "faster than Hose 1."}},
    {.step = Step::kLearnedAcross,
     .action = Page<Facts>{.text = "So... what have we learned about water movement ACROSS tubular walls?"},
     .before = kClearScreen,
     .box = kMainBox},
    {.step = Step::kSameFactors,
     .action = Page<Facts>{.text = "The factors governing water movement ACROSS tubular walls are the same "
                                   "as those governing flow THROUGH the lumen."}},
    {.step = Step::kReviewAcross,
     .action = Page<Facts>{.text = "Flow across tubular walls depends on the magnitude of the driving pressure "
                                   "and the resistance to flow offered by the flow path.",
                           .title = " REVIEW "}},
    {.step = Step::kReviewAcrossContinued,
     .action =
         Page<Facts>{
             .text = "If only hydrostatic forces are considered, the driving pressure is the difference "
                     "between the hydrostatic pressure within the vessel and the hydrostatic pressure surrounding the "
                     "vessel.||"
                     "The resistance to flow reflects the vessel's PERMEABILITY and is sometimes "
                     "expressed quantitatively as the FILTRATION COEFFICIENT of the vessel.",
             .title = " REVIEW CONT'D "},
     .after = kClearScreen},  // the end of the script
};

// Holds the table to the order of Step, starting at kSecondQuestion, so that a row swapped with
// its neighbour stops the build instead of running the pages in the wrong order. The start is
// named because this half begins in the middle of the enum: kSecondQuestion has the value 48,
// after the 48 steps of the distensible tubes. A new step therefore goes into the enum and into
// the table at the same place.
static_assert(tutorials::in_step_order<Step, Facts>(kRows, Step::kSecondQuestion));
// The order check alone would not show that rows are lacking at the end, so the length is compared
// as well. kEnd is 88 and kSecondQuestion 48, which asks for 40 rows, the last of them
// kReviewAcrossContinued. kEnd has no row, since it only marks where the script stops. The casts
// are needed because a scoped enum does not turn into a number by itself. A step added before kEnd
// without its row makes the difference 41 and fails here.
static_assert(std::size(kRows) ==
              static_cast<std::size_t>(Step::kEnd) - static_cast<std::size_t>(Step::kSecondQuestion));

}  // namespace

// Gives out a view, not a copy. The table is a constant of static storage, so the span stays valid
// for as long as the program runs and the caller has nothing to free. The array itself is private
// to this file, which makes this function the way for other code to reach these rows. They come
// without their branches, so running them as they stand would show each answer's page one after
// another; script() joins them with the other half and the rules.
std::span<const Row> soaker_hose_rows() { return kRows; }

}  // namespace tubelab
