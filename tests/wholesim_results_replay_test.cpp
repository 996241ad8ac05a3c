// wholesim's result screens, data sets and comparisons, replayed from
// tests/replays/ as a student would drive them, with the screens on the way
// checked (the whole output is compared with the expected one by
// tests/replays_test.cpp).
#include <string>

#include "platform/host.h"
#include "simulations/wholesim/wholesim.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

Replayed replay(const std::string& name) {
  return replay_support::replay(name + ".txt",
                                {
                                    {"wholesim", platform::make_program<wholesim::Wholesim>},
                                    {"waypick", platform::make_program<ProgramMenuStandIn>},
                                },
                                Rows::kAsCells);
}

// What the road must show whatever the model's figures: every screen in its
// place, the sets' headers, the ADH rule and the notice.
TEST(WholesimResultsReplay, ScreensOnTheRoad) {
  const Replayed road = replay("wholesim_results");
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 19u) << road.output;
  const auto at = [&](std::size_t screen, int row, int column, const std::string& text) {
    return road.screens[screen][static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                                          text.size()) == text;
  };
  // The introduction's five pages.
  EXPECT_TRUE(at(0, 6, 11, "THE TOTAL NEPHRON"));
  EXPECT_TRUE(at(1, 3, 8, " EXPERIMENTAL PREPARATION "));
  EXPECT_TRUE(at(2, 3, 14, " WE CAN CONTROL "));
  EXPECT_TRUE(at(3, 1, 14, " WE CAN MEASURE "));
  EXPECT_TRUE(at(4, 3, 15, " ASSUMPTIONS "));
  // The total nephron at control values: the labels at column 15, the values
  // behind them, urine [Na] and [K] as numbers.
  const std::size_t total = 5;
  EXPECT_TRUE(at(total, 4, 1, "Part=100 mmHg"));
  for (const auto& [row, label] :
       {std::pair{4, "F="}, {5, "[Na]=140"}, {8, "[Osm]=300"}, {10, "F="}, {16, "F="}, {17, "[Na]="}, {18, "[K]="}}) {
    EXPECT_TRUE(at(total, row, 15, label)) << row;
  }
  EXPECT_FALSE(at(total, 17, 20, " **")) << "ADH at control";
  // The four detail screens and the total nephron again.
  EXPECT_TRUE(at(6, 7, 13, "GLOMERULAR"));
  EXPECT_TRUE(at(7, 10, 13, "PROXIMAL TUBULE"));
  EXPECT_TRUE(at(8, 7, 15, "RENAL CORTEX"));
  EXPECT_TRUE(at(9, 7, 14, "RENAL MEDULLA"));
  EXPECT_TRUE(at(10, 4, 1, "Part=100 mmHg"));
  // ADH 99: the notice, the run without urine [Na] and [K], the notice again.
  EXPECT_TRUE(at(11, 3, 12, " MODEL LIMITATION "));
  EXPECT_TRUE(at(12, 10, 1, "[ADH]=99"));
  EXPECT_TRUE(at(12, 17, 15, "[Na]= **"));
  EXPECT_TRUE(at(12, 18, 15, "[K]= **"));
  EXPECT_TRUE(at(13, 3, 12, " MODEL LIMITATION "));
  // The comparison with "Experiment 3" (run at ADH 100): its urine values show.
  EXPECT_TRUE(at(14, 1, 1, "EXPT:Current"));
  EXPECT_TRUE(at(14, 1, 30, "EXPT: 3"));
  EXPECT_TRUE(at(14, 11, 7, "100"));  // the second set's ADH under the first's
  EXPECT_TRUE(at(15, 1, 1, "EXPT: Current"));
  EXPECT_TRUE(at(15, 10, 13, "COLLECTING DUCT"));
  // The review of "Experiment 3" with "Control"; the notice at ADH 99.
  EXPECT_TRUE(at(16, 1, 1, "EXPT: 3"));
  EXPECT_TRUE(at(16, 1, 30, "EXPT: Cntrl"));
  EXPECT_TRUE(at(17, 3, 12, " MODEL LIMITATION "));
  EXPECT_TRUE(at(18, 1, 1, "EXPT: 3"));
  EXPECT_TRUE(at(18, 9, 14, "DISTAL TUBULE"));
  EXPECT_NE(road.output.find("handover wholesim -> waypick plain\n"), std::string::npos);
}

}  // namespace
