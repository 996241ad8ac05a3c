/*
 * Checks the simulation at three depths. The cycle tests play a whole session from scripted keys,
 * with a function in place of the solver, and then compare the stored rows and the screens that
 * Snapshot() recorded along the way. The row tests set model members and call store_results alone,
 * so each number can be worked out by hand. The run-step and start-up tests call one step of the
 * real program and look at what it leaves in the table and on the screen. In each test the rig
 * comes first, because the program is built on its machine.
 */
#include "simulations/wholesim/wholesim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace wholesim {
namespace {

using namespace dialog_rig;

using ScriptedWholesim = ModelReplaced<Wholesim, WholesimModel>;

// Five keys take the program through the introduction, and one Enter per input keeps the value
// offered. A script that begins with both lists arrives at the first model run with all inputs at
// 100.
const std::vector<Input> kIntroduction = repeat(" ", 5);
const std::vector<Input> kKeepInputs = repeat(kEnter, 5);

// Stands in for a solved model with just enough to recognise it in the table: flows of 655 and 1
// give a vein flow of 654. It leaves failure_code alone, so after a failed run the code must have
// been reset elsewhere for this to count as a success. The run number is not used.
void succeed(WholesimModel& m, int) {
  m.kidney_plasma_flow = 655;
  m.kidney_urine_flow = 1;
  m.plasma_potassium = 4;
  m.plasma_urea = 3;
  m.urine_flow = 1;
}

// The script ends with the inputs, so the failure page waits for a key that does not come. The
// hook copies the screen at that wait, and InputEnded then ends main().
TEST(WholesimCycle, FailurePageFrames) {
  Rig rig;
  ScriptedWholesim program(rig.machine());
  program.results = [](WholesimModel& m, int) { m.failure_code = 4; };
  std::vector<platform::Screen> pages;
  rig.script((Script{} + kIntroduction + kKeepInputs).inputs);
  rig.backend().at_next_wait([&pages](platform::Machine& m) { pages.push_back(m.screen); });
  EXPECT_THROW(program.main(), platform::InputEnded);
  ASSERT_EQ(pages.size(), 1u);
  const platform::Screen& page = pages[0];
  // Two frames, one inside the other: corners at (8, 4) and (308, 106), then at (10, 6) and (306,
  // 104), with one point on the top edge and one on the left edge of the outer frame. The two
  // points checked below lie in the gap between the frames and must stay background.
  for (auto [x, y] : {std::pair{8, 4}, {308, 106}, {10, 6}, {306, 104}, {150, 4}, {8, 50}}) {
    EXPECT_EQ(page.point(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(page.point(9, 5), 0);
  EXPECT_EQ(page.point(307, 105), 0);
}

TEST(WholesimCycle, RunAtControlStoresSavesAndQuitsToTheProgramMenu) {
  Rig rig;
  ScriptedWholesim program(rig.machine());
  program.results = succeed;
  // Introduction, the five inputs kept, the total nephron, "MORE Options";
  // "SAVE DATA" into the fourth item (Experiment 3) comes back to the
  // options menu without a run; then "QUIT".
  rig.script((Script{} + kIntroduction + kKeepInputs + Key(" ") + pick(6) + Snapshot() + pick(2) + Snapshot() +
              pick(4) + Snapshot() + pick(5))
                 .inputs);
  const platform::HandOver handover = run_to_handover(program);
  EXPECT_EQ(handover.to, "waypick");
  EXPECT_FALSE(handover.chained);
  // One run in the whole session shows that saving a data set does not start the model again.
  EXPECT_EQ(program.runs, 1);

  const datasets::DataSetTable& sets = program.data_sets();
  // Kept inputs are stored as 100 each, and the nerve factor has been turned back into percent.
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(sets.at(0, row), 100) << row;
  EXPECT_EQ(sets.at(0, 7), 140);
  EXPECT_EQ(sets.at(0, 10), 300);
  EXPECT_EQ(sets.at(0, 11), 654);
  // Saving copies the complete set, inputs as well as results. The fourth item is set 3 because
  // "Control" is the first item and the experiments follow it.
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(sets.at(3, row), sets.at(0, row)) << row;

  const std::string options_title = rig.snapshot(0).row(2);
  EXPECT_NE(options_title.find("OPTIONS"), std::string::npos) << options_title;
  EXPECT_EQ(rig.snapshot(0).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
  EXPECT_EQ(rig.snapshot(0).text(12, 6, 4), "QUIT");
  // Snapshot 1 is the save menu. The same first item here as in snapshot 0 shows that the options
  // menu is back after the save.
  EXPECT_EQ(rig.snapshot(2).text(4, 5, 28), "<COMPARE with PREVIOUS DATA>");
}

TEST(WholesimCycle, AFailedRunLeavesTheResultsAndTheNextRunStoresThem) {
  Rig rig;
  ScriptedWholesim program(rig.machine());
  // The run number counts from 1, so the first run fails and each later one succeeds.
  program.results = [](WholesimModel& m, int run) {
    if (run == 1) {
      m.failure_code = 1;
    } else {
      succeed(m, run);
    }
  };
  // Failure page, "CHANGE": renin to 200, "RUN MODEL again"; the second run
  // succeeds and leads to the total nephron and the view menu.
  rig.script((Script{} + kIntroduction + kKeepInputs + Key(" ") + pick(5) + entry("200") + pick(6) + Snapshot() +
              Key(" ") + Snapshot() + pick(6) + pick(5))
                 .inputs);
  run_to_handover(program);
  EXPECT_EQ(program.runs, 2);
  // The changed input reaches row 5, and the flow of 655 below can only come from the second run,
  // since the first one set nothing but the failure code.
  EXPECT_EQ(program.data_sets().at(0, 5), 200);
  EXPECT_EQ(program.data_sets().at(0, 6), 655);
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  const std::string view_title = rig.snapshot(1).row(2);
  EXPECT_NE(view_title.find("DATA OPTIONS"), std::string::npos) << view_title;
}

TEST(WholesimCycle, GlomerularViewAwayFromControlAdhShowsTheLimitation) {
  Rig rig;
  ScriptedWholesim program(rig.machine());
  program.results = succeed;
  // An ADH other than 100 takes one more key before the next input, hence the space after "50".
  // Item 1 of the view menu then brings up the limitation page, and one key leads back to the
  // menu.
  rig.script((Script{} + kIntroduction + Key(kEnter) + Key(kEnter) + entry("50") + Key(" ") + Key(kEnter) +
              Key(kEnter) + Key(" ") + pick(1) + Snapshot() + Key(" ") + Snapshot() + pick(6) + pick(5))
                 .inputs);
  run_to_handover(program);
  EXPECT_NE(rig.snapshot(0).rows(1, 25).find("MODEL LIMITATION"), std::string::npos) << rig.snapshot(0).rows(1, 25);
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  const std::string view_title = rig.snapshot(1).row(2);
  EXPECT_NE(view_title.find("DATA OPTIONS"), std::string::npos) << view_title;
}

// Long typed inputs keep their rows: an ADH of 84.0508 and a nerve
// activity of 333.33 on the total nephron's conditions column (up to the
// boxes) and on the detail screens' header.
TEST(WholesimCycle, LongTypedInputsKeepTheirRows) {
  Rig rig;
  ScriptedWholesim program(rig.machine());
  program.results = succeed;
  // The first two inputs and the last are kept by an empty entry. The space after the ADH value
  // answers the extra page, as in the test above.
  rig.script((Script{} + kIntroduction + entry("") + entry("") + entry("84.0508") + Key(" ") + entry("333.33") +
              entry("") + Snapshot() + Key(" ") + pick(2) + Snapshot() + Key(" ") + pick(6) + pick(5))
                 .inputs);
  run_to_handover(program);
  struct Place {
    int row, column;
    std::string text;
  };
  const ScreenText total = rig.snapshot(0);
  // The total nephron has less room, so the nerve activity appears as 333 there, and the renin
  // heading must still begin its own row.
  for (const Place& p : std::vector<Place>{{10, 1, "[ADH]=84.0508"}, {13, 1, "Activity=333 "}, {15, 1, "Renin "}}) {
    EXPECT_EQ(total.text(p.row, p.column, static_cast<int>(p.text.size())), p.text) << p.row;
  }
  const ScreenText detail = rig.snapshot(1);
  // "Activity=333.33" is exactly 15 characters and fills its column, so the renin value follows
  // without a gap at column 16. The blank start of row 6 shows that nothing has wrapped.
  for (const Place& p : std::vector<Place>{{4, 1, "Nerve          Renin       [ADH]=84.0508"},
                                           {5, 1, "Activity=333.33Activity=100 "},
                                           {6, 1, "       "}}) {
    EXPECT_EQ(detail.text(p.row, p.column, static_cast<int>(p.text.size())), p.text) << p.row;
  }
}

// Most inputs are binary fractions such as .25, .5 and .125, which a float holds exactly, so the
// halves are true ties and the upward rounding is really tested. The comparison is for equality,
// without a tolerance.
TEST(WholesimRows, StoredRoundedInTheirDecimals) {
  Rig rig;
  Wholesim program(rig.machine());
  WholesimModel& m = program.model();
  m.kidney_plasma_flow = 600.25f;
  m.kidney_urine_flow = 1.125f;
  m.plasma_potassium = 4.125f;
  m.plasma_urea = 3;
  m.urine_sodium = 100.25f;
  m.urine_potassium = 50.75f;
  m.urine_urea = 300.5f;
  m.urine_osmolality = 700.5f;
  m.afferent_resistance_percent = 97.5f;
  m.efferent_resistance_percent = 100;
  m.glomerular_pressure = 50.25f;
  m.oncotic_pressure = 25.75f;
  m.kidney_efferent_plasma_flow = 480.125f;
  m.peritubular_pressure = 10.5f;
  m.bowman_pressure = 10.25f;
  m.kidney_filtration_rate = 120.5f;
  m.proximal_outflow = 20;
  m.proximal_reabsorption = 30;
  m.whole_body_factor = 2.4f;
  // Gives 40.5 * 140 = 5670 for the sodium leaving the proximal tubule, and 16870 - 5670 = 11200
  // for the sodium reabsorbed.
  m.kidney_proximal_outflow = 40.5f;
  m.diluting_osmolality = 100;
  m.distal_outflow = 5;
  m.duct_entry_sodium = 50;
  m.duct_entry_potassium = 10.508333f;
  m.duct_entry_urea = 200.25f;
  m.duct_entry_osmolality = 300.75f;
  program.store_results();

  // clang-format off
  const float expected[kRows + 1] = {
      0,
      0, 0, 0, 0, 0,                        // 1-5: written by the run step, not here
      600.3f, 140, 4.125f, 3, 300, 599.1f,  // 6-11 (8, 9 unrounded)
      1.13f, 100.3f, 50.8f, 301, 701,       // 12-16: halves round upwards
      98, 100, 50.3f, 25.8f, 480.1f,        // 17-21
      10.5f, 10.3f, 120.5f, 48, 72,         // 22-26
      16870, 5670, 11200, 497, 167,         // 27-31
      330, 12, 2025, 600, 126.1f,           // 32-36
      1425, 40.9f, 50, 10.5f, 200.3f,       // 37-41
      300.8f, 140, 4, 2.4f, 299,            // 42-46: divided by the stored 599.1
  };
  // clang-format on
  for (int row = 6; row <= kRows; ++row) {
    EXPECT_EQ(program.data_sets().at(0, row), expected[row]) << "row " << row;
  }
}

// The flows are small on purpose. Near 600, rounding the divisor to one decimal changes nothing
// after rounding, but here 1.1 and 1.125 give clearly different results.
TEST(WholesimRows, VeinRowsDivideByTheStoredVeinFlow) {
  Rig rig;
  Wholesim program(rig.machine());
  WholesimModel& m = program.model();
  m.kidney_plasma_flow = 2.25f;
  m.kidney_urine_flow = 1.125f;  // vein flow 1.125, stored as 1.1
  m.urine_sodium = 100.25f;
  program.store_results();
  EXPECT_EQ(program.data_sets().at(0, 11), 1.1f);
  EXPECT_EQ(program.data_sets().at(0, 43), 184);  // 202.21875 / 1.1, not / 1.125 (180)
}

// A vein flow of 0.02 is not zero but rounds to 0.0, so a test on the unrounded flow would miss
// the case and the division by the stored row would follow.
TEST(WholesimRows, VeinFlowRoundingToZeroStoresZeroConcentrations) {
  Rig rig;
  Wholesim program(rig.machine());
  WholesimModel& m = program.model();
  m.kidney_plasma_flow = 1.0f;
  m.kidney_urine_flow = 0.98f;
  m.urine_sodium = 50;
  m.urine_potassium = 40;
  m.urine_urea = 300;
  m.urine_osmolality = 600;
  m.plasma_potassium = 4;
  m.plasma_urea = 3;
  program.store_results();
  EXPECT_EQ(program.data_sets().at(0, 11), 0);
  for (int row = 43; row <= 46; ++row) EXPECT_EQ(program.data_sets().at(0, row), 0) << row;
  for (int row = 6; row <= kRows; ++row) EXPECT_TRUE(std::isfinite(program.data_sets().at(0, row))) << row;
}

TEST(WholesimRunStep, StoresTheInputsAsEnteredAndShowsTheWorkingBox) {
  Rig rig;
  Wholesim program(rig.machine());
  WholesimModel& m = program.model();
  // Each value has decimals that rounding to a whole number would change, so equality below proves
  // that the inputs are stored as they are.
  set_inputs(m, 123.456f, 987.654f, 1.25f, 333.3f, 0.1f);
  program.run_step();
  const datasets::DataSetTable& sets = program.data_sets();
  EXPECT_EQ(sets.at(0, 1), 123.456f);
  EXPECT_EQ(sets.at(0, 2), 987.654f);
  EXPECT_EQ(sets.at(0, 3), 1.25f);
  // Compared through the factor, because dividing by 100 and multiplying again need not give back
  // exactly 333.3f.
  EXPECT_EQ(sets.at(0, 4), m.nerve_factor * 100.0f);  // unrounded
  EXPECT_EQ(sets.at(0, 5), 0.1f);
  EXPECT_EQ(m.failure_code, 0);
  EXPECT_EQ(rig.text(12, 17, 9), "working..");
  const platform::Screen& screen = rig.machine().screen;
  for (auto [x, y] : {std::pair{120, 80}, {208, 98}, {160, 80}, {120, 90}}) {
    EXPECT_EQ(screen.point(x, y), 15) << x << "," << y;
  }
}

// The solver's "no unique solution" line reaches the screen at the cursor
// that the run step left after "working..": it does not fit the rest of row
// 12, so it starts row 13.
TEST(WholesimRunStep, SolverMessageLandsAfterTheWorkingText) {
  Rig rig;
  Wholesim program(rig.machine());
  program.run_step();
  // The constructor sets this function. Calling an empty std::function would throw, so the test
  // stops here if it is missing.
  ASSERT_TRUE(program.model().print_line);
  program.model().print_line("csol --no unique solution");  // as the solver does
  EXPECT_EQ(rig.text(12, 17, 9), "working..");
  EXPECT_EQ(rig.text(13, 1, 25), "csol --no unique solution");
  // The message ends its line, which moves the cursor on from row 13.
  EXPECT_EQ(rig.machine().screen.cursor_row(), 14);
}

// Labels and names are checked at different indexes because their orders differ: the control is
// label 6 but name 1.
TEST(WholesimStartUp, DataListsAndSetNames) {
  Rig rig;
  Wholesim program(rig.machine());
  program.start_up();
  EXPECT_EQ(program.line_styles()[1], 0xF0F0);
  EXPECT_EQ(program.line_styles()[3], 0xF000);
  EXPECT_EQ(program.data_set_labels()[0], "Current");
  EXPECT_EQ(program.data_set_labels()[6], "Cntrl");
  EXPECT_EQ(program.data_set_names()[1], "Control");
  EXPECT_EQ(program.data_set_names()[4], "Experiment 3");
  EXPECT_EQ(rig.machine().screen.foreground(), 15);
  EXPECT_EQ(rig.machine().screen.background(), 1);
}

}  // namespace
}  // namespace wholesim
