// tailsim's run cycle, parameter dialog and change menu, driven through the
// headless backend and read back from pixels.
#include "simulations/tailsim/tailsim.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulations/datasets/round_decimals.h"
#include "tests/support/dialog_rig.h"

namespace tailsim {
namespace {

using namespace dialog_rig;

using ScriptedTailsim = ModelReplaced<Tailsim, TailsimModel>;

// Five key presses bring the program through the introduction to the first question.
const std::vector<Input> kIntroduction = repeat(" ", 5);
// An empty entry keeps the current value, so three Enters accept all three inputs as they stand,
// 100 each at start-up.
const std::vector<Input> kKeepInputs = repeat(kEnter, 3);
// The diagram's "<MORE DATA>", then "<CONTINUE>" on the second page.
const std::vector<Input> kThroughResults = {Key(" "), Key("x")};

// Follows one complete session: inputs, run, both result pages, saving and quitting. The script
// order must match the order of the program's waits, as each entry is taken by the next wait.
TEST(TailsimCycle, ARunAtControlStoresItsRowsSavesAllThirtyOneAndQuitsToTheProgramMenu) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  std::optional<platform::Screen> working_screen;
  // Takes a copy of the whole screen just before the model runs. The box is gone once the results
  // are drawn, and no input is read while it shows, so a scripted Snapshot could not catch it.
  program.before_run = [&] { working_screen = rig.machine().screen; };
  // "SAVE DATA" into the fourth item (Experiment 3), then "QUIT".
  rig.script((Script{} + kIntroduction + kKeepInputs + Snapshot() + Key(" ") + Snapshot() + Key("x") + Snapshot() +
              pick(2) + pick(4) + Snapshot() + pick(5))
                 .inputs);
  // "QUIT" ends the program by handing over, so this session returns normally, unlike those below
  // that end when their script runs dry.
  const platform::HandOver handover = run_to_handover(program);
  EXPECT_EQ(handover.to, "waypick");
  EXPECT_FALSE(handover.chained);
  EXPECT_EQ(program.runs, 1);

  const datasets::DataSetTable& sets = program.data_sets();
  const TailsimModel& m = program.model();
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(sets.at(0, row), 100) << row;
  // Row 6 is the potassium entering the distal tubule, which store_results copies without
  // rounding.
  EXPECT_EQ(sets.at(0, 6), 4);
  EXPECT_EQ(sets.at(0, 4), datasets::round_decimals(m.proximal_outflow * 2.4f, 1));
  EXPECT_EQ(sets.at(0, 5), datasets::round_decimals(m.diluting_osmolality / 2, 1));
  EXPECT_EQ(sets.at(0, 13), datasets::round_decimals(m.duct_entry_osmolality, 0));
  // Rows 14 and 15 add the urea part to the duct's osmolality before rounding. Rounding the parts
  // first could give another whole number: 0.4 and 0.4 would make 0, but their sum makes 1.
  EXPECT_EQ(sets.at(0, 14),
            datasets::round_decimals(m.medullary_levels.duct_osmolality[2] + m.medullary_levels.duct_urea[2], 0));
  EXPECT_EQ(sets.at(0, 20),
            datasets::round_decimals(
                m.medullary_levels.interstitial_osmolality[4] + m.medullary_levels.interstitial_urea[4], 0));
  EXPECT_EQ(sets.at(0, 21), datasets::round_decimals(m.kidney_urine_flow, 2));
  EXPECT_EQ(sets.at(0, 24), datasets::round_decimals(m.urine_urea, 0));
  EXPECT_GT(sets.at(0, 16), 300);  // concentrated urine at control
  // store_results ends at row 24, so the rows above it keep their zeros.
  for (int row = 25; row <= kRows; ++row) EXPECT_EQ(sets.at(0, row), 0) << row;
  // The fourth item of the save menu is set 3, since item 1 is the control. All 31 rows are
  // copied, including the unused ones.
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(sets.at(3, row), sets.at(0, row)) << row;

