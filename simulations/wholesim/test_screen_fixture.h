// Test support: a screen as the student reads it, 25 rows of text read back
// from the pixels, compared against an expected screen kept in testdata/.
// Cells that hold no character (drawings) read as '?', characters outside
// printable ASCII (the filled kidney) as '#'. TAVEMONT_UPDATE_FIXTURES=1
// rewrites the expected screens from what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/readback.h"
#include "platform/screen.h"

namespace wholesim::testing {

inline std::string screen_text(const platform::Screen& screen) {
  std::string text;
  for (int row = 1; row <= platform::kTextRows; ++row) {
    for (char c : platform::read_row(screen, screen.active_page(), row)) {
      const auto code = static_cast<unsigned char>(c);
      text += code >= 32 && code < 127 ? c : '#';
    }
    text += '\n';
  }
  return text;
}

inline std::string fixture_path(const std::string& name) {
  return std::string(TAVEMONT_SOURCE_DIR) + "/simulations/wholesim/testdata/" + name + ".txt";
}

// Row-by-row comparison with the rows that differ marked.
inline ::testing::AssertionResult screen_matches(const std::string& actual, const std::string& name) {
  const std::string path = fixture_path(name);
  if (const char* update = std::getenv("TAVEMONT_UPDATE_FIXTURES"); update && *update == '1') {
    std::ofstream(path) << actual;
  }
  std::ifstream in(path);
  if (!in) return ::testing::AssertionFailure() << "no expected screen " << path;
  std::stringstream expected_stream;
  expected_stream << in.rdbuf();
  const std::string expected = expected_stream.str();
  if (expected == actual) return ::testing::AssertionSuccess();
  std::istringstream e(expected), a(actual);
  std::string el, al;
  auto failure = ::testing::AssertionFailure();
  failure << "screen differs from " << path << " (- expected, + drawn):\n";
  for (int row = 1;; ++row) {
    const bool more_expected = static_cast<bool>(std::getline(e, el));
    const bool more_drawn = static_cast<bool>(std::getline(a, al));
    if (!more_expected && !more_drawn) break;
    if (el == al) {
      failure << "  " << (row < 10 ? " " : "") << row << " |" << al << "|\n";
    } else {
      failure << "- " << (row < 10 ? " " : "") << row << " |" << el << "|\n";
      failure << "+ " << (row < 10 ? " " : "") << row << " |" << al << "|\n";
    }
    el.clear();
    al.clear();
  }
  return failure;
}

}  // namespace wholesim::testing
