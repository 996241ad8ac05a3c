// sievelab's road from its start to the chain back to the water-movement
// menu, replayed through the suite's binary as a student would drive it,
// with the screens on the way checked and the whole output compared with
// the expected replay kept beside the script (TAVEMONT_UPDATE_FIXTURES=1
// rewrites it).
#include <string>

#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

TEST(SievelabReplay, FromTheFirstPageThroughBothSeriesToTheMenu) {
  const Outcome road = replay_through_binary(replays_dir() + "sievelab_road.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  const auto has = [&](const std::string& text) { return road.output.find(text) != std::string::npos; };
  // The sucrose on the right, and the experiment run twice.
  EXPECT_TRUE(has("? right side so that we have a 1%  ?"));
  EXPECT_TRUE(has("? It looks like the RATE of water  ?\n  ? movement from the left side to   ?"));
  // The two tables, as the series left them.
  EXPECT_TRUE(has("SUBST cm H2O\n"));
  EXPECT_TRUE(has("Glu    757\n"));
  EXPECT_TRUE(has("Lac    757\n"));
  EXPECT_TRUE(has("Alb    757\n"));
  EXPECT_TRUE(has("(Molar) cm H2O\n"));
  EXPECT_TRUE(has(".01     252\n"));
  EXPECT_TRUE(has(".03     757\n"));
  // The chain back, and the menu at once.
  EXPECT_TRUE(has("handover sievelab -> rillpick chained\n--- screen rillpick ---\n\n ╔═══════════DO YOU WANT TO"));
  EXPECT_TRUE(road.output.ends_with("end: script spent\n")) << road.output;
  EXPECT_TRUE(matches_expected(road.output, "sievelab_road.expected"));
}

}  // namespace
