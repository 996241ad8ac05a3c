// The script's first part: the osmometer, the sucrose on the side the
// student clicks, the prediction and the run, what happened to the free
// energy and the pressure, and the definition of osmotic pressure.
#include <vector>

#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/questions.h"
#include "tutorials/sievelab/steps.h"

namespace sievelab {

namespace {

using S = Step;
using tutorials::ContinueMode;
using tutorials::item;
using tutorials::join;
using tutorials::kBoxAlone;
using tutorials::kClearScreen;
using tutorials::wipe_below;

// Both runs of this part raise the column of the pressure its pages quote.
constexpr float kSucrosePressure = 757;

// This and the next function give draw_osmometer the signature a Drawing row calls, with the
// filling fixed for the row.
void empty_osmometer(Stage& stage) { draw_osmometer(stage.machine.screen, Filling::kEmpty); }
// Two rows use this: kWaterDrawn, and kFreshOsmometer, which has to draw everything anew because
// kLookAgain clears the screen after its page.
void osmometer_with_water(Stage& stage) { draw_osmometer(stage.machine.screen, Filling::kWithWater); }

// The start prompt in grey and its click, which is judged by nothing:
// wherever the student clicks, the run starts.
float start_click(Stage& stage) {
  // Both start steps, kStartClick and kStartClickAgain, run this, so it must leave the screen
  // ready for an animation each time: prompt gone and text colour back to white.
  platform::Screen& screen = stage.machine.screen;
  screen.color(7, 1);
  screen.locate(24, 3);
  screen.print("<Click here to start experiment>");
  // The region covers row 24 from column 3 to 36, a little wider than the prompt, whose 32
  // characters end at column 34. The answer is kept in the kit as well as returned, so the two
  // always agree when the step ends.
  stage.kit.answer = tutorials::wait_click_in_region(stage.machine, 3, 24, 36, 24).answer();
  // The prompt and the page above it go before the run that follows draws its frames. The
  // osmometer above this pixel row stays, since the animation continues from it.
  stage.kit.clear_below(119);
  // The grey set for the prompt would otherwise carry over into whatever is printed next without a
  // colour of its own.
  screen.color(15, 1);
  return stage.kit.answer;
}

// The run is planned in full here and handed to the Animation row as a list of frames. Both
// kFirstRun and kSecondRun use it, so the repeated experiment has the same side and the same final
// pressure as the first.
std::vector<tutorials::Frame> sucrose_run(Stage& stage) {
  // The side comes from the facts, so the student's click must have been taken before this is
  // called. The lambda refers to the stage instead of copying it and is valid only while that
  // stage lives. The pages at kAt757 and kDefinition spell out 757 in their text, so a change of
  // the constant has to be made there too.
  return plan_osmometer_run(solute_side(stage.facts), kSucrosePressure, [&stage] { return stage.machine.rnd(); });
}

// The rate question fills the screen: the osmometer waits on page 3
// meanwhile and comes back with the pointer on page 0.
float stash_the_osmometer(Stage& stage) {
  // The source page comes first and the destination second. The row wipes the text under the
  // drawing before this copy and clears the screen after it; copying later would save an empty
  // screen, and copying before the wipe would save the old page text with the drawing.
  stage.machine.screen.copy_page(0, 3);
  // The student chooses nothing in this step, so its answer is a constant.
  return 0;
}
// The counterpart of stash_the_osmometer: it relies on page 3 still holding the copy made there,
// so nothing between the two steps may draw on that page. The rate question clears its own screen
// first, and the copy then replaces all of page 0.
float osmometer_back(Stage& stage) {
  platform::Screen& screen = stage.machine.screen;
  screen.copy_page(3, 0);
  // The visible page is passed back unchanged, so this call can alter only the page being drawn
  // on.
  screen.set_pages(0, screen.visible_page());
  // The pointer's page is a setting of its own, which neither the copy nor the call above changes.
  tutorials::set_mouse_page(stage.machine, stage.registers, 0);
  return 0;
}

// This page is shown as a box alone, without a continue button; the click awaited by kStartClick
// is what moves the chapter on.
std::string start_prompt(const Facts& facts) {
  return join("Let's add the sucrose, start the experiment, and ",
              facts.change_prediction == item(YesNo::kDontKnow) ? "see what happens." : "see if you're right.");
}

// "I don't know" had the pressure explained on a page of its own first.
std::string column_higher(const Facts& facts) {
  std::string_view start;
  if (facts.hydrostatic == item(YesNo::kYes)) start = "Of course ...||";
  if (facts.hydrostatic == item(YesNo::kNo)) start = "Sure it did ...||";
  // A composed page has to put in the side names itself, hence the call to sided. Pages given as
  // plain text leave {chosen} and {other} in their rows to be filled in when shown. With sucrose
  // on the left, the column is said to get higher on the left side.
  return join(start,
              sided("The water column got higher on the {chosen} side, so the hydrostatic pressure increased.", facts));
}

// "I don't remember" saw the experiment again, whose pages end "And it
// continued to decrease ...".
std::string until_equal(const Facts& facts) {
  // An empty opening is right for the student who saw the second run: the preceding page,
  // kContinuedToDecrease, already ends in the words this sentence continues.
  std::string_view start;
  if (facts.rate == item(Rate::kDecreased)) start = "Yes ... and it continued to decrease ";
  // Both wrong answers share one opening, since the correction is the same whichever was picked.
  if (facts.rate == item(Rate::kIncreased) || facts.rate == item(Rate::kStayedConstant)) {
    start = "In fact, it continued to decrease ";
  }
  // The pieces carry their own spaces, so each opening ends in one. "Decreased" gives "Yes ... and
  // it continued to decrease until the free energies on the two sides were equal." The closing "In
  // this case ..." is finished by the next page, kAt757, which therefore begins in lower case.
  return join(start, "until the free energies on the two sides were equal.  In this case ... ");
}

// Neighbouring rows are not always shown one after another: kYouWereRight, kVeryInteresting and
// kWow are replies to different predictions, and the script's rules choose between them. A row
// without a box keeps the last one set, so each of these three names its box again; otherwise it
// would appear in the one used for the start prompt. In the same way kHydrostaticQuestion takes
// its items from kPrediction, and a question with other items placed between them would change its
// choices.
constexpr Row kRows[] = {
    {.step = S::kIntroduction,
     .action = Page{.text = "To review osmotic pressure relationships, we'll use an osmometer as our model system."},
     .box = kFirstPages},
    {.step = S::kTwoChambers,
     .action = Page{.text = "Our osmometer consists of two chambers that are separated by a semipermeable membrane."}},
    {.step = S::kEmptyOsmometer, .action = Drawing{.draw = empty_osmometer}},
    // Only the label goes, so the osmometer stays.
    {.step = S::kEmptyOsmometerButton, .action = tutorials::Button{.mode = ContinueMode::kEraseLabel}},
    {.step = S::kWater,
     .action = Page{.text = "First, we'll put some water in the osmometer ..."},
     .box = kUnderTheDrawing},
    {.step = S::kWaterDrawn, .action = Drawing{.draw = osmometer_with_water}},
    {.step = S::kSmallMolecules,
     .action = Page{.text = "The water molecules are small enough to pass through the membrane, but larger molecules "
                            "can not."}},
    {.step = S::kAddSucrose,
     .action = Page{.text = "Next, let's add some larger molecules (e.g. sucrose) to one side ...||Click on the side "
                            "where you want to add the sucrose.",
                    .mode = kBoxAlone},
     .before = wipe_below(184)},
    // A release on the left half of the drawing (text columns 1 to 14, rows
    // 1 to 15) puts the sucrose on the left; any other click, anywhere, on
    // the right.
    {.step = S::kSideClick,
     .action = ClickIn{.left = 1, .top = 1, .right = 14, .bottom = 15, .keep = &Facts::side_click}},
    {.step = S::kOnePercent,
     .action = Page{.text = "Okay ... for our experiment, we will add enough sucrose to the {chosen} side so that we "
                            "have a 1% solution."},
     .before = wipe_below(119)},
    {.step = S::kThinkAboutLevels,
     .action = Page{.text = "But before we run the experiment...||Think about what will happen to the water levels in "
                            "the chambers..."},
     .after = wipe_below(190)},
    {.step = S::kPrediction,
     .action = Ask{.kind = Picker::kUnderDrawing,
                   .question = "Will they change significantly?",
                   .items = kYesNoItems,
                   .keep = &Facts::change_prediction},
     .after = wipe_below(119)},
    {.step = S::kStartPrompt, .action = Page{.mode = kBoxAlone, .compose = start_prompt}, .box = kAboveTheStartPrompt},
    {.step = S::kStartClick, .action = Own{start_click}},
    {.step = S::kFirstRun, .action = Animation{sucrose_run}},
    {.step = S::kYouWereRight,
     .action = Page{.text = "You were right!  The water levels changed!  Water moved from the {other} side to the "
                            "{chosen} side of the membrane."},
     .box = kUnderTheDrawing},
    {.step = S::kVeryInteresting,
     .action = Page{.text = "This is very interesting ...||You thought the water levels wouldn't change when we added "
                            "the sucrose.  Yet ..."},
     .box = kUnderTheDrawing},
    {.step = S::kYetWhenWePut,
     .action = Page{.text = "when we put sucrose on the {chosen} side of the membrane, water moved from the {other} "
                            "side of the membrane to the {chosen} side!"}},
    {.step = S::kWow,
     .action = Page{.text = "WOW! ... we added the sucrose to the {chosen} side of the membrane, and water moved from "
                            "the {other} side to the {chosen} side!"},
     .box = kUnderTheDrawing},
    {.step = S::kSucroseDidSomething,
     .action = Page{.text = "The sucrose must have done something to cause the water movement."}},
    {.step = S::kHeresWhatHappened,
     .action = Page{.text = "Here's what happened ...||Before the sucrose was added, the water molecules on both sides "
                            "of the membrane had the same free energy (chemical potential)."}},
    {.step = S::kLessFreeEnergy,
     .action = Page{.text = "But... adding the sucrose to the {chosen} side caused a reduction in the free energy of "
                            "the water molecules on that side."}},
    {.step = S::kLessWater,
     .action = Page{.text = "Another way of thinking about it is that adding the sucrose reduced the 'concentration' "
                            "of water on the {chosen} side."}},
    {.step = S::kEnergyDifference,
     .action = Page{.text = "So the free energy of the water was different on the two sides of the membrane, just as "
                            "a difference in hydrostatic pressure makes it different at the two ends of a tube."}},
    {.step = S::kHigherToLower,
     .action = Page{.text = "And water molecules moved FROM the region of HIGHER free energy TO the region of LOWER "
                            "free energy."}},
    {.step = S::kThinkAboutPressure,
     .action = Page{.text = "Think about the hydrostatic pressure on the {chosen} side.|As the water entered ... "}},
    // The items are still "Yes", "No" and "I don't know".
    {.step = S::kHydrostaticQuestion,
     .action = Ask{.kind = Picker::kUnderDrawing,
                   .question = "Did the hydrostatic pressure change?",
                   .keep = &Facts::hydrostatic},
     .before = wipe_below(119),
     .after = wipe_below(119)},
    {.step = S::kHydrostaticDefined,
     .action = Page{.text = "The hydrostatic pressure is the pressure exerted by the water column."}},
    {.step = S::kColumnHigher, .action = Page{.compose = column_higher}},
    {.step = S::kFreeEnergyIncreased,
     .action = Page{.text = "As the hydrostatic pressure increased on the {chosen} side, the free energy of the water "
                            "molecules on the {chosen} side increased."}},
    {.step = S::kThinkAboutRate,
     .action = Page{.text = "Think about the RATE of water movement as the experiment continued ...||As the "
                            "hydrostatic pressure increased on the {chosen} side ..."}},
    {.step = S::kStashTheOsmometer,
     .action = Own{stash_the_osmometer},
     .before = wipe_below(119),
     .after = kClearScreen},
    {.step = S::kRateQuestion,
     .action = Ask{.kind = Picker::kTall,
                   .question = "What did the RATE of water movement do?",
                   .items = kRateItems,
                   .keep = &Facts::rate},
     .after = kClearScreen},
    {.step = S::kOsmometerBack, .action = Own{osmometer_back}},
    {.step = S::kNoRemember,
     .action = Page{.text = "No, remember: molecules move from regions of higher to regions of lower free energy, "
                            "and the hydrostatic pressure increased the free energy of the water molecules on the "
                            "{chosen} side."}},
    {.step = S::kDifferenceSmaller,
     .action = Page{.text = "the difference in free energy of the water on the two sides of the membrane got smaller "
                            "..."}},
    {.step = S::kRateDecreased, .action = Page{.text = "so the RATE of water movement DECREASED."}},
    {.step = S::kLookAgain, .action = Page{.text = "|Look at it again..."}, .after = kClearScreen},
    {.step = S::kFreshOsmometer, .action = Drawing{.draw = osmometer_with_water}},
    {.step = S::kStartClickAgain, .action = Own{start_click}},
    {.step = S::kSecondRun, .action = Animation{sucrose_run}},
    {.step = S::kItLooksLike,
     .action = Page{.text = "It looks like the RATE of water movement from the {other} side to the {chosen} side "
                            "decreased as the experiment continued. "},
     .box = kUnderTheDrawing},
    {.step = S::kContinuedToDecrease, .action = Page{.text = "And it continued to decrease ..."}},
    {.step = S::kUntilEqual, .action = Page{.compose = until_equal}},
    {.step = S::kAt757,
     .action = Page{.text = "that happened when the hydrostatic pressure on the {chosen} side was 757 cm H2O higher "
                            "than that on the {other} side."}},
    {.step = S::kDefinition,
     .action = Page{.text = "The sucrose set up osmotic forces that moved water across the semipermeable membrane.||"
                            "The OSMOTIC PRESSURE, denoted by the Greek letter 'Pi', is defined as the hydrostatic "
                            "pressure that it takes to stop net movement of fluid across the semipermeable "
                            "membrane.||In our example, 'Pi' = 757 cmH2O",
                    .title = " DEFINITION "},
     .before = kClearScreen,
     .box = kFullScreen},
};
// A row that is missing, doubled or out of place stops the build here. The order matters beyond
// tidiness: a step whose answer matches no rule goes on to the one after it, so a new step needs
// its place in the Step enum and the same place in this table.
static_assert(tutorials::in_step_order<Step, Facts>(kRows, kFirstStep));

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program and the
// caller owns nothing. It is also the only way to reach the rows from outside, as the array itself
// is local to this source.
std::span<const Row> first_experiment_rows() { return kRows; }

}  // namespace sievelab
