// The second half of tubelab's script: two identical soaker hoses fed by
// two reservoirs of the same volume and different shapes, the questions
// about their flows and the two clicks on the drawing, then the review.
#include "tutorials/tubelab/answer_presets.h"
#include "tutorials/tubelab/script_rows.h"

namespace tubelab {

namespace {

// The tall reservoir, in text cells; the second click also takes hose 2
// below it.
constexpr std::int16_t kTallLeft = 23, kTallTop = 11, kTallRight = 28, kTallBottom = 20;
constexpr std::int16_t kTallAndHoseBottom = 23;

constexpr Row kRows[] = {
    {Step::kSecondQuestion,
     Page{.text = "Now the second question: what happens when water can move ACROSS the walls of a tube, and not "
                  "only along it?"}},
    {Step::kSoakerHose,
     Page{.text = "As our model we will use a garden soaker hose.", .mode = kKeepBox},
     {},
     {},
     erase_to(140)},
    {Step::kPorous,
     Page{.text = "A soaker hose is made of a porous material: its wall has small channels through which water "
                  "can move."}},
    {Step::kCanvas, Page{.text = "Soaker hoses used to be made of canvas. Now they are made from recycled car tires."}},
    {Step::kEfficient, Page{.text = "Soaker hoses use water efficiently, because they water slowly."}},
    {Step::kWeeps,
     Page{.text = "One end of the hose is capped and the other end is connected to the faucet.||When the faucet "
                  "is turned on, the hose weeps."}},
    {Step::kTwoPieces,
     Page{.text = "Let's take two identical pieces of soaker hose and connect them "
                  "to two vertical reservoirs filled with fluid ... ||Both reservoirs contain the same volume of "
                  "fluid, "
                  "but they have different shapes ...||"
                  "Let's look at them, but not allow flow to take place."}},
    {Step::kHoses, Draw{Picture::kHoses}},
    {Step::kLookAtThem, Button{kKeepBox}},  // the drawing stays
    {Step::kLetFlow,
     Page{.text = "Now, if we let flow take place through "
                  "the walls of both hoses ...",
          .mode = kKeepBox},
     {},
     kHoseBox,
     erase_to(80)},
    {Step::kSameFlows,
     Ask{Picker::kWide, "Will the flows be the same?", {"Yes", "No", "I'm not sure"}, true},
     {},
     {},
     erase_to(80)},
    {Step::kOkay, Page{.text = "Okay  ...  ", .mode = kKeepBox}},
    {Step::kSameResistances, Ask{Picker::kWide, "Are the resistances the same?"}, {}, {}, erase_to(80)},
    {Step::kIdentical,
     Page{.text = "That's right, the pieces of hose are identical.", .mode = kKeepBox},
     {},
     {},
     erase_to(80)},
    {Step::kMustBeSameResistance,
     Page{.text = "We said that the pieces of soaker hose were identical ...||"
                  "so the resistance to flow offered by the two hoses must be the same.",
          .mode = kKeepBox},
     {},
     {},
     erase_to(80)},
    {Step::kSamePressures, Ask{Picker::kWide, "Are the driving pressures the same?"}, {}, {}, erase_to(80)},
    {Step::kFlowsDiffer, Page{.text = "If the resistances are the same ... and the driving pressures are different ... "
                                      "the flows must be different.",
                              .mode = kKeepBox}},
    // The third row is empty, and can be chosen like the others.
    {Step::kSameHeights,
     Ask{Picker::kWide, "Are the fluid columns the same height?", {std::nullopt, std::nullopt, ""}},
     {},
     {},
     erase_to(80)},
    {Step::kGrayArea, Page{.text = "The gray area in the picture represents the fluid in the reservoirs ...||"
                                   "So the columns are NOT the same height! ... and"}},
    {Step::kNotSamePressures, Page{.text = "So the hydrostatic pressures are not the same ...||"}},
    {Step::kInsideHose2, Page{.text = " the hydrostatic pressure on the inside of Hose 2 is "
                                      "greater than that in Hose 1."}},
    {Step::kAtmospheric, Page{.text = "The pressure on the outside of both hoses is atmospheric pressure ...||"}},
    {Step::kFirstClick,
     ClickIn{{"Click on the reservoir", "that will empty first."}, kTallLeft, kTallTop, kTallRight, kTallBottom},
     erase_to(80),
     {},
     erase_to(80)},
    {Step::kThatsRight, Page{.text = "That's right! ...||Even though the same volumes of fluid "
                                     "flow through the soaker hose walls ..."}},
    {Step::kEmptiesFaster,
     Page{.text = "the reservoir "
                  "connected to Hose 2 will empty faster because, for most of the time, "
                  "the pressure difference responsible for flow is higher than that for Hose 1."}},
    {Step::kWeDecided, Page{.text = "But we decided that reservior connected to Hose 2 would "
                                    "yield a greater driving pressure for flow through the hose's wall than "
                                    "the one connected to Hose 1 ..."}},
    {Step::kUntilEqual, Page{.text = "At least until the levels in the two reservoirs are equal.||"
                                     "but by then, Hose 2's reservoir will contain much less fluid than Hose 1's."}},
    {Step::kHose2Faster, Page{.text = "So Hose 2 will empty faster than Hose 1."}},
    {Step::kDependsOn,
     Page{.text = "Flow across the wall of the hose depends on driving pressure and the resistance to flow."}},
    {Step::kHosesIdentical,
     Page{.text = "We said that the hoses are identical, so ... the resistances are identical."}},
    {Step::kMustBeDifferent,
     Page{.text = "That means that, if the flows are not the same, the driving pressures must be different."}},
    {Step::kOutsideSame,
     Page{.text = "The pressure on the outside of the tubes (downstream in terms of this flow) is the same.||So..."}},
    {Step::kSecondClick,
     ClickIn{{"Click on the reservoir that provides", "the higher hydrostatic pressure", "inside the hose."},
             kTallLeft,
             kTallTop,
             kTallRight,
             kTallAndHoseBottom},
     erase_to(80),
     {},
     erase_to(80)},
    {Step::kRightHose2, Page{.text = "Right... and Hose 2 will empty faster than Hose 1!"}},
    {Step::kGravity,
     Page{.text = "The hydrostatic pressure is caused by the action of gravity on the column of fluid ...||"
                  "the higher the column, the higher the hydrostatic pressure."}},
    {Step::kHigherInside,
     Page{.text = "So Hose 2 has the higher hydrostatic pressure inside when flow begins, and Hose 2 will empty "
                  "faster than Hose 1."}},
    {Step::kLearnedAcross, Page{.text = "So... what have we learned about water movement ACROSS tubular walls?"},
     kClearScreen, kMainBox},
    {Step::kSameFactors, Page{.text = "The factors governing water movement ACROSS tubular walls are the same "
                                      "as those governing flow THROUGH the lumen."}},
    {Step::kReviewAcross, Page{.text = "Flow across tubular walls depends on the magnitude of the driving pressure "
                                       "and the resistance to flow offered by the flow path.",
                               .title = " REVIEW "}},
    {Step::kReviewAcrossContinued,
     Page{.text = "If only hydrostatic forces are considered, the driving pressure is the difference "
                  "between the hydrostatic pressure within the vessel and the hydrostatic pressure surrounding the "
                  "vessel.||"
                  "The resistance to flow reflects the vessel's PERMEABILITY and is sometimes "
                  "expressed quantitatively as the FILTRATION COEFFICIENT of the vessel.",
          .title = " REVIEW CONT'D "}},
};

static_assert(in_step_order(kRows, Step::kSecondQuestion));
static_assert(std::size(kRows) ==
              static_cast<std::size_t>(Step::kEnd) - static_cast<std::size_t>(Step::kSecondQuestion));

}  // namespace

std::span<const Row> soaker_hose_rows() { return kRows; }

}  // namespace tubelab
