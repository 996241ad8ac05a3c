// The script's second half: the typed net driving pressure, judged and, when
// needed, worked out step by step; the valve opened again; the review; the
// chain back to the menu.
#include "suite/run_names.h"
#include "tutorials/valvelab/valvelab.h"

namespace valvelab {

namespace {

constexpr std::string_view kWhereWeStarted[] = {"Here's where we started ...|", "When we opened the valve..."};
constexpr std::string_view kNetPressureQuestion = "What was the net driving pressure for the flow (mmHg)?";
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
constexpr std::string_view kHydrostaticPressureOf = "What is the hydrostatic pressure";

}  // namespace

void Valvelab::perform_second_half(Step step) {
  platform::Screen& screen = machine_.screen;
  const float amount = choices_.amount;
  switch (step) {
    case Step::kStartAgain:
      screen.cls();
      draw_plasma_system();
      label_oncotic_pressure();
      break;
    case Step::kWhereWeStarted: pages(kWhereWeStarted); break;
    case Step::kAskNetPressure:
      kit_.clear_below(kBelowDrawing);
      screen.locate(17, 1);
      kit_.box_only(kNetPressureQuestion);
      screen.locate(22, 5);
      choices_.net_driving_pressure = typed_value();
      kit_.clear_below(kBelowDrawing);
      break;
    case Step::kJudgeNetPressure:
      for (const PageRow& row : net_pressure_pages(amount, choices_.net_driving_pressure)) {
        kit_.box_coords = row.box;
        kit_.page(row.text);
      }
      kit_.box_coords = kUnderTube;
      break;
    case Step::kLeftPressure: {
      kit_.clear_below(kBelowDrawing);
      screen.locate(17, 1);
      screen.print_line("No ...");
      screen.print_line(kHydrostaticPressureOf);
      screen.print("(mmHg) on the LEFT side");
      const float left = typed_value();
      kit_.clear_below(kBelowDrawing);
      kit_.page(left_side_page(amount, left));
      break;
    }
    case Step::kRightPressure: {
      kit_.clear_below(kBelowDrawing);
      screen.locate(17, 1);
      screen.print_line(kHydrostaticPressureOf);
      screen.print("(mmHg) on the RIGHT side");
      const float right = typed_value();
      kit_.clear_below(kBelowDrawing);
      kit_.page(right_side_page(amount, right));
      break;
    }
    case Step::kAddUpForces: pages(adding_up_pages(amount)); break;
    case Step::kOpenAgain:
      // From the starting state redrawn before the question.
      kit_.page(kLookAgain);
      kit_.clear_below(kBelowDrawing);
      open_valve_plasma(machine_, amount_of(amount));
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kLearned:
      screen.cls();
      kit_.box_coords = kReviewPage;
      kit_.page(kWhatHaveWeLearned);
      break;
    case Step::kReview: kit_.page(kReview, " REVIEW "); break;
    case Step::kReviewContinued: kit_.page(kReviewContinued, " REVIEW CONT'D "); break;
    case Step::kChainBack:
      screen.cls();
      machine_.common.returning_from_tutorial = 1;
      screen.locate(10, 10);
      screen.print("ONE MOMENT PLEASE ...");
      machine_.chain_program(suite::kRillpick);
    default: break;
  }
}

}  // namespace valvelab
