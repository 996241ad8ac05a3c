// Every road in tests/replays/ that has an expected output beside it,
// replayed through the suite's own binary and compared with that output: a
// new road is two files, NAME.txt and NAME.expected, and nothing else.
// TAVEMONT_UPDATE_FIXTURES=1 rewrites the expected outputs. Roads that need
// stand-in programs live in tests/replays/in_process/ with their own tests.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/replay_support.h"

namespace {

using namespace replay_support;

std::vector<std::string> roads() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(replays_dir())) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".txt") continue;
    std::filesystem::path expected = path;
    expected.replace_extension(".expected");
    if (std::filesystem::exists(expected)) names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Road : public ::testing::TestWithParam<std::string> {};

TEST_P(Road, ReplaysAsExpected) {
  const Outcome road = replay_through_binary(replays_dir() + GetParam() + ".txt");
  EXPECT_TRUE(matches_expected(road.output, GetParam() + ".expected"));
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Replays, Road, ::testing::ValuesIn(roads()), test_name);

TEST(Replays, TheRoadsAreThere) { EXPECT_GE(roads().size(), 5u); }

}  // namespace
