// The water-movement menu's roads: from the program menu through the real
// binary, and back from a tutorial, with a stand-in tutorial that has the
// real continue button.
#include <string>

#include "menus/rillpick/rillpick.h"
#include "menus/waypick/waypick.h"
#include "platform/host.h"
#include "tests/support/replay_support.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace {

using namespace replay_support;

// Stands in for a tutorial: its name on row 1, then the continue button,
// again and again, until ESC leaves for the menu.
class TutorialStandIn : public platform::Program {
 public:
  explicit TutorialStandIn(platform::Machine& machine) : machine_(machine) {}
  void main() override {
    machine_.toolkit.init_menus();
    machine_.toolkit.init_windows();
    machine_.screen.cls();
    machine_.screen.locate(1, 1);
    machine_.screen.print(machine_.program_name() + " stand-in");
    for (;;)
      tutorials::wait_continue_button(machine_, 1, tutorials::ContinueMode::kEraseLabel, {},
                                      tutorials::EscapeRule::kLeavesForMenu);
  }

 private:
  platform::Machine& machine_;
};

const platform::ProgramTable kFamily = {
    {"pipelab", platform::make_program<TutorialStandIn>},
    {"rillpick", platform::make_program<rillpick::Rillpick>},
    {"waypick", platform::make_program<waypick::Waypick>},
};

TEST(RillpickReplay, FromTheProgramMenuToQuitAndBack) {
  const Outcome road = replay_through_binary(replays_dir() + "rillpick_road.txt");
  EXPECT_EQ(road.status, 0);
  EXPECT_TRUE(matches_expected(road.output, "rillpick_road.expected"));
  // The second visit starts with the title page again.
  const std::string title = "WATER MOVEMENT";
  const auto first = road.output.find(title);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(road.output.find(title, road.output.find("handover rillpick -> waypick plain")), std::string::npos);
  EXPECT_NE(first, road.output.rfind(title));
}

TEST(RillpickReplay, BackFromATutorialTheMenuComesAtOnce) {
  const Replayed road = replay("in_process/rillpick_return.txt", kFamily);
  EXPECT_EQ(road.status, 0) << road.output;
  EXPECT_TRUE(matches_expected(road.output, "in_process/rillpick_return.expected"));
  ASSERT_EQ(road.screens.size(), 3u);
  EXPECT_TRUE(shows(road.screens[0], 1, "pipelab stand-in"));
  EXPECT_TRUE(shows(road.screens[0], 25, "<CONTINUE>"));
  EXPECT_NE(road.output.find("handover rillpick -> pipelab chained\n"), std::string::npos);
  EXPECT_NE(road.output.find("handover pipelab -> rillpick chained\n--- screen rillpick ---"), std::string::npos);
  // The menu with its note, and nothing of the title page.
  EXPECT_TRUE(shows(road.screens[1], 2, "DO YOU WANT TO"));
  EXPECT_TRUE(shows(road.screens[1], 20, "Note: To return to this menu at"));
  for (const std::string& row : road.screens[1]) EXPECT_EQ(row.find("WATER MOVEMENT"), std::string::npos);
  // After "Quit" and a plain run, the title page again.
  EXPECT_TRUE(shows(road.screens[2], 5, "WATER MOVEMENT"));
}

TEST(RillpickReplay, EscWithTheMenuMissingEndsWithFileNotFound) {
  std::istringstream script("start pipelab\nmissing rillpick\nkey Esc\nscreen\n");
  std::ostringstream out, err;
  const int status = platform::replay(script, out, err, kFamily, suite::kFirstProgram);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.str().find("File not found"), std::string::npos) << out.str();
  EXPECT_TRUE(out.str().ends_with("end: error 53: File not found\n")) << out.str();
}

}  // namespace
