/*
 * Stamps a fixed arrow bitmap onto the caller's pixels cell by cell, leaving transparent and
 * off-picture cells as they were.
 */
#include "platform/pointer.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// ' ' transparent, 'B' outline, 'W' body.
constexpr std::array<const char*, kPointerHeight> kArrow = {
    "B      ",  //
    "BB     ",  //
    "BWB    ",  //
    "BWWB   ",  //
    "BWWWB  ",  //
    "BWWWWB ",  //
    "BWWWWWB",  //
    "BWWBBBB",  //
    "BWB    ",  //
    "BB     ",  //
    "B      ",  //
};

}  // namespace

void draw_pointer(std::span<std::uint32_t> pixels, int width, int height, int x, int y) {
  // Signs are tested first, since a negative size would turn huge in the unsigned product.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return;
  for (int row = 0; row < kPointerHeight; ++row) {
    const int py = y + row;
    if (py < 0 || py >= height) continue;
    for (int column = 0; column < kPointerWidth; ++column) {
      const int px = x + column;
      if (px < 0 || px >= width) continue;
      const char cell = kArrow[static_cast<std::size_t>(row)][column];
      if (cell == ' ') continue;
      // Rows are packed without padding: at width 320 with the tip at (10, 20), row 3, column 1 is
      // index 7371.
      pixels[static_cast<std::size_t>(py) * width + px] = cell == 'W' ? 0xFFFFFFu : 0x000000u;
    }
  }
}

}  // namespace platform
