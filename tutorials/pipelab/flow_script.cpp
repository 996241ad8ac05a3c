// The rules and texts of the chapter on flow through pipes: what follows
// each step, for each answer.
#include "tutorials/common/page_kit.h"
#include "tutorials/pipelab/flow_chapter.h"

namespace pipelab {

namespace {

using tutorials::join;

// Passed as the third value of a branch when kFlowQuestion is answered correctly; a wrong answer
// there carries no text and leads to a follow-up question instead.
constexpr std::string_view kGood = "GOOD!";
constexpr std::string_view kMoreEnergy =
    "So the molecules on one end have more energy than  those on the other end, and, as a result there will be a "
    "flow.";
// Second page for the default answer of kSameAtEachEnd. It opens with "And if" because the page
// before it ends in "So they're not the same!"; kMoreEnergy gives the same explanation to a reader
// who already said that the pressures differ.
constexpr std::string_view kIfNotTheSame =
    "And if they're not the same ...||The molecules on one end have more energy than  those on the other end, and, "
    "as a result there will be a flow.";
constexpr std::string_view kSameEnergy =
    "If the pressures are the same, the molecules at each end have the same energy...||So...||There will be no "
    "flow through the pipes.";
constexpr std::string_view kChooseOther = "Maybe you should choose different values for the applied pressures.";
constexpr std::string_view kDirectionRight =
    "Right!  Flow will occur from the region of higher energy (higher pressure) to the region of lower energy "
    "(lower pressure).";
// The trailing blank here and in kRightToLeft is part of the text: kDirection joins these straight
// onto "through the pipes" and "as you indicated", which would otherwise run into them.
constexpr std::string_view kLeftToRight = "LEFT to RIGHT ";
constexpr std::string_view kRightToLeft = "RIGHT to LEFT ";
constexpr std::string_view kSaidDifferent = "You said the flows would be different, and they were!";
constexpr std::string_view kLowestRight =
    "That's right!||When the driving pressures were the same, the pipe with the smallest diameter had the lowest "
    "flow...||and the pipe with the largest diameter had the highest flow.";
// Starts in lower case because kWallContact joins it onto either the praise or the correction, so
// both openings must end where "and when" can follow.
constexpr std::string_view kWallEnd = "and when you contacted the wall, you'd lose energy (and hence, slow down).";

// The explanation of the flows: steps 14 and 16 of the chapter.
const std::vector<Page> kWhyPages = {
    {"Look at the flows..."},
    {"The flow through the biggest pipe was about 100 times greater than the flow through the smallest "
     "pipe...||even though the diameter (radius) of the biggest pipe is only about 3 times greater than the "
     "diameter (radius) of the smallest pipe!!"},
    {"Let's think about why this is so..."},
};
// The fourth power ties these pages to the figures in kWhyPages: about 3 times the radius gives 3
// x 3 x 3 x 3 = 81, near the 100 times greater flow quoted there.
const std::vector<Page> kResistancePages = {
    {"The molecules that slow down at the wall bump into the ones around them...||and slow them down too."},
    {"So, as the water moves through a pipe, it meets RESISTANCE TO FLOW, and it loses energy."},
    {"In the smallest pipe, more of the molecules are close to the wall...||so more of them lose energy."},
    {"So, the RESISTANCE TO FLOW is GREATEST in the SMALLEST pipe and LEAST in the LARGEST pipe."},
    {"Mathematically, under conditions of laminar flow (no turbulence)...||the resistance is proportional to the "
     "inverse of the radius raised to the 4th power!!!"},
    {"So small changes in the radius of a tube result in large changes in the tube's resistance!"},
    {"1) The flow through a tube depends on the DRIVING PRESSURE (the difference between the upstream pressure "
     "and the downstream pressure) and the RESISTANCE.||2) A small change in the radius of a tube results in a "
     "large change in resistance.",
     kEraseBox, false, false, " TAKE HOME MESSAGE "},
};

std::string you_said_keep(const FlowFacts& f) {
  return join("You said we were going to keep ", f.left_text, " mmHg pressure on the left end and ", f.right_text,
              " mmHg pressure on the right end!");
}

// One text stands for both ends, so this fits equal pressures alone. flow_branch uses it in
// kDifferentAtEnds, which kFlowQuestion enters when left equals right.
std::string you_said_both(const FlowFacts& f) {
  return join("You said that we were going to apply ", f.left_text, " mmHg pressure at BOTH ends!");
}

int item(float answer) { return static_cast<int>(answer); }

}  // namespace

// Both limits are inclusive: 0 and 100 give nullopt, which means the pressure is taken, while
// 100.5 or -1 gives three short lines of warning. flow_branch does not call this; it reads the
// verdict from f.accepted.
std::optional<std::array<std::string_view, 3>> pressure_refusal(float pressure) {
  if (pressure > 100) return std::array<std::string_view, 3>{"The most pressure", "we can maintain is", "100 mmHg"};
  if (pressure < 0) return std::array<std::string_view, 3>{"Sorry, but we", "can't suck on", "the pipe."};
  return std::nullopt;
}

// Maps a step and the facts gathered so far to the pages to show and the step to go to. It changes
// nothing, so whatever a step decides on must be in f before the call. Several steps share
// f.answer, f.hit and f.accepted, so a value left from an earlier step would be read as the answer
// to this one.
Branch<FlowStep> flow_branch(FlowStep step, const FlowFacts& f) {
  using S = FlowStep;
  // Exact comparison without tolerance: 50 and 50.5 count as different pressures.
  const bool equal = f.left == f.right;
  // Also false for equal pressures, so it means "right is higher" only once equality is ruled out.
  // kDirection and kRearrange rely on that: equal pressures leave the questions through
  // kOtherPressures, which returns to the entries.
  const bool left_higher = f.left > f.right;
  switch (step) {
    case S::kOpening: return {{}, S::kThreePipes};
    case S::kThreePipes: return {{}, S::kLeftPressure};
    // A refused value leads back to the same step, so the entry repeats until it is accepted;
    // kRightPressure works alike.
    case S::kLeftPressure: return {{}, f.accepted ? S::kRightPressure : S::kLeftPressure};
    case S::kRightPressure: return {{}, f.accepted ? S::kFlowQuestion : S::kRightPressure};
    // The correct item depends on the pressures. With 80 and 20, item 1 is right and goes to
    // kDirection; with 50 and 50, item 2 is right and goes to kOtherPressures. The other items go
    // to a question about the pressures themselves.
    case S::kFlowQuestion:
      if (!equal) return item(f.answer) == 1 ? Branch<S>{{}, S::kDirection, kGood} : Branch<S>{{}, S::kSameAtEachEnd};
      return item(f.answer) == 2 ? Branch<S>{{}, S::kOtherPressures, kGood} : Branch<S>{{}, S::kDifferentAtEnds};
    case S::kSameAtEachEnd:
      switch (item(f.answer)) {
        // The pressures are unchanged on the way back, so another wrong answer to kFlowQuestion
        // lands in this step again.
        case 1: return {{{join("No they're not...||", you_said_keep(f), "||So...")}}, S::kFlowQuestion};
        case 2: return {{{std::string(kMoreEnergy)}}, S::kDirection};
        default:
          return {{{join("Sure you do...||", you_said_keep(f), "||So they're not the same!")},
                   {std::string(kIfNotTheSame)}},
                  S::kDirection};
      }
    case S::kDifferentAtEnds:
      switch (item(f.answer)) {
        case 1: return {{{join("No they're not!||", you_said_both(f))}}, S::kFlowQuestion};
        case 2: return {{{std::string(kSameEnergy)}}, S::kOtherPressures};
        default:
          // The first page breaks off at "and", and kSameEnergy carries the sentence on, so the
          // order of the two pages matters.
          return {{{join("Sure you do...||", you_said_both(f), "||So the pressure on both ends is the same ... and")},
                   {std::string(kSameEnergy)}},
                  S::kOtherPressures};
      }
    // Equal pressures give no flow to collect, so both are entered again, the left one first.
    case S::kOtherPressures: return {{{std::string(kChooseOther)}}, S::kLeftPressure};
    case S::kDirection: {
      if (f.hit == 1) return {{{std::string(kDirectionRight)}}, S::kPrediction};
      // For 80 on the left and 20 on the right, a wrong click yields "Flow will move from LEFT to
      // RIGHT through the pipes...||NOT RIGHT to LEFT as you indicated."
      const std::string_view way = left_higher ? kLeftToRight : kRightToLeft;
      const std::string_view other = left_higher ? kRightToLeft : kLeftToRight;
      return {{{join("Flow occurs from a region of higher energy (higher pressure) ",
                     "to a region of lower energy (lower pressure)...||", "So in this case...||Flow will move from ",
                     way, "through the pipes...||NOT ", other, "as you indicated.")}},
              S::kPrediction};
    }
    // Item 3 makes no claim that could prove right, so its text asks whether the flows are equal.
    // Items 1 (the same) and 2 (different) are told that the run will show if they are right.
    case S::kPrediction:
      return {{{join("Let's run an experiment to see ",
                     item(f.prediction) == 3 ? "if the flows are equal." : "if you are right.")}},
              S::kRearrange};
    case S::kRearrange:
      return {{{join("We'll rearrange the tubes so that we can collect the outflow",
                     left_higher ? "." : ", and so that higher pressure is on the left end of the pipe.",
                     "|| Then we'll collect the volume that comes out for a specified period of time.",
                     "||That way, we can measure the flow (volume/time).")}},
              S::kTime};
    // A refused time shows the warning and repeats this step. The "5 seconds" in the text has to
    // agree with kShortestTime in lab.h.
    case S::kTime:
      if (f.accepted) return {{}, S::kCollection};
      return {{{join("That's a bit short ...||", "I'm afraid we'll have ", "too much error in our ", "measurement.|| ",
                     "Try collecting for at ", "least 5 seconds."),
                kClearAll}},
              S::kTime};
    case S::kCollection: return {{}, S::kRedraw};
    // Splits on the same test as kPrediction: a reader without a prediction is asked about the
    // flows, the others whether their prediction was right.
    case S::kRedraw: return {{}, item(f.prediction) == 3 ? S::kFlowsTheSame : S::kPredictionRight};
    case S::kFlowsTheSame:
      // Item 1 sees the results and moves on to kLowestFlow. The default goes through
      // kShowResultsAgain to kRedraw, where the unchanged prediction brings up this question once
      // more.
      switch (item(f.answer)) {
        case 1: return {{{"No they weren't!||Look at the results again."}}, S::kShowResults};
        case 2: return {{{"That's right ...||They weren't the same!"}}, S::kLowestFlow};
        default: return {{{"Maybe you'd better look at the results again!"}}, S::kShowResultsAgain};
      }
    case S::kPredictionRight: {
      // kRedraw has sent prediction 3 elsewhere, so false stands for "the same" here.
      const bool said_different = item(f.prediction) == 2;
      // The flows did differ, so "yes" is correct after prediction 2 and wrong after prediction 1,
      // and "no" the reverse. Each of these four cases goes on; the default repeats the prediction
      // and asks again.
      switch (item(f.answer)) {
        case 1:
          return {{{said_different ? join("Good!||", kSaidDifferent)
                                   : std::string("I don't think so!||You predicted that the flows would be the "
                                                 "same in all three tubes, but THEY WEREN'T THE SAME!")}},
                  S::kLowestFlow};
        case 2:
          return {{{said_different ? join("Yes it was...||", kSaidDifferent)
                                   : std::string("So the size of the pipe as well as the pressure difference "
                                                 "(driving pressure) affects the flow.")}},
                  S::kLowestFlow};
        default:
          return {{{said_different ? "You said that the flows through the three pipes would be different."
                                   : "You said that the flows would be the same through all three pipes."}},
                  S::kPredictionRight};
      }
    }
    case S::kShowResults: return {{}, S::kLowestFlow};
    case S::kShowResultsAgain: return {{}, S::kRedraw};
    case S::kLowestFlow:
      if (f.hit == 1) return {{{std::string(kLowestRight)}}, S::kFlows};
      // Together with kResultsOverPipes this forms a loop that ends with a click on the right
      // pipe.
      return {{{"Look at the results of our experiment again..."}}, S::kResultsOverPipes};
    case S::kResultsOverPipes: return {{}, S::kLowestFlow};
    case S::kFlows: return {{}, S::kWhy};
    case S::kWhy: return {kWhyPages, S::kWallContact};
    case S::kWallContact:
      // Right or wrong, the reader goes on; the opening words alone differ.
      return {{{join(f.hit == 1 ? "Right...||"
                                : "No, I think you'd have the most likelihood of contacting the wall in the narrowest "
                                  "pipe...||",
                     kWallEnd)}},
              S::kResistance};
    case S::kResistance: return {kResistancePages, S::kSameFlow};
    case S::kSameFlow: return {{}, S::kLeastInletPressure};
    case S::kLeastInletPressure:
      if (f.hit == 1) {
        return {{{"RIGHT!!||The pipe with the largest radius offers the least resistance...||So the pressure "
                  "difference necessary to keep the same flow would be less."}},
                S::kReview};
      }
      return {{{"Remember...||The smaller the pipe's radius (diameter), the higher its resistance."}},
              S::kLeastInletPressure};
    case S::kReview: return {{}, S::kDone};
    case S::kDone: return {{}, S::kDone};
  }
  // Reached when step holds a value outside the enumerators. The switch has no default, so a
  // compiler can warn about an enumerator without a case.
  return {{}, S::kDone};
}

}  // namespace pipelab
