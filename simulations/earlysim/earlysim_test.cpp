// earlysim's run cycle and parameter dialog, driven through the headless
// machine and read back from the screen's pixels.
#include "simulations/earlysim/earlysim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace earlysim {
namespace {

using namespace dialog_rig;

using ScriptedEarlysim = ModelReplaced<Earlysim, EarlysimModel>;

// Five key presses lead through the introduction to the first dialog.
const std::vector<Input> kIntroduction = repeat(" ", 5);
// An empty answer to each of the four questions keeps the control values.
const std::vector<Input> kKeepInputs = repeat(kEnter, 4);

std::string trimmed(std::string text) {
  // For a text of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(EarlysimDialog, FirstDialogAsksFourQuestionsOnOneScreen) {
  Rig rig;
  Earlysim program(rig.machine());
  // The snapshot has to come before the last answer: all four questions are on the screen then,
  // and the dialog clears it once that answer is accepted.
  rig.script((Script{} + entry("") + entry("") + entry("") + Snapshot() + entry("")).inputs);
  float which = 1;
  program.ask_parameters(which);
  const ScreenText s = rig.snapshot(0);
  EXPECT_EQ(trimmed(s.row(1)), "Mean Arterial Pressure (mmHg)?");
  EXPECT_EQ(trimmed(s.row(2)), "(Cntrl = 100)");
  EXPECT_EQ(trimmed(s.row(4)), "Afferent art. resis. (% Control)?");
  EXPECT_EQ(trimmed(s.row(7)), "Efferent art. resis. (% Control)?");
  EXPECT_EQ(trimmed(s.row(10)), "Rate of Na-H exchange (% Control)?");
  EXPECT_EQ(trimmed(s.row(11)), " (Cntrl = 100)");
  for (int row : {3, 6, 9, 12}) EXPECT_EQ(trimmed(s.row(row)), "") << row;  // no current values
  EXPECT_EQ(s.colours(2, 1)->fg, 7);
  EXPECT_EQ(s.colours(1, 1)->fg, 15);
  EXPECT_EQ(trimmed(rig.row(1)), "") << "the dialog clears the screen at its end";
}

TEST(EarlysimDialog, LimitsAndMessages) {
  struct Case {
    int which;  // 2 pressure, 3 afferent, 4 efferent, 5 Na-H
    std::string typed;
    bool refused;
    std::vector<std::string> message;  // rows from `first_row`, column 1
    int first_row;
  };
  const std::vector<std::string> dilated = {"The arteriole is maximally dilated!", "Try a higher value."};
  // The cases stand on both sides of the limits, which are themselves accepted: a pressure of 50
  // passes and 49.9 is refused, 200 passes and 200.1 is refused. The rate of Na-H exchange has
  // accepted values only.
  const std::vector<Case> cases = {
      {2, "50", false, {}, 0},
      {2, "200", false, {}, 0},
      {2, "49.9", true, {"The nephron has stopped filtering!"}, 3},
      {2, "200.1", true, {"I doubt you'd see a mean pressure", " that high in vivo."}, 3},
      {3, "20", false, {}, 0},
      {3, "400", false, {}, 0},
      {3, "19", true, dilated, 2},
      {3, "401", true, {"The arteriole is maximally constricted!", "Try less resistance."}, 2},
      {4, "40", false, {}, 0},
      {4, "39", true, dilated, 2},
      {4, "400.5", true, {"The arteriole is maximally constricted!", "Try a smaller value."}, 2},
      {5, "1000", false, {}, 0},
      {5, ".5", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + " " + c.typed);
    Rig rig;
    Earlysim program(rig.machine());
    Script script;
    script + entry(c.typed);
    // A refusal takes a key press before the question returns. The first snapshot holds the
    // message, the second the repeated question, and 100 lies within the limits of every input, so
    // it ends the dialog.
    if (c.refused) script + Snapshot() + Key(" ") + Snapshot() + entry("100");
    rig.script(script.inputs);
    float which = static_cast<float>(c.which);
    program.ask_parameters(which);
    EXPECT_FALSE(rig.script_left());
    const Inputs& in = program.inputs();
    // The values stand in the order of the choices 2 to 5, so that which - 2 finds the input the
    // case asked for.
    const float values[] = {in.arterial_pressure, in.afferent_resistance_percent, in.efferent_resistance_percent,
                            in.na_h_exchange_percent};
    const float expected = c.refused ? 100.0f : std::stof(c.typed);
    EXPECT_FLOAT_EQ(values[c.which - 2], expected);
    if (!c.refused) continue;
    const ScreenText refused = rig.snapshot(0);
    for (std::size_t i = 0; i < c.message.size(); ++i) {
      EXPECT_EQ(trimmed(refused.row(c.first_row + static_cast<int>(i))), c.message[i]);
    }
    // The question is asked again on a screen cleared from its row down.
    const ScreenText again = rig.snapshot(1);
    EXPECT_NE(again.row(1).find("?"), std::string::npos);
    // Only the 16 characters before the number are compared, as the number differs from case to
    // case.
    EXPECT_EQ(trimmed(again.row(3)).substr(0, 16), "(Current value: ");
    EXPECT_EQ(trimmed(again.row(4)), "");
  }
}

TEST(EarlysimDialog, ARefusedEfferentResistanceKeepsTheFirstTwoQuestions) {
  Rig rig;
  Earlysim program(rig.machine());
  // The empty entry after the second snapshot keeps the 39 and is refused like it, which is why
  // another key press follows before the 50. The last empty entry answers the Na-H question.
  rig.script((Script{} + entry("") + entry("") + entry("39") + Snapshot() + Key(" ") + Snapshot() + entry("") +
              Key(" ") + entry("50") + entry(""))
                 .inputs);
  float which = 1;
  program.ask_parameters(which);
  const ScreenText message = rig.snapshot(0);
  // The message runs on from behind the typed value to the next rows.
  EXPECT_EQ(message.text(7, 35, 2), "39");
  EXPECT_EQ(trimmed(message.row(8)), "The arteriole is maximally dilated!");
  EXPECT_EQ(trimmed(message.row(9)), "Try a higher value.");
  const ScreenText again = rig.snapshot(1);
  EXPECT_EQ(trimmed(again.row(1)), "Mean Arterial Pressure (mmHg)?");
  EXPECT_EQ(trimmed(again.row(4)), "Afferent art. resis. (% Control)?");
  EXPECT_EQ(trimmed(again.row(7)), "Efferent art. resis. (% Control)?");
  EXPECT_EQ(trimmed(again.row(8)), "(Cntrl = 100)");
  EXPECT_EQ(trimmed(again.row(9)), "");
  // The refused value stays until an accepted answer replaces it: an empty
  // entry was refused again.
  EXPECT_FLOAT_EQ(program.inputs().efferent_resistance_percent, 50);
  // 50 % of the control resistance of 0.08 is 0.04, so the model follows the accepted answer and
  // not the refused one.
  EXPECT_FLOAT_EQ(program.model().efferent_resistance, 0.04f);
}

TEST(EarlysimDialog, ZeroOrNothingKeepsTheValueAndModelValuesFollow) {
  Rig rig;
  Earlysim program(rig.machine());
  // The first four answers go to the dialog of all inputs. The snapshot then shows the pressure
  // question asked alone, with 150 as its current value, and the 0 typed there leaves the 150 in
  // place.
  rig.script((Script{} + entry("150") + entry("200") + entry("50") + entry("25") +  // first dialog
              Snapshot() + entry("0") + entry("") + entry("0"))
                 .inputs);
  float which = 1;
  program.ask_parameters(which);
  which = 2;
  program.ask_parameters(which);
  which = 5;
  program.ask_parameters(which);
  const Inputs& in = program.inputs();
  EXPECT_EQ(in.arterial_pressure, 150);
  EXPECT_EQ(in.na_h_exchange_percent, 25);
  EXPECT_EQ(in.sixth_input, 100);
  EXPECT_EQ(trimmed(rig.snapshot(0).row(3)), "(Current value:  150 )");
  const EarlysimModel& m = program.model();
  EXPECT_EQ(m.arterial_pressure, 150);
  // The percentages scale the control resistances 0.09 and 0.08: 200 % gives 0.18 and 50 % gives
  // 0.04.
  EXPECT_FLOAT_EQ(m.afferent_resistance, 200 * 0.09f / 100);
  EXPECT_FLOAT_EQ(m.efferent_resistance, 50 * 0.08f / 100);
  EXPECT_EQ(m.na_h_exchange_capacity, 100);
}

TEST(EarlysimCycle, ResultsThenOptionsThenQuit) {
  Rig rig;
  ScriptedEarlysim program(rig.machine());
  // After the second snapshot the left arrow and Enter choose "<PREVIOUS SCREEN>", which brings
  // the diagram back. The next blank leads to the table again, "x" leaves it by the bar's other
  // way, and item 5 of the options menu quits.
  rig.script((Script{} + kIntroduction + kKeepInputs + Snapshot() + Key(" ") + Snapshot() + Key(kLeft) + Key(kEnter) +
              Snapshot() + Key(" ") + Key("x") + Snapshot() + pick(5))
                 .inputs);
  const platform::HandOver handover = run_to_handover(program);
  EXPECT_EQ(handover.to, "waypick");
  EXPECT_FALSE(handover.chained);
  // The diagram was shown twice, but paging back only draws stored results.
  EXPECT_EQ(program.runs, 1);
  const ScreenText diagram = rig.snapshot(0);
  EXPECT_EQ(diagram.text(25, 14, 11), "<MORE DATA>");
  EXPECT_EQ(diagram.text(3, 1, 5), " 100 ");
  const ScreenText table = rig.snapshot(1);
  EXPECT_EQ(table.text(2, 2, 36), "DISTRIBUTION OF TUBULAR REABSORPTION");
  EXPECT_EQ(table.text(24, 3, 17), "<PREVIOUS SCREEN>");
  EXPECT_EQ(table.text(24, 27, 10), "<CONTINUE>");
  EXPECT_EQ(rig.snapshot(2).text(25, 14, 11), "<MORE DATA>") << "back to the diagram";
  EXPECT_NE(rig.snapshot(3).row(2).find("OPTIONS"), std::string::npos);
  // Rows 7 and 8 hold the run's flows.
  EXPECT_GT(program.data_sets().at(0, 8), 100);
  EXPECT_EQ(program.data_sets().at(0, 2), 0);
  EXPECT_EQ(program.data_sets().at(0, 6), 100);
}

// The real model at inputs whose results are negative or vanish, through a
// run and a review of the saved run beside itself: the screens at the
// diagram, the table, the reviewed diagram and the reviewed table.
std::vector<platform::Screen> run_and_review(const std::vector<std::string>& inputs) {
  Rig rig;
  ScriptedEarlysim program(rig.machine());
  Script script;
  script + kIntroduction;
  // The strings answer the four questions in order: pressure, afferent and efferent resistance,
  // Na-H exchange. They must lie within the limits, since a refusal would take keys meant for the
  // screens that follow.
  for (const std::string& typed : inputs) script + entry(typed);
  // The diagram and the table; saved as "Control", reviewed beside itself.
  script + Snapshot() + Key(" ") + Snapshot() + Key("x") + pick(2) + pick(1) + pick(3) + pick(1) + pick(1) +
      Snapshot() + Key(" ") + Snapshot() + Key("x") + pick(5);
  // In the options menu item 2 saves and item 3 reviews; in the set pickers item 1 is "Control",
  // set 6. Both sides of the review therefore show the same stored set.
  rig.script(script.inputs);
  run_to_handover(program);
  // The screens are copied out because the rig, which holds the snapshots, ends with this
  // function.
  std::vector<platform::Screen> screens;
  for (std::size_t i = 0; i < rig.snapshot_count(); ++i) screens.push_back(rig.snapshot(i).screen);
  return screens;
}

// At 100 mmHg, afferent 200 %, efferent 70 % the tubular pressure is -1.4:
// its label moves off the minus sign, on the first side and the second.
TEST(EarlysimCycle, ANegativePressureShowsItsMinusSign) {
  const std::vector<platform::Screen> s = run_and_review({"100", "200", "70", "100"});
  // An assertion that stops the test, because the lines below index into the vector.
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(ScreenText{s[0]}.text(17, 16, 7), "P=-1.4 ");
  EXPECT_EQ(ScreenText{s[2]}.text(17, 16, 7), "P=-1.4 ");
  // In the reviewed diagram the second set's pressure stands one row below the first set's, with
  // its minus sign in the same column and in colour 7.
  EXPECT_EQ(ScreenText{s[2]}.text(18, 18, 5), "-1.4 ");
  EXPECT_EQ(ScreenText{s[2]}.colours(18, 18)->fg, 7);
}

// At 50 mmHg, afferent 100 %, efferent 50 %, Na-H 15 % the loop of Henle
// receives no water to show: its amounts show 0, never a negative chloride.
TEST(EarlysimCycle, NothingEntersTheLoopWithoutWater) {
  const std::vector<platform::Screen> s = run_and_review({"50", "100", "50", "15"});
  ASSERT_EQ(s.size(), 4u);
  // The run's own table has one row of loop amounts, 19; the reviewed table has 19 for the first
  // set and 20 for the second. The first pair spells out its type, and the braces after it take
  // theirs from it.
  for (const auto& [screen, row] : {std::pair{&s[1], 19}, {&s[3], 19}, {&s[3], 20}}) {
    for (int column : {7, 16, 25, 34}) {
      EXPECT_EQ(ScreenText{*screen}.text(row, column, 3), " 0 ") << row << "," << column;
    }
  }
  // What enters the proximal tubule is there as before.
  EXPECT_EQ(ScreenText{s[1]}.text(7, 34, 4), " 56 ");
}

TEST(EarlysimCycle, WorkingDiagramWhileTheModelRuns) {
  Rig rig;
  ScriptedEarlysim program(rig.machine());
  std::vector<platform::Screen> working;
  // The callback runs in the model's place, so the screen copied here is the one the student sees
  // during the calculation. A copy is needed, as the cycle goes on to draw over the machine's
  // screen.
  program.results = [&](EarlysimModel& m, int) {
    working.push_back(rig.machine().screen);
    // The failure code keeps the cycle from reaching the result screens. The script holds nothing
    // for the failure page, so main ends with InputEnded, which the test expects.
    m.failure_code = 1;
  };
  rig.script((Script{} + kIntroduction + entry("120") + entry("") + entry("") + entry("")).inputs);
  EXPECT_THROW(program.main(), platform::InputEnded);
  ASSERT_EQ(working.size(), 1u);
  const ScreenText s{working[0]};
  EXPECT_EQ(s.text(16, 17, 10), "WORKING...");
  EXPECT_EQ(s.colours(16, 17)->fg, 7);
  EXPECT_EQ(s.text(3, 1, 5), " 120 ");      // the inputs of the coming run
  EXPECT_EQ(trimmed(s.text(2, 8, 5)), "");  // no flows
  // Both flow lines solid.
  for (int y = 157; y <= 166; ++y) EXPECT_EQ(working[0].point(152, y), 15) << y;
  // Right of the box, which stands over the line.
  for (int x = 210; x <= 262; ++x) EXPECT_EQ(working[0].point(x, 122), 15) << x;
}

TEST(EarlysimCycle, FailurePageThenTheChangeMenuThenARunAgain) {
  Rig rig;
  ScriptedEarlysim program(rig.machine());
  // Runs are counted from 1. The first reports a failure without calculating; the later ones call
  // the real model, the set-up before the run, so that there are results to show.
  program.results = [](EarlysimModel& m, int run) {
    if (run == 1) {
      m.failure_code = 1;
    } else {
      m.init_model_constants();
      m.run_model();
    }
  };
  // Run 1 fails; item 1 of the change menu then sets the pressure to 110, and item 5 starts run 2.
  // After its two screens, item 4 of the options menu opens the list of inputs again, where item 5
  // starts run 3. The last pick quits.
  rig.script((Script{} + kIntroduction + kKeepInputs + Snapshot() + Key(" ") + Snapshot() + pick(1) + entry("110") +
              pick(5) + Key(" ") + Key("x") + pick(4) + Snapshot() + pick(5) + Key(" ") + Key("x") + pick(5))
                 .inputs);
  const platform::HandOver handover = run_to_handover(program);
  EXPECT_EQ(handover.to, "waypick");
  EXPECT_EQ(program.runs, 3);
  const ScreenText page = rig.snapshot(0);
  const std::vector<std::string> lines = {"I'm having trouble calculating", "pressures and flows consistent",
                                          "with your values. -- Perhaps if", "you chose slightly different",
                                          "values, I could try again."};
  // The message has a line on every second row, 3 to 11, with blank rows between. Reading 32
  // columns from column 6 leaves the frame at the sides out.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(trimmed(page.text(3 + 2 * static_cast<int>(i), 6, 32)), lines[i]);
    EXPECT_EQ(trimmed(page.text(4 + 2 * static_cast<int>(i), 6, 32)), "");
  }
  EXPECT_EQ(page.text(25, 14, 10), "<CONTINUE>");
  // The double frame round the page, in colour 15.
  for (const auto& [x, y] : {std::pair{8, 4}, {308, 106}, {10, 6}, {306, 104}, {158, 4}, {8, 55}, {306, 55}}) {
    EXPECT_EQ(page.screen.point(x, y), 15) << x << "," << y;
  }
  // This point lies between the two lines of the frame, whose corners are at 8,4 and 10,6. It
  // tells a double frame from one thick line; the next point lies inside both.
  EXPECT_NE(page.screen.point(9, 5), 15);
  EXPECT_NE(page.screen.point(12, 8), 15);
  EXPECT_NE(rig.snapshot(1).row(2).find("CHANGE"), std::string::npos);
  // The items start on row 4 and take every second row, so the fifth is on row 12.
  EXPECT_EQ(rig.snapshot(1).text(12, 6, 15), "RUN MODEL again");
  // From the options menu after a successful run the picker is "OPTIONS".
  EXPECT_NE(rig.snapshot(2).row(2).find("OPTIONS"), std::string::npos);
  // The title alone would also fit the options menu itself; the first item shows that this is the
  // list of inputs.
  EXPECT_EQ(rig.snapshot(2).text(4, 6, 17), "ARTERIAL PRESSURE");
  // Run 3 followed without a new entry, so the 110 typed after the failure has lasted through both
  // later runs.
  EXPECT_EQ(program.data_sets().at(0, 1), 110);
}

