// The runner of the chapter on resistance in parallel: the drawing, asking
// and waiting of each step; what follows is parallel_branch's.
#include "tutorials/pipelab/parallel_chapter.h"

#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/tube_entries.h"
#include "tutorials/pipelab/tube_pictures.h"

namespace pipelab {

namespace {

// The case numbers follow the order of the items in kPrediction: 1 the same, 2 less, and the
// default for more. Reordering those items means reordering these texts.
std::string_view feedback_text(float prediction) {
  switch (static_cast<int>(prediction)) {
    case 1:
      return "Well, you said the flows would be the same...||but they weren't. The flow through the parallel tubes was "
             "higher than the flow through the single tube.";
    case 2:
      return "Well, you said that the flow through the two tubes would be less than the flow through the single "
             "tube...||but it wasn't... in fact, it was greater than the flow through the single tube!";
    default:
      // "Twice" follows from the volume factors in members.cpp, 10 for one tube and 20 for the
      // parallel pair: at 4 mmHg for 10 seconds they give 40 ml and 80 ml.
      return "In fact, with the two tubes being identical, the flow was twice what we saw through the single tube.";
  }
}

// The lower line lies on row 96, the row that kPrediction passes to erase_to once the answer is
// in; moving the lines means changing that call too.
void draw_question_lines(platform::Screen& screen) {
  screen.line(1, 94, 320, 94, 15);
  screen.line(1, 96, 320, 96, 15);
}

}  // namespace

ParallelChapter::ParallelChapter(Lab& lab) : lab_(lab) {}

// The two callbacks work together through facts_: perform stores what the reader entered or chose,
// and parallel_branch picks what follows from it.
void ParallelChapter::run() {
  run_steps(
      lab_, ParallelStep::kOpening, ParallelStep::kDone, [this](ParallelStep step) { perform(step); },
      [this](ParallelStep step) { return parallel_branch(step, facts_); });
}

// Index 0 holds the single tube and index 1 the parallel pair, so both runs must have filled their
// texts first. One dp_text serves both, because the driving pressure stays the same between the
// runs.
void ParallelChapter::print_first_summary() {
  print_data_summary(lab_.screen(), kVolumeSummary,
                     {facts_.dp_text, facts_.time_texts[0], facts_.volume_texts[0], facts_.flow_texts[0]},
                     {facts_.dp_text, facts_.time_texts[1], facts_.volume_texts[1], facts_.flow_texts[1]});
}

// Carries out one step and leaves the choice of the next to parallel_branch. Steps depend on what
// earlier ones left behind: the box place and item texts in kit, the picture on the screen, and
// the runs in collected_.
void ParallelChapter::perform(ParallelStep step) {
  using S = ParallelStep;
  platform::Screen& screen = lab_.screen();
  tutorials::PageKit& kit = lab_.kit;
  switch (step) {
    case S::kOpening:
      screen.cls();
      // This place holds for later boxes too, until a step sets another one.
      kit.box_coords = {3, 3, 10, 37};
      screen.cls();
      break;
    case S::kOneTube:
      kit.box_only("Let's start with 1 tube again and repeat our earlier experiment.");
      // Drawn between the box and its button, so that the picture is up while the reader waits.
      draw_one_tube(screen);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kInlet: take_entry(lab_, Entry::kInlet, facts_.entries); break;
    case S::kOutlet: take_entry(lab_, Entry::kOutlet, facts_.entries); break;
    case S::kTime: take_entry(lab_, Entry::kTime, facts_.entries); break;
    case S::kOneTubeRun:
      screen.cls();
      collected_[0] = run_tube_collection(lab_, facts_.entries.inlet, facts_.entries.outlet,
                                          facts_.entries.collection_time, TubeLayout::kOneTube);
      // The time reported by the run replaces the entered one. It must be stored before the time
      // text is made below, and the parallel run starts from it as well.
      facts_.entries.collection_time = collected_[0].time;
      facts_.flow_texts[0] = plain_text(collected_[0].flow);
      facts_.volume_texts[0] = plain_text(collected_[0].volume);
      facts_.time_texts[0] = whole_text(facts_.entries.collection_time);
      // Inlet minus outlet, for example 60 - 40 = 20 mmHg. It is made once here and used in both
      // summaries for both arrangements.
      facts_.dp_text = plain_text(facts_.entries.inlet - facts_.entries.outlet);
      break;
    case S::kParallelPair:
      kit.box_only("Now let's add a second tube, only this time we'll connect the two identical tubes in parallel.");
      draw_tubes_in_parallel(screen);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kSameDrivingPressure:
      kit.box_only(
          "Just like our experiment with resistance in series, we'll keep the same driving pressure as we had with "
          "the single tube.");
      draw_parallel_inlet_lines(screen);
      // "mmHg" of the inlet one column further left than its name.
      print_pressure_labels(screen, "Inlet", facts_.entries.inlet_text, 3, 2);
      print_pressure_labels(screen, "Outlet", facts_.entries.outlet_text, 20, 20);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kMakePrediction:
      // A deeper box for the longer text; kCalculate sets the former place again.
      kit.box_coords = {3, 3, 12, 37};
      kit.page(
          "But...before we run the experiment, we should make a prediction about the flow.||Remember...we're "
          "comparing it to the flow we just measured through the single tube.",
          {}, tutorials::ContinueMode::kEraseLabel);
      kit.erase_last_box();
      break;
    case S::kPrediction:
      draw_question_lines(screen);
      // The item number is kept in prediction rather than answer, because feedback_text needs it
      // after the run, while answer is overwritten by later questions.
      facts_.prediction = kit.ask(Picker::kWide, "How will the flow now compare to before?",
                                  {"It will be the same", "It will be less", "It will be more"});
      tutorials::erase_to(screen, 96);
      break;
    case S::kParallelRun:
      // Same pressures as the first run and the time that run reported, so a difference in flow
      // comes from the second tube alone.
      collected_[1] =
          run_parallel_collection(lab_, facts_.entries.inlet, facts_.entries.outlet, facts_.entries.collection_time);
      facts_.entries.collection_time = collected_[1].time;
      facts_.volume_texts[1] = plain_text(collected_[1].volume);
      facts_.flow_texts[1] = plain_text(collected_[1].flow);
      facts_.time_texts[1] = whole_text(facts_.entries.collection_time);
      break;
    case S::kFeedback:
      kit.box_only(feedback_text(facts_.prediction));
      print_first_summary();
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kCalculate: kit.box_coords = {3, 3, 10, 37}; break;
    case S::kSingleResistance:
      // Works from the flow in collected_, not from its printed text. With the conductance of 1
      // ml/s/mmHg given in members.cpp, 20 mmHg drives 20 ml/s, a resistance of 1.
      facts_.resistance_texts[0] = resistance_text(facts_.entries.inlet - facts_.entries.outlet, collected_[0].flow);
      break;
    case S::kPairResistance:
      // The pair passes 40 ml/s at the same 20 mmHg, a resistance of 0.5, half that of one tube.
      facts_.resistance_texts[1] = resistance_text(facts_.entries.inlet - facts_.entries.outlet, collected_[1].flow);
      break;
    case S::kUpdateSummary:
      kit.page("Let's update our data summary...");
      screen.cls();
      print_data_summary(screen, kResistanceSummary, {facts_.dp_text, facts_.flow_texts[0], facts_.resistance_texts[0]},
                         {facts_.dp_text, facts_.flow_texts[1], facts_.resistance_texts[1]});
      break;
    case S::kMathematically:
      kit.erase_last_box();
      kit.page("In fact, if we look at this system mathematically and remember that...", {},
               tutorials::ContinueMode::kEraseLabel);
      kit.erase_last_box();
      // The blanks set "Driving Pressure" above "Resistance", and the line drawn next is the
      // fraction bar between them. Blanks, box place and line coordinates have to be changed
      // together.
      kit.box_only("        Driving Pressure|Flow =|         Resistance");
      screen.line(96, 44, 224, 44);
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      // For two tubes of resistance 1 this gives 1/1 + 1/1 = 2, so a total of 0.5, in agreement
      // with the measured pair.
      kit.page("We can use simple algebra to determine that||(1/Total Resistance) =||   (1/R1) + (1/R2)");
      break;
    case S::kMakesSense:
      tutorials::erase_to(screen, 96);
      draw_question_lines(screen);
      facts_.answer = kit.ask(Picker::kWide, "Does this make sense?", {"Yes", "No", "I'm not sure"});
      screen.cls();
      break;
    case S::kMakesSenseNow:
      tutorials::erase_to(screen, 112);
      screen.cls();
      // The empty list leaves the item texts in kit as they are, so the reader sees the items of
      // kMakesSense again. A question with other items asked in between would change them.
      facts_.answer = kit.ask(Picker::kWide, "Does it make sense now?", {});
      screen.cls();
      break;
    case S::kTubeEnds:
      // A narrow box that leaves the right of the screen to the tube ends. It stays in force
      // through kOnePath; kSummary sets the usual place again.
      kit.box_coords = {2, 2, 22, 22};
      kit.box_only("The ends of two tubes are depicted to the right...");
      draw_tube_ends(screen);
      kit.continue_button(tutorials::ContinueMode::kEraseLabel);
      break;
    case S::kLeastResistanceEnd: {
      kit.erase_last_box();
      kit.box_only("Click on the one with that offers the LEAST resistance.");
      // The region is in text cells of 8 pixels: columns 32 to 39 and rows 8 to 11 cover x 248 to
      // 311 and y 56 to 87. That takes in the larger end, while the smaller one, at y 33 to 47,
      // lies above it.
      facts_.answer = tutorials::wait_click_in_region(lab_.machine, 32, 8, 39, 11).answer();
      screen.fill_box(253, 33, 276, 47, 0);  // the smaller end goes
      kit.erase_last_box();
      break;
    }
    case S::kDivider:
      kit.box_only("Now let's put a VERY, VERY THIN divider down the middle of this tube...");
      // Runs from row 67 to 83, within the tube end's rows 65 to 85.
      screen.line(260, 67, 260, 83);
      kit.continue_button(tutorials::ContinueMode::kEraseLabel);
      break;
    case S::kDividerQuestion:
      kit.erase_last_box();
      // Items 1 and 2 are still "Yes" and "No"; the third row is blank and
      // can be chosen like them.
      kit.item_text[3] = "";
      facts_.answer = kit.ask(Picker::kWide, "Has this changed the resistance?", {});
      // Clears just the top rows, so the divided tube end further down is still there for
      // kOnePath.
      tutorials::erase_to(screen, 10);
      break;
    case S::kOnePath:
      kit.box_only("And... if we now only look at one path...");
      // Stops at x 259, one pixel short of the divider at 260, which remains as the left edge of
      // the half still shown.
      screen.fill_box(249, 65, 259, 85, 0);  // the left half of the tube end goes
      kit.continue_button(tutorials::ContinueMode::kEraseBox);
      break;
    case S::kSummary:
      screen.cls();
      kit.box_coords = {3, 3, 10, 37};
      kit.page(
          "If we add RESISTANCES in PARALLEL, as we did in this experiment, the RECIPROCAL of the TOTAL RESISTANCE "
          "equals the SUM of the RECIPROCALS of the INDIVIDUAL RESISTANCES.",
          " SUMMARY ");
      kit.box_only(
          "RESISTANCES IN PARALLEL:||   1        1    1    1|         =     +    +    + ...|Rtotal     R1   R2   R3",
          " TAKE HOME MESSAGE ");
      // Fraction bars on row 60 for 1/Rtotal, 1/R1, 1/R2 and 1/R3, from left to right. They are
      // placed to fit the blanks in the text above and the box set at the start of this step.
      for (const auto& [x1, x2] : {std::pair{32, 80}, std::pair{117, 137}, std::pair{157, 179}, std::pair{195, 215}}) {
        screen.line(x1, 60, x2, 60);
      }
      kit.continue_button(tutorials::ContinueMode::kClearFromRow);
      break;
    // Neither step draws or asks anything; what follows them comes from parallel_branch alone.
    case S::kNotice:
    case S::kDone: break;
  }
}

}  // namespace pipelab
