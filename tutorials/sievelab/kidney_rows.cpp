// The script's third part: osmotic forces in the glomerular capillary and
// the proximal tubule, the last review, and the chain back to the menu.
#include "suite/run_names.h"
#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/questions.h"
#include "tutorials/sievelab/steps.h"

namespace sievelab {

namespace {

using S = Step;
using tutorials::ContinueMode;
using tutorials::item;
using tutorials::join;
using tutorials::kClearScreen;

// Ends in a full stop with no blank after it. That is enough for a page of its own, and when
// reabsorb uses it as a start, the missing blank is put in there.
constexpr std::string_view kPumpCauses =
    "That's right... |The pump causes a difference in the concentration of sodium and anion between the inside and "
    "outside of the tubular wall.";

// The page that the answers about the tubule's water led to.
std::string_view carried_text(const Facts& facts) {
  // The influence answer is looked at first and outranks the other: with influence at kYes the
  // pump text is chosen even if water_moved is kYes as well. The fields come from the rows
  // kInfluenceQuestion and kWaterMoveQuestion, which stand before kCarriedPage.
  if (facts.influence == item(YesNo::kYes)) return kPumpCauses;
  // Counts only when influence was something other than kYes. The text ends in a bar and not in a
  // blank, so reabsorb adds a blank after it.
  if (facts.water_moved == item(YesNo::kYes)) return "Right ... |";
  return "And the same thing happens in the proximal tubule ... ";
}
// Makes an owning string of the view, the return type the other composed pages have too. The
// choice itself stays in carried_text because reabsorb needs the same text.
std::string carried_page(const Facts& facts) { return std::string(carried_text(facts)); }

// Its start by the answer to "Which way does the water move?"; the blank
// fourth item starts it with the text of the page before.
std::string reabsorb(const Facts& facts) {
  // The default, kept when none of the three tests below matches. They compare one field with
  // three different answers, so at most one replaces it. Each candidate is a view of a literal, so
  // start never outlives its characters.
  std::string_view start = carried_text(facts);
  // The trailing blank belongs to the sentence: "help " is followed directly by "to reabsorb water
  // from the proximal tubule."
  if (facts.which_way == item(WhichWay::kInsideToOutside)) {
    start = "That's right ... so, in this case, the osmotic forces help ";
  }
  // The wrong direction is corrected first, and the sentence then runs on to the same ending as
  // for the right answer. This start also brings its own blank.
  if (facts.which_way == item(WhichWay::kOutsideToInside)) {
    start =
        "The higher concentration is on the outside, so water moves from the inside to the outside of the tubule ... "
        "thus helping ";
  }
  // The one case that reads higher, the answer kept by the row kHigherQuestion. For the two
  // definite directions that field has no effect on the page, whatever it holds.
  if (facts.which_way == item(WhichWay::kNotSure)) {
    // Only kInside gets the text that begins with "No"; every other value, an unset one included,
    // takes the "Right" branch. Both texts end in "helping" without a blank, so the join has to
    // supply it.
    start = facts.higher == item(Higher::kInside)
                ? "No, the sodium pump moved ions from the inside to the outside ... so the local concentration is "
                  "higher on the outside ...||and water movement is from inside to outside helping"
                : "Right ... and so water movement is from inside to outside helping";
  }
  // One blank between the start and the rest, unless the start ends in one.
  const bool blank = !start.empty() && start.back() == ' ';
  // For a start ending in "helping" the middle piece is a blank, giving "helping to reabsorb"; for
  // one ending in "help " it is empty, so no double blank appears. The test for an empty start
  // comes before back(), which is undefined on an empty view.
  return join(start, blank ? "" : " ", "to reabsorb water from the proximal tubule.");
}

// The action of kChainBack, the last row. That row clears the screen before it, so the tutorial's
// last page is gone when the next program is asked for.
float chain_back(Stage& stage) {
  // Set before chain_program is called, so the mark is already in the machine's common data
  // whatever that call does with control. Moved below the call, it would depend on the call
  // returning.
  stage.machine.common.returning_from_tutorial = 1;
  // The program is named by the constant from suite/run_names.h. The return after it satisfies the
  // float result that the steps run through Own share; the two series also give 0.
  stage.machine.chain_program(suite::kRillpick);
  return 0;
}

// The questions fill Facts for the pages further down: influence and water_moved for kCarriedPage,
// and these two with which_way and higher for kReabsorb. A composed page moved above its questions
// would read answers not yet given. kOsmoticForceQuestion and kWaterMoveQuestion name no items and
// show those of the Ask before them, so an Ask with its own items put in between would change
// their choices. Only the first row names a box.
constexpr Row kRows[] = {
    {.step = S::kKidney,
     .action = Page{.text = "Okay ... ||Now let's think for a bit about the ways that osmotic forces come into play "
                            "in the kidney ..."},
     .before = kClearScreen,
     .box = kReviewPages},
    {.step = S::kGlomerularCapillary,
     .action = Page{.text = "The first place to look is the glomerular capillary.||This is where filtration takes "
                            "place.||During filtration, 'stuff' moves across the capillary wall into Bowman's space."}},
    {.step = S::kStuffQuestion,
     .action = Ask{.kind = Picker::kWide, .question = "What does this 'stuff' consist of?", .items = kStuffItems},
     .before = kClearScreen,
     .after = kClearScreen},
    {.step = S::kWholeBlood,
     .action = Page{.text = "If whole blood moved from the capillary to Bowman's space, nothing would be filtered."},
     .after = kClearScreen},
    {.step = S::kPlasma,
     .action = Page{.text = "Actually, the glomerular capillary wall usually only allows free movement of "
                            "'particles' with molecular weights less than about 10,000.||Proteins are larger than "
                            "this."},
     .after = kClearScreen},
    {.step = S::kJustWater,
     .action = Page{.text = "Actually, the glomerular capillary wall allows free movement of 'particles' with "
                            "molecular weights less than about 10,000.||So other things besides water move into "
                            "Bowman's space."},
     .after = kClearScreen},
    {.step = S::kLargeMoleculesStay,
     .action = Page{.text = "That's right ...||Proteins and other large molecules stay in the capillary."},
     .after = kClearScreen},
    {.step = S::kFiltrationContinues,
     .action = Page{.text = "And as filtration continues in the capillary ... ", .mode = ContinueMode::kEraseLabel},
     .after = kClearScreen},
    {.step = S::kProteinConcentration,
     .action = Ask{.kind = Picker::kWhatHappens, .question = "protein concentration?", .items = kProteinItems},
     .after = kClearScreen},
    {.step = S::kQuantityOfProtein,
     .action = Page{.text = "Protein concentration is the quantity of protein per ml of fluid in the capillary "
                            "...||Now, if the water leaves and the protein stays ..."}},
    {.step = S::kWontStayConstant,
     .action = Page{.text = "It won't stay constant.||The water moves out of the capillary, and the protein stays in "
                            "the capillary ...||So ..."}},
    {.step = S::kProteinIncreases,
     .action = Page{.text = "Right ... as the water moves out of the capillary, and the protein stays, the protein "
                            "concentration increases."}},
    {.step = S::kIfProteinIncreases,
     .action = Page{.text = "If the protein concentration increases along the glomerular capillary ..."},
     .after = kClearScreen},
    // The items are still those of the protein concentration.
    {.step = S::kOsmoticForceQuestion,
     .action = Ask{.kind = Picker::kWhatHappens, .question = "osmotic force due to the protein?"},
     .after = kClearScreen},
    {.step = S::kMoreProteinMolecules,
     .action = Page{.text = "When the protein concentration rises, there are more protein molecules for every water "
                            "molecule in the capillary ...||so the osmotic force due to the protein increases too ... "
                            "and ..."}},
    {.step = S::kAsItIncreases, .action = Page{.text = "That's right ... and as it increases ..."}},
    {.step = S::kOpposesFiltration,
     .action = Page{.text = "this growing osmotic force tends to oppose the forces favoring filtration.||And when this "
                            "protein-rich fluid moves on into the peritubular capillaries, it helps the reabsorption "
                            "of water from the interstitium."},
     .after = kClearScreen},
    {.step = S::kRenalTubules,
     .action = Page{.text = "Osmotic forces also play an important role in the renal tubules."}},
    {.step = S::kSodiumTransported,
     .action = Page{.text = "In the proximal tubule, sodium is actively transported from the tubular lumen to the "
                            "interstitium."}},
    {.step = S::kAnionMoves,
     .action = Page{.text = "A negatively charged ion (chloride or bicarbonate) moves with each sodium ion, so that "
                            "electroneutrality is kept."}},
    {.step = S::kPumpDirects,
     .action = Page{.text = "These ions could cross the cellular membrane either way, but the sodium pump keeps their "
                            "movement directed from the lumen to the interstitium."}},
    {.step = S::kDividerActsAsMembrane,
     .action = Page{.text = "In terms of our model, the pump makes the chamber divider act like a semipermeable "
                            "membrane for sodium and its anions."},
     .after = kClearScreen},
    {.step = S::kInfluenceQuestion,
     .action = Ask{.kind = Picker::kWide,
                   .question = "Does this influence water movement?",
                   .items = kYesNoBlankItems,
                   .keep = &Facts::influence},
     .after = kClearScreen},
    {.step = S::kThinkAboutOurModel,
     .action = Page{.text = "Think about our model when we created a concentration difference across the "
                            "semipermeable membrane."},
     .after = kClearScreen},
    // The items are still "Yes", "No", "I don't know" and the blank one.
    {.step = S::kWaterMoveQuestion,
     .action = Ask{.kind = Picker::kWide, .question = "Did the water move?", .keep = &Facts::water_moved},
     .after = kClearScreen},
    {.step = S::kThinkAboutExperiments, .action = Page{.text = "Think about what we did in our experiments ..."}},
    {.step = S::kWaterMovedIntoIt,
     .action = Page{.text = "We put a test substance on one side of the membrane and water moved into that side."}},
    {.step = S::kCarriedPage, .action = Page{.compose = carried_page}, .after = kClearScreen},
    // Item 4 is still blank.
    {.step = S::kWhichWayQuestion,
     .action = Ask{.kind = Picker::kWide,
                   .question = "Which way does the water move?",
                   .items = kWhichWayItems,
                   .keep = &Facts::which_way},
     .after = kClearScreen},
    {.step = S::kHigherQuestion,
     .action = Ask{.kind = Picker::kWide,
                   .question = "Where is the higher concentration?",
                   .items = kHigherItems,
                   .keep = &Facts::higher},
     .before = kClearScreen,
     .after = kClearScreen},
    {.step = S::kReabsorb, .action = Page{.compose = reabsorb}},
    {.step = S::kSo, .action = Page{.text = "|So ..."}},
    {.step = S::kSummary,
     .action = Page{.text = "We have seen that:||1. Osmotic forces result when water is free to move across a "
                            "membrane and other species are not.||2. They depend on the difference between the "
                            "relative numbers of particles on either side of the membrane, not on the size of the "
                            "particles.",
                    .title = " REVIEW "}},
    {.step = S::kSummaryContinued,
     .action = Page{.text = "3. These forces tend to move water from the side with fewer particles to the side with "
                            "more particles.||4. In the kidney, osmotic forces are generated in a variety of ways and "
                            "act on water movement in a variety of places.",
                    .title = " REVIEW CONT'D "}},
    {.step = S::kChainBack, .action = Own{chain_back}, .before = kClearScreen},
};
// A compile-time check, as for the hypotheses table, here starting from kKidney. When a step is
// added or moved, the Step enumeration and this table have to be changed together, or the build
// stops.
static_assert(tutorials::in_step_order<Step, Facts>(kRows, S::kKidney));

}  // namespace

// Hands out a view of the static table, with its length taken from the array, so added rows need
// no change here. The elements are const: callers can read the script but not alter it.
std::span<const Row> kidney_rows() { return kRows; }

}  // namespace sievelab
