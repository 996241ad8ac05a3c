// earlysim's main road, replayed from tests/replays/ as a student would drive
// it, with the screens on the way checked (the whole output is compared with
// the expected one by tests/replays_test.cpp).
#include <string>

#include "platform/host.h"
#include "simulations/earlysim/earlysim.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

Replayed replay_road() {
  return replay_support::replay("earlysim_road.txt",
                                {
                                    {"earlysim", platform::make_program<earlysim::Earlysim>},
                                    {"waypick", platform::make_program<ProgramMenuStandIn>},
                                },
                                Rows::kAsCells);
}

// What the road must show whatever the model's figures.
TEST(EarlysimReplay, ScreensOnTheRoad) {
  const Replayed road = replay_road();
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 15u) << road.output;
  const auto at = [&](std::size_t screen, int row, int column, const std::string& text) {
    return road.screens[screen][static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                                          text.size()) == text;
  };
  EXPECT_TRUE(at(0, 5, 12, "PROXIMAL TUBULAR"));
  EXPECT_TRUE(at(0, 7, 14, "REABSORPTION"));
  EXPECT_TRUE(at(1, 3, 8, " EXPERIMENTAL PREPARATION "));
  EXPECT_TRUE(at(2, 3, 14, " WE CAN CONTROL "));
  EXPECT_TRUE(at(3, 1, 14, " WE CAN MEASURE "));
  EXPECT_TRUE(at(4, 3, 15, " ASSUMPTIONS "));
  EXPECT_TRUE(at(5, 1, 1, "Mean Arterial Pressure (mmHg)?"));
  // The first run: the diagram, the table, the diagram again.
  EXPECT_TRUE(at(6, 2, 1, "Part="));
  EXPECT_TRUE(at(6, 25, 14, "<MORE DATA>"));
  EXPECT_TRUE(at(7, 2, 2, "DISTRIBUTION OF TUBULAR REABSORPTION"));
  EXPECT_TRUE(at(7, 24, 3, "<PREVIOUS SCREEN>"));
  EXPECT_TRUE(at(8, 25, 14, "<MORE DATA>"));
  EXPECT_TRUE(shows(road.screens[9], 2, "OPTIONS"));
  EXPECT_TRUE(at(10, 4, 6, "ARTERIAL PRESSURE"));
  // The second run at 30 % Na-H exchange reabsorbs bicarbonate beyond 5 mm.
  EXPECT_TRUE(at(11, 13, 17, "30"));
  EXPECT_FALSE(at(12, 15, 16, "0 "));
  // The comparison with the control.
  EXPECT_TRUE(at(13, 1, 1, "EXPT:Current"));
  EXPECT_TRUE(at(13, 1, 30, "EXPT: Cntrl"));
  EXPECT_TRUE(at(14, 1, 1, "EXPT: Current"));
  EXPECT_TRUE(at(14, 1, 30, "EXPT: Cntrl"));
  EXPECT_NE(road.output.find("handover earlysim -> waypick plain\n"), std::string::npos);
}

}  // namespace
