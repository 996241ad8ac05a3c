// What a window would show of the machine: the visible page, with the mouse
// pointer drawn over it while it is shown there.
#pragma once

#include <string>

#include "platform/machine.h"
#include "platform/png.h"

namespace platform {

// Draws the pointer with its tip at pixel (x, y), clipped to the picture.
void draw_pointer(RgbImage& image, int x, int y);

// Writes the visible page as a PNG, with the pointer when it is shown on that
// page; false when the file cannot be written.
bool save_visible_png(Machine& machine, int pointer_x, int pointer_y, const std::string& path);

}  // namespace platform
