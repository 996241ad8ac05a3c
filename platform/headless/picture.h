// What a window would show of the machine: the visible page through the
// palette, with the mouse pointer drawn over it while it is shown there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace platform {

// 320x200 pixels, 0xRRGGBB, row by row.
std::vector<std::uint32_t> visible_picture(Machine& machine, int pointer_x, int pointer_y);

// Writes a 320x200 picture as an 8-bit RGB PNG; false when the file cannot be written.
bool save_picture_png(const std::string& path, const std::vector<std::uint32_t>& picture);

}  // namespace platform
