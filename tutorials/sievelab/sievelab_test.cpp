/*
 * Plays scripted keys and clicks through the Sievelab tutorial and compares the screens it shows
 * with the expected texts, colours and points. A test queues its inputs in a Rig, calls run(), and
 * only then reads the snapshots, which are numbered from 0 in the order the script took them. The
 * shared builders spell out the road to a given question, so a page added to or dropped from the
 * tutorial shifts the inputs and snapshot numbers that follow it. Tests of the first half start at
 * main(), while most of the later ones enter the script at a Step.
 */
#include "tutorials/sievelab/sievelab.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "suite/run_names.h"
#include "tutorials/sievelab/test_support.h"

namespace sievelab {
namespace {

using namespace sievelab::testing;

// How a run stopped. A script that is spent part way leaves handover empty, so has_value() is what
// shows that the program really reached its exit.
struct Outcome {
  std::optional<platform::HandOver> handover;
  bool input_ended = false;
};

// Runs the program (or its script from a later step) until it hands over
// or the script is spent.
Outcome run(Rig& rig, std::optional<Step> from = std::nullopt) {
  Outcome outcome;
  Sievelab program(rig.machine());
  try {
    // Starting from a Step skips the pages before it, so the script must then begin with the first
    // input that step waits for, not with the first half's pages.
    if (from) {
      program.run_script(*from);
    } else {
      program.main();
    }
  } catch (const platform::HandOver& handover) {
    // The exception is copied because it ends with the handler, while the tests look at its target
    // afterwards. Both exception types are expected ways to stop, and most tests end through
    // InputEnded on purpose. Any other exception leaves run() and fails the test.
    outcome.handover = handover;
  } catch (const platform::InputEnded&) {
    outcome.input_ended = true;
  }
  return outcome;
}

// The first half's inputs up to the side click: two pages, the empty
// osmometer's button, two pages.
const std::vector<Input> kUpToTheSideClick = buttons(5);

// From the side click to the prediction's question: two pages.
const std::vector<Input> kSucrosePages = buttons(2);

// The pages after the first run, by the prediction.
int outcome_pages(int prediction) { return prediction == 1 ? 1 : prediction == 2 ? 3 : 2; }

// The first half from the start, with the prediction, the answer about the
// hydrostatic pressure and the one about the rate.
std::vector<Input> first_half(int prediction, int hydrostatic, int rate) {
  // The operator+ of Script appends to its left operand, which is why the statements below can
  // drop the result and still find the inputs in script.inputs.
  Script script;
  // After the start click come the one to three pages that depend on the prediction, then six that
  // do not, then the pressure question. Its third answer puts in one more page before the three
  // that lead to the rate question. With prediction 2 and hydrostatic 3 that makes 3 + 6 = 9 pages
  // before the pressure question and 1 + 3 = 4 after it.
  script + kUpToTheSideClick + kLeftSide + kSucrosePages + pick(prediction) + Click(24, 10) +
      buttons(outcome_pages(prediction)) + buttons(6) + pick(hydrostatic) + buttons(hydrostatic == 3 ? 1 : 0) +
      buttons(3) + pick(rate);
  // Rate answers 1 and 3 show three pages of correction before the road joins that of answer 2,
  // the right one, which needs nothing extra here.
  if (rate == 1 || rate == 3) script + buttons(3);
  // Answer 4 shows one page, waits for the start click again, runs the experiment a second time
  // and has two pages of its own before the same joining point.
  if (rate == 4) script + buttons(1) + Click(24, 10) + buttons(2);
  script + buttons(2) + buttons(1);
  return script.inputs;
}

TEST(Sievelab, TheWholeRoadEndsWithTheChainBackAndTheFlag) {
  Rig rig;
  Script script;
  // Takes the road by way of the right answers after the first half. The page counts match those
  // of the tests below: for example, prediction 1 with pick(2) after the particle series gives the
  // three pages listed in WhatTheParticleSizeDataShowed, hence buttons(3). Change both places
  // together when a page is added.
  script + first_half(1, 1, 2) + buttons(1) + pick(1) + buttons(3) + particle_series() + pick(2) + buttons(3) +
      buttons(2) + concentration_series() + pick(1) + buttons(5) + buttons(2) + pick(3) + buttons(1) + buttons(1) +
      pick(1) + buttons(1) + buttons(1) + pick(1) + buttons(2) + buttons(5) + pick(1) + buttons(1) + pick(1) +
      buttons(4);
  rig.script(script.inputs);
  // Cleared first, so that the 1 expected after the run can only have been set during it.
  rig.machine().common.returning_from_tutorial = 0;
  const Outcome outcome = run(rig);
  // An ASSERT, since the lines below dereference the optional and must not run when it is empty.
  ASSERT_TRUE(outcome.handover.has_value());
  EXPECT_EQ(outcome.handover->to, suite::kRillpick);
  EXPECT_TRUE(outcome.handover->chained);
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
  // Inputs left over would mean that the program left earlier than the script expects, for
  // instance because a page had gone missing.
  EXPECT_FALSE(rig.script_left());
}

// The lines of a page under the drawing, (16, 3, 23, 37).
std::vector<std::string> lower_box(const ScreenText& shown) { return box_lines(shown, 18, 6); }
// ... of a page at (3, 3, 21, 37).
std::vector<std::string> review_box(const ScreenText& shown) { return box_lines(shown, 5, 17); }
// Width 33 and 17 lines belong to the larger box. The line count has to equal the one in
// review_box(), because the two vectors are compared whole, length included.
std::vector<std::string> review_wrapped(std::string_view text) { return wrapped(text, 33, 17); }

// The pages of snapshots first, first + 1, ... under the drawing.
void expect_lower_pages(const Rig& rig, std::size_t first, const std::vector<std::string>& texts) {
  // Works only when the pages were captured one after the other. If a question was captured
  // between two pages, the caller has to step through the snapshots itself, as the later tests do.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(lower_box(rig.snapshot(first + i)), wrapped(texts[i]));
  }
}

TEST(Sievelab, StartsWithTheModelSystemInABoxAtTheTop) {
  Rig rig;
  // Gives the screen other colours beforehand, so the background of 1 checked below has to come
  // from the program and not from what was there at the start.
  rig.machine().screen.color(4, 2);
  // A Snapshot is an entry in the input queue like a key. Placed before Key(" "), it records the
  // page while it still waits for that key. The last one has no key after it, so the run ends
  // there with the input spent.
  rig.script({Snapshot(), Key(" "), Snapshot(), Key(" "), Snapshot()});
  run(rig);
  const ScreenText first = rig.snapshot(0);
  // rows() ends each row with a newline and gives nothing else for a blank one, so two newlines
  // mean that rows 1 and 2 are both empty.
  EXPECT_EQ(first.rows(1, 2), "\n\n");
  EXPECT_EQ(box_lines(first, 5, 6),
            wrapped("To review osmotic pressure relationships, we'll use an osmometer as our model "
                    "system."));
  EXPECT_EQ(first.text(25, 14, 10), "<CONTINUE>");
  // Read from the machine after the run, so this is the background at the third snapshot, not at
  // the first.
  EXPECT_EQ(rig.machine().screen.background(), 1);
  EXPECT_EQ(box_lines(rig.snapshot(1), 5, 6),
            wrapped("Our osmometer consists of two chambers that are separated by a semipermeable membrane."));
  // The empty osmometer, the box gone, under the button.
  const ScreenText empty = rig.snapshot(2);
  // The same points serve elsewhere to tell the osmometer's states apart: (60, 95) is 0 here and 3
  // once the sucrose is in, as IDontRememberRunsTheExperimentAgain checks.
  EXPECT_EQ(empty.screen.point(21, 21), 0);
  EXPECT_EQ(empty.screen.point(48, 10), 15);
  EXPECT_EQ(empty.screen.point(60, 95), 0);
  EXPECT_EQ(empty.text(25, 14, 10), "<CONTINUE>");
}

// The side is judged by the cell where the button comes up: text columns 1
// to 14 (80-column units up to 28 after halving) of rows 1 to 15 are the
// left half of the drawing.
TEST(Sievelab, TheSideClickByItsReleaseCell) {
  struct Case {
    int row, mouse_column;
    const char* chosen;
  };
  // Each case sits at an edge. Mouse column 28 halves to 14, the last one on the left, and 30
  // halves to 15, the first on the right. Row 16 is just below the drawing. Mouse column 1 halves
  // to 0, which is less than 1 and so counts as right, while 3 halves to 1 and counts as left.
  const Case cases[] = {{15, 28, "left"}, {15, 30, "right"}, {16, 10, "right"}, {1, 1, "right"}, {1, 3, "left"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.mouse_column));
    Rig rig;
    rig.script(kUpToTheSideClick);
    // The press is at the same spot in every case, so only the release can make the results
    // differ. By the mapping used for the release, (100, 150) is mouse column 26, row 19, which
    // lies under the drawing: judged by the press, every case would come out as right.
    rig.backend().press(100, 150);
    // Turns a cell into a position: a mouse column is 4 wide and a row 8 high, both counted from
    // 1, and the 4 added aims at the middle of the row. Row 15, mouse column 28 becomes (108,
    // 116).
    rig.backend().release(4 * (c.mouse_column - 1), 8 * (c.row - 1) + 4);
    // Queued after the mouse events, so it records the page that answers the click. The order of
    // these calls is the order in which the program receives the inputs.
    rig.script({Snapshot()});
    run(rig);
    EXPECT_EQ(lower_box(rig.snapshot(0)),
              wrapped(std::string("Okay ... for our experiment, we will add enough sucrose to the ") + c.chosen +
                      " side so that we have a 1% solution."));
  }
}

