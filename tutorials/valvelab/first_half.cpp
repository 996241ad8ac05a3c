// The script's first half: water against water, then the plasma experiment
// up to its first result. Its texts, the pages its answers choose, and its
// rows.
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tutorials/common/page_kit.h"
#include "tutorials/valvelab/questions.h"
#include "tutorials/valvelab/steps.h"
#include "tutorials/valvelab/u_tube.h"

namespace valvelab {

namespace {

using tutorials::item;

// ---------------------------------------------------------------- texts
constexpr std::string_view kLetsConsider = "Let's consider the system shown above for this discussion ...";
// The pages from here to kYouDecide build the apparatus one part at a time, and each text is
// paired in kFirstHalf with the drawing it announces, so changing a text's order means moving its
// drawing too.
constexpr std::string_view kUShapedTube =
    "We have a U-shaped tube in which the legs of the U are separated by a semipermeable membrane.";
constexpr std::string_view kAlsoAValve =
    "The system also has a valve that will allow us to stop communication between the two legs of the U.";
constexpr std::string_view kCloseTheValve =
    "Okay ... let's close the valve and put some water in the left side of the tube.";
constexpr std::string_view kYouDecide =
    "And... let's put some water in the right side of the tube...|You decide how much water we'll add.";
// An unfinished sentence: the question kShouldWePutIn in the next row completes it, so the two
// rows have to stay together.
constexpr std::string_view kComparedToTheLeft = "Compared to the volume we put on the left side ...";
// Asks about the LEFT side only. Later pages judge the prediction by the left level, which rises
// when more water was put in on the right and falls when less was.
constexpr std::string_view kIfWeOpenTheValve =
    "Now, if we open the valve ...||What will happen to the water level on the LEFT side?";
constexpr std::string_view kFindOut = "Let's open the valve and find out if you're right.";
constexpr std::string_view kYouWereRight = "You were right ...|";
// States the rule that the following question or side click applies to the run just seen.
constexpr std::string_view kInOrderToHaveFlow =
    "In order to have flow, there has to be a pressure difference between the two sides ...";
constexpr std::string_view kClickTheSide = "Click on the side that had the higher pressure.";
constexpr std::string_view kHigherToLower =
    "And flow will occur from the region of higher pressure to the region of lower pressure.";

constexpr std::string_view kRepeatTheExperiment =
    "Let's repeat the experiment ... but let's change the situation slightly.";
constexpr std::string_view kUsePlasma = "Instead of putting water in the right side this time, let's use plasma.";
// Ends in the middle of a sentence, with a space after "is", because system_defined adds the right
// column's pressure there. The 50 mmHg for the left side is fixed, whatever amount was chosen.
constexpr std::string_view kDefineTheSystem =
    "First though, we need to define the system a little better...||"
    "1) Electrolytes can move through our semipermeable membrane, but proteins can not.||"
    "2) The initial hydrostatic pressure of our water column on the left side is 50 mmHg.||"
    "3) The initial hydrostatic pressure of our plasma column on the right side is ";
constexpr std::string_view kOurSystemNow = "So ... This is our system now.";
// The 27 mmHg given here is the figure that the net pressure pages add to or subtract from the
// hydrostatic difference, so a change has to be made in both places.
constexpr std::string_view kAbout27mmHg =
    "The osmotic pressure exerted by the protein in normal plasma (also called the oncotic pressure) is about "
    "27 mmHg.";
constexpr std::string_view kWhenWeOpenTheValve =
    "Now, when we open the valve...||What will happen to the water level on the LEFT side?";
// Leads into the question kHowFarDownWillItGo and sets its yardstick: the water-only run with the
// same chosen amount.
constexpr std::string_view kComparedToTheFirst =
    "Compared to our first experiment when there was only water on both sides of the membrane ...";
constexpr std::string_view kSeeWhatHappens = "Okay... let's open the valve and see what happens.";
constexpr std::string_view kWhatIsGoingOn = "Let's think about what's going on here ...";

// ---------------------------------------------------------------- pages chosen by the answers
// An amount other than more or less reads as the same amount (the script
// never sets one).

// The two pages after "You were right ...|".
constexpr Page kMoreWasRight[] = {
    {"When we opened the valve, the hydrostatic pressure in the right side was greater than the pressure in the "
     "left side..."},
    {"and water flowed to the left side until the pressures were equal."},
};
constexpr Page kLessWasRight[] = {
    {"When we opened the valve, the hydrostatic pressure in the left side was greater than the pressure in the "
     "right side..."},
    {"and water flowed to the right side until there was no longer a pressure difference."},
};
constexpr Page kTheSameWasRight[] = {
    {"The hydrostatic pressures in the two sides were equal when we opened the valve..."},
    {"so there was no driving pressure for flow."},
};
// Chooses by the amount alone and never looks at the prediction, so these pages fit only after a
// prediction that has already been found right.
std::span<const Page> why_you_were_right(const Facts& f) {
  if (more_on_the_right(f)) return kMoreWasRight;
  if (less_on_the_right(f)) return kLessWasRight;
  return kTheSameWasRight;
}

// The two pages after a wrong prediction, joined from what was predicted
// and what happened.
std::string you_said(const Facts& f) {
  // Starts from "not change" and replaces it only for up or down, so any other stored prediction
  // reads as no change. With up predicted and less water on the right, this page says "would go up
  // ..." and what_happened then says "went down...".
  std::string_view predicted = "not change ...";
  if (f.prediction == item(Level::kMoveUp)) predicted = "go up ...";
  if (f.prediction == item(Level::kMoveDown)) predicted = "go down ...";
  return tutorials::join("You said that the water level on the LEFT side would ", predicted,
                         " but that's not what happened ...");
}
std::string what_happened(const Facts& f) {
  // Derived from the amount, not from the animation: more water on the right pushes the left level
  // up, less lets it fall. The default covers the same amount.
  std::string_view outcome = "didn't change...";
  if (more_on_the_right(f)) outcome = "went up...";
  if (less_on_the_right(f)) outcome = "went down...";
  return tutorials::join("The water level ", outcome, "||Let's look at it again.");
}

// The closing pages of the pressure-difference question, each joined from
// its own start and the same ending.
constexpr std::string_view kLevelsTheSame = "the water levels in both sides were the same.";
constexpr Page kNoThereWasNot[] = {{.text = "No there wasn't ...", .tail = kLevelsTheSame}};
constexpr Page kThatsRight[] = {{.text = "That's right, there wasn't ...", .tail = kLevelsTheSame}};
// The first page answers the doubt, and the second opens with a clause ending in "because " that
// the shared ending completes.
constexpr Page kSureYouDo[] = {
    {"Sure you do ... remember that before there can be flow, there has to be a pressure difference."},
    {.text = "In this experiment, there wasn't a pressure difference because ", .tail = kLevelsTheSame},
};
// These pages all say that the levels were the same, so they are true only when the same amount
// was put in on both sides. An answer that is neither yes nor no gets kSureYouDo.
std::span<const Page> no_difference(const Facts& f) {
  if (f.pressure_difference == item(Difference::kYes)) return kNoThereWasNot;
  if (f.pressure_difference == item(Difference::kNo)) return kThatsRight;
  return kSureYouDo;
}

// The page after the side click.
std::string side_judged(const Facts& f) {
  // The higher column has the higher pressure, so with more water on the right the right side is
  // the correct click. Any other click gets the rule instead of praise.
  if (more_on_the_right(f)) {
    return f.side == item(Side::kRight)
               ? "Good, the water column on the right side is higher, so the hydrostatic pressure is higher."
               : "No, the side with the higher water column has the higher pressure.";
  }
  // Everything but more on the right ends here and takes the left column as the higher one. That
  // holds for less water only; with equal columns neither side would be right, so the page depends
  // on the amounts being different.
  return f.side == item(Side::kLeft)
             ? "Good, the water column on the left side is higher, so the hydrostatic pressure is higher."
             : "No, the side with the higher water column has the higher pressure. ";
}

// The system defined, ending with the right column's starting pressure.
std::string system_defined(const Facts& f) {
  // The right column's pressure follows the amount: 75 mmHg for more, 25 for less, and 50, equal
  // to the left column, otherwise. The net pressure pages and their expected answers use the same
  // numbers, so they have to change together. With more plasma the text ends "on the right side is
  // 75 mmHg."
  std::string_view right_column = "the same as the water column... that is, 50 mmHg.";
  if (more_on_the_right(f)) right_column = "75 mmHg.";
  if (less_on_the_right(f)) right_column = "25 mmHg.";
  return tutorials::join(kDefineTheSystem, right_column);
}

// The pages after the plasma run, by the predictions.
constexpr Page kHowAboutThat{
    "How about that! ... you said water would flow from the left side to the right side, and, sure enough, it did."};
// A single page in an array, because plasma_outcome returns a span of pages for every case.
constexpr Page kJustHowAboutThat[] = {kHowAboutThat};
constexpr Page kHowAboutThatFarther[] = {
    kHowAboutThat,
    {"And, as you said, more water went from the left to the right side than when we used water alone."}};
// Opens with the same praise, since the direction was predicted correctly, and corrects only the
// distance on its second page.
constexpr Page kHowAboutThatNotFarther[] = {
    kHowAboutThat, {"... But more went from the left to the right side than when there was only water on both sides."}};
constexpr Page kSurprise[] = {{"Surprise! ... water flowed from the left side to the right side of the membrane."}};
std::span<const Page> plasma_outcome(const Facts& f) {
  // Down is the right prediction for each amount, because 27 mmHg of oncotic pressure outweighs
  // even the 25 mmHg that pushes the other way when there is more plasma on the right. The water
  // experiment's pages read the same prediction field, so this test needs the second answer to
  // have replaced the first.
  if (f.prediction != item(Level::kMoveDown)) return kSurprise;
  // Only with less on the right did the left level also fall in the water run, so only then can
  // the two falls be compared. In the other cases the distance prediction is not read.
  if (!less_on_the_right(f)) return kJustHowAboutThat;
  // Accepts kFarther and any item numbered above it, so the order of the answers in HowFarDown
  // matters. Farther is right because the net pressure is 52 mmHg here against 25 mmHg with water
  // alone.
  return f.distance_prediction >= item(HowFarDown::kFarther) ? kHowAboutThatFarther : kHowAboutThatNotFarther;
}

// ---------------------------------------------------------------- the apparatus
void draw_valve_open(platform::Screen& screen) { draw_valve(screen, Valve::kOpen); }
// Takes only the screen, as a drawing that follows a page's text does. That is enough because the
// left column does not depend on the chosen amount.
void close_valve_fill_left(platform::Screen& screen) {
  draw_valve(screen, Valve::kClosed);
  fill_left_side(screen);
}
// Needs the chosen amount from the facts and so takes the whole stage, which is why it runs from a
// Drawing row after the amount question and not from a page. It is also a step of
// draw_water_starting_state.
void fill_right_leg(Stage& stage) { fill_u_tube(stage.machine, amount_of(stage.facts.amount), Liquid::kWater); }
// Rebuilds the picture from the tube up, because its row clears the screen first and nothing of
// the earlier drawing can be relied on. The amount comes from the facts, so the state matches the
// one seen before the first run.
void draw_water_starting_state(Stage& stage) {
  draw_u_tube(stage.machine.screen);
  fill_right_leg(stage);
  draw_valve(stage.machine.screen, Valve::kClosed);
}
// Serves both the first run and the repeat. The frames are made anew from the stored amount on
// each call, so the repeat shows the same case as long as the amount is unchanged in between.
std::vector<tutorials::Frame> water_run_frames(Stage& stage) {
  return water_opening(stage.machine, amount_of(stage.facts.amount));
}

// ---------------------------------------------------------------- the rows
using tutorials::Button;
using tutorials::kBoxAlone;
using tutorials::kClearScreen;

// One row per step, in the order of Step. The rows carry no condition: those for a right
// prediction, a wrong one, the pressure question and the side click all stand in one line, so a
// row's place does not mean that every run shows it. Rows that draw from the amount must come
// after kChooseAmount, and rows that judge an answer after the question that stores it.
constexpr Row kFirstHalf[] = {
    // The water experiment.
    {.step = Step::kIntroduceSystem, .action = Page{.text = kLetsConsider, .after = draw_u_tube}, .box = kUnderTube},
    {.step = Step::kUTube, .action = Page{kUShapedTube}},
    {.step = Step::kValve, .action = Page{.text = kAlsoAValve, .after = draw_valve_open}},
    {.step = Step::kCloseValve, .action = Page{.text = kCloseTheValve, .after = close_valve_fill_left}},
    {.step = Step::kRightSide, .action = Page{kYouDecide}},
    {.step = Step::kCompared, .action = Page{kComparedToTheLeft}},
    {.step = Step::kChooseAmount, .action = kShouldWePutIn, .before = kBelowTube, .after = kBelowDrawing},
    {.step = Step::kFillRightLeg, .action = Drawing{.draw = fill_right_leg}},
    {.step = Step::kIfWeOpen, .action = Page{kIfWeOpenTheValve}, .after = kBelowDrawing},
    {.step = Step::kPredict, .action = kWillTheLevel, .after = kBelowDrawing},
    {.step = Step::kFindOut, .action = Page{kFindOut}, .after = kBelowDrawing},
    {.step = Step::kOpenWater, .action = Animation{water_run_frames}},
    {.step = Step::kWaterRunSeen, .action = Button{}},
    {.step = Step::kYouWereRight, .action = Page{kYouWereRight}},
    {.step = Step::kWhyYouWereRight, .action = Pages{why_you_were_right}},
    {.step = Step::kYouSaid, .action = Page{.compose = you_said}},
    {.step = Step::kWhatHappened, .action = Page{.compose = what_happened}},
    {.step = Step::kStartingStateAgain, .action = Drawing{.draw = draw_water_starting_state}, .before = kClearScreen},
    // With the same amount nothing moves: the question, and the valve is
    // not opened again.
    {.step = Step::kInOrderToHaveFlow, .action = Page{kInOrderToHaveFlow}, .after = kBelowDrawing},
    {.step = Step::kPressureDifference, .action = kWasThereADifference, .after = kBelowDrawing},
    {.step = Step::kNoDifference, .action = Pages{no_difference}},
    {.step = Step::kClickSide, .action = Page{.text = kClickTheSide, .mode = kBoxAlone}},
    {.step = Step::kSideClicked, .action = kClickTheHigherSide, .after = kBelowDrawing},
    {.step = Step::kSideJudged, .action = Page{.compose = side_judged}},
    {.step = Step::kHigherToLower, .action = Page{kHigherToLower}, .after = kBelowDrawing},
    {.step = Step::kOpenWaterAgain, .action = Animation{water_run_frames}},
    {.step = Step::kSecondWaterRunSeen, .action = Button{}},
    // The plasma experiment.
    {.step = Step::kPlasmaInstead, .action = Page{kRepeatTheExperiment}, .before = kClearScreen, .box = kFullPage},
    {.step = Step::kUsePlasma, .action = Page{kUsePlasma}},
    {.step = Step::kDefineSystem, .action = Page{.compose = system_defined}},
    // The drawing needs the amount and the random numbers, which a page's
    // drawing after its text does not have: the box, the drawing and the
    // button are rows of their own.
    {.step = Step::kOurSystemNow,
     .action = Page{.text = kOurSystemNow, .mode = kBoxAlone},
     .before = kClearScreen,
     .box = kUnderTube},
    {.step = Step::kPlasmaSystem, .action = Drawing{.draw = draw_plasma_system}},
    {.step = Step::kPlasmaSystemSeen, .action = Button{}},
    {.step = Step::kOncoticPressure, .action = Page{kAbout27mmHg}},
    {.step = Step::kOncoticLabel, .action = Drawing{.shapes = kOncoticLabel}},
    {.step = Step::kWhenWeOpen, .action = Page{kWhenWeOpenTheValve}, .after = kBelowDrawing},
    {.step = Step::kPredictPlasma, .action = kWillTheLevel, .after = kBelowDrawing},
    {.step = Step::kComparedToTheFirst, .action = Page{kComparedToTheFirst}, .after = kBelowDrawing},
    {.step = Step::kHowFarDown, .action = kHowFarDownWillItGo, .after = kBelowDrawing},
    {.step = Step::kSeeWhatHappens, .action = Page{kSeeWhatHappens}, .after = kBelowDrawing},
    {.step = Step::kOpenPlasma, .action = Animation{plasma_run_frames}},
    {.step = Step::kPlasmaRunSeen, .action = Button{}},
    {.step = Step::kPlasmaOutcome, .action = Pages{plasma_outcome}},
    {.step = Step::kThinkAboutIt, .action = Page{kWhatIsGoingOn}},
};
// Stops the build when a row is out of step order or the table does not begin with
// kIntroduceSystem, so a new step has to get its row in the matching place.
static_assert(tutorials::in_step_order<Step, Facts>(kFirstHalf, Step::kIntroduceSystem));
// Ties the table's end to the enum: the 44 rows require kStartAgain to have the value 44. A step
// added before it without a row, or a row without a step, fails to compile.
static_assert(std::size(kFirstHalf) == static_cast<std::size_t>(Step::kStartAgain));

}  // namespace

// Draws the state before the plasma run on a screen its row has cleared. The amount is the one
// chosen in the water experiment, so both experiments compare the same case. The tube comes first,
// then the liquid, the closed valve and the scale.
void draw_plasma_system(Stage& stage) {
  platform::Screen& screen = stage.machine.screen;
  draw_u_tube(screen);
  fill_u_tube(stage.machine, amount_of(stage.facts.amount), Liquid::kPlasma);
  draw_valve(screen, Valve::kClosed);
  draw_pressure_scale(screen);
}

// Reads the same stored amount as draw_plasma_system, so the run belongs to the system that was
// drawn with the valve closed.
std::vector<tutorials::Frame> plasma_run_frames(Stage& stage) {
  return plasma_opening(stage.machine, amount_of(stage.facts.amount));
}

// The span refers to a constant table with static storage, so it stays valid for the whole program
// and callers need not copy it.
std::span<const Row> first_half_rows() { return kFirstHalf; }

}  // namespace valvelab
