// wholesim's result screens, data sets and comparisons, replayed from
// tests/replays/ as a student would drive them, compared screen by screen
// against the expected replay output kept beside the script (UTF-8, as the
// replay tool prints it). TAVEMONT_UPDATE_FIXTURES=1 rewrites it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/replay.h"
#include "platform/machine.h"
#include "simulations/wholesim/wholesim.h"

namespace {

// Stands in for the program menu: the road ends when it starts.
class ProgramMenuStandIn : public platform::Program {
 public:
  explicit ProgramMenuStandIn(platform::Machine& machine) : machine_(machine) {}
  void main() override { machine_.end_suite(); }

 private:
  platform::Machine& machine_;
};

std::string replays_dir() { return std::string(TAVEMONT_SOURCE_DIR) + "/tests/replays/"; }

// A screen row as 40 cells: a character outside ASCII (a frame line, the
// filled kidney) counts as one cell and reads as '#'.
std::string cells_of(const std::string& utf8_row) {
  std::string cells;
  for (char c : utf8_row) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      cells += c;
    } else if (code >= 0xC0) {
      cells += '#';
    }
  }
  cells.resize(40, ' ');
  return cells;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first differing lines of two outputs, with their line numbers.
::testing::AssertionResult same_output(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto a = lines_of(actual), e = lines_of(expected);
  auto failure = ::testing::AssertionFailure();
  failure << "replay output differs (- expected, + replayed):\n";
  int shown = 0;
  for (std::size_t i = 0; i < std::max(a.size(), e.size()) && shown < 40; ++i) {
    const std::string al = i < a.size() ? a[i] : "<none>", el = i < e.size() ? e[i] : "<none>";
    if (al == el) continue;
    failure << "- " << i + 1 << " |" << el << "|\n+ " << i + 1 << " |" << al << "|\n";
    ++shown;
  }
  return failure;
}

struct Replayed {
  int status = -1;
  std::string output;
  std::vector<std::vector<std::string>> screens;  // 25 rows each
};

Replayed replay(const std::string& name) {
  std::ifstream script(replays_dir() + name + ".txt");
  EXPECT_TRUE(script.good()) << name;
  const platform::ProgramTable table = {
      {"wholesim", platform::make_program<wholesim::Wholesim>},
      {"waypick", platform::make_program<ProgramMenuStandIn>},
  };
  std::ostringstream out, err;
  Replayed replayed;
  replayed.status = platform::replay(script, out, err, table);
  replayed.output = out.str();
  const auto lines = lines_of(replayed.output);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("--- screen ", 0) != 0) continue;
    std::vector<std::string> rows;
    for (std::size_t r = i + 1; r < lines.size() && rows.size() < 25; ++r) {
      rows.push_back(cells_of(lines[r]));
    }
    replayed.screens.push_back(rows);
  }
  return replayed;
}

TEST(WholesimResultsReplay, MatchesTheExpectedScreens) {
  const Replayed road = replay("wholesim_results");
  EXPECT_EQ(road.status, 0) << road.output;
  const std::string expected_path = replays_dir() + "wholesim_results.expected";
  if (const char* update = std::getenv("TAVEMONT_UPDATE_FIXTURES"); update && *update == '1') {
    std::ofstream(expected_path) << road.output;
  }
  std::ifstream in(expected_path);
  ASSERT_TRUE(in.good()) << expected_path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_TRUE(same_output(road.output, expected.str()));
}

// What the road must show whatever the model's figures: every screen in its
// place, the sets' headers, the ADH rule and the notice.
TEST(WholesimResultsReplay, ScreensOnTheRoad) {
  const Replayed road = replay("wholesim_results");
  ASSERT_EQ(road.screens.size(), 19u) << road.output;
  const auto at = [&](std::size_t screen, int row, int column, const std::string& text) {
    return road.screens[screen][static_cast<std::size_t>(row - 1)].substr(
               static_cast<std::size_t>(column - 1), text.size()) == text;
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
  for (const auto& [row, label] : {std::pair{4, "F="}, {5, "[Na]=140"}, {8, "[Osm]=300"},
                                   {10, "F="}, {16, "F="}, {17, "[Na]="}, {18, "[K]="}}) {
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
