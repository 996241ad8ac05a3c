#include "platform/png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// Decodes the PNG this writer makes (one IDAT, filter 0) back to RGB pixels,
// checking every chunk's CRC on the way.
RgbImage decode(const std::vector<std::uint8_t>& png) {
  RgbImage image;
  std::vector<std::uint8_t> packed;
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = be32(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
    EXPECT_EQ(be32(png, at + 8 + length), crc) << type;
    if (type == "IHDR") {
      image.width = static_cast<int>(be32(png, at + 8));
      image.height = static_cast<int>(be32(png, at + 12));
      EXPECT_EQ(png[at + 16], 8);
      EXPECT_EQ(png[at + 17], 2);
    } else if (type == "IDAT") {
      packed.insert(packed.end(), png.begin() + static_cast<long>(at) + 8,
                    png.begin() + static_cast<long>(at + 8 + length));
    }
    at += 12 + length;
  }
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(image.height) *
                                (1 + 3 * static_cast<std::size_t>(image.width)));
  uLongf size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row =
        raw.data() + static_cast<std::size_t>(y) * (1 + 3 * static_cast<std::size_t>(image.width));
    EXPECT_EQ(row[0], 0);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = row + 1 + 3 * x;
      image.pixels.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
  }
  return image;
}

TEST(Png, PageThroughThePaletteWithAnOverlayThatLeavesThePage) {
  Screen s;
  s.color(15, 1);
  s.set_pages(2, 0);
  s.pset(10, 20, 14);
  s.pset(319, 199, 4);
  const Page before = s.page(2);
  const RgbImage image = decode(page_png(s, 2, [](RgbImage& img) { img.pixels[5] = 0x123456; }));
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.pixels[20 * 320 + 10], 0xFFFF55u);
  EXPECT_EQ(image.pixels[199 * 320 + 319], 0xAA0000u);
  EXPECT_EQ(image.pixels[0], 0x0000AAu);  // index 0 shows the background colour
  EXPECT_EQ(image.pixels[5], 0x123456u);
  EXPECT_EQ(s.page(2), before);
}

TEST(Png, WritesAFileAndReportsFailure) {
  Screen s;
  const auto path = std::filesystem::temp_directory_path() / "tavemont_png_test.png";
  ASSERT_TRUE(write_page_png(s, 0, path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 60u);
  std::filesystem::remove(path);
  EXPECT_FALSE(write_page_png(s, 0, "/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace platform
