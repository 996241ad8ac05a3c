// tubelab's roads, replayed from tests/replays/ as a student would drive
// them, with the screens on the way checked: its own from its start to the
// chain back to the water-movement menu, and the family's from that menu
// through pipelab's last topic and tubelab back to the menu. Their whole
// outputs are compared with the expected ones by tests/replays_test.cpp.
#include <string>

#include "menus/rillpick/rillpick.h"
#include "platform/host.h"
#include "tests/support/replay_support.h"
#include "tutorials/pipelab/pipelab.h"
#include "tutorials/tubelab/tubelab.h"

namespace {

using namespace replay_support;

TEST(TubelabReplay, FromItsStartThroughBothPartsToTheMenu) {
  const Replayed road = replay("tubelab_road.txt",
                               {
                                   {"rillpick", platform::make_program<rillpick::Rillpick>},
                                   {"tubelab", platform::make_program<tubelab::Tubelab>},
                               },
                               Rows::kAsCells);
  EXPECT_EQ(road.status, 0) << road.output;
  ASSERT_EQ(road.screens.size(), 26u) << road.output;
  const auto at = [&](std::size_t screen, int row, int column, const std::string& text) {
    return road.screens[screen][static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                                          text.size()) == text;
  };

  EXPECT_TRUE(at(0, 5, 5, "Unlike our pipes, some blood"));
  EXPECT_TRUE(at(0, 25, 14, "<CONTINUE>"));
  EXPECT_TRUE(at(1, 3, 15, " QUESTIONS "));
  // The pressure table under its page, kept under the entries.
  EXPECT_TRUE(at(2, 18, 6, "mmHg     Tube   Tube    Tube"));
  EXPECT_TRUE(at(2, 21, 4, "Inside:     10     10      11"));
  EXPECT_TRUE(at(2, 23, 4, "Outside:     3      0       3"));
  // "7.0" refused: the question again with nothing typed, no message.
  EXPECT_TRUE(at(3, 6, 5, "of Tube 1 (mmHg)                 "));
  EXPECT_TRUE(at(3, 23, 4, "Outside:"));
  EXPECT_TRUE(at(4, 6, 5, "That's right..."));
  EXPECT_TRUE(at(5, 5, 5, "No, 10 - 0 = 10  not 9"));
  EXPECT_TRUE(at(5, 7, 5, "And..."));
  // Tube 3's long answer: the box starts on row 2 and its last line shows.
  EXPECT_TRUE(at(6, 2, 3, "?####"));
  EXPECT_TRUE(at(6, 4, 5, "No, 11 - 3 = 8  not"));
  EXPECT_TRUE(at(6, 5, 5, "12345678901234"));
  EXPECT_TRUE(at(6, 16, 5, "Tube 3 Ptm = 8 mmHg"));
  EXPECT_TRUE(at(6, 18, 6, "mmHg"));
  EXPECT_TRUE(at(7, 1, 1, "Which one has the biggest diameter?"));
  EXPECT_TRUE(at(8, 5, 5, "The tube with the most transmural"));
  EXPECT_TRUE(at(9, 5, 5, "Yes -- and, as a result, it also"));
  EXPECT_TRUE(at(10, 12, 6, "What was the question?"));
  EXPECT_TRUE(at(11, 5, 5, "Here's the situation..."));
  EXPECT_TRUE(at(13, 6, 5, "Right ..."));
  EXPECT_TRUE(at(13, 8, 5, "But now the vessel undergoes"));
  EXPECT_TRUE(at(14, 5, 5, "Sure it will..."));
  EXPECT_TRUE(at(15, 3, 13, " REVIEW CONT'D "));
  // The hoses: the drawing, then the shallow box above it.
  EXPECT_TRUE(at(16, 12, 14, "Reservoir"));
  EXPECT_TRUE(at(16, 21, 2, "Hose 1"));
  EXPECT_TRUE(at(16, 21, 29, "Hose 2"));
  EXPECT_TRUE(at(17, 3, 5, "Now, if we let flow take place"));
  EXPECT_TRUE(at(17, 21, 29, "Hose 2"));
  EXPECT_TRUE(at(18, 3, 5, "Okay  ..."));
  EXPECT_TRUE(at(19, 1, 1, "Click on the reservoir"));
  EXPECT_TRUE(at(19, 2, 1, "that will empty first."));
  EXPECT_TRUE(at(20, 3, 5, "Flow across the wall of the hose"));
  EXPECT_TRUE(at(21, 1, 1, "Click on the reservoir that provides"));
  EXPECT_TRUE(at(22, 3, 5, "Right... and Hose 2 will empty"));
  EXPECT_TRUE(at(23, 5, 5, "So... what have we learned about"));
  EXPECT_TRUE(at(24, 5, 5, "If only hydrostatic forces are"));

  EXPECT_NE(road.output.find("handover tubelab -> rillpick chained\n"), std::string::npos) << road.output;
  // The flag set: the menu at once, without its title and introduction.
  EXPECT_TRUE(at(25, 4, 5, "<Review Hydrostatic Forces>"));
  EXPECT_TRUE(at(25, 20, 2, "Note:"));
  EXPECT_TRUE(road.output.ends_with("end: script spent\n")) << road.output;
}

TEST(TubelabReplay, TheFamilyRoadFromTheMenuThroughPipelabAndTubelabBack) {
  const Replayed road = replay("water_family_road.txt",
                               {
                                   {"pipelab", platform::make_program<pipelab::Pipelab>},
                                   {"rillpick", platform::make_program<rillpick::Rillpick>},
                                   {"tubelab", platform::make_program<tubelab::Tubelab>},
                               },
                               Rows::kAsCells);
  EXPECT_EQ(road.status, 0) << road.output;
  const std::string handovers[] = {"handover rillpick -> pipelab chained\n", "handover pipelab -> tubelab chained\n",
                                   "handover tubelab -> rillpick chained\n"};
  std::size_t at = 0;
  for (const std::string& handover : handovers) {
    at = road.output.find(handover, at);
    ASSERT_NE(at, std::string::npos) << handover << road.output;
  }
  // After the return, the menu comes at once: no title page, no
  // introduction, the first thing shown is the menu with its note.
  const std::string back = road.output.substr(at);
  EXPECT_EQ(back.find("WATER MOVEMENT"), std::string::npos) << back;
  EXPECT_EQ(back.find("INTRODUCTION"), std::string::npos) << back;
  ASSERT_FALSE(road.screens.empty());
  const ScreenRows& menu = road.screens.back();
  EXPECT_TRUE(shows(menu, 2, "DO YOU WANT TO"));
  EXPECT_TRUE(shows(menu, 4, "<Review Hydrostatic Forces>"));
  EXPECT_TRUE(shows(menu, 20, "Note:"));
  EXPECT_TRUE(road.output.ends_with("end: script spent\n")) << road.output;
}

}  // namespace
