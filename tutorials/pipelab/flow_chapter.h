// Topic 1 of "pipelab", flow through pipes: three rigid pipes of one length
// and three diameters; the student sets the pressures at their ends, says
// whether and which way water flows, predicts whether the flows are equal,
// collects the outflow, turns volumes into flows and is led to the fourth
// power of the radius; a second situation (the same flow through all three)
// asks which pipe needs the least inlet pressure. The chapter returns with
// the screen cleared.
//
// Its script: the rows (flow_rows.cpp) and the rules (flow_rules.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tutorials/common/script_form.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/lab.h"

namespace pipelab {

enum class FlowStep {
  kOpening,
  kThreePipes,
  kLeftPressure,  // typed under its question
  kLeftRefused,   // the three lines of a refusal, then the button
  kLeftAgain,
  kLeftLabels,
  kRightPressure,
  kRightRefused,
  kRightAgain,
  kRightLabels,
  kFlowQuestion,   // "Will flow through the pipes take place?"
  kGood,           // "GOOD!" over the pipes' box
  kSameAtEachEnd,  // pressures different, flow doubted: "Are the pressures the same at each end?"
  kNotTheSame,
  kMoreEnergy,
  kSureTheyDiffer,
  kIfNotTheSame,
  kDifferentAtEnds,  // pressures equal, flow expected: "Are the pressures at the ends different?"
  kNotDifferent,
  kSureTheyAreEqual,
  kSameEnergy,
  kOtherPressures,  // equal pressures end here, then both are asked again
  kDirection,       // the label goes, then the question box
  kOutflowQuestion,
  kClickOutflowEnds,  // the click on the outflow end: the right ends when the left pressure is higher ...
  kClickInflowEnds,   // ... else the left ones
  kDirectionFeedback,
  kPrediction,  // "Will the flow through" / "the pipes be equal?"
  kRunToSee,
  kRearrange,
  kTime,
  kTimeShort,
  kCollection,
  kRedraw,           // the pipes and their labels again after the run
  kPredictionRight,  // "Was your prediction right?"
  kSaidRight,
  kSaidNotRight,
  kWhatDidISay,
  kFlowsTheSame,  // after "I don't know": "Were the flows the same?"
  kTheyWerent,
  kShowResults,  // the finished picture from page 2, then on to the lowest flow
  kNotTheSameFlows,
  kLookAgain,
  kShowResultsAgain,  // the same, then the pipes and the question again
  kLowestFlow,        // the pipes, the question box and the click on a pipe
  kLowestFlowQuestion,
  kClickLowestFlow,
  kLowestFound,
  kLookAtResults,
  kResultsOverPipes,  // a wrong click: the finished picture again, then the click again
  kFlows,
  kFlowColumn,
  kTopFlow,  // each pipe's flow: its box, its value beside the pipe, the button
  kTopFlowValue,
  kTopFlowRead,
  kMiddleFlow,
  kMiddleFlowValue,
  kMiddleFlowRead,
  kBottomFlow,
  kBottomFlowValue,
  kBottomFlowRead,
  kLookAtTheFlows,
  kHundredTimes,
  kWhySo,
  kWallContact,  // the question box, then the click on the pipe where a molecule meets the wall most
  kClickWall,
  kWallFeedback,
  kSlowOthers,
  kResistanceToFlow,
  kCloseToTheWall,
  kGreatestInTheSmallest,
  kFourthPower,
  kSmallChanges,
  kTakeHome,
  kSameFlow,  // the pipes again, the same flow through each and the same outlet pressure
  kConsider,
  kSameFlowEverywhere,
  kSameOutlet,
  kSameOutletLabels,
  kSameOutletRead,
  kLeastInletPressure,  // the left area cleared, the question, "??" and the click
  kLeastInletQuestion,
  kUnknownInlets,
  kClickLeastInlet,
  kRemember,
  kInletPressures,
  kLeastFound,
  kReview,
  kDone,
};

// The items of the questions after the run, as the rules name them.
enum class FlowsSame : std::uint8_t { kYes = 1, kNo = 2, kDontRemember = 3 };
inline constexpr Items kFlowsSameItems = {"Yes", "No", "I don't remember"};
enum class PredictionRight : std::uint8_t { kYes = 1, kNo = 2, kWhatDidISay = 3 };
inline constexpr Items kPredictionRightItems = {"Yes", "No", "What did I say?"};

// What the steps keep and the rules read.
struct FlowFacts {
  float typed = 0;            // the pressure just typed
  float left = 0, right = 0;  // the pressures taken, mmHg
  float prediction = 0;       // a Reply
  float hit = 0;              // the last click was in its region
  std::int32_t collection_time = 0;
  Collected collected{};
  // What the pressure places show now, so that a shorter value typed later
  // blanks all of a longer one.
  std::size_t left_shown = 0, right_shown = 0;
};

using FlowRow = tutorials::Row<FlowStep, FlowFacts>;
using FlowScript = tutorials::Script<FlowStep, FlowFacts>;

std::span<const FlowRow> flow_rows();
// The values the pages name, filled in for their markers (flow_rows.cpp).
std::string flow_fill_in(std::string_view text, const FlowFacts& facts);
FlowScript flow_script();
// Runs the chapter from its first page, with fresh facts.
void flow_through_pipes_chapter(platform::Machine& machine, tutorials::PageKit& kit);

// The three lines printed in colour 13 under a refused pressure, or none.
std::optional<std::array<std::string_view, 3>> pressure_refusal(float pressure);

// The three pipes on the right half of the screen.
void draw_rigid_pipes(platform::Screen& screen);

}  // namespace pipelab
