#include "platform/headless/picture.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

// The pointer: an arrow with its tip at the mouse position. 'o' outline
// (black), 'w' body (white), '.' transparent.
constexpr std::array<std::string_view, 16> kPointer = {
    "o.........", "oo........", "owo.......", "owwo......", "owwwo.....", "owwwwo....",
    "owwwwwo...", "owwwwwwo..", "owwwwwwwo.", "owwwwoooo.", "owowwo....", "oo.owwo...",
    "o..owwo...", "....owwo..", "....owwo..", ".....oo...",
};

}  // namespace

void draw_pointer(RgbImage& image, int x, int y) {
  for (std::size_t dy = 0; dy < kPointer.size(); ++dy) {
    for (std::size_t dx = 0; dx < kPointer[dy].size(); ++dx) {
      const char c = kPointer[dy][dx];
      const int px = x + static_cast<int>(dx);
      const int py = y + static_cast<int>(dy);
      if (c == '.' || px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
      image.pixels[static_cast<std::size_t>(py * image.width + px)] = c == 'w' ? 0xFFFFFFu : 0x000000u;
    }
  }
}

bool save_visible_png(Machine& machine, int pointer_x, int pointer_y, const std::string& path) {
  const int page = machine.screen.visible_page();
  PngOverlay overlay;
  if (machine.mouse_shown() && machine.mouse_page() == page) {
    overlay = [=](RgbImage& image) { draw_pointer(image, pointer_x, pointer_y); };
  }
  return write_page_png(machine.screen, page, path, overlay);
}

}  // namespace platform