  // The "working.." box while the model runs, over the diagram with the inputs only.
  ASSERT_TRUE(working_screen.has_value());
  const ScreenText working{*working_screen};
  EXPECT_EQ(working.text(12, 15, 9), "working..");
  EXPECT_EQ(working.colours(12, 15)->fg, 7);
  // The upper left and lower right corners of the box that show_working draws.
  EXPECT_EQ(working_screen->point(104, 80), 7);
  EXPECT_EQ(working_screen->point(192, 98), 7);
  EXPECT_EQ(working.text(3, 1, 8), "Part=100");
  // The flow's label "F=" starts in column 2 of this row once there are results, so a blank here
  // shows that the inputs-only form was drawn.
  EXPECT_EQ(working.text(8, 1, 2), "  ");  // no results yet
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 11), "<MORE DATA>");
  // The same place as the box's text: the results page has replaced it.
  EXPECT_EQ(rig.snapshot(0).text(12, 15, 9), "         ");
  EXPECT_EQ(rig.snapshot(1).text(24, 27, 10), "<CONTINUE>");
  EXPECT_EQ(rig.snapshot(2).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
  // Saving leads back to the options menu, as the same first item shows before and after.
  EXPECT_EQ(rig.snapshot(3).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
}

// A failed run after a good one keeps the good one's results (the page of
// each code is checked in tests/failure_pages_test.cpp).
TEST(TailsimCycle, AFailedRunAfterAGoodOneKeepsItsResults) {
  for (int code : {1, 3, 4, 5, 6}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Rig rig;
    ScriptedTailsim program(rig.machine());
    // Stands in for the model's results and receives the number of the run: run 1 succeeds with an
    // outflow of 10, run 2 fails with the code under test.
    program.results = [code](TailsimModel& m, int run) {
      if (run == 2) {
        m.failure_code = static_cast<float>(code);
      } else {
        m.failure_code = 0;
        m.proximal_outflow = 10;
      }
    };
    // A good run, then "CHANGE parameter VALUES": ADH 50, "RUN MODEL again";
    // the second run fails.
    rig.script((Script{} + kIntroduction + kKeepInputs + kThroughResults + pick(4) + Snapshot() + pick(3) +
                entry("50") + pick(4) + Snapshot() + Key(" ") + Snapshot())
                   .inputs);
    // The script stops without "QUIT", so the next wait for input throws, and that ends the
    // program's endless cycle here. The snapshots taken before it stay readable.
    EXPECT_THROW(program.main(), platform::InputEnded);
    ASSERT_EQ(rig.snapshot_count(), 3u);
    // The change menu comes in two forms. After a good run its title row names the options, after
    // a failed one it speaks of the change; "RUN MODEL again" stands in the same row of both.
    const std::string after_success = rig.snapshot(0).row(2);
    EXPECT_NE(after_success.find("OPTIONS"), std::string::npos) << after_success;
    EXPECT_EQ(rig.snapshot(0).text(10, 6, 15), "RUN MODEL again");
    EXPECT_EQ(rig.snapshot(1).text(25, 14, 10), "<CONTINUE>");  // the failure page
    const std::string after_failure = rig.snapshot(2).row(2);
    EXPECT_NE(after_failure.find("CHANGE"), std::string::npos) << after_failure;
    EXPECT_EQ(rig.snapshot(2).text(4, 5, 19), "<ARTERIAL PRESSURE>");
    EXPECT_EQ(rig.snapshot(2).text(10, 6, 15), "RUN MODEL again");
    EXPECT_EQ(program.data_sets().at(0, 3), 50);  // the new input beside...
    // Run 1 stored 10 * 2.4 = 24 in row 4. The failed run skips store_results, so the value stays
    // although the inputs beside it are new.
    EXPECT_EQ(program.data_sets().at(0, 4), 24);  // ...the last successful results
    // 50 * 3 / 100 = 1.5: the factor follows the accepted entry even though the run then failed.
    EXPECT_EQ(program.model().adh_factor, 1.5f);
  }
}

// The first pick(4) opens the change menu and the second runs the model at once, with no input
// changed.
TEST(TailsimCycle, ChangeThenRunAgainAtOnceRerunsFromFreshConstants) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  rig.script(
      (Script{} + kIntroduction + kKeepInputs + kThroughResults + pick(4) + pick(4) + kThroughResults + Snapshot())
          .inputs);
  EXPECT_THROW(program.main(), platform::InputEnded);
  EXPECT_EQ(program.runs, 2);
  // As many initialisations as runs: the constants are set again before the second run, so it does
  // not start from what the first one left in the model.
  EXPECT_EQ(program.inits, 2);
  EXPECT_EQ(program.model().afferent_resistance, 0.093f);
  EXPECT_EQ(rig.snapshot(0).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
}

// Goes back once with Backspace and once with Left and Enter, then leaves with x. Both ways must
// show the diagram and its prompt again.
TEST(TailsimCycle, PreviousScreenRedrawsTheDiagramAsOftenAsAsked) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  rig.script((Script{} + kIntroduction + kKeepInputs + Key(" ") + Key(kBackspace) + Snapshot() + Key(" ") + Key(kLeft) +
              Key(kEnter) + Snapshot() + Key(" ") + Key("x") + Snapshot())
                 .inputs);
  EXPECT_THROW(program.main(), platform::InputEnded);
  ASSERT_EQ(rig.snapshot_count(), 3u);
  for (std::size_t i : {0u, 1u}) {
    EXPECT_EQ(rig.snapshot(i).text(25, 14, 11), "<MORE DATA>") << i;
    EXPECT_EQ(rig.snapshot(i).text(5, 16, 13), "DISTAL TUBULE") << i;
  }
  EXPECT_EQ(rig.snapshot(2).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
  // The pages are redrawn from set 0; going back starts no new run.
  EXPECT_EQ(program.runs, 1);
}

// The picks are: save, into "Control", compare, with "Control". Set 0 and set 6 then hold the same
// numbers, so each value must appear twice.
TEST(TailsimCycle, CompareShowsTheCurrentRunBesideAStoredSetAndReturnsToTheOptions) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  // Save as "Control", then compare with it (item 1, set 6).
  rig.script((Script{} + kIntroduction + kKeepInputs + kThroughResults + pick(2) + pick(1) + pick(1) + pick(1) +
              Snapshot() + Key(" ") + Snapshot() + Key("x") + Snapshot())
                 .inputs);
  EXPECT_THROW(program.main(), platform::InputEnded);
  ASSERT_EQ(rig.snapshot_count(), 3u);
  const ScreenText diagram = rig.snapshot(0);
  EXPECT_EQ(diagram.text(1, 1, 12), "EXPT:Current");
  EXPECT_EQ(diagram.text(1, 30, 11), "EXPT: Cntrl");
  // The first side's value starts in column 4, after "F=" in columns 2 and 3. The second side
  // prints its digits from the same column, so the two texts can be compared directly.
  EXPECT_EQ(diagram.text(9, 4, 5), diagram.text(8, 4, 5));  // the same run, one row below
  EXPECT_EQ(diagram.colours(9, 4)->fg, 7);
  EXPECT_EQ(rig.snapshot(1).text(1, 1, 13), "EXPT: Current");
  EXPECT_EQ(rig.snapshot(2).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
  EXPECT_EQ(program.runs, 1);
}

// ------------------------------------------------------------ parameters

struct LimitCase {
  const char* name;
  std::vector<Input> inputs;         // ends with an accepted entry
  std::vector<std::string> message;  // from the message's first row, empty: none
  // The screen row of the message's first line; 0 where no message is expected.
  int message_row;
};

// The urine's outflow line runs down column 36 past the urine's
// concentrations: at control and at aldosterone 1000 % with ADH 1 % their
// values stay left of it, on both sides of a comparison, and it shows whole.
TEST(TailsimCycle, TheUrineConcentrationsLeaveTheOutflowLineWhole) {
  struct Case {
    std::vector<std::string> inputs;
    std::string potassium;  // as shown from column 32
  };
  // The first case has the control inputs, the second the upper end for aldosterone with very
  // little ADH. The potassium text is four characters wide and so fills columns 32 to 35, right up
  // to the line in column 36.
  const Case cases[] = {{{"100", "100", "100"}, "55.1"}, {{"100", "1000", "1"}, "14.6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs[1]);
    Rig rig;
    ScriptedTailsim program(rig.machine());  // the real model
    Script script;
    script + kIntroduction;
    for (const std::string& typed : c.inputs) script + entry(typed);
    // The second page; saved as "Control", compared with it.
    rig.script((script + Key(" ") + Snapshot() + Key("x") + pick(2) + pick(1) + pick(1) + pick(1) + Key(" ") +
                Snapshot() + Key("x") + pick(5))
                   .inputs);
    run_to_handover(program);
    const ScreenText single = rig.snapshot(0);
    const ScreenText compared = rig.snapshot(1);
    EXPECT_EQ(single.text(17, 32, 4), c.potassium);
    EXPECT_EQ(compared.text(17, 32, 4), c.potassium);
    // The second side is the saved copy of the same run, so the same digits stand one row lower,
    // in grey.
    EXPECT_EQ(compared.text(18, 32, 4), c.potassium);
    EXPECT_EQ(compared.colours(18, 32)->fg, 7);
    // From the duct's outflow to the arrow, every row not taken by a label.
    for (const ScreenText* page : {&single, &compared}) {
      // Pixel 284 is the middle of column 36, which covers 280 to 287. The range from y 60 to 163
      // spans rows 8 to 21, so it passes all the concentrations of both sides.
      for (int y = 60; y <= 163; ++y) {
        const int row = y / 8 + 1;
        // In these rows text takes column 36 itself, as "F=121" would from column 33 to 37, so the
        // line cannot be expected there.
        if (row == 10 || row == 11 || row == 13 || row == 16 || row == 19) continue;  // "F=" and its flows, labels
        EXPECT_EQ(page->screen.point(284, y), 15) << "y " << y;
      }
    }
  }
}

// Each limit is tried with the last accepted value and with one just beyond it. Enter skips the
// questions before the one under test by keeping their values.
TEST(TailsimParameters, EveryLimitAtBothEdgesWithItsMessage) {
  const std::vector<LimitCase> cases = {
      {"pressure 50", entry("50"), {}, 0},
      {"pressure 200", entry("200"), {}, 0},
      {"pressure 49.9", entry("49.9"), {"The nephron has stopped filtering!"}, 3},
      {"pressure 200.1", entry("200.1"), {"I doubt you'd see a mean pressure", " that high in vivo."}, 3},
      {"aldosterone 20", Script{}.operator+(Key(kEnter)).operator+(entry("20")).inputs, {}, 0},
      {"aldosterone 19.9",
       Script{}.operator+(Key(kEnter)).operator+(entry("19.9")).inputs,
       {"That's a bit lower than what we would", "   normally expect to see.", "Try a higher value.     "},
       6},
      {"aldosterone 1000.5",
       Script{}.operator+(Key(kEnter)).operator+(entry("1000.5")).inputs,
       {"That's getting a bit high", "Try a lower value.     "},
       6},
      {"ADH 410", (Script{} + Key(kEnter) + Key(kEnter) + entry("410")).inputs, {}, 0},
      {"ADH 0.5",
       (Script{} + Key(kEnter) + Key(kEnter) + entry(".5")).inputs,
       {"There must be some circulating hormone!", "Try a higher value.             "},
       9},
      {"ADH 410.5",
       (Script{} + Key(kEnter) + Key(kEnter) + entry("410.5")).inputs,
       {"That's somewhat higher than", "  the normal range.     ", "Try a smaller value.         "},
       9},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    ScriptedTailsim program(rig.machine());
    std::vector<Input> inputs = c.inputs;
    // A refused entry first shows its message, which any key such as the blank here closes. The
    // question is then asked again, and 100 is within the limits of all three inputs.
    if (!c.message.empty()) {
      inputs.push_back(Snapshot());
      inputs.push_back(Key(" "));
      inputs.push_back(Snapshot());
      for (const Input& i : entry("100")) inputs.push_back(i);
    }
    rig.script(inputs);
    float which = 1;
    // Only an accepted ADH entry lets the dialog finish. After pressure or aldosterone the next
    // question finds the script empty and throws, which is the expected end here and no failure.
    try {
      program.ask_parameters(which);  // returns when the last input was accepted
    } catch (const platform::InputEnded&) {
    }
    if (c.message.empty()) {
      EXPECT_EQ(rig.snapshot_count(), 0u);
      continue;
    }
    ASSERT_EQ(rig.snapshot_count(), 2u);
    for (std::size_t i = 0; i < c.message.size(); ++i) {
      const std::string& line = c.message[i];
      // Consecutive lines take consecutive rows: the three lines for aldosterone 19.9 stand in
      // rows 6, 7 and 8.
      const int row = c.message_row + static_cast<int>(i);
      EXPECT_EQ(rig.snapshot(0).text(row, 1, static_cast<int>(line.size())), line) << row;
      // The rest of the row is blank: nothing of the hint stays beside it.
      const int rest = 40 - static_cast<int>(line.size());
      // A message can start on the row of the "(Cntrl = 100)" hint, as in rows 6 and 9, so a
      // shorter line must blank what follows it. For the 34 characters about filtering, the last 6
      // columns are checked.
      EXPECT_EQ(rig.snapshot(0).text(row, static_cast<int>(line.size()) + 1, rest), std::string(rest, ' '));
    }
    EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  }
}

TEST(TailsimParameters, AllThreeOnOneScreenAndTheFactorsOfTheAcceptedValues) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  rig.script((Script{} + entry("120") + entry("500") + entry("40")).inputs);
  float which = 1;
  program.ask_parameters(which);
  EXPECT_EQ(program.model().arterial_pressure, 120);
  EXPECT_EQ(program.model().aldosterone_percent, 500);
  EXPECT_EQ(program.model().aldosterone_factor, 19.2f);
  EXPECT_EQ(program.model().adh_percent, 40);
  // 40 * 3 / 100 = 1.2. This proportion holds for this entry below control but not for high ones:
  // 300 would give 9, while the test below expects 3.6.
  EXPECT_EQ(program.model().adh_factor, 40 * 3.0f / 100.0f);
  EXPECT_EQ(which, 1);
}

TEST(TailsimParameters, TheDialogScreenAndASingleQuestionWithItsRefusedCurrentValue) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  // The snapshot is taken at the third question, when the two answered ones are still on the
  // screen above it.
  rig.script((Script{} + Key(kEnter) + Key(kEnter) + Snapshot() + Key(kEnter)).inputs);
  float which = 1;
  program.ask_parameters(which);
  const ScreenText dialog = rig.snapshot(0);
  // Rows 1 to 10 joined by line ends, so the empty rows count too: 3, 7 and 10 must be blank.
  EXPECT_EQ(dialog.rows(1, 10),
            "Mean Arterial Pressure (mmHg)?\n(Cntrl = 100)\n\nPlasma aldosterone level\n (% Control)?\n"
            " (Cntrl = 100)\n\nPlasma ADH level (% Control)?\n(Cntrl = 100)\n\n");
  EXPECT_EQ(dialog.colours(2, 1)->fg, 7);

  // ADH alone: 500 is refused; asked again, the current value shows 500, an
  // empty entry keeps it and it is refused again; then 300.
  Rig single;
  ScriptedTailsim alone(single.machine());
  single.script((Script{} + entry("500") + Key(" ") + Snapshot() + Key(kEnter) + Key(" ") + entry("300")).inputs);
  float adh = 4;
  alone.ask_parameters(adh);
  EXPECT_EQ(single.snapshot(0).text(1, 1, 29), "Plasma ADH level (% Control)?");
  // The refused 500 is already the current value, so pressing Enter does not bring back the 100
  // from before. The limit check has to apply to kept values as well as to typed ones.
  EXPECT_EQ(single.snapshot(0).text(3, 1, 22), "(Current value:  500 )");
  EXPECT_EQ(alone.model().adh_percent, 300);
  EXPECT_EQ(alone.model().adh_factor, 3.6f);
  EXPECT_EQ(adh, 4);
}

TEST(TailsimParameters, ASingleQuestionLeavesTheOtherInputsAndFactors) {
  Rig rig;
  ScriptedTailsim program(rig.machine());
  // Factors set by hand that no entry in this test would produce by itself. If asking for the
  // pressure recomputed them from the untouched percentages, the checks at the end would see other
  // numbers.
  program.model().aldosterone_factor = 5;
  program.model().adh_factor = 2;
  rig.script(entry("150"));
  float which = 2;
  program.ask_parameters(which);
  EXPECT_EQ(program.model().arterial_pressure, 150);
  EXPECT_EQ(program.model().aldosterone_factor, 5);
  EXPECT_EQ(program.model().adh_factor, 2);
}

}  // namespace
}  // namespace tailsim
