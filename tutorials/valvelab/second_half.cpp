// The script's second half: the typed net driving pressure, judged and, when
// needed, worked out side by side; the valve opened again; the review; the
// chain back to the menu. Its texts and its rows.
#include <iterator>
#include <string_view>

#include "suite/run_names.h"
#include "tutorials/valvelab/net_pressure.h"
#include "tutorials/valvelab/steps.h"

namespace valvelab {

namespace {

using namespace tutorials::shapes;

// ---------------------------------------------------------------- texts
constexpr std::string_view kWhereWeStarted = "Here's where we started ...|";
constexpr std::string_view kWhenWeOpened = "When we opened the valve...";
constexpr std::string_view kNetPressureQuestion = "What was the net driving pressure for the flow (mmHg)?";
// Both routes through the judgement end on this page: a rule sends kNetPressurePages here, and
// kAddingUp reaches it as the next row. The wording therefore has to suit a right answer as well
// as a wrong one.
constexpr std::string_view kLookAgain = "Let's open the valve and look at it again.";
constexpr std::string_view kWhatHaveWeLearned = "So,| What have we learned...";
constexpr std::string_view kReview =
    "Where both hydrostatic and osmotic forces exist, the NET DRIVING FORCE that causes any water movement is the "
    "RESULT of the INTERACTION of these forces.";
constexpr std::string_view kReviewContinued =
    "The osmotic forces may act in concert with the hydrostatic forces...||"
    "OR ...||"
    "they may oppose them.||"
    "Examples of both can be found in the kidney.";

// The walk-through's questions under the tube; each side's pressure is
// typed right after its last line.
constexpr std::string_view kHydrostaticPressureOf = "What is the hydrostatic pressure";
// Opens with "No ..." because the rules lead here only when needs_walk_through holds, for example
// 27 typed with more plasma. The entry that follows gives no row or column of its own, so the line
// at row 19 has to stay last.
constexpr Shape kLeftSideQuestion[] = {
    text(17, 1, "No ..."),
    text(18, 1, kHydrostaticPressureOf),
    text(19, 1, "(mmHg) on the LEFT side"),
};
// Asked whatever was typed for the left side, so it carries no verdict and needs one row less than
// the left question.
constexpr Shape kRightSideQuestion[] = {
    text(17, 1, kHydrostaticPressureOf),
    text(18, 1, "(mmHg) on the RIGHT side"),
};

// ---------------------------------------------------------------- the apparatus
void draw_starting_state_again(Stage& stage) {
  // This drawing stays up behind the questions and pages that follow, whose rows clear only
  // kBelowDrawing, until the valve run is shown again.
  draw_plasma_system(stage);
  draw_shapes(stage.machine.screen, kOncoticLabel);
}

// The chain does not return.
float chain_back(Stage& stage) {
  platform::Machine& machine = stage.machine;
  // Set before the chain, since nothing after chain_program runs.
  machine.common.returning_from_tutorial = 1;
  machine.screen.locate(10, 10);
  machine.screen.print("ONE MOMENT PLEASE ...");
  machine.chain_program(suite::kRillpick);
}

// ---------------------------------------------------------------- the rows
using tutorials::Button;
using tutorials::kClearScreen;

// Each step goes on to the next row unless kRules in rules.cpp names another. With more plasma, a
// typed 2 shows three pages at kNetPressurePages and then jumps over the walk-through to
// kLookAgain; a typed 27 skips kNetPressurePages and runs from kLeftQuestion through kAddingUp. A
// row added between those two steps is passed by one of the routes.
constexpr Row kSecondHalf[] = {
    {.step = Step::kStartAgain, .action = Drawing{.draw = draw_starting_state_again}, .before = kClearScreen},
    {.step = Step::kWhereWeStarted, .action = Page{kWhereWeStarted}},
    {.step = Step::kWhenWeOpened, .action = Page{kWhenWeOpened}},
    // The typed line echoes inside the question's box.
    {.step = Step::kAskNetPressure,
     .action = Entry{.question = kNetPressureQuestion, .row = 22, .column = 5, .keep = &Facts::net_driving_pressure},
     .before = kBelowDrawing,
     .after = kBelowDrawing},
    {.step = Step::kNetPressurePages, .action = Pages{net_pressure_pages}},
    {.step = Step::kLeftQuestion, .action = Drawing{.shapes = kLeftSideQuestion}, .before = kBelowDrawing},
    {.step = Step::kLeftTyped, .action = Entry{.keep = &Facts::left_pressure}, .after = kBelowDrawing},
    {.step = Step::kLeftJudged, .action = Page{.compose = left_side_page}},
    {.step = Step::kRightQuestion, .action = Drawing{.shapes = kRightSideQuestion}, .before = kBelowDrawing},
    {.step = Step::kRightTyped, .action = Entry{.keep = &Facts::right_pressure}, .after = kBelowDrawing},
    {.step = Step::kRightJudged, .action = Page{.compose = right_side_page}},
    {.step = Step::kAddingUp, .action = Pages{adding_up_pages}},
    // From the starting state redrawn before the question.
    {.step = Step::kLookAgain, .action = Page{kLookAgain}, .after = kBelowDrawing},
    {.step = Step::kOpenAgain, .action = Animation{plasma_run_frames}},
    {.step = Step::kSecondPlasmaRunSeen, .action = Button{}},
    {.step = Step::kLearned, .action = Page{kWhatHaveWeLearned}, .before = kClearScreen, .box = kReviewPage},
    {.step = Step::kReview, .action = Page{.text = kReview, .title = " REVIEW "}},
    {.step = Step::kReviewContinued, .action = Page{.text = kReviewContinued, .title = " REVIEW CONT'D "}},
    {.step = Step::kChainBack, .action = Own{chain_back}, .before = kClearScreen},
};
static_assert(tutorials::in_step_order<Step, Facts>(kSecondHalf, Step::kStartAgain));
// Ties the length of the table to the enum: the 19 rows counted from kStartAgain must end exactly
// at kEnd, so a step added before kEnd without its row stops the build.
static_assert(static_cast<std::size_t>(Step::kStartAgain) + std::size(kSecondHalf) ==
              static_cast<std::size_t>(Step::kEnd));

}  // namespace

// The span refers to a constant with static storage, so it stays valid after the call. script()
// places these rows after those of first_half_rows().
std::span<const Row> second_half_rows() { return kSecondHalf; }

}  // namespace valvelab
