// The mouse pointer as a backend shows it: an overlay drawn over the picture
// of the visible page, never into a page. The window and the replay tool's
// pictures draw the same arrow.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kPointerWidth = 7;
inline constexpr int kPointerHeight = 11;

// Draws the arrow, white with a black outline, with its tip (the hot spot)
// at pixel (x, y) of a width x height 0xRRGGBB picture, clipped at its edges.
void draw_pointer(std::span<std::uint32_t> pixels, int width, int height, int x, int y);

}  // namespace platform
