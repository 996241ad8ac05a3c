// The runner of the chapter on flow through pipes: the drawing, asking and
// waiting of each step; what follows is flow_branch's.
#include "tutorials/pipelab/flow_chapter.h"

#include <algorithm>

#include "tutorials/common/shapes.h"
#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/collection.h"

namespace pipelab {

namespace {

constexpr int kWhite = 15;
constexpr int kGrey = 7;

using namespace tutorials::shapes;

// Each pipe: the white inflow end, the body, the grey outflow end.
constexpr Shape kRigidPipes[] = {
    filled_circle(230, 40, 6, kWhite),   filled_box(230, 34, 260, 46, kWhite),   filled_circle(260, 40, 6, kGrey),
    filled_circle(230, 75, 10, kWhite),  filled_box(230, 65, 260, 85, kWhite),   filled_circle(260, 75, 10, kGrey),
    filled_circle(230, 120, 14, kWhite), filled_box(230, 106, 260, 134, kWhite), filled_circle(260, 120, 14, kGrey),
};

// The columns of the labels at the pipes' two ends, and the rows of the
// pressure places (top, middle and bottom pipe) and of the flow column's
// values.
constexpr PressureEnd kLeftEnd{27, 25, 25};
constexpr PressureEnd kRightEnd{37, 36, 35};
// Text rows are 8 pixels high, so each row is the one that holds a pipe's centre line: y 40 falls
// in row 6 (pixels 40 to 47), y 75 in row 10 and y 120 in row 16. Moving a pipe in kRigidPipes
// means moving its row here, in kFlowRows and in the click regions too.
constexpr int kPressureRows[] = {6, 10, 16};
constexpr int kFlowRows[] = {7, 12, 18};
constexpr int kFlowColumn = 29;
// A collection returns the volume and flow of one measured cylinder, which stands for the top
// pipe; the other two pipes are shown as 10 and 100 times that. A measured 5 ml therefore reads 5,
// 50 and 500 ml.
constexpr float kFlowFactors[] = {1, 10, 100};
constexpr std::string_view kPipeNames[] = {"top", "middle", "bottom"};

// Click regions: left, top, right, bottom in text cells.
struct Region {
  std::int16_t left, top, right, bottom;
};
constexpr Region kOutflowEnds{32, 5, 39, 19};
// The left ends of the pipes. They are the outflow ends when the right pressure is the higher one,
// which is how kDirection uses them.
constexpr Region kInflowEnds{24, 5, 29, 19};
constexpr Region kTopPipe{25, 5, 38, 7};
constexpr Region kBottomPipe{25, 13, 38, 17};

// The left part of the screen. Its last column, 22, ends at pixel 175, so boxes stay clear of the
// left labels, which begin at column 24 at the earliest, and of the pipes.
constexpr dialogs::BoxCoords kHalfBox{2, 2, 22, 22};

}  // namespace

// Clears nothing first, so a caller that wants the pipes alone has to clear the screen before the
// call.
void draw_rigid_pipes(platform::Screen& screen) { draw_shapes(screen, kRigidPipes); }

FlowChapter::FlowChapter(Lab& lab) : lab_(lab) {}

// perform leaves what the user did in facts_, and flow_branch picks the next step from there. A
// step must therefore have set its facts by the time it returns.
void FlowChapter::run() {
  run_steps(
      lab_, FlowStep::kOpening, FlowStep::kDone, [this](FlowStep step) { perform(step); },
      [this](FlowStep step) { return flow_branch(step, facts_); });
}

// The steps ignore the returned value and rely on facts_.answer, which the next question
// overwrites.
float FlowChapter::ask(std::string_view question, std::initializer_list<std::string_view> items) {
  facts_.answer = lab_.kit.ask(Picker::kNarrow, question, items);
  // The question's rows and the window inside the last box's place go.
  lab_.kit.erase_to(15);
  lab_.kit.erase_last_box();
  return facts_.answer;
}

// The prediction has its own fact because questions asked through ask() come between it and the
// step that asks whether it was right; stored in facts_.answer it would be lost.
float FlowChapter::ask_prediction() {
  facts_.prediction = lab_.kit.ask(Picker::kFlowsEqual, {});
  lab_.kit.erase_to(15);
  lab_.kit.erase_last_box();
  return facts_.prediction;
}

// The result stays in facts_.hit, with 1 for a click inside the region. The question's box goes
// whether or not the click hit, so a step that is repeated has to draw its box again.
float FlowChapter::click(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  facts_.hit = tutorials::wait_click_in_region(lab_.machine, left, top, right, bottom).answer();
  lab_.kit.erase_last_box();
  return facts_.hit;
}

// Returns the typed value even when it is refused, so callers must look at facts_.accepted before
// they keep it. A refused entry has its box erased here, after the continue button; an accepted
// one leaves the box standing for the caller to erase.
float FlowChapter::read_pressure(std::string_view question, int entry_row, int message_row) {
  platform::Screen& screen = lab_.screen();
  tutorials::clear_to_corner(screen, 1, 176);
  lab_.kit.box_only(question);
  const float value = read_single_at(lab_, entry_row, 4);
  const auto refusal = pressure_refusal(value);
  facts_.accepted = !refusal.has_value();
  if (refusal) {
    screen.color(13, 1);
    // The refusal takes three rows, which must fit in the box below the entry: for the left
    // pressure these are rows 19 to 21, with the box ending at row 22.
    for (int i = 0; i < 3; ++i) print_at(screen, message_row + i, 4, (*refusal)[static_cast<std::size_t>(i)]);
    screen.color(15, 1);
    lab_.kit.continue_button(tutorials::ContinueMode::kEraseBox);
  }
  return value;
}

// "P", the value at each pipe and "mmHg" at one end. A value typed again
// blanks all of the one before it (at least the three cells of a first
// entry).
void FlowChapter::print_labels(const PressureEnd& end, std::string_view text, std::size_t& shown) {
  platform::Screen& screen = lab_.screen();
  // After "99.5" a new "5" gets four blanks; with three, the old last digit would remain beside
  // it.
  const std::string blanks(std::max<std::size_t>(3, shown), ' ');
  print_at(screen, 3, end.p_column, "P");
  for (const int row : kPressureRows) {
    print_at(screen, row, end.value_column, blanks);
    print_at(screen, row, end.value_column, text);
  }
  print_at(screen, 20, end.unit_column, "mmHg");
  // Set only after the loop, since all three rows have to be blanked by the old length. Each end
  // has its own count, because the two texts differ in length.
  shown = text.size();
}

void FlowChapter::print_left_labels(std::string_view text) { print_labels(kLeftEnd, text, left_shown_); }

void FlowChapter::print_right_labels(std::string_view text) { print_labels(kRightEnd, text, right_shown_); }

void FlowChapter::draw_pipes_and_labels() {
  draw_rigid_pipes(lab_.screen());
  print_left_labels(facts_.left_text);
  print_right_labels(facts_.right_text);
}

// The finished collection from page 2, while page 3 keeps what was shown.
void FlowChapter::show_finished_picture() {
  platform::Screen& screen = lab_.screen();
  // Page 0 has to be saved before the next copy overwrites it. Page 2 is only read, so the picture
  // can be shown again later.
  screen.copy_page(0, 3);
  screen.copy_page(2, 0);
  lab_.kit.continue_button(tutorials::ContinueMode::kEraseLabel);
  screen.copy_page(3, 0);
  tutorials::set_mouse_page(lab_.machine, lab_.registers, 0);
}

void FlowChapter::perform(FlowStep step) {
  using S = FlowStep;
  platform::Screen& screen = lab_.screen();
  tutorials::PageKit& kit = lab_.kit;
  switch (step) {
    case S::kOpening:
      screen.cls();
      kit.box_coords = {3, 3, 10, 37};
      kit.page("Let's think first about flow (volume/time) through tubes --", {},
               tutorials::ContinueMode::kClearFromRow);
      break;
    case S::kThreePipes:
      // These coordinates stay in the kit for the steps that follow, until kReview sets its own.
      kit.box_coords = kHalfBox;
      kit.box_only(
          "Here are three pipes of the same length but of different diameters.||We can keep each of them "
          "supplied with water.");
      draw_rigid_pipes(screen);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kLeftPressure: {
      const float value = read_pressure(
          "Assume that we can keep the pressure at each end of the pipes constant at pressures up to 100 mmHg.||"
          "How many mmHg of pressure do you want to apply to the LEFT end of all of the tubes?",
          17, 19);
      // After a refusal the earlier value, its text and its labels all stay as they were.
      if (facts_.accepted) {
        facts_.left = value;
        facts_.left_text = plain_text(value);
        print_left_labels(facts_.left_text);
        kit.erase_last_box();
      }
      break;
    }
    case S::kRightPressure: {
      const float value =
          read_pressure("Okay, how many mmHg of pressure should we apply to the RIGHT end of the tubes?", 10, 12);
      if (facts_.accepted) {
        facts_.right = value;
        facts_.right_text = plain_text(value);
        print_right_labels(facts_.right_text);
        kit.erase_last_box();
      }
      break;
    }
    case S::kFlowQuestion:
      blank_continue_label(screen);
      ask("Will flow through the pipes take place?", {"Yes", "No", "I don't know"});
      break;
    case S::kSameAtEachEnd: ask("Are the pressures the same at each end?", {}); break;
    case S::kDifferentAtEnds: ask("Are the pressures at the ends different?", {}); break;
    case S::kDirection: {
      print_at(screen, 25, 14, std::string(11, ' '));
      kit.box_only("||Choose one of the pipes and||CLICK on the OUTFLOW end of the tube.");
      // With 100 on the left and 25 on the right, water leaves at the right ends, so those count
      // as the hit.
      const Region r = facts_.left > facts_.right ? kOutflowEnds : kInflowEnds;
      click(r.left, r.top, r.right, r.bottom);
      break;
    }
    case S::kPrediction:
      tutorials::clear_to_corner(screen, 1, 192);
      ask_prediction();
      break;
    case S::kTime:
      tutorials::clear_to_corner(screen, 1, 192);
      kit.box_only("For how many seconds should we collect the flow?");
      collection_time_ = read_whole_at(lab_, 8, 4);
      // 4 seconds is refused and 5 accepted. An accepted box may stay, since kCollection clears
      // the screen.
      facts_.accepted = collection_time_ >= 5;
      if (!facts_.accepted) kit.erase_last_box();
      break;
    case S::kCollection:
      screen.cls();
      // The higher pressure always goes in as the inlet, whichever side it was typed for: 20 left
      // and 80 right run as 80 to 20, a driving pressure of 60 and not -60.
      collected_ = run_three_pipe_collection(lab_, std::max(facts_.left, facts_.right),
                                             std::min(facts_.left, facts_.right), collection_time_);
      // After an overflow the run asks for a new time, and the returned volume belongs to that
      // one. Keeping the old time would make the sums in kFlows wrong.
      collection_time_ = collected_.time;
      break;
    case S::kRedraw:
      screen.set_pages(0, 0);
      tutorials::set_mouse_page(lab_.machine, lab_.registers, 0);
      screen.cls();
      draw_pipes_and_labels();
      break;
    case S::kFlowsTheSame: ask("Were the flows the same?", {"Yes", "No", "I don't remember"}); break;
    case S::kPredictionRight: ask("Was your prediction right?", {"Yes", "No", "What did I say?"}); break;
    case S::kShowResults:
    case S::kShowResultsAgain: show_finished_picture(); break;
    case S::kLowestFlow:
      screen.cls();
      draw_pipes_and_labels();
      kit.box_only("Click on the pipe that had the LOWEST flow.");
      click(kTopPipe.left, kTopPipe.top, kTopPipe.right, kTopPipe.bottom);
      break;
    case S::kResultsOverPipes:
      // Nothing is saved here, unlike in show_finished_picture: page 0 keeps the finished picture
      // after the step.
      screen.copy_page(2, 0);
      kit.continue_button(tutorials::ContinueMode::kEraseLabel);
      break;
    case S::kFlows: {
      const std::string time_text = whole_text(collection_time_);
      kit.page(tutorials::join("Let's look at the flows again.||Remember, we collected the volume for ", time_text,
                               " seconds.||To determine the flow (vol/min), we have to do a calculation:||",
                               "Flow in (ml/min) =||(ml/sec) X||(60 sec/min)"));
      print_at(screen, 4, kFlowColumn, "Flow");
      print_at(screen, 19, kFlowColumn, "ml/min");
      // With 5 ml in 5 seconds the measured flow is 60 ml/min, so the boxes show 60, 600 and 6000.
      // Each result is added to the flow column before its button, so the column fills pipe by
      // pipe.
      for (std::size_t i = 0; i < 3; ++i) {
        const std::string flow_text = plain_text(collected_.flow * kFlowFactors[i]);
        kit.box_only(tutorials::join("For the ", kPipeNames[i], " pipe:||Flow =||(",
                                     plain_text(collected_.volume * kFlowFactors[i]), " ml/", time_text,
                                     " sec) X||(60 sec/min)|||= ", flow_text, " ml/min"));
        print_at(screen, kFlowRows[i], kFlowColumn, flow_text);
        kit.continue_button(tutorials::ContinueMode::kEraseBox);
      }
      break;
    }
    case S::kWallContact:
      blank_continue_label(screen);
      kit.box_only(
          "Imagine that you are a water molecule moving through one of the pipes.||||Click on the pipe in which "
          "you would be most likely to come in contact with the pipe's wall.");
      click(kTopPipe.left, kTopPipe.top, kTopPipe.right, kTopPipe.bottom);
      break;
    case S::kSameFlow:
      screen.cls();
      draw_rigid_pipes(screen);
      kit.page("Consider this situation....||We again have 3 pipes.");
      kit.box_only("Only this time, we maintain the SAME FLOW through all the pipes...");
      print_at(screen, 4, kFlowColumn, "Flow");
      print_at(screen, 19, kFlowColumn, "ml/min");
      for (const int row : kFlowRows) print_at(screen, row, kFlowColumn, "95");
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      kit.box_only("And we keep the pressure at the outlet end the same for all the pipes...");
      print_right_labels("25");
      kit.continue_button(tutorials::ContinueMode::kEraseLabel);
      break;
    case S::kLeastInletPressure:
      // Again after a wrong click: the last button's label goes first.
      blank_continue_label(screen);
      // Stops at pixel 176, short of column 24 (pixel 184), so the pipes, the flows and the right
      // labels survive a repeat.
      screen.fill_box(2, 2, 176, 176, 0);
      kit.box_only(
          "Click on the pipe that would require the LEAST pressure at the inlet end to maintain the conditions "
          "that we have set.");
      print_left_labels("??");
      // A miss leaves the question marks. The values shown after a hit lie 16, 1.6 and 0.2 above
      // the outlet's 25, smallest for the widest pipe. The longer two start at column 24, so that
      // they end before pixel 216, where the bottom pipe's round end begins.
      if (click(kBottomPipe.left, kBottomPipe.top, kBottomPipe.right, kBottomPipe.bottom) == 1) {
        print_at(screen, 6, 25, "41");
        print_at(screen, 10, 24, "26.6");
        print_at(screen, 16, 24, "25.2");
      }
      break;
    case S::kReview:
      screen.cls();
      kit.box_coords = {3, 3, 18, 37};
      kit.box_only(
          "Under laminar flow conditions (the simplest kind of flow -- no turbulence), the flow through a tube is "
          "related to a pressure difference (driving pressure) and the resistance of the tube:||        DRIVING "
          "PRESSURE|FLOW =|          RESISTANCE",
          " REVIEW ");
      // The fraction bar, 128 pixels or 16 cells long, exactly the width of "DRIVING PRESSURE".
      // Its place is fixed in pixels, so changing the box's coordinates or the text's wrapping
      // means moving it as well.
      screen.line(88, 100, 216, 100, 15);
      kit.continue_button(tutorials::ContinueMode::kClearFromRow);
      break;
    // These steps draw and ask nothing and leave facts_ unchanged.
    case S::kOtherPressures:
    case S::kRearrange:
    case S::kWhy:
    case S::kResistance:
    case S::kDone: break;
  }
}

}  // namespace pipelab
