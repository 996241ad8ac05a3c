// bufsim's road from its start to QUIT, replayed from tests/replays/ as a
// student would drive it, with the screens on the way checked.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/host.h"
#include "simulations/bufsim/bufsim.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

// Hides the two-argument replay_support::replay from unqualified calls in this namespace, which is
// why the call below is qualified.
Replayed replay(const std::string& name) {
  const platform::ProgramTable table = {
      // The glyph file lies beside the suite's binary, not beside this test.
      {"bufsim",
       [](platform::Machine& machine) -> std::unique_ptr<platform::Program> {
         // Has to happen before start_up, which loads the glyph table; a file not found there ends
         // the start with RunError 53. When the variable is unset, the machine keeps the directory
         // it already has.
         if (const char* bin = std::getenv("TAVEMONT_BIN")) machine.set_program_dir(bin);
         return std::make_unique<bufsim::Bufsim>(machine);
       }},
      {"waypick", platform::make_program<ProgramMenuStandIn>},
  };
  Replayed replayed = replay_support::replay(name, table);
  // The checks below print only output on failure, so the errors are joined to it.
  replayed.output += replayed.errors;
  return replayed;
}

// The first run has fixed acid 10 and PCO2 60 and is saved as experiment 1; PCO2 then goes to 40
// for a second run, which is compared with the saved one.
TEST(BufsimReplay, FromStartThroughSaveChangeAndCompareToQuit) {
  const Replayed road = replay("bufsim_road.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  // Fatal, because the checks below index screens 0 to 7.
  ASSERT_EQ(road.screens.size(), 8u) << road.output;

  const auto& dialog = road.screens[0];
  EXPECT_TRUE(shows(dialog, 1, "HEMOGLOBIN (gms/100 ml BLOOD)?"));
  EXPECT_TRUE(shows(dialog, 5, "(+ = ADDED; - = REMOVED)?10"));
  EXPECT_TRUE(shows(dialog, 8, "(TORR)? 60"));

  const auto& first = road.screens[1];
  EXPECT_TRUE(shows(first, 1, "RESPIRATORY COMPONENT: ACID ADDED"));
  EXPECT_TRUE(shows(first, 9, "METABOLIC COMPONENT: ACID ADDED"));
  // The 10 typed as fixed acid is held as an added base of -10, and value_text keeps the minus
  // sign for the base excess row alone.
  EXPECT_TRUE(shows(first, 20, "-10"));
  EXPECT_TRUE(shows(first, 24, "Hb=15"));
  EXPECT_TRUE(shows(first, 25, "<CONTINUE>"));

  const auto& options = road.screens[2];
  EXPECT_TRUE(shows(options, 2, "OPTIONS"));
  EXPECT_TRUE(shows(options, 4, "<COMPARE with PREVIOUS DATA>"));
  EXPECT_TRUE(shows(options, 10, "QUIT"));

  const auto& save_as = road.screens[3];
  EXPECT_TRUE(shows(save_as, 2, "SAVE AS"));
  EXPECT_TRUE(shows(save_as, 4, "<Experiment 1>"));
  EXPECT_TRUE(shows(save_as, 12, "Experiment 5"));

  const auto& change = road.screens[4];
  EXPECT_TRUE(shows(change, 2, "CHANGE"));
  EXPECT_TRUE(shows(change, 4, "<HEMOGLOBIN CONCENTRATION>"));
  EXPECT_TRUE(shows(change, 10, "RUN MODEL again"));

  const auto& pco2 = road.screens[5];
  EXPECT_TRUE(shows(pco2, 1, "ARTERIAL "));
  // Still the first run's input: saving copies results and leaves the inputs alone.
  EXPECT_TRUE(shows(pco2, 4, "(Current value:  60 )"));

  const auto& second = road.screens[6];
  // Only PCO2 was changed, so the fixed acid of 10 still marks the metabolic side.
  EXPECT_TRUE(shows(second, 1, "RESPIRATORY COMPONENT: NORMAL"));
  EXPECT_TRUE(shows(second, 9, "METABOLIC COMPONENT: ACID ADDED"));

  const auto& table = road.screens[7];
  EXPECT_TRUE(shows(table, 1, "EXPT: CURRENT    1    2    3    4    5"));
  // The current PCO2, then experiment 1's (rows hold the glyphs as UTF-8).
  ASSERT_NE(table[4].find(" 40 "), std::string::npos) << table[4];
  // The 60 survives because save_data_set copied set 0 before the second run overwrote it with 40.
  EXPECT_GT(table[4].find(" 60 "), table[4].find(" 40 ")) << table[4];

  EXPECT_NE(road.output.find("handover bufsim -> waypick plain\n"), std::string::npos) << road.output;
  EXPECT_NE(road.output.find("end: suite ended"), std::string::npos) << road.output;
}

// Through the suite's own binary: the program menu starts bufsim, and its
// "QUIT" brings the program menu back.
TEST(BufsimReplay, ReachedFromTheProgramMenuAndBackOnQuit) {
  const Outcome outcome = replay_through_binary(replays_dir() + "bufsim_from_waypick.txt", true);
  const std::string& output = outcome.output;
  EXPECT_EQ(outcome.status, 0) << output;
  const auto to_bufsim = output.find("handover waypick -> bufsim plain\n");
  const auto results = output.find("RESPIRATORY COMPONENT: NORMAL");
  const auto back = output.find("handover bufsim -> waypick plain\n");
  // These must be fatal: npos is the largest position, so a missing text could otherwise pass the
  // order checks below.
  ASSERT_NE(to_bufsim, std::string::npos) << output;
  ASSERT_NE(results, std::string::npos) << output;
  ASSERT_NE(back, std::string::npos) << output;
  EXPECT_LT(to_bufsim, results);
  EXPECT_LT(results, back);
  // The search starts at the handover back, so the menu shown before bufsim started cannot satisfy
  // it.
  EXPECT_NE(output.find("PROGRAM OPTIONS", back), std::string::npos) << output;
  EXPECT_NE(output.find("end: suite ended"), std::string::npos) << output;
}

}  // namespace
