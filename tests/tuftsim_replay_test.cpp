// tuftsim's road from its start to QUIT, replayed from tests/replays/ as a
// student would drive it, with the screens on the way checked (the whole
// output is compared with the expected one by tests/replays_test.cpp).
#include <string>

#include "platform/host.h"
#include "simulations/tuftsim/tuftsim.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

Replayed replay_road() {
  return replay_support::replay("tuftsim_road.txt",
                                {
                                    {"tuftsim", platform::make_program<tuftsim::Tuftsim>},
                                    {"waypick", platform::make_program<ProgramMenuStandIn>},
                                },
                                Rows::kAsCells);
}

// What the road must show whatever the model's figures.
TEST(TuftsimReplay, ScreensOnTheRoad) {
  const Replayed road = replay_road();
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 11u) << road.output;
  const auto at = [&](std::size_t screen, int row, int column, const std::string& text) {
    return road.screens[screen][static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                                          text.size()) == text;
  };
  EXPECT_TRUE(at(0, 5, 10, "GLOMERULAR CAPILLARY"));
  EXPECT_TRUE(at(0, 25, 14, "<CONTINUE>"));
  EXPECT_TRUE(at(1, 3, 13, " ASSUMPTIONS "));
  EXPECT_TRUE(at(2, 10, 1, "Filtration Coeff ((ml/min)/mmHg)?"));
  // The first run: values, "<MORE DATA>", then the profiles and "<CONTINUE>".
  EXPECT_TRUE(at(3, 4, 14, "P= 57.7 "));
  EXPECT_TRUE(at(3, 20, 14, "F= 126.8 "));
  EXPECT_TRUE(at(3, 25, 14, "<MORE DATA>"));
  EXPECT_TRUE(at(4, 12, 15, "FILTRATION"));
  EXPECT_TRUE(at(4, 25, 14, "<CONTINUE>"));
  EXPECT_TRUE(at(5, 4, 5, "<COMPARE with PREVIOUS DATA>"));
  EXPECT_TRUE(at(6, 4, 12, "<Control>"));
  EXPECT_TRUE(shows(road.screens[7], 2, "CHANGE"));
  EXPECT_TRUE(at(8, 3, 1, "(Current value:  100 )"));
  // The second run at 150 mmHg, then its comparison with the control.
  EXPECT_TRUE(at(9, 10, 1, " 150 "));
  EXPECT_TRUE(at(10, 1, 1, "EXPT:Current"));
  EXPECT_TRUE(at(10, 1, 30, "EXPT: Cntrl"));
  EXPECT_TRUE(at(10, 11, 1, " 100 "));
  EXPECT_TRUE(at(10, 25, 14, "<CONTINUE>"));
  EXPECT_NE(road.output.find("handover tuftsim -> waypick plain\n"), std::string::npos) << road.output;
}

}  // namespace
