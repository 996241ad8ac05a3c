// PNG pictures of a page, shown through the screen's palette: screenshots for
// the headless backend, the replay tool and bug reports.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

// 0xRRGGBB pixels of a picture, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Draws over the picture after the page has gone through the palette, so that
// something that is no part of the page (the mouse pointer) can be shown
// without touching the page.
using PngOverlay = std::function<void(RgbImage&)>;

// The page as the visible screen would show it (320x200, 0xRRGGBB).
RgbImage page_rgb(const Screen& screen, int page);

// An 8-bit RGB PNG of the picture.
std::vector<std::uint8_t> encode_png(const RgbImage& image);
std::vector<std::uint8_t> page_png(const Screen& screen, int page, const PngOverlay& overlay = {});

// The picture of an 8-bit RGB PNG without interlacing (what encode_png makes;
// any of the five row filters), checking every chunk's CRC; empty when the
// bytes are not such a PNG. Test fixtures are read back with it.
std::optional<RgbImage> decode_png(const std::vector<std::uint8_t>& png);

// Writes page_png to a file; false when the file cannot be written.
bool write_page_png(const Screen& screen, int page, const std::string& path, const PngOverlay& overlay = {});

}  // namespace platform
