// The runner of the chapter on resistance in series: the drawing, asking and
// waiting of each step; what follows is series_branch's.
#include "tutorials/pipelab/series_chapter.h"

#include "platform/numbers.h"
#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/tube_entries.h"
#include "tutorials/pipelab/tube_pictures.h"

namespace pipelab {

SeriesChapter::SeriesChapter(Lab& lab) : lab_(lab) {}

// Each step is performed before its rules are asked, so series_branch sees the facts that step has
// just stored. facts_ is not cleared here: on a second call, tries would go on from its old count.
void SeriesChapter::run() {
  run_steps(
      lab_, SeriesStep::kOpening, SeriesStep::kDone, [this](SeriesStep step) { perform(step); },
      [this](SeriesStep step) { return series_branch(step, facts_); });
}

// Run `which` (0 one tube, 1 two in series) with the pressures and the time,
// and the texts of what it collected.
void SeriesChapter::run_collection(TubeLayout layout, int which) {
  // `which` must be 0 or 1, as it indexes the arrays unchecked.
  const auto w = static_cast<std::size_t>(which);
  lab_.screen().cls();
  collected_[w] =
      run_tube_collection(lab_, facts_.entries.inlet, facts_.entries.outlet, facts_.entries.collection_time, layout);
  // The time the collection reports replaces the one entered, so the second run is started with
  // the time the first one reported.
  facts_.entries.collection_time = collected_[w].time;
  facts_.flow_texts[w] = plain_text(collected_[w].flow);
  facts_.volume_texts[w] = plain_text(collected_[w].volume);
}

// Draws, asks and stores the replies in facts_, but never chooses the next step. The pages of a
// branch appear after this returns, on the screen as it was left here.
void SeriesChapter::perform(SeriesStep step) {
  using S = SeriesStep;
  platform::Screen& screen = lab_.screen();
  tutorials::PageKit& kit = lab_.kit;
  // Where the questions and boxes of the chapter stand, above the drawings.
  const auto clear_top = [&] { tutorials::erase_to(screen, 86); };
  switch (step) {
    case S::kOpening:
      kit.box_coords = {3, 3, 10, 37};
      screen.cls();
      kit.page("Let's take a closer look at resistance...", {}, tutorials::ContinueMode::kClearFromRow);
      break;
    case S::kOnePipe:
      // Box, drawing and button are separate calls so that the tube appears while the text still
      // stands; kit.page would wait for the click first.
      kit.box_only(
          "This time we'll start with one pipe.||Let's first apply a pressure difference across this pipe and "
          "measure the flow.");
      draw_one_tube(screen);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kInlet: take_entry(lab_, Entry::kInlet, facts_.entries); break;
    case S::kOutlet: take_entry(lab_, Entry::kOutlet, facts_.entries); break;
    case S::kTime: take_entry(lab_, Entry::kTime, facts_.entries); break;
    case S::kOneTubeRun:
      // Must precede the texts below, since it may change collection_time. For 50 and 20 mmHg,
      // dp_text is then made from 30.
      run_collection(TubeLayout::kOneTube, 0);
      facts_.time_text = whole_text(facts_.entries.collection_time);
      facts_.dp_text = plain_text(facts_.entries.inlet - facts_.entries.outlet);
      break;
    case S::kTwoPipes:
      kit.box_only("Now let's put 2 lengths of our pipe together end to end...");
      draw_tubes_in_series(screen);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kSamePressures:
      kit.box_only(
          "And...we'll apply the same pressures to the ends as in the last experiment..||So, we have the same "
          "driving pressure.");
      print_pressure_labels(screen, "Inlet", facts_.entries.inlet_text, 3, 3);
      print_pressure_labels(screen, "Outlet", facts_.entries.outlet_text, 20, 20);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kPrediction:
      // The double rule at 82 and 84 lies within the strip up to 86 that clear_top erases, so it
      // goes away with the question.
      screen.fill_box(0, 1, 320, 86, 0);
      screen.line(0, 82, 320, 82, 15);
      screen.line(0, 84, 320, 84, 15);
      facts_.prediction =
          kit.ask(Picker::kWide, "Will we measure the same flow as before?", {"Yes", "No", "I don't know"});
      clear_top();
      break;
    case S::kTwoTubeRun: run_collection(TubeLayout::kTwoInSeries, 1); break;
    case S::kDataSummary:
      // Needs both runs. The driving pressure and time are the same in both rows, because the
      // second run repeats the first one's conditions; only volume and flow differ.
      print_data_summary(screen, kVolumeSummary,
                         {facts_.dp_text, facts_.time_text, facts_.volume_texts[0], facts_.flow_texts[0]},
                         {facts_.dp_text, facts_.time_text, facts_.volume_texts[1], facts_.flow_texts[1]});
      break;
    case S::kChangeAnswer: {
      clear_top();
      screen.line(1, 100, 320, 100, 15);
      print_at(screen, 2, 1, "What did adding the second");
      print_at(screen, 3, 1, "pipe change?");
      screen.line(104, 26, 232, 26, 15);
      // The typing starts one blank after "pipe change?". With characters 8 pixels wide, column 14
      // begins at (14 - 1) * 8 = 104, where the underline starts, and the line to 232 has room for
      // 16 characters.
      screen.locate(3, 14);
      facts_.answer_text = lab_.machine.input_line();
      facts_.answer_class = classify_change_answer(facts_.answer_text);
      clear_top();
      // The classes -1 and -2 are the answers understood; any other counts as a failed try. The
      // count goes up before series_branch reads it, so it includes the present answer: a third
      // failure is seen as 3.
      if (facts_.answer_class != -1 && facts_.answer_class != -2) {
        facts_.tries = facts_.tries + 1;
        clear_top();
        screen.locate(4, 1);
      }
      break;
    }
    case S::kFallback:
      kit.page("I'm not too bright ...|I'm still not sure what you said...||Let me try something else ...", {},
               tutorials::ContinueMode::kEraseLabel);
      clear_top();
      // This reply goes into `answer`, apart from the typed text and its class, which stay as the
      // last try left them.
      facts_.answer = kit.ask(Picker::kWide, "Did we change the driving pressure?", {"Yes", "No", "I don't know"});
      clear_top();
      break;
    case S::kRatio: {
      clear_top();
      print_at(screen, 1, 1, "Now...");
      print_at(screen, 2, 1, "How much different were the resistances?");
      print_at(screen, 4, 1, "R with 2 pipes =     X R with 1 pipe");
      screen.line(132, 34, 156, 34, 15);
      print_at(screen, 4, 19, "?");
      // Printing the "?" moved the cursor past it; going back to column 19 lets the typed number
      // start on top of the mark.
      screen.locate(4, 19);
      const tutorials::NumberEntry entry = tutorials::read_number_entry(lab_.machine);
      clear_top();
      // Only the number the entry begins with counts, whatever its status.
      facts_.ratio = platform::text_value(entry.text);
      break;
    }
    case S::kRatioAgain:
      clear_top();
      print_at(screen, 1, 1, "How many times must the resistance");
      print_at(screen, 2, 1, "have increased");
      // Takes a whole typed line, unlike the key-by-key entry of kRatio, and keeps it in a field
      // of its own so that the first ratio is not overwritten.
      facts_.second_ratio = platform::text_value(lab_.machine.input_line());
      clear_top();
      break;
    case S::kSummary: screen.cls(); break;
    // Nothing to draw or ask at these steps. kDone does not even arrive here, as run_steps ends
    // before performing it.
    case S::kRecognised:
    case S::kThreeTimes:
    case S::kDone: break;
  }
}

}  // namespace pipelab
