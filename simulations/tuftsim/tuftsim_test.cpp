#include "simulations/tuftsim/tuftsim.h"

#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "simulations/datasets/round_decimals.h"
#include "simulations/tuftsim/test_support.h"

namespace tuftsim {
namespace {

using namespace tuftsim::testing;

void succeed(TuftsimModel& m, int) {
  m.glomerular_pressure = 57.68f;
  m.kidney_plasma_flow = 620.55f;
  m.bowman_pressure = 14.55f;
}

TEST(TuftsimCycle, TooLowAPressureStopsTheRealModelWithPageTwo) {
  Rig rig;
  ScriptedTuftsim program(rig.machine());  // the real model
  // 50 mmHg at control resistances leaves Bowman's space below 0; the change
  // menu follows, and 100 mmHg runs again to the diagram.
  rig.script((Script{} + kIntroduction + entry("50") + repeat(kEnter, 3) + Snapshot() + Key(" ") + pick(1) +
              entry("100") + pick(5) + Key(" ") + Snapshot() + Key(" ") + pick(5))
                 .inputs);
  run_to_handover(program);
  EXPECT_EQ(program.runs, 2);
  EXPECT_EQ(rig.snapshot(0).text(4, 6, 27), "Not enough flow is entering");
  EXPECT_EQ(rig.snapshot(1).text(10, 1, 5), " 100 ");
  EXPECT_EQ(program.data_sets().at(0, 1), 100);
  EXPECT_GT(program.data_sets().at(0, 10), 0);
}

// The real model at inputs whose run fails: the page follows from the run's
// own inputs (not from the run before it), and more filtration than the
// plasma brings is no success.
TEST(TuftsimCycle, AFailedRunShowsThePageOfItsOwnInputs) {
  using Typed = std::vector<std::string>;
  struct Case {
    Typed before;  // a run first, through the first dialog; empty: none
    Typed inputs;
    std::string first_line;  // of the page, from row 3 or 4, column 6
  };
  const std::string kTrouble = "I'm having trouble calculating";
  const std::vector<Case> cases = {
      {{}, {"100", "400", "100", "9.1"}, kTrouble},
      {{"50", "20", "40", "4.21"}, {"100", "400", "100", "9.1"}, kTrouble},
      {{}, {"50", "400", "400", "12"}, kTrouble},
      {{}, {"50", "400", "300", "9.1"}, kTrouble},
      {{}, {"52", "300", "400", "9.1"}, kTrouble},
      {{}, {"55", "400", "400", "16.8"}, kTrouble},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs[0] + " " + c.inputs[1] + " " + c.inputs[2] + " " + c.inputs[3] +
                 (c.before.empty() ? "" : " after " + c.before[0]));
    Rig rig;
    ScriptedTuftsim program(rig.machine());  // the real model
    Script script;
    script + kIntroduction;
    if (c.before.empty()) {
      for (const std::string& typed : c.inputs) script + entry(typed);
    } else {
      for (const std::string& typed : c.before) script + entry(typed);
      // The code-2 page, then every input changed and the run again.
      script + Snapshot() + Key(" ");
      for (int item = 1; item <= 4; ++item) script + pick(item) + entry(c.inputs[item - 1]);
      script + pick(5);
    }
    rig.script((script + Snapshot() + Key(" ")).inputs);
    EXPECT_THROW(program.main(), platform::InputEnded);  // the script ends in the change menu
    if (!c.before.empty()) {
      EXPECT_EQ(rig.snapshot(0).text(4, 6, 27), "Not enough flow is entering");
    }
    const ScreenText page = rig.snapshot(rig.snapshot_count() - 1);
    EXPECT_EQ(page.text(3, 6, 30), c.first_line);
    EXPECT_EQ(page.text(25, 14, 10), "<CONTINUE>");
  }
}

TEST(TuftsimCycle, ControlRunStoresRoundedResultsSavesAsControlAndQuits) {
  Rig rig;
  ScriptedTuftsim program(rig.machine());  // the real model
  // Introduction, the four inputs kept, the diagram, its profiles; "SAVE
  // DATA" into "Control" comes back to the options menu without a run;
  // after a successful run the change menu is titled "CHANGE" too; "RUN
  // MODEL again" runs again; then "QUIT".
  rig.script((Script{} + kIntroduction + kKeepInputs + Key(" ") + Key(" ") + pick(2) + pick(1) + Snapshot() + pick(4) +
              Snapshot() + pick(5) + Key(" ") + Key(" ") + pick(5))
                 .inputs);
  const platform::HandOver handover = run_to_handover(program);
  EXPECT_EQ(handover.to, "waypick");
  EXPECT_FALSE(handover.chained);
  EXPECT_EQ(program.runs, 2);

  const datasets::DataSetTable& sets = program.data_sets();
  const TuftsimModel& m = program.model();
  using datasets::round_decimals;
  EXPECT_EQ(sets.at(0, 1), 100);
  EXPECT_EQ(sets.at(0, 5), 100);
  EXPECT_EQ(sets.at(0, 6), 100);
  EXPECT_EQ(sets.at(0, 9), 9.1f);
  EXPECT_EQ(sets.at(0, 2), round_decimals(m.glomerular_pressure, 1));
  EXPECT_EQ(sets.at(0, 3), round_decimals(m.peritubular_pressure, 1));
  EXPECT_EQ(sets.at(0, 4), round_decimals(m.oncotic_pressure, 1));
  EXPECT_EQ(sets.at(0, 7), round_decimals(m.kidney_plasma_flow, 1));
  EXPECT_EQ(sets.at(0, 8), round_decimals(m.kidney_efferent_plasma_flow, 1));
  EXPECT_EQ(sets.at(0, 10), round_decimals(m.bowman_pressure, 1));
  EXPECT_EQ(sets.at(0, 11), round_decimals(m.kidney_filtration_rate, 1));
  for (int s = 1; s <= kSegments; ++s) {
    EXPECT_EQ(sets.at(0, 11 + s), round_decimals(m.segment_oncotic_pressure[s], 1)) << s;
    EXPECT_EQ(sets.at(0, 21 + s), round_decimals(m.segment_filtration[s], 2)) << s;
  }
  EXPECT_EQ(sets.at(0, 11), 126.8f);  // both kidneys' filtration at control
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(sets.at(6, row), sets.at(0, row)) << row;

  EXPECT_EQ(rig.snapshot(0).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
  EXPECT_NE(rig.snapshot(1).row(2).find("CHANGE"), std::string::npos) << rig.snapshot(1).row(2);
}

// At 200 mmHg with a filtration coefficient of 4.21 the peritubular pressure
// reaches 103.8 and the coefficient's text four characters: both sides of a
// comparison keep their places, and no piece of the membrane stands between
// the two coefficients.
TEST(TuftsimCycle, AComparisonKeepsLongValuesInTheirPlaces) {
  Rig rig;
  ScriptedTuftsim program(rig.machine());  // the real model
  rig.script((Script{} + kIntroduction + entry("200") + entry("20") + entry("40") + entry("4.21") + Key(" ") +
              Key(" ") + pick(2) + pick(1) + pick(1) + pick(1) + Snapshot() + Key(" ") + pick(5))
                 .inputs);
  run_to_handover(program);
  const ScreenText shown = rig.snapshot(0);
  struct Place {
    int row, column;
    std::string text;
  };
  for (const Place& p :
       std::vector<Place>{{10, 35, " 103.8"}, {11, 35, " 103.8"}, {11, 1, " 200 "}, {18, 15, "Kf=4.21 4.21 "}}) {
    EXPECT_EQ(shown.text(p.row, p.column, static_cast<int>(p.text.size())), p.text) << p.row << "," << p.column;
  }
  // The blank cell between the two, and the pixel rows round it that the
  // patches clear, show nothing of the membrane.
  for (int x = 168; x <= 175; ++x) {
    for (int y = 135; y <= 144; ++y) EXPECT_EQ(shown.screen.point(x, y), 0) << x << "," << y;
  }
}

TEST(TuftsimCycle, ComparisonAddsTheSecondSetAndReturnsToTheOptionsMenu) {
  Rig rig;
  ScriptedTuftsim program(rig.machine());
  program.results = succeed;
  // Save as Experiment 3; compare with it; review Control against it.
  rig.script((Script{} + kIntroduction + kKeepInputs + Key(" ") + Key(" ") + pick(2) + pick(4) + pick(1) + pick(4) +
              Snapshot() + Key(" ") + Snapshot() + pick(3) + pick(1) + pick(4) + Snapshot() + Key(" ") + pick(5))
                 .inputs);
  run_to_handover(program);
  EXPECT_EQ(program.runs, 1);
  const ScreenText compared = rig.snapshot(0);
  EXPECT_EQ(compared.text(1, 1, 12), "EXPT:Current");
  EXPECT_EQ(compared.text(1, 30, 8), "EXPT: 3 ");
  EXPECT_EQ(compared.text(4, 14, 13), "P= 57.7 57.7 ");
  EXPECT_EQ(compared.colours(4, 22)->fg, 7);
  EXPECT_EQ(compared.text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(rig.snapshot(1).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
  // A review of a set never saved beside Experiment 3: zeros first.
  const ScreenText reviewed = rig.snapshot(2);
  EXPECT_EQ(reviewed.text(1, 1, 12), "EXPT: Cntrl ");
  EXPECT_EQ(reviewed.text(4, 14, 13), "P= 0    57.7 ");
  EXPECT_EQ(reviewed.text(1, 30, 8), "EXPT: 3 ");
}

// ------------------------------------------------------------ parameters

struct Limit {
  int which;
  std::string typed;
  std::vector<std::string> message;  // empty when accepted
};

TEST(TuftsimParameters, LimitsAndMessages) {
  const std::vector<Limit> cases = {
      {2, "50", {}},
      {2, "200", {}},
      {2, "49.9", {"The nephron has stopped filtering!"}},
      {2, "200.1", {"I doubt you'd see a mean pressure", " that high in vivo.              "}},
      {3, "20", {}},
      {3, "400", {}},
      {3, "19", {"The arteriole is maximally dilated!", "Try a higher value.    "}},
      {3, "401", {"The arteriole is maximally constricted!", "Try less resistance.    "}},
      {4, "40", {}},
      {4, "400", {}},
      {4, "39", {"The arteriole is maximally dilated!", "Try a higher value.    "}},
      {4, "401", {"The arteriole is maximally constricted!", "Try a smaller value.    "}},
      {5, "4.2", {"Filtration has stopped!", "                       "}},
      {5, "4.21", {}},
      {5, "16.8", {}},
      {5, "16.81", {"The membrane has lost its integrity.", "It is no longer an effective 'sieve'!"}},
  };
  for (const Limit& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + " " + c.typed);
    Rig rig;
    Tuftsim program(rig.machine());
    program.start_up();
    std::vector<Input> script = entry(c.typed);
    const std::string control = c.which == 5 ? "9.1" : "100";
    if (!c.message.empty()) script = (Script{} + script + Snapshot() + Key(" ") + Snapshot() + entry(control)).inputs;
    rig.script(script);
    float which = static_cast<float>(c.which);
    program.ask_parameters(which);
    EXPECT_FALSE(rig.script_left());

    const float expected = c.message.empty() ? platform::text_value(c.typed) : platform::text_value(control);
    const float entered = c.which == 2   ? program.model().arterial_pressure
                          : c.which == 3 ? program.afferent_resistance_percent()
                          : c.which == 4 ? program.efferent_resistance_percent()
                                         : program.kidney_filtration_coefficient();
    EXPECT_EQ(entered, expected);
    switch (c.which) {
      case 3: EXPECT_EQ(program.model().afferent_resistance, expected * 0.09f / 100.0f); break;
      case 4: EXPECT_EQ(program.model().efferent_resistance, expected * 0.08f / 100.0f); break;
      case 5: EXPECT_EQ(program.model().filtration_coefficient, expected / 2.4f); break;
      default: break;
    }
    if (c.message.empty()) continue;
    // The messages stand under the question, each on a row of its own; the
    // question comes back with the refused value as its current value.
    const ScreenText shown = rig.snapshot(0);
    const int first = c.which == 2 ? 3 : 2;
    for (std::size_t i = 0; i < c.message.size(); ++i) {
      const std::string& line = c.message[i];
      EXPECT_EQ(shown.text(first + static_cast<int>(i), 1, static_cast<int>(line.size())), line);
    }
    EXPECT_EQ(shown.text(25, 14, 10), "<CONTINUE>");
    const ScreenText again = rig.snapshot(1);
    EXPECT_EQ(again.text(3, 1, 17 + static_cast<int>(c.typed.size()) + 2), "(Current value:  " + c.typed + " )");
  }
}

TEST(TuftsimParameters, FirstDialogAsksAllFourOnOneScreenAndZeroKeepsTheValue) {
  Rig rig;
  Tuftsim program(rig.machine());
  program.start_up();
  // A 0 and an empty entry both keep the default.
  rig.script((Script{} + entry("0") + entry("150") + Key(kEnter) + Snapshot() + entry("0")).inputs);
  float which = 1;
  program.ask_parameters(which);
  EXPECT_EQ(program.model().arterial_pressure, 100);
  EXPECT_EQ(program.afferent_resistance_percent(), 150);
  EXPECT_EQ(program.efferent_resistance_percent(), 100);
  EXPECT_EQ(program.kidney_filtration_coefficient(), 9.1f);
  EXPECT_EQ(program.model().afferent_resistance, 150 * 0.09f / 100);
  EXPECT_EQ(program.model().efferent_resistance, 100 * 0.08f / 100);
  EXPECT_EQ(program.model().filtration_coefficient, 9.1f / 2.4f);

  const ScreenText dialog = rig.snapshot(0);
  EXPECT_EQ(dialog.row(1).substr(0, 30), "Mean Arterial Pressure (mmHg)?");
  EXPECT_EQ(dialog.row(4).substr(0, 37), "Afferent art. resis. (% Control)? 150");
  EXPECT_EQ(dialog.row(7).substr(0, 33), "Efferent art. resis. (% Control)?");
  EXPECT_EQ(dialog.row(10).substr(0, 33), "Filtration Coeff ((ml/min)/mmHg)?");
  EXPECT_EQ(dialog.text(11, 1, 13), "(Cntrl = 9.1)");
  EXPECT_EQ(dialog.colours(11, 2)->fg, 7);
  EXPECT_EQ(dialog.colours(10, 2)->fg, 15);
  // The leftover screen is cleared at the end.
  EXPECT_EQ(rig.row(1), std::string(40, ' '));
}

TEST(TuftsimParameters, ARefusedSingleQuestionKeepsTheRefusedValueForAnEmptyEntry) {
  Rig rig;
  Tuftsim program(rig.machine());
  program.start_up();
  rig.script((Script{} + entry("19") + Key(" ") + Key(kEnter) + Snapshot() + Key(" ") + entry("25")).inputs);
  float which = 3;
  program.ask_parameters(which);
  EXPECT_EQ(program.afferent_resistance_percent(), 25);
  EXPECT_EQ(rig.snapshot(0).text(2, 1, 35), "The arteriole is maximally dilated!");
}

}  // namespace
}  // namespace tuftsim
