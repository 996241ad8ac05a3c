// valvelab's roads, with more and with less water on the right, from its
// chained start to the chain back to the water-movement menu, which then
// shows its menu at once; replayed from tests/replays/ as a student would
// drive them, with the screens on the way checked and the whole output
// compared with the expected replay kept beside each script
// (TAVEMONT_UPDATE_FIXTURES=1 rewrites them).
#include <string>

#include "menus/rillpick/rillpick.h"
#include "platform/host.h"
#include "tests/support/replay_support.h"
#include "tutorials/valvelab/valvelab.h"

namespace {

using namespace replay_support;

Replayed replay(const std::string& name) {
  return replay_support::replay(name,
                                {
                                    {"rillpick", platform::make_program<rillpick::Rillpick>},
                                    {"valvelab", platform::make_program<valvelab::Valvelab>},
                                },
                                Rows::kAsCells);
}

// Back in the water-movement menu: its menu at once, without its title.
void expect_the_menu_at_once(const Replayed& road) {
  const ScreenRows& menu = road.screens.back();
  EXPECT_TRUE(shows(menu, 2, "DO YOU WANT TO")) << road.output;
  EXPECT_TRUE(shows(menu, 4, "<Review Hydrostatic Forces>"));
  EXPECT_TRUE(shows(menu, 20, "Note:"));
  EXPECT_EQ(road.output.find("WATER MOVEMENT"), std::string::npos);
  EXPECT_NE(road.output.find("handover valvelab -> rillpick chained\n--- screen rillpick ---"), std::string::npos);
  EXPECT_NE(road.output.find("end: script spent"), std::string::npos);
}

bool at(const Replayed& road, std::size_t screen, int row, int column, const std::string& text) {
  return road.screens.at(screen)
             .at(static_cast<std::size_t>(row - 1))
             .substr(static_cast<std::size_t>(column - 1), text.size()) == text;
}

TEST(ValvelabReplay, MoreWaterOnTheRightThroughTheClickAndTheWalkThrough) {
  const Replayed road = replay("valvelab_more.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 15u) << road.output;
  EXPECT_TRUE(at(road, 0, 20, 5, "Let's consider the system shown"));
  EXPECT_TRUE(at(road, 1, 17, 2, "Should we put in"));
  EXPECT_TRUE(at(road, 1, 19, 4, "<More >"));
  EXPECT_TRUE(at(road, 3, 25, 14, "<CONTINUE>"));  // after the valve run, nothing but the button
  EXPECT_TRUE(at(road, 3, 20, 5, "                               "));
  EXPECT_TRUE(at(road, 4, 20, 5, "Click on the side that had the"));
  EXPECT_TRUE(at(road, 5, 20, 5, "Good, the water column on the"));
  EXPECT_TRUE(at(road, 6, 19, 5, "on the right side is 75 mmHg."));
  EXPECT_TRUE(at(road, 7, 2, 8, "mmHg      mmHg"));
  EXPECT_TRUE(at(road, 7, 4, 9, "75"));
  EXPECT_TRUE(at(road, 7, 8, 19, "50"));
  EXPECT_TRUE(at(road, 7, 11, 9, "25"));
  EXPECT_TRUE(at(road, 8, 3, 27, "'Pi'= 27 mmHg"));
  EXPECT_TRUE(at(road, 8, 20, 5, "Surprise! ... water flowed from"));
  EXPECT_TRUE(at(road, 9, 22, 5, "27 "));  // the typed line inside its box
  EXPECT_TRUE(at(road, 10, 19, 1, "(mmHg) on the LEFT side"));
  EXPECT_TRUE(at(road, 11, 20, 5, "The picture shows that it's 75"));
  EXPECT_TRUE(at(road, 13, 3, 15, " REVIEW "));
  expect_the_menu_at_once(road);
  EXPECT_TRUE(matches_expected(road.output, "valvelab_more.expected"));
}

TEST(ValvelabReplay, LessWaterOnTheRightThroughTheFiveLinePage) {
  const Replayed road = replay("valvelab_less.txt");
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 10u) << road.output;
  EXPECT_TRUE(at(road, 2, 20, 5, "You were right ..."));
  EXPECT_TRUE(at(road, 3, 19, 5, "on the right side is 25 mmHg."));
  EXPECT_TRUE(at(road, 4, 17, 2, "How far down will it go?"));
  EXPECT_TRUE(at(road, 5, 20, 5, "How about that! ... you said"));
  EXPECT_TRUE(at(road, 6, 20, 5, "And, as you said, more water"));
  // The five lines, from row 19 in the taller box.
  EXPECT_TRUE(at(road, 7, 19, 5, "The hydrostatic pressure on the"));
  EXPECT_TRUE(at(road, 7, 20, 5, "RIGHT side was 25 mmHg, so the"));
  EXPECT_TRUE(at(road, 7, 21, 5, "HYDROSTATIC pressure difference"));
  EXPECT_TRUE(at(road, 7, 22, 5, "for flow from the left to right"));
  EXPECT_TRUE(at(road, 7, 23, 5, "side was 25 mmHg."));
  EXPECT_TRUE(at(road, 8, 3, 12, " REVIEW CONT'D "));
  expect_the_menu_at_once(road);
  EXPECT_TRUE(matches_expected(road.output, "valvelab_less.expected"));
}

// The suite's own binary, with its registered programs, replays the same.
TEST(ValvelabReplay, TheSuiteBinaryReplaysTheSameRoads) {
  for (const std::string name : {"valvelab_more", "valvelab_less"}) {
    SCOPED_TRACE(name);
    const Outcome outcome = replay_through_binary(replays_dir() + name + ".txt");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(same_output(outcome.output, read_file(replays_dir() + name + ".expected")));
  }
}

}  // namespace
