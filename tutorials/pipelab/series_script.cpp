// The rules and texts of the chapter on resistance in series, and the
// classifier of the typed answer.
#include <cctype>

#include "tutorials/common/page_kit.h"
#include "tutorials/pipelab/series_chapter.h"
#include "tutorials/pipelab/tube_entries.h"

namespace pipelab {

namespace {

using tutorials::join;

constexpr std::string_view kFlowsDifferent =
    "That's right!||The driving pressure was the same in both experiments, but the flows were different...";
constexpr std::string_view kResistancesDifferent = "So the resistances must have been different.";

// Choices are held as float; converting them to int drops any fraction and lets them be compared
// with the whole numbers of the menu.
int item(float answer) { return static_cast<int>(answer); }

// Run 0 is the single tube, run 1 the two in series. The index selects only volume and flow; the
// pressures, the driving pressure and the time are the same texts for both.
std::string result_text(std::string_view opening, const SeriesFacts& f, int run) {
  const auto r = static_cast<std::size_t>(run);
  return join(opening, "driving pressure of (", f.entries.inlet_text, "-", f.entries.outlet_text, ") or ", f.dp_text,
              " mmHg, we collected ", f.volume_texts[r], " ml in ", f.time_text, " seconds or ", f.flow_texts[r],
              " ml/min...");
}

}  // namespace

// Changes the caller's string in place and returns the class: -1 for resistance, -2 for
// conductance, 0 for neither. series_branch tests for the same numbers, and its comparison with
// "FLOW" relies on the capitals and the removed article.
float classify_change_answer(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Only a leading "THE " goes: one inside the answer ("resistance of the
  // pipe") is part of what the student said.
  if (text.rfind("THE ", 0) == 0) text.erase(0, 4);
  // Comes before any indexing: the tests below read as far as text[5].
  if (text.size() < 6) return 0;
  int sum = 0;
  switch (text[0]) {
    case 'R':
      // Only the letters R, S and T of the first six count: RESIST.
      for (std::size_t i = 0; i < 6; ++i) {
        if (text[i] == 'R' || text[i] == 'S' || text[i] == 'T') sum += text[i];
      }
      // R 82 + S 83 + S 83 + T 84 = 332.
      return sum == 332 ? -1.0f : 0.0f;
    case 'I':
      // Characters 2 to 4, whatever they are: (I)MPE(DANCE).
      for (std::size_t i = 1; i < 4; ++i) sum += static_cast<unsigned char>(text[i]);
      return sum == 226 ? -1.0f : 0.0f;
    case 'C':
      // The first six but their vowels: C(O)ND(U)C.
      for (std::size_t i = 0; i < 6; ++i) {
        const char c = text[i];
        if (c != 'A' && c != 'E' && c != 'I' && c != 'O' && c != 'U') sum += static_cast<unsigned char>(c);
      }
      // C 67 + N 78 + D 68 + C 67 = 280.
      return sum == 280 ? -2.0f : 0.0f;
    default: return 0;
  }
}

// For a step just finished, gives the pages to show and the step to go to after them; without
// pages the move is immediate. The facts are only read, so the answer, its class and the number of
// tries must be stored before the call.
Branch<SeriesStep> series_branch(SeriesStep step, const SeriesFacts& f) {
  using S = SeriesStep;
  switch (step) {
    case S::kOpening: return {{}, S::kOnePipe};
    case S::kOnePipe: return {{}, S::kInlet};
    // An entry gets two targets, its own step for asking again and the following step for going
    // on.
    case S::kInlet: return after_entry(Entry::kInlet, f.entries, S::kInlet, S::kOutlet);
    case S::kOutlet: return after_entry(Entry::kOutlet, f.entries, S::kOutlet, S::kTime);
    case S::kTime: return after_entry(Entry::kTime, f.entries, S::kTime, S::kOneTubeRun);
    case S::kOneTubeRun: return {{{result_text("Okay...||With a ", f, 0)}}, S::kTwoPipes};
    case S::kTwoPipes: return {{}, S::kSamePressures};
    case S::kSamePressures:
      return {{{join("Now...If we measure the flow again (and let's collect for ", f.time_text, " seconds again)..."),
                kEraseLabel}},
              S::kPrediction};
    case S::kPrediction:
      // Choice 3 made no prediction, so there is nothing to prove right.
      return {{{join(item(f.prediction) == 3 ? "Let's run the experiment and find out."
                                             : "Okay, let's do the experiment and see if you're right.",
                     "||Remember...this is the same experiment as before except that the tube is twice as long.")}},
              S::kTwoTubeRun};
    case S::kTwoTubeRun: return {{{result_text("This time...||with a ", f, 1)}}, S::kDataSummary};
    case S::kDataSummary: {
      // Choice 1 expected the same flow and is contradicted by the data, choice 2 is confirmed,
      // and any other gets a neutral opening. All three run into the same ending.
      const std::string_view opening = item(f.prediction) == 1
                                           ? "It looks like the data don't support your prediction...||The flow "
                                       : item(f.prediction) == 2 ? "Your prediction was correct...||The flow "
                                                                 : "From the data, it looks like the flow ";
      return {{{join(opening, "through the two pipes was less than the flow through the single pipe."), kEraseLabel}},
              S::kChangeAnswer};
    }
    case S::kChangeAnswer:
      // Tested before the tries, so an answer understood at the last attempt still counts.
      if (f.answer_class == -1 || f.answer_class == -2) return {{}, S::kRecognised};
      // Stands above the test for "FLOW": as a third miss even that answer leads to the fallback
      // instead of another round.
      if (f.tries >= 3) return {{}, S::kFallback};
      if (f.answer_text == "FLOW") {
        return {{{"Yes, the flow changed...||but think about what changed in the system that caused the flow to "
                  "change.",
                  kEraseLabel}},
                S::kChangeAnswer};
      }
      return {{{"I'm sorry, I didn't understand what you said...|Try again.", kEraseLabel}}, S::kChangeAnswer};
    case S::kRecognised:
      // Resistance takes two pages. Conductance below takes three, since it must first be turned
      // into resistance before the ratio is asked.
      if (f.answer_class == -1)
        return {{{std::string(kFlowsDifferent)}, {std::string(kResistancesDifferent), kEraseLabel}}, S::kRatio};
      return {{{std::string(kFlowsDifferent)},
               {"So the conductance must have been different."},
               {"Conductance is the inverse of resistance (1/R), and in this discussion, we have chosen to talk about "
                "these relationships in terms of resistance.",
                kEraseLabel}},
              S::kRatio};
    case S::kFallback:
      // Choice 2 gets the same two pages as a typed "resistance"; any other choice is first told
      // that the pressures were kept.
      if (item(f.answer) == 2)
        return {{{std::string(kFlowsDifferent)}, {std::string(kResistancesDifferent), kEraseLabel}}, S::kRatio};
      return {{{"But we kept the pressures the same in both experiments!"},
               {"So the driving pressure stayed the same.||What we did was add another length of pipe...", kEraseBox,
                false, true},
               {"So the RESISTANCE changed.|", kEraseLabel}},
              S::kRatio};
    case S::kRatio:
      // A right ratio skips the hint and the second question; any other value shows the hint and
      // asks once more.
      if (f.ratio == 2) return {{}, S::kThreeTimes};
      return {{{"Look at the flows...||If the flow with 2 tubes was half the flow through one tube...||", kEraseLabel}},
              S::kRatioAgain};
    case S::kRatioAgain:
      if (f.second_ratio == 2) return {{}, S::kThreeTimes};
      return {{{"No...If we only got half as much flow, and the driving pressures were the same, there must have been "
                "twice as much resistance with 2 pipes as there was with one pipe..."}},
              S::kThreeTimes};
    case S::kThreeTimes: {
      // The first ratio is looked at before the second: 2 gives "Right!", 3 and then 2 gives
      // "Good!", 3 and then 4 no opening at all.
      const std::string_view start = f.ratio == 2 ? "Right!||" : f.second_ratio == 2 ? "Good!||" : "";
      return {{{join(start,
                     "And if we add another identical pipe, the total resistance will be 3 times the "
                     "resistance of one pipe.")}},
              S::kSummary};
    }
    case S::kSummary:
      return {
          {{"So, if we add RESISTANCES in SERIES, as we did in this experiment, the TOTAL RESISTANCE equals the "
            "SUM OF THE INDIVIDUAL RESISTANCES.",
            kEraseBox, false, false, " SUMMARY "},
           {"RESISTANCES IN SERIES:||Rtotal = R1 + R2 + R3 + R4 +...", kClearAll, false, false, "TAKE HOME MESSAGE"}},
          S::kDone};
    // The end leads to itself, so asking again after the chapter is over changes nothing.
    case S::kDone: return {{}, S::kDone};
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, so
  // compilers can warn when a new step lacks a case.
  return {{}, S::kDone};
}

}  // namespace pipelab