// The prediction sets the start prompt's ending and the pages after the
// run; the answer about the pressure sets the start of the page after it.
TEST(Sievelab, PredictionsAndTheHydrostaticPressure) {
  // The prediction is also used as the answer to the pressure question further down. The start
  // field belongs to that second answer, and it is empty for 3 because that answer gets a page of
  // its own instead of an opening phrase.
  struct Case {
    int prediction;
    const char* ending;
    std::vector<std::string> outcome;
    const char* start;
  };
  const Case cases[] = {
      {1,
       "see if you're right.",
       {"You were right!  The water levels changed!  Water moved from the right side to the left side of the "
        "membrane."},
       "Of course ...||"},
      {2,
       "see if you're right.",
       {"This is very interesting ...||You thought the water levels wouldn't change when we added the sucrose.  Yet "
        "...",
        "when we put sucrose on the left side of the membrane, water moved from the right side of the membrane to the "
        "left side!",
        "The sucrose must have done something to cause the water movement."},
       "Sure it did ...||"},
      {3,
       "see what happens.",
       {"WOW! ... we added the sucrose to the left side of the membrane, and water moved from the right side to the "
        "left side!",
        "The sucrose must have done something to cause the water movement."},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prediction);
    Rig rig;
    Script script;
    script + kUpToTheSideClick + kLeftSide + kSucrosePages + Snapshot() + pick(c.prediction) + Snapshot() +
        Click(24, 10);
    // One snapshot and one key for each page of the outcome, so the number of snapshots differs
    // from case to case and later ones must be found relative to this count.
    for (std::size_t i = 0; i < c.outcome.size(); ++i) script + Snapshot() + Key(" ");
    script + Snapshot() + Key(" ") + buttons(4) + Snapshot() + Key(" ") + Snapshot() + pick(c.prediction) + Snapshot() +
        Key(" ") + Snapshot();
    rig.script(script.inputs);
    run(rig);
    EXPECT_EQ(rig.snapshot(0).text(16, 2, 31), "Will they change significantly?");
    EXPECT_EQ(rig.snapshot(0).text(18, 4, 5), "<Yes>");
    const ScreenText prompt = rig.snapshot(1);
    // Four lines, rows 18 to 21, where lower_box() takes six: under this prompt row 23 has to stay
    // blank and row 24 holds the line to click.
    EXPECT_EQ(box_lines(prompt, 18, 4),
              wrapped(std::string("Let's add the sucrose, start the experiment, and ") + c.ending));
    EXPECT_EQ(prompt.text(24, 3, 32), "<Click here to start experiment>");
    EXPECT_EQ(prompt.colours(24, 4)->fg, 7);
    EXPECT_EQ(prompt.text(23, 1, 40), std::string(40, ' '));
    expect_lower_pages(rig, 2, c.outcome);
    // Snapshot 0 is the question and 1 the start prompt, so the shared pages begin at 2 plus the
    // outcome's pages: 3, 5 and 4 for predictions 1, 2 and 3.
    const std::size_t after = 2 + c.outcome.size();
    EXPECT_EQ(
        lower_box(rig.snapshot(after)),
        wrapped("Here's what happened ...||Before the sucrose was added, the water molecules on both sides of the "
                "membrane had the same free energy (chemical potential)."));
    EXPECT_EQ(lower_box(rig.snapshot(after + 1)),
              wrapped("Think about the hydrostatic pressure on the left side.|As the water entered ... "));
    EXPECT_EQ(rig.snapshot(after + 2).text(16, 2, 36), "Did the hydrostatic pressure change?");
    const std::string higher = "The water column got higher on the left side, so the hydrostatic pressure increased.";
    // Answer 3 first explains what hydrostatic pressure is and gives the conclusion on the next
    // page. The other two put their opening phrase and the conclusion on a single page.
    if (c.prediction == 3) {
      EXPECT_EQ(lower_box(rig.snapshot(after + 3)),
                wrapped("The hydrostatic pressure is the pressure exerted by the water column."));
      EXPECT_EQ(lower_box(rig.snapshot(after + 4)), wrapped(higher));
    } else {
      EXPECT_EQ(lower_box(rig.snapshot(after + 3)), wrapped(c.start + higher));
    }
  }
}

