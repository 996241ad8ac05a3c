// The whole suite as it ships, replayed through the tavemont binary from
// tests/replays/: every screen it prints and every hand-over it takes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "suite/run_names.h"
#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

TEST(SuiteReplay, StartProgramToProgramMenuToWholesimAndBackToQuit) {
  const Outcome road = replay_through_binary(replays_dir() + "suite_road.txt");
  EXPECT_EQ(road.status, 0);
  EXPECT_TRUE(matches_expected(road.output, "suite_road.expected"));

  // Every hand-over on the road is one the suite's table allows.
  std::istringstream lines(road.output);
  int handovers = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, from, arrow, to, kind;
    if (!(words >> word >> from >> arrow >> to >> kind) || word != "handover") continue;
    ++handovers;
    const auto how = kind == "chained" ? suite::HandOverKind::kChained : suite::HandOverKind::kPlain;
    EXPECT_TRUE(suite::find_hand_over(from, to, how).has_value()) << line;
  }
  EXPECT_EQ(handovers, 3);
}

TEST(SuiteReplay, AMissingProgramShowsTheDiskPromptAndFailsOnTheRetry) {
  // Menu item 1, whose program file is not on the disk.
  const std::string script = "start waypick\ndrive C\nmissing rillpick\nkey Enter\nscreen\nkey Space\nscreen\n";
  const std::string file = ::testing::TempDir() + "suite_missing_program.txt";
  std::ofstream(file) << script;

  const Outcome outcome = replay_through_binary(file);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("════ERROR═══"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("Please put Disk "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find(" in drive C:  "), std::string::npos) << outcome.output;
  // The platform's message for the second failure, then the end.
  EXPECT_NE(outcome.output.find("\nFile not found\nPress any key to continue\n---\n"), std::string::npos)
      << outcome.output;
  EXPECT_TRUE(outcome.output.ends_with("end: error 53: File not found\n")) << outcome.output;
  EXPECT_EQ(outcome.output.find("handover"), std::string::npos) << outcome.output;
}

}  // namespace
