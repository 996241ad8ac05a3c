// The script's first half: water against water, then the plasma experiment
// up to its first result.
#include "tutorials/common/page_kit.h"
#include "tutorials/valvelab/answer_presets.h"
#include "tutorials/valvelab/valvelab.h"

namespace valvelab {

namespace {

constexpr std::string_view kLetsConsider = "Let's consider the system shown above for this discussion ...";
constexpr std::string_view kUShapedTube =
    "We have a U-shaped tube in which the legs of the U are separated by a semipermeable membrane.";
constexpr std::string_view kAlsoAValve =
    "The system also has a valve that will allow us to stop communication between the two legs of the U.";
constexpr std::string_view kCloseTheValve =
    "Okay ... let's close the valve and put some water in the left side of the tube.";
constexpr std::string_view kYouDecide =
    "And... let's put some water in the right side of the tube...|You decide how much water we'll add.";
constexpr std::string_view kComparedToTheLeft = "Compared to the volume we put on the left side ...";
constexpr std::string_view kIfWeOpenTheValve =
    "Now, if we open the valve ...||What will happen to the water level on the LEFT side?";
constexpr std::string_view kFindOut = "Let's open the valve and find out if you're right.";
constexpr std::string_view kYouWereRight = "You were right ...|";
constexpr std::string_view kInOrderToHaveFlow =
    "In order to have flow, there has to be a pressure difference between the two sides ...";
constexpr std::string_view kClickTheSide = "Click on the side that had the higher pressure.";
constexpr std::string_view kHigherToLower =
    "And flow will occur from the region of higher pressure to the region of lower pressure.";

constexpr std::string_view kRepeatTheExperiment[] = {
    "Let's repeat the experiment ... but let's change the situation slightly.",
    "Instead of putting water in the right side this time, let's use plasma.",
};
constexpr std::string_view kDefineTheSystem =
    "First though, we need to define the system a little better...||"
    "1) Electrolytes can move through our semipermeable membrane, but proteins can not.||"
    "2) The initial hydrostatic pressure of our water column on the left side is 50 mmHg.||"
    "3) The initial hydrostatic pressure of our plasma column on the right side is ";
constexpr std::string_view kOurSystemNow = "So ... This is our system now.";
constexpr std::string_view kAbout27mmHg =
    "The osmotic pressure exerted by the protein in normal plasma (also called the oncotic pressure) is about "
    "27 mmHg.";
constexpr std::string_view kWhenWeOpenTheValve =
    "Now, when we open the valve...||What will happen to the water level on the LEFT side?";
constexpr std::string_view kComparedToTheFirst =
    "Compared to our first experiment when there was only water on both sides of the membrane ...";
constexpr std::string_view kSeeWhatHappens = "Okay... let's open the valve and see what happens.";
constexpr std::string_view kWhatIsGoingOn = "Let's think about what's going on here ...";

}  // namespace

void Valvelab::perform_first_half(Step step) {
  platform::Screen& screen = machine_.screen;
  const float amount = choices_.amount;
  switch (step) {
    case Step::kIntroduceSystem:
      kit_.box_coords = kUnderTube;
      kit_.box_only(kLetsConsider);
      draw_u_tube(screen);
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kUTube: kit_.page(kUShapedTube); break;
    case Step::kValve:
      kit_.box_only(kAlsoAValve);
      draw_valve(screen, Valve::kOpen);
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kCloseValve:
      kit_.box_only(kCloseTheValve);
      draw_valve(screen, Valve::kClosed);
      fill_left_side(screen);
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kRightSide: kit_.page(kYouDecide); break;
    case Step::kCompared: kit_.page(kComparedToTheLeft); break;
    case Step::kChooseAmount:
      kit_.clear_below(kBelowTube);
      // Chosen once: it decides both experiments.
      choices_.amount = kit_.ask(Picker::kUnderUTube, "Should we put in", {"More ", "Less ", "The same amount"});
      kit_.clear_below(kBelowDrawing);
      fill_u_tube(machine_, amount_of(choices_.amount), Liquid::kWater);
      break;
    case Step::kIfWeOpen:
      kit_.page(kIfWeOpenTheValve);
      kit_.clear_below(kBelowDrawing);
      break;
    case Step::kPredict:
      ask_prediction();
      kit_.clear_below(kBelowDrawing);
      break;
    case Step::kOpenWater:
      kit_.page(kFindOut);
      kit_.clear_below(kBelowDrawing);
      open_valve_water(machine_, amount_of(amount));
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kRightPrediction:
      kit_.page(kYouWereRight);
      pages(right_prediction_pages(amount));
      break;
    case Step::kWrongPrediction:
      kit_.page(tutorials::join("You said that the water level on the LEFT side would ",
                                predicted_piece(choices_.prediction), " but that's not what happened ..."));
      kit_.page(tutorials::join("The water level ", outcome_piece(amount), "||Let's look at it again."));
      screen.cls();
      draw_u_tube(screen);
      fill_u_tube(machine_, amount_of(amount), Liquid::kWater);
      draw_valve(screen, Valve::kClosed);
      break;
    case Step::kPressureDifference:
      // The valve is not opened again: with the same amount nothing moves.
      kit_.page(kInOrderToHaveFlow);
      kit_.clear_below(kBelowDrawing);
      kit_.ask(Picker::kUnderUTube, "Was there a pressure difference?", {"Yes", "No", "I don't know"});
      kit_.clear_below(kBelowDrawing);
      pages(pressure_difference_pages(kit_.answer));
      break;
    case Step::kClickSide:
      kit_.box_only(kClickTheSide);
      // The left side is the left half of the drawing: any release outside
      // it, even on the text rows or the margin, is the right side.
      kit_.answer = tutorials::wait_click_in_region(machine_, 0, 0, 14, 15).answer();
      kit_.clear_below(kBelowDrawing);
      kit_.page(side_click_page(amount, kit_.answer));
      kit_.page(kHigherToLower);
      kit_.clear_below(kBelowDrawing);
      open_valve_water(machine_, amount_of(amount));
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kPlasmaInstead:
      screen.cls();
      kit_.box_coords = kFullPage;
      pages(kRepeatTheExperiment);
      break;
    case Step::kDefineSystem: kit_.page(tutorials::join(kDefineTheSystem, right_column_piece(amount))); break;
    case Step::kPlasmaSystem:
      screen.cls();
      kit_.box_coords = kUnderTube;
      kit_.box_only(kOurSystemNow);
      draw_plasma_system();
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kOncoticPressure:
      kit_.page(kAbout27mmHg);
      label_oncotic_pressure();
      break;
    case Step::kPredictPlasma:
      kit_.page(kWhenWeOpenTheValve);
      kit_.clear_below(kBelowDrawing);
      ask_prediction();
      kit_.clear_below(kBelowDrawing);
      choices_.distance_prediction = 0;
      break;
    case Step::kHowFarDown:
      kit_.page(kComparedToTheFirst);
      kit_.clear_below(kBelowDrawing);
      choices_.distance_prediction = kit_.ask(Picker::kUnderUTube, "How far down will it go?",
                                              {"Same as before", "Not as far as before", "Farther than before"});
      kit_.clear_below(kBelowDrawing);
      break;
    case Step::kOpenPlasma:
      kit_.page(kSeeWhatHappens);
      kit_.clear_below(kBelowDrawing);
      open_valve_plasma(machine_, amount_of(amount));
      kit_.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case Step::kPlasmaOutcome: pages(plasma_outcome_pages(choices_)); break;
    case Step::kThinkAboutIt: kit_.page(kWhatIsGoingOn); break;
    default: break;
  }
}

}  // namespace valvelab
