/*
 * Computes in whole numbers where the 4:3 picture lies in a window and which screen pixel a window
 * position falls on. The rectangle from letterbox feeds the other two functions, so all of them
 * must get the same one.
 */
#include "platform/sdl/sdl_view.h"

#include <algorithm>

#include "platform/screen.h"

namespace platform::sdl {

Rect letterbox(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  Rect box;
  // Compare width/height with 4/3 in whole numbers.
  if (static_cast<long long>(width) * kAspectHeight > static_cast<long long>(height) * kAspectWidth) {
    box.h = height;
    box.w = std::max(1, static_cast<int>((static_cast<long long>(height) * kAspectWidth + 1) / kAspectHeight));
  } else {
    box.w = width;
    // Adding half the divisor rounds to the nearest: width 1000 gives (3000 + 2) / 4 = 750. The
    // branch above does likewise for thirds.
    box.h = std::max(1, static_cast<int>((static_cast<long long>(width) * kAspectHeight + 2) / kAspectWidth));
  }
  box.w = std::min(box.w, width);
  box.h = std::min(box.h, height);
  box.x = (width - box.w) / 2;
  box.y = (height - box.h) / 2;
  return box;
}

namespace {

// floor((position - origin) * pixels / extent), clamped to 0..pixels-1.
int map_axis(int position, int origin, int extent, int pixels) {
  long long offset = static_cast<long long>(position) - origin;
  if (offset < 0 || extent <= 0) return 0;
  long long pixel = offset * pixels / extent;
  return static_cast<int>(std::min<long long>(pixel, pixels - 1));
}

}  // namespace

Pixel window_to_screen(int window_x, int window_y, const Rect& box) {
  return {map_axis(window_x, box.x, box.w, kScreenWidth), map_axis(window_y, box.y, box.h, kScreenHeight)};
}

int prescale_factor(const Rect& box, int max_factor) {
  // Adding 199 before dividing rounds up: a box 720 high gives 919 / 200 = 4.
  int factor = (std::max(box.h, 1) + kScreenHeight - 1) / kScreenHeight;
  return std::clamp(factor, 1, std::max(max_factor, 1));
}

}  // namespace platform::sdl
