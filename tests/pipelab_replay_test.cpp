// "pipelab"'s roads replayed in-process from tests/replays/in_process/: each
// topic back to the topics menu, the fourth to "tubelab", and ESC back to the
// water-movement menu. The programs it hands over to are stand-ins that end
// the suite.
#include <string>

#include "platform/host.h"
#include "tests/support/replay_support.h"
#include "tutorials/pipelab/pipelab.h"

namespace {

using namespace replay_support;

const platform::ProgramTable kTable = {
    {"pipelab", platform::make_program<pipelab::Pipelab>},
    {"rillpick", platform::make_program<ProgramMenuStandIn>},
    {"tubelab", platform::make_program<ProgramMenuStandIn>},
};

TEST(PipelabReplay, EachRoadAsKept) {
  struct Road {
    const char* name;
    int row;               // of the last screen: the topic marked in the menu ...
    const char* shows;     // ... or nothing for a road that hands over
    const char* handover;  // "" for none
  };
  const Road roads[] = {
      {"pipelab_flow", 4, "<* Flow through pipes>", ""},
      {"pipelab_series", 6, " * Resistance in series", ""},
      {"pipelab_parallel", 8, " * Resistance in parallel", ""},
      {"pipelab_limits", 0, "", "handover pipelab -> tubelab chained\nend: suite ended"},
      {"pipelab_escape", 0, "", "handover pipelab -> rillpick chained\nend: suite ended"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const std::string name = std::string("in_process/") + road.name;
    const Replayed r = replay(name + ".txt", kTable);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(matches_expected(r.output, name + ".expected"));
    ASSERT_FALSE(r.screens.empty());
    if (road.row > 0) {
      EXPECT_TRUE(shows(r.screens.back(), road.row, road.shows));
      EXPECT_NE(r.output.find("end: script spent"), std::string::npos);
    } else {
      EXPECT_NE(r.output.find(road.handover), std::string::npos) << r.output;
    }
  }
}

}  // namespace
