// What the end-to-end replay tests share: running a script from tests/replays/
// through the replay tool (in-process with a program table, or through the
// suite's own binary), the screens it printed, and a readable diff against an
// expected output kept beside the script.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/replay.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "suite/run_names.h"
#include "tests/support/shell_command.h"

namespace replay_support {

inline std::string replays_dir() { return std::string(TAVEMONT_SOURCE_DIR) + "/tests/replays/"; }

// Stands in for the program menu: a road that hands over to it ends there.
class ProgramMenuStandIn : public platform::Program {
 public:
  explicit ProgramMenuStandIn(platform::Machine& machine) : machine_(machine) {}
  void main() override { machine_.end_suite(); }

 private:
  platform::Machine& machine_;
};

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A screen row as 40 cells: a character outside ASCII (a frame line, a
// filled area, a program glyph) counts as one cell and reads as '#'.
inline std::string cells_of(const std::string& utf8_row) {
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

using ScreenRows = std::vector<std::string>;  // 25 rows

// Every road checks that no page it showed lost the end of its text.
inline void expect_no_page_lost_text(const std::string& errors) {
  EXPECT_EQ(errors.find("a page lost the end of its text"), std::string::npos) << errors;
}

struct Replayed {
  int status = -1;
  std::string output;  // what the replay tool printed
  std::string errors;  // what it wrote to standard error
  std::vector<ScreenRows> screens;
};

enum class Rows { kAsPrinted, kAsCells };

// Replays tests/replays/NAME with the given programs.
inline Replayed replay(const std::string& name, const platform::ProgramTable& table, Rows rows = Rows::kAsPrinted) {
  std::ifstream script(replays_dir() + name);
  EXPECT_TRUE(script.good()) << name;
  std::ostringstream out, err;
  Replayed replayed;
  replayed.status = platform::replay(script, out, err, table, suite::kFirstProgram);
  replayed.output = out.str();
  replayed.errors = err.str();
  expect_no_page_lost_text(replayed.errors);
  const auto lines = lines_of(replayed.output);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("--- screen ", 0) != 0) continue;
    ScreenRows screen;
    for (std::size_t r = i + 1; r < lines.size() && screen.size() < 25; ++r) {
      screen.push_back(rows == Rows::kAsCells ? cells_of(lines[r]) : lines[r]);
    }
    replayed.screens.push_back(screen);
  }
  return replayed;
}

inline bool shows(const ScreenRows& screen, int row, const std::string& text) {
  return screen.at(static_cast<std::size_t>(row - 1)).find(text) != std::string::npos;
}

using shell_command::Outcome;

// Replays a script file through the suite's own binary (TAVEMONT_BIN).
// Standard error joins the output when asked for; it is always read for
// pages that lost text.
inline Outcome replay_through_binary(const std::string& script_path, bool with_errors = false) {
  const std::string errors_file = ::testing::TempDir() + "replay_errors_" + std::to_string(::getpid()) + ".txt";
  const Outcome outcome = shell_command::run(shell_command::bin_dir() + "/tavemont --replay " + script_path +
                                             (with_errors ? " 2>&1" : " 2>" + errors_file));
  if (with_errors) {
    expect_no_page_lost_text(outcome.output);
  } else {
    expect_no_page_lost_text(read_file(errors_file));
    std::remove(errors_file.c_str());
  }
  return outcome;
}

// The first differing lines of two outputs, with their line numbers.
inline ::testing::AssertionResult same_output(const std::string& actual, const std::string& expected) {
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

// Compares an output with the expected file beside the script;
// TAVEMONT_UPDATE_FIXTURES=1 rewrites the file first.
inline ::testing::AssertionResult matches_expected(const std::string& actual, const std::string& expected_name) {
  const std::string path = replays_dir() + expected_name;
  if (const char* update = std::getenv("TAVEMONT_UPDATE_FIXTURES"); update && *update == '1') {
    std::ofstream(path) << actual;
  }
  return same_output(actual, read_file(path));
}

}  // namespace replay_support
