/*
 * Saves the page on view through write_page_png, handing it the pointer drawing as a callback on
 * the RGB image.
 */
#include "platform/headless/picture.h"

#include "platform/pointer.h"

namespace platform {

// Resolves to the five-argument overload, so it does not recurse.
void draw_pointer(RgbImage& image, int x, int y) {
  platform::draw_pointer(image.pixels, image.width, image.height, x, y);
}

bool save_visible_png(Machine& machine, int pointer_x, int pointer_y, const std::string& path) {
  const int page = machine.screen.visible_page();
  PngOverlay overlay;
  if (machine.mouse_shown() && machine.mouse_page() == page) {
    overlay = [=](RgbImage& image) { draw_pointer(image, pointer_x, pointer_y); };
  }
  // The overlay is still default-constructed when the pointer is hidden or on another page, which
  // gives the plain page.
  return write_page_png(machine.screen, page, path, overlay);
}

}  // namespace platform
