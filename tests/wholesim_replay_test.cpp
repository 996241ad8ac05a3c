// wholesim's road from its start to QUIT, replayed from tests/replays/ as a
// student would drive it, with every screen on the way checked.
#include <string>

#include "platform/host.h"
#include "simulations/wholesim/wholesim.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

Replayed replay(const std::string& name) {
  return replay_support::replay(name, {
                                          {"wholesim", platform::make_program<wholesim::Wholesim>},
                                          {"waypick", platform::make_program<ProgramMenuStandIn>},
                                      });
}

TEST(WholesimReplay, FromStartThroughTwoRunsToQuit) {
  const Replayed road = replay("wholesim_road.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 8u) << road.output;

  // The first dialog with the pressure typed and the others kept.
  const auto& dialog = road.screens[0];
  EXPECT_EQ(dialog[0].substr(0, 33), "Mean Arterial Pressure (mmHg)?120");
  EXPECT_EQ(dialog[3].substr(0, 24), "Plasma aldosterone level");
  EXPECT_EQ(dialog[7].substr(0, 29), "Plasma ADH level (% Control)?");
  EXPECT_EQ(dialog[10].substr(0, 33), "Renal nerve activity (% Control)?");
  EXPECT_EQ(dialog[13].substr(0, 34), "Plasma renin activity (% Control)?");

  // The first run's total nephron with the inputs, closed by the continue prompt.
  EXPECT_TRUE(shows(road.screens[1], 4, "Part=120 mmHg"));
  EXPECT_TRUE(shows(road.screens[1], 16, "Activity=100"));
  EXPECT_TRUE(shows(road.screens[1], 25, "<CONTINUE>"));

  // The view menu.
  const auto& view = road.screens[2];
  EXPECT_TRUE(shows(view, 2, "DATA OPTIONS"));
  EXPECT_TRUE(shows(view, 4, "<View GLOMERULAR CAPILLARY>"));
  EXPECT_TRUE(shows(view, 14, "MORE Options"));

  // The options menu, twice on the road.
  for (std::size_t i : {3u, 7u}) {
    const auto& options = road.screens[i];
    EXPECT_TRUE(shows(options, 2, "OPTIONS")) << i;
    EXPECT_TRUE(shows(options, 4, "<COMPARE with PREVIOUS DATA>")) << i;
    EXPECT_TRUE(shows(options, 10, "CHANGE parameter VALUES")) << i;
    EXPECT_TRUE(shows(options, 12, "QUIT")) << i;
  }

  // The change menu after a successful run is titled "OPTIONS".
  const auto& change = road.screens[4];
  EXPECT_TRUE(shows(change, 2, "OPTIONS"));
  EXPECT_FALSE(shows(change, 2, "CHANGE"));
  EXPECT_TRUE(shows(change, 4, "<ARTERIAL PRESSURE>"));
  EXPECT_TRUE(shows(change, 14, "RUN MODEL again"));

  // One input asked alone, with its current value.
  const auto& renin = road.screens[5];
  EXPECT_EQ(renin[0].substr(0, 34), "Plasma renin activity (% Control)?");
  EXPECT_EQ(renin[1].substr(0, 12), " (Cntrl=100)");
  EXPECT_EQ(renin[2].substr(0, 22), "(Current value:  100 )");

  // The second run, with the changed renin activity.
  EXPECT_TRUE(shows(road.screens[6], 4, "Part=120 mmHg"));
  EXPECT_TRUE(shows(road.screens[6], 16, "Activity=150"));
  EXPECT_TRUE(shows(road.screens[6], 25, "<CONTINUE>"));

  EXPECT_NE(road.output.find("handover wholesim -> waypick plain\n"), std::string::npos) << road.output;
  EXPECT_NE(road.output.find("end: suite ended"), std::string::npos) << road.output;
}

TEST(WholesimReplay, AFailedRunLeadsThroughTheChangeMenuToANewRun) {
  const Replayed road = replay("wholesim_failure.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 3u) << road.output;

  const auto& page = road.screens[0];
  EXPECT_TRUE(shows(page, 3, "   The nephron is no longer   "));
  EXPECT_TRUE(shows(page, 4, "   producing urine.   "));
  EXPECT_TRUE(shows(page, 25, "<CONTINUE>"));

  const auto& change = road.screens[1];
  EXPECT_TRUE(shows(change, 2, "CHANGE"));
  EXPECT_TRUE(shows(change, 4, "<ARTERIAL PRESSURE>"));
  EXPECT_TRUE(shows(change, 14, "RUN MODEL again"));

  EXPECT_TRUE(shows(road.screens[2], 4, "Part=100 mmHg"));
  EXPECT_NE(road.output.find("handover wholesim -> waypick plain\n"), std::string::npos) << road.output;
}

}  // namespace
