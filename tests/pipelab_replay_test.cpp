// "pipelab"'s roads replayed in-process from tests/replays/in_process/: each
// topic back to the topics menu, the fourth to "tubelab", and ESC back to the
// water-movement menu. The programs it hands over to are stand-ins that end
// the suite.
#include <string>

#include "platform/host.h"
#include "tests/replay_support.h"
#include "tutorials/pipelab/pipelab.h"

namespace {

using namespace replay_support;

const platform::ProgramTable kTable = {
    {"pipelab", platform::make_program<pipelab::Pipelab>},
    {"rillpick", platform::make_program<ProgramMenuStandIn>},
    {"tubelab", platform::make_program<ProgramMenuStandIn>},
};

Replayed road(const std::string& name) { return replay("in_process/" + name + ".txt", kTable); }

TEST(PipelabReplay, FlowThroughPipesAndBackToTheTopics) {
  const Replayed r = road("pipelab_flow");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(matches_expected(r.output, "in_process/pipelab_flow.expected"));
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(shows(r.screens.back(), 4, "<* Flow through pipes>"));
}

TEST(PipelabReplay, ResistanceInSeriesAndBackToTheTopics) {
  const Replayed r = road("pipelab_series");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(matches_expected(r.output, "in_process/pipelab_series.expected"));
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(shows(r.screens.back(), 6, " * Resistance in series"));
}

TEST(PipelabReplay, ResistanceInParallelAndBackToTheTopics) {
  const Replayed r = road("pipelab_parallel");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(matches_expected(r.output, "in_process/pipelab_parallel.expected"));
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(shows(r.screens.back(), 8, " * Resistance in parallel"));
}

TEST(PipelabReplay, TheLimitationsChainToTubelab) {
  const Replayed r = road("pipelab_limits");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(matches_expected(r.output, "in_process/pipelab_limits.expected"));
  EXPECT_NE(r.output.find("handover pipelab -> tubelab chained\nend: suite ended"), std::string::npos);
}

TEST(PipelabReplay, EscInAChapterChainsToTheMenu) {
  const Replayed r = road("pipelab_escape");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(matches_expected(r.output, "in_process/pipelab_escape.expected"));
  EXPECT_NE(r.output.find("handover pipelab -> rillpick chained\nend: suite ended"), std::string::npos);
}

}  // namespace