// The rate question fills the screen while the osmometer waits on page 3;
// each answer leads to the page that ends the first half's argument.
TEST(Sievelab, TheRateOfWaterMovement) {
  const std::string equal = "until the free energies on the two sides were equal.  In this case ... ";
  struct Case {
    int answer;
    std::vector<std::string> pages;  // from the one after the question
  };
  // Answers 1 and 3 are both wrong and get the same four pages. Answer 4 runs the experiment again
  // and has a test of its own below.
  const Case cases[] = {
      {2, {"Yes ... and it continued to decrease " + equal}},
      {1,
       {"No, remember: molecules move from regions of higher to regions of lower free energy, and the hydrostatic "
        "pressure increased the free energy of the water molecules on the left side.",
        "the difference in free energy of the water on the two sides of the membrane got smaller ...",
        "so the RATE of water movement DECREASED.", "In fact, it continued to decrease " + equal}},
      {3,
       {"No, remember: molecules move from regions of higher to regions of lower free energy, and the hydrostatic "
        "pressure increased the free energy of the water molecules on the left side.",
        "the difference in free energy of the water on the two sides of the membrane got smaller ...",
        "so the RATE of water movement DECREASED.", "In fact, it continued to decrease " + equal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Rig rig;
    Script script;
    // The seven pages are the single outcome page of prediction 1 and the six shared ones before
    // the pressure question, the same sum that first_half() makes.
    script + kUpToTheSideClick + kLeftSide + kSucrosePages + pick(1) + Click(24, 10) + buttons(7) + pick(1) +
        buttons(3) + Snapshot() + pick(c.answer);
    for (std::size_t i = 0; i < c.pages.size(); ++i) script + Snapshot() + Key(" ");
    script + Snapshot();
    rig.script(script.inputs);
    run(rig);
    const ScreenText question = rig.snapshot(0);
    EXPECT_EQ(question.text(1, 2, 39), "What did the RATE of water movement do?");
    EXPECT_EQ(question.text(4, 4, 14), "<It increased>");
    EXPECT_EQ(question.text(10, 5, 16), "I don't remember");
    // Rows 12 to 25 are 14 rows, hence 14 newlines with nothing between them.
    EXPECT_EQ(question.rows(12, 25), std::string(14, '\n'));  // no osmometer under it
    // The osmometer is back, its column and label with it.
    EXPECT_EQ(rig.snapshot(1).text(9, 15, 3), "757");
    EXPECT_EQ(rig.snapshot(1).screen.point(56, 40), 3);
    // Taken from the machine once the run is over, so it speaks for the last page reached and not
    // for snapshot 1.
    EXPECT_EQ(rig.machine().mouse_page(), 0);
    expect_lower_pages(rig, 1, c.pages);
    EXPECT_EQ(lower_box(rig.snapshot(1 + c.pages.size())),
              wrapped("that happened when the hydrostatic pressure on the left side was 757 cm H2O higher than that "
                      "on the right side."));
  }
}

TEST(Sievelab, IDontRememberRunsTheExperimentAgain) {
  Rig rig;
  Script script;
  // The second start is made with a click at row 3, column 30, far from the prompt's line in row
  // 24, and the run still begins. The click does not have to hit the text.
  script + kUpToTheSideClick + kLeftSide + kSucrosePages + pick(1) + Click(24, 10) + buttons(7) + pick(1) + buttons(3) +
      pick(4) + Snapshot() + Key(" ") + Snapshot() + Click(3, 30) + Snapshot() + Key(" ") + Snapshot() + Key(" ") +
      Snapshot();
  rig.script(script.inputs);
  run(rig);
  EXPECT_EQ(lower_box(rig.snapshot(0)), wrapped("|Look at it again..."));
  // A fresh osmometer on a cleared screen, and the start prompt.
  const ScreenText again = rig.snapshot(1);
  EXPECT_EQ(again.text(24, 3, 32), "<Click here to start experiment>");
  // Together these three checks describe the state just before a run: the sucrose is already in
  // the left chamber, but the column has not risen and its label is blank. After the click the
  // label reads 757 again.
  EXPECT_EQ(again.screen.point(60, 95), 3);
  EXPECT_EQ(again.screen.point(56, 40), 0);
  EXPECT_EQ(again.text(9, 15, 3), "   ");
  // The second run, and its pages.
  EXPECT_EQ(rig.snapshot(2).text(9, 15, 3), "757");
  EXPECT_EQ(lower_box(rig.snapshot(2)),
            wrapped("It looks like the RATE of water movement from the right side to the left side decreased as the "
                    "experiment continued. "));
  EXPECT_EQ(lower_box(rig.snapshot(3)), wrapped("And it continued to decrease ..."));
  // This is also the sentence that closes the pages of the other rate answers, so the rerun joins
  // their road here.
  EXPECT_EQ(lower_box(rig.snapshot(4)),
            wrapped("until the free energies on the two sides were equal.  In this case ... "));
}

// ESC at any "<CONTINUE>" leaves for the menu with the return flag set.
TEST(Sievelab, EscAtAPageLeavesForTheMenu) {
  for (int pages_before : {0, 3, 6}) {
    SCOPED_TRACE(pages_before);
    Rig rig;
    Script script;
    // At most five pages come before the side click, which a button press would not answer. For 6
    // the script is five pages, the click on the left side and one more page, and then ESC.
    script + buttons(std::min(pages_before, 5));
    if (pages_before > 5) script + kLeftSide + buttons(pages_before - 5);
    script + Key(kEsc);
    rig.script(script.inputs);
    const Outcome outcome = run(rig);
    ASSERT_TRUE(outcome.handover.has_value());
    EXPECT_EQ(outcome.handover->to, suite::kRillpick);
    EXPECT_TRUE(outcome.handover->chained);
    EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
    // Looks at the screen as the run left it: 25 newlines and nothing else, so the tutorial has
    // blanked it before handing over.
    EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
  }
}

// From the size question through the particle-size series to the answers
// about the data: "What did your data show?" after "I don't know", else
// "Was your prediction right?" until Yes or No, "What did I say?" showing
// the prediction each time.
TEST(Sievelab, WhatTheParticleSizeDataShowed) {
  const std::vector<std::string> look_again = {
      "Look at your data again ...|",
      "Regardless of the test substance that we used, the osmotic pressure was the same!",
      "So, particle size was NOT a factor in determining the osmotic pressure."};
  const std::string said_factor = "You said that particle size is an important factor in determining osmotic pressure.";
  const std::string said_not = "You said that osmotic pressure does not depend on particle size.";
  // The pages field holds what all the answers show, in order. Each answer before the last
  // accounts for exactly one of them, and the rest belong to the last answer.
  struct Case {
    int prediction;
    std::vector<int> answers;
    const char* question;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {3, {1}, "What did your data show?", look_again},
      {3, {3}, "What did your data show?", look_again},
      {3,
       {2},
       "What did your data show?",
       {"Good ... Regardless of the substance we used, the resulting osmotic pressure was the same."}},
      {1,
       {1},
       "Was your prediction right?",
       {"No it wasn't!||You said that particle size was an important factor in determining osmotic pressure.",
        "But your data shows that particle size didn't make any difference!||The test substances that you used all "
        "resulted in the same osmotic pressure."}},
      {1,
       {3, 3, 2},
       "Was your prediction right?",
       {said_factor, said_factor, "It's a good thing you ran the experiment ...|",
        "The data shows that regardless of particle size, all of the test substances in our experiment resulted in "
        "the same osmotic pressure ...",
        "So osmotic pressure is independent of particle size ..."}},
      {2,
       {1},
       "Was your prediction right?",
       {"Good ... You said that particle size did not influence the osmotic pressure, and your data supports this."}},
      {2,
       {3, 2},
       "Was your prediction right?",
       {said_not,
        "Yes it was! ... You said that the particle size was not an important factor in determining the "
        "osmotic pressure ...",
        "And your experiments confirmed that osmotic pressure is independent of particle size ...",
        "All of the test substances resulted in the same osmotic pressure."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.prediction) + " then " + std::to_string(c.answers.size()) + " answers");
    Rig rig;
    Script script;
    script + buttons(2) + Snapshot() + pick(c.prediction) + Snapshot() + buttons(3) + particle_series() + Snapshot();
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      script + pick(c.answers[i]);
      // Every answer but the last is "What did I say?": one page, then the
      // question again.
      const bool last = i + 1 == c.answers.size();
      // For the answers 3, 3, 2 with five pages, the first two answers show one page each and the
      // last shows 5 - 2 = 3. Taking i from the size works because i pages have been used up by
      // then.
      const std::size_t shown = last ? c.pages.size() - i : 1;
      for (std::size_t n = 0; n < shown; ++n) script + Snapshot() + Key(" ");
      if (!last) script + Snapshot();
    }
    script + Snapshot();
    rig.script(script.inputs);
    run(rig, Step::kDefinition);
    EXPECT_EQ(rig.snapshot(0).text(1, 1, 27), "Was the size of the sucrose");
    EXPECT_EQ(rig.snapshot(0).text(2, 1, 31), "molecules the important factor?");
    EXPECT_EQ(box_lines(rig.snapshot(1), 5, 19),
              wrapped(c.prediction == 3 ? "Let's run some experiments to see if particle size is a factor."
                                        : "Let's run some experiments to see if you're right.",
                      33, 19));
    // Snapshots 0 and 1 are the size question and the page that replies to it. The question about
    // the data is therefore number 2, and its pages start at 3.
    const ScreenText question = rig.snapshot(2);
    EXPECT_EQ(question.text(16, 2, static_cast<int>(std::string(c.question).size())), c.question);
    EXPECT_EQ(question.text(4, 29, 12), "Glu    757  ");  // the table stays beside the question
    for (int r = 1; r <= 14; ++r) EXPECT_EQ(question.text(r, 1, 26), std::string(26, ' ')) << r;  // no osmometer
    std::size_t at = 3;
    for (const std::string& text : c.pages) {
      SCOPED_TRACE(text);
      EXPECT_EQ(lower_box(rig.snapshot(at++)), wrapped(text));
      // The two texts that repeat the prediction are the ones followed by the question, so the
      // text itself tells whether a question snapshot has to be stepped over. For the answers 3,
      // 3, 2 the order from 3 on is page, question, page, question, three pages, and the review
      // page is number 10.
      if (text == said_factor || text == said_not) {
        EXPECT_EQ(rig.snapshot(at++).text(16, 2, 26), "Was your prediction right?");
      }
    }
    EXPECT_EQ(review_box(rig.snapshot(at)),
              review_wrapped("If particle size is not an important factor in determining osmotic pressure, maybe the "
                             "NUMBER of particles (or the concentration) is."));
  }
}

// After the concentration series: the blank third item is judged like
// "Concentration is NOT a factor".
TEST(Sievelab, WhatTheConcentrationDataShowed) {
  const std::string look = "Look at the data again...||When you added more sucrose ...";
  const std::string right =
      "Right... the osmotic pressure went up when the only thing we changed was the number of particles (the "
      "concentration) on the test side.||So the number of particles must be a key factor in determining the osmotic "
      "pressure.";
  const std::vector<std::string> look_again = {
      "Look again ...|",
      "When you increased the concentration, you increased the number of particles on the test side of the chamber "
      "... and the osmotic pressure went up!"};
  const std::string only_way =
      "The only way that can happen is if the osmotic pressure depends on the number of particles in the solution!";
  // The first lower page replies to a wrong first answer and any others to a wrong second one. The
  // closing text is kept apart because it appears in the larger box, which has another size and
  // wrapping.
  struct Case {
    std::vector<int> answers;
    std::vector<std::string> lower_pages;
    std::string closing;
  };
  // A right first answer goes straight to the closing page. Answers 2 and 3 are treated alike both
  // times, so the pairs 3, 2 and 2, 3 must give identical pages.
  const Case cases[] = {
      {{1},
       {},
       "Very good!  When more particles of the same substance were put on one side of the chamber, the osmotic "
       "pressure was greater!"},
      {{2, 1}, {look}, right},
      {{3, 1}, {look}, right},
      {{3, 2}, {look, look_again[0], look_again[1]}, only_way},
      {{2, 3}, {look, look_again[0], look_again[1]}, only_way},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.answers[0]) + ", " + std::to_string(c.answers.size() > 1 ? c.answers[1] : 0));
    Rig rig;
    Script script;
    // The keys are written out instead of using pick(), so that the snapshot falls between moving
    // to the item and confirming it. Answer 3 takes two Down keys, and the picture then shows the
    // third item as chosen.
    script + buttons(2) + concentration_series() + repeat(kDown, c.answers[0] - 1) + Snapshot() + Key(kEnter);
    if (c.answers.size() > 1) {
      script + Snapshot() + Key(" ") + Snapshot() + pick(c.answers[1]);
      // Starts at 1 because the line above has already scripted the first page along with the
      // second question.
      for (std::size_t i = 1; i < c.lower_pages.size(); ++i) script + Snapshot() + Key(" ");
    }
    script + Snapshot() + Key(" ") + Snapshot();
    rig.script(script.inputs);
    run(rig, Step::kNumberHypothesis);
    const ScreenText question = rig.snapshot(0);
    EXPECT_EQ(question.text(16, 2, 24), "What did your data show?");
    if (c.answers[0] == 3) {
      // The brackets mark the chosen item, and with an empty item nothing stands between them.
      EXPECT_EQ(question.text(22, 4, 3), "<> ");  // the blank item, chosen
    }
    // For the answers 3, 2 the snapshots are: 0 the question, 1 the first page, 2 the second
    // question, 3 and 4 the further pages, 5 the closing page and 6 the page after it. With a
    // right first answer the closing page is already number 1.
    std::size_t at = 1;
    for (std::size_t i = 0; i < c.lower_pages.size(); ++i) {
      SCOPED_TRACE(c.lower_pages[i]);
      EXPECT_EQ(lower_box(rig.snapshot(at++)), wrapped(c.lower_pages[i]));
      if (i == 0) {
        EXPECT_EQ(rig.snapshot(at++).text(16, 2, 34), "What happened to osmotic pressure?");
      }
    }
    EXPECT_EQ(review_box(rig.snapshot(at)), review_wrapped(c.closing));
    EXPECT_EQ(review_box(rig.snapshot(at + 1)), review_wrapped("So, what have we learned about osmotic forces ..."));
  }
}

