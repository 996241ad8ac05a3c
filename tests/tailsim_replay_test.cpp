// tailsim's road from its start to QUIT, replayed from tests/replays/ as a
// student would drive it, with the screens on the way checked (the whole
// output is compared with the expected one by tests/replays_test.cpp).
#include <string>

#include "platform/host.h"
#include "simulations/tailsim/tailsim.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

Replayed replay(const std::string& name) {
  return replay_support::replay(name,
                                {
                                    {"tailsim", platform::make_program<tailsim::Tailsim>},
                                    {"waypick", platform::make_program<ProgramMenuStandIn>},
                                },
                                Rows::kAsCells);
}

TEST(TailsimReplay, FromStartThroughTwoRunsAComparisonAndAChangeToQuit) {
  const Replayed road = replay("tailsim_road.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 10u) << road.output;
  const auto at = [&](std::size_t screen, int row, int column, const std::string& text) {
    return road.screens[screen][static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                                          text.size()) == text;
  };

  EXPECT_TRUE(at(0, 6, 11, "THE DISTAL NEPHRON"));
  EXPECT_TRUE(at(0, 15, 7, "A model for studying exchange"));

  // The first run: the diagram with the typed pressure and its results.
  EXPECT_TRUE(at(1, 3, 1, "Part=120"));
  EXPECT_TRUE(at(1, 2, 15, "[ALDO]=100   [ADH]=100"));
  EXPECT_TRUE(at(1, 8, 15, "RENAL CORTEX"));
  EXPECT_TRUE(at(1, 25, 14, "<MORE DATA>"));
  // The second page with its bar.
  EXPECT_TRUE(at(2, 2, 3, "Part=120   [ALDO]=100    [ADH]=100"));
  EXPECT_TRUE(at(2, 23, 34, "URINE"));
  EXPECT_TRUE(at(2, 24, 3, "<PREVIOUS SCREEN>       <CONTINUE>"));
  // The options menu.
  EXPECT_TRUE(at(3, 2, 17, "OPTIONS"));
  EXPECT_TRUE(at(3, 4, 5, "<COMPARE with PREVIOUS DATA>"));

  // The comparison with the saved control: the same run one row below, on
  // both pages, and back to the stored diagram of the current run.
  EXPECT_TRUE(at(4, 1, 1, "EXPT:Current"));
  EXPECT_TRUE(at(4, 1, 30, "EXPT: Cntrl"));
  EXPECT_EQ(road.screens[4][8].substr(3, 4), road.screens[4][7].substr(3, 4));  // F= of both sets
  EXPECT_TRUE(at(5, 1, 1, "EXPT: Current"));
  EXPECT_TRUE(at(5, 1, 30, "EXPT: Cntrl"));
  EXPECT_TRUE(at(5, 3, 8, "120"));
  EXPECT_TRUE(at(6, 1, 1, "EXPT: Current RENAL CORTEX   EXPT: Cntrl"));

  // The change menu after a successful run is titled "OPTIONS".
  EXPECT_TRUE(at(7, 2, 17, "OPTIONS"));
  EXPECT_TRUE(at(7, 4, 5, "<ARTERIAL PRESSURE>"));
  EXPECT_TRUE(at(7, 10, 6, "RUN MODEL again"));

  // The second run with the changed ADH: more dilute urine, more of it.
  EXPECT_TRUE(at(8, 2, 15, "[ALDO]=100   [ADH]=60"));
  EXPECT_TRUE(at(9, 2, 28, "[ADH]=60"));
  EXPECT_TRUE(at(9, 24, 27, "<CONTINUE>"));

  EXPECT_NE(road.output.find("handover tailsim -> waypick plain\n"), std::string::npos) << road.output;
  EXPECT_NE(road.output.find("end: suite ended"), std::string::npos) << road.output;
}

}  // namespace