TEST(EarlysimCycle, SaveCompareAndReviewReturnToTheOptionsMenu) {
  Rig rig;
  ScriptedEarlysim program(rig.machine());
  // Item 4 of a set picker is "Experiment 3", set 3, and item 1 is "Control", set 6. After a
  // comparison or a review the blank leads to its second page and "x" leaves it; the save shows no
  // screen, so its snapshot follows directly.
  rig.script((Script{} + kIntroduction + kKeepInputs + Key(" ") + Key("x") + pick(2) +
              pick(4) +                                                         // SAVE DATA into Experiment 3
              Snapshot() + pick(1) + pick(1) + Key(" ") + Key("x") +            // COMPARE with Control
              Snapshot() + pick(3) + pick(4) + pick(1) + Key(" ") + Key("x") +  // REVIEW 3 with Control
              Snapshot() + pick(5))
                 .inputs);
  run_to_handover(program);
  // Saving, comparing and reviewing work on stored sets and start no further run.
  EXPECT_EQ(program.runs, 1);
  // One snapshot follows each of the three handlers. Item 1 is checked as well as the title,
  // because the list of inputs also has "OPTIONS" in its title.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(rig.snapshot(i).row(2).find("OPTIONS"), std::string::npos) << i;
    EXPECT_EQ(rig.snapshot(i).text(4, 6, 26), "COMPARE with PREVIOUS DATA") << i;
  }
  // Set 3 must match the current run in every row. Set 6 was only shown, never saved to, so it
  // still holds its zeros.
  for (int row = 1; row <= kRows; ++row) {
    EXPECT_EQ(program.data_sets().at(3, row), program.data_sets().at(0, row)) << row;
    EXPECT_EQ(program.data_sets().at(6, row), 0) << row;
  }
}

}  // namespace
}  // namespace earlysim