// "What does this 'stuff' consist of?" until its right answer, then
// "protein concentration?" until its right answer.
TEST(Sievelab, TheKidneyQuestionsLoopUntilRight) {
  Rig rig;
  Script script;
  script + buttons(2);
  // The right answer has to come last, since it ends the loop: 3 here and 1 for the protein
  // question. Each round records the question and then the reply, so a question that failed to
  // return would put the following snapshots out of step.
  for (int answer : {1, 2, 4, 3}) script + Snapshot() + pick(answer) + Snapshot() + Key(" ");
  script + Snapshot() + Key(" ");
  for (int answer : {2, 3, 1}) script + Snapshot() + pick(answer) + Snapshot() + Key(" ");
  script + Snapshot();
  rig.script(script.inputs);
  run(rig, Step::kKidney);
  const std::vector<std::string> stuff = {
      "If whole blood moved from the capillary to Bowman's space, nothing would be filtered.",
      "Actually, the glomerular capillary wall usually only allows free movement of 'particles' with molecular "
      "weights less than about 10,000.||Proteins are larger than this.",
      "Actually, the glomerular capillary wall allows free movement of 'particles' with molecular weights less than "
      "about 10,000.||So other things besides water move into Bowman's space.",
      "That's right ...||Proteins and other large molecules stay in the capillary."};
  std::size_t at = 0;
  for (const std::string& text : stuff) {
    SCOPED_TRACE(text);
    const ScreenText question = rig.snapshot(at++);
    EXPECT_EQ(question.text(1, 1, 34), "What does this 'stuff' consist of?");
    EXPECT_EQ(question.text(6, 5, 7), "Plasma ");
    EXPECT_EQ(question.text(10, 5, 10), "Just water");
    EXPECT_EQ(review_box(rig.snapshot(at++)), review_wrapped(text));
  }
  // The four rounds before this fill snapshots 0 to 7, so this single page between the two loops
  // is number 8 and the protein question begins at 9.
  EXPECT_EQ(review_box(rig.snapshot(at++)), review_wrapped("And as filtration continues in the capillary ... "));
  const std::vector<std::string> protein = {
      "Protein concentration is the quantity of protein per ml of fluid in the capillary ...||Now, if the water "
      "leaves and the protein stays ...",
      "It won't stay constant.||The water moves out of the capillary, and the protein stays in the capillary ...||So "
      "...",
      "Right ... as the water moves out of the capillary, and the protein stays, the protein concentration "
      "increases."};
  for (const std::string& text : protein) {
    SCOPED_TRACE(text);
    const ScreenText question = rig.snapshot(at++);
    EXPECT_EQ(question.text(1, 1, 19), "What happens to the");
    EXPECT_EQ(question.text(2, 1, 22), "protein concentration?");
    EXPECT_EQ(review_box(rig.snapshot(at++)), review_wrapped(text));
  }
  EXPECT_EQ(review_box(rig.snapshot(at)),
            review_wrapped("If the protein concentration increases along the glomerular capillary ..."));
}

