// Test support for drawings: a page compared pixel for pixel with a PNG kept
// beside the test, and a small area of a page as a text map that shows up in
// a diff. TAVEMONT_UPDATE_FIXTURES=1 rewrites the PNGs from what is drawn; a
// person looks at each rewritten picture before it is committed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/png.h"
#include "platform/screen.h"

namespace picture_fixture {

// A path under the source tree, for fixtures named relative to it
// ("tutorials/sievelab/testdata/osmometer_empty.png"); an absolute path stays.
inline std::string source_path(const std::string& relative) {
  if (!relative.empty() && relative.front() == '/') return relative;
  return std::string(TAVEMONT_SOURCE_DIR) + "/" + relative;
}

inline bool updating() {
  const char* update = std::getenv("TAVEMONT_UPDATE_FIXTURES");
  return update != nullptr && *update == '1';
}

// Compares `page` of the screen, as the palette shows it, with the PNG at
// `relative` (under the source tree). On a difference it reports how many
// pixels differ, their bounding box and the first of them, and writes the
// drawn picture beside the test's temporary files.
inline ::testing::AssertionResult page_matches_png(const platform::Screen& screen, int page,
                                                   const std::string& relative) {
  const std::string path = source_path(relative);
  const platform::RgbImage drawn = platform::page_rgb(screen, page);
  if (updating()) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!platform::write_page_png(screen, page, path)) return ::testing::AssertionFailure() << "cannot write " << path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure() << "no picture " << path << " (TAVEMONT_UPDATE_FIXTURES=1 writes it)";
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<platform::RgbImage> expected = platform::decode_png(bytes);
  if (!expected) return ::testing::AssertionFailure() << path << " is not a picture this project reads";
  if (expected->width != drawn.width || expected->height != drawn.height) {
    return ::testing::AssertionFailure() << path << " is " << expected->width << "x" << expected->height;
  }
  int count = 0, left = drawn.width, top = drawn.height, right = -1, bottom = -1, first_x = -1, first_y = -1;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const auto i = static_cast<std::size_t>(y * drawn.width + x);
      if (drawn.pixels[i] == expected->pixels[i]) continue;
      if (count++ == 0) {
        first_x = x;
        first_y = y;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  const std::string drawn_path = ::testing::TempDir() + std::filesystem::path(path).stem().string() + ".drawn.png";
  platform::write_page_png(screen, page, drawn_path);
  const auto at = static_cast<std::size_t>(first_y * drawn.width + first_x);
  char colours[64];
  std::snprintf(colours, sizeof colours, "%06X drawn, %06X expected", drawn.pixels[at], expected->pixels[at]);
  return ::testing::AssertionFailure() << count << " pixels differ from " << path << " in (" << left << "," << top
                                       << ")-(" << right << "," << bottom << "); the first at (" << first_x << ","
                                       << first_y << "): " << colours << "; the drawn picture is " << drawn_path;
}

// The colour indices of an area of a page, one hex digit per pixel and one
// line per pixel row, for a drawing step checked in a test's source.
inline std::string pixel_map(const platform::Screen& screen, int page, int x1, int y1, int x2, int y2) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string map;
  const platform::Page& pixels = screen.page(page);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const bool on_screen = x >= 0 && x < platform::kScreenWidth && y >= 0 && y < platform::kScreenHeight;
      map += on_screen ? kDigits[pixels[static_cast<std::size_t>(y * platform::kScreenWidth + x)] & 15] : ' ';
    }
    map += '\n';
  }
  return map;
}

}  // namespace picture_fixture
