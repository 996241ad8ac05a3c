// Topic 1 of "pipelab", flow through pipes: three rigid pipes of one length
// and three diameters; the student sets the pressures at their ends, says
// whether and which way water flows, predicts whether the flows are equal,
// collects the outflow, turns volumes into flows and is led to the fourth
// power of the radius; a second situation (the same flow through all three)
// asks which pipe needs the least inlet pressure. The chapter returns with
// the screen cleared.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/lab.h"
#include "tutorials/pipelab/script.h"

namespace pipelab {

enum class FlowStep {
  kOpening,
  kThreePipes,
  kLeftPressure,
  kRightPressure,
  kFlowQuestion,     // "Will flow through the pipes take place?"
  kSameAtEachEnd,    // pressures different, flow doubted: "Are the pressures the same at each end?"
  kDifferentAtEnds,  // pressures equal, flow expected: "Are the pressures at the ends different?"
  kOtherPressures,   // equal pressures end here, then both are asked again
  kDirection,        // click on the outflow end
  kPrediction,       // "Will the flow through" / "the pipes be equal?"
  kRearrange,
  kTime,
  kCollection,
  kRedraw,            // the pipes and their labels again after the run
  kFlowsTheSame,      // after "I don't know": "Were the flows the same?"
  kPredictionRight,   // "Was your prediction right?"
  kShowResults,       // the finished picture from page 2, then on to the lowest flow
  kShowResultsAgain,  // the same, then the pipes and the question again
  kLowestFlow,        // click on the pipe that had the lowest flow
  kResultsOverPipes,  // a wrong click: the finished picture again, then the click again
  kFlows,
  kWhy,
  kWallContact,  // click on the pipe where a molecule meets the wall most
  kResistance,
  kSameFlow,
  kLeastInletPressure,  // click on the pipe that needs the least inlet pressure
  kReview,
  kDone,
};

// What the branches depend on.
struct FlowFacts {
  float left = 0, right = 0;  // the pressures, mmHg
  std::string left_text, right_text;
  bool accepted = true;  // the value just typed was in range
  float answer = 0;      // the item chosen at the last question
  float prediction = 0;  // 1 yes, 2 no, 3 don't know
  float hit = 0;         // the last click was in its region
};

// The pages shown after a step and the step that follows it.
Branch<FlowStep> flow_branch(FlowStep step, const FlowFacts& facts);

// The three lines printed in colour 13 under a refused pressure, or none.
std::optional<std::array<std::string_view, 3>> pressure_refusal(float pressure);

// Where the labels of one end of the pipes stand: "P", the pressure at each
// pipe, "mmHg".
struct PressureEnd {
  int p_column, value_column, unit_column;
};

class FlowChapter {
 public:
  explicit FlowChapter(Lab& lab);
  void run();  // flow_through_pipes_chapter

 private:
  void perform(FlowStep step);
  float read_pressure(std::string_view question, int entry_row, int message_row);
  void print_labels(const PressureEnd& end, std::string_view text, std::size_t& shown);
  void print_left_labels(std::string_view text);
  void print_right_labels(std::string_view text);
  void draw_pipes_and_labels();
  float ask(std::string_view question, std::initializer_list<std::string_view> items);
  float ask_prediction();
  float click(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
  void show_finished_picture();

  Lab& lab_;
  FlowFacts facts_;
  std::int32_t collection_time_ = 0;
  Collected collected_;
  // What the pressure places show now, so that a shorter value typed later
  // blanks all of a longer one.
  std::size_t left_shown_ = 0, right_shown_ = 0;
};

// The three pipes on the right half of the screen.
void draw_rigid_pipes(platform::Screen& screen);

}  // namespace pipelab