// From the kidney's first page to the question about the tubules, with the
// right answers.
const std::vector<Input> kKidneyToTheTubules =
    (Script{} + buttons(2) + pick(3) + buttons(2) + pick(1) + buttons(2) + pick(1) + buttons(2) + buttons(5)).inputs;

// The answers about the proximal tubule lead to the start of the page that
// ends "to reabsorb water from the proximal tubule.", joined with one blank
// unless the start ends in one.
TEST(Sievelab, TheProximalTubuleAndTheOneBlankJoin) {
  const std::string pump =
      "That's right... |The pump causes a difference in the concentration of sodium and anion between the inside and "
      "outside of the tubular wall.";
  const std::string reabsorb = "to reabsorb water from the proximal tubule.";
  const std::string same_thing = "And the same thing happens in the proximal tubule ... ";
  // One path through the questions. Which of them appear depends on the answers, and the same
  // conditions are repeated below when the script is built.
  struct Case {
    int influence, water_moved, which_way, higher;  // 0: not asked
    std::string carried;                            // the page the answers led to
    std::string last;                               // the page that ends in `reabsorb`
  };
  // Answers 1 and 2 about the direction bring their own start for the last page. Answer 3 asks one
  // more question, whose answer then picks the start. The blank item 4 changes nothing, so the
  // text of the page before is used again; "Right ... |" ends in a bar and not in a blank, and so
  // still gets one before the joined sentence.
  const Case cases[] = {
      {1, 0, 4, 0, pump, pump + " " + reabsorb},  // the blank fourth item: the carried text again
      {1, 0, 1, 0, pump, "That's right ... so, in this case, the osmotic forces help " + reabsorb},
      {2, 1, 2, 0, "Right ... |",
       "The higher concentration is on the outside, so water moves from the inside to the outside of the tubule ... "
       "thus helping " +
           reabsorb},
      {4, 1, 4, 0, "Right ... |", "Right ... | " + reabsorb},
      {3, 2, 3, 1, same_thing,
       "No, the sodium pump moved ions from the inside to the outside ... so the local concentration is higher on the "
       "outside ...||and water movement is from inside to outside helping " +
           reabsorb},
      {2, 3, 3, 2, same_thing, "Right ... and so water movement is from inside to outside helping " + reabsorb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    // What each snapshot shows: a question at (1, 1), or a page's text.
    struct Seen {
      bool question;
      std::string text;
    };
    // Grows in step with the script: entry i describes snapshot i. Questions and pages should be
    // added through ask and page below, since a snapshot scripted by hand in between would shift
    // every later comparison.
    std::vector<Seen> seen;
    Script script;
    script + kKidneyToTheTubules;
    const auto ask = [&](const std::string& question, int answer) {
      script + Snapshot() + pick(answer);
      seen.push_back({true, question});
    };
    const auto page = [&](const std::string& text) {
      script + Snapshot() + Key(" ");
      seen.push_back({false, text});
    };
    ask("Does this influence water movement?", c.influence);
    if (c.influence != 1) {
      page("Think about our model when we created a concentration difference across the semipermeable membrane.");
      ask("Did the water move?", c.water_moved);
      // A wrong answer here costs two more pages, but both roads then meet at the carried page.
      if (c.water_moved != 1) {
        page("Think about what we did in our experiments ...");
        page("We put a test substance on one side of the membrane and water moved into that side.");
      }
    }
    page(c.carried);
    ask("Which way does the water move?", c.which_way);
    if (c.which_way == 3) ask("Where is the higher concentration?", c.higher);
    page(c.last);
    page("|So ...");
    // The only snapshot without an entry in seen. It catches the review screen, and the two
    // buttons after it take the program on to the menu.
    script + Snapshot() + buttons(2);
    Rig rig;
    rig.script(script.inputs);
    const Outcome outcome = run(rig, Step::kKidney);
    // Stops the test if the counts differ, because the loop below would otherwise compare the
    // wrong screens or ask for ones that were not taken. The shortest path has 5 entries and so 6
    // snapshots; the case 3, 2, 3, 1 has 10 entries and 11 snapshots.
    ASSERT_EQ(rig.snapshot_count(), seen.size() + 1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(seen[i].text);
      const ScreenText shown = rig.snapshot(i);
      if (seen[i].question) {
        EXPECT_EQ(shown.text(1, 1, static_cast<int>(seen[i].text.size())), seen[i].text);
      } else {
        EXPECT_EQ(review_box(shown), review_wrapped(seen[i].text));
      }
    }
    // The blank fourth item of the first question.
    EXPECT_EQ(rig.snapshot(0).text(10, 4, 4), "    ");
    EXPECT_EQ(rig.snapshot(seen.size()).text(3, 17, 8), " REVIEW ");
    ASSERT_TRUE(outcome.handover.has_value());
    EXPECT_EQ(outcome.handover->to, suite::kRillpick);
    EXPECT_TRUE(outcome.handover->chained);
    EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
  }
}

}  // namespace
}  // namespace sievelab
