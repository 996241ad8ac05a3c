/*
 * Tests the PNG code in both directions. Written pictures are read by decode, a small reader of
 * the tests' own, so a mistake shared by encode_png and decode_png would still show; a round trip
 * then checks the two together. encode_png writes only filter 0, so the row filter test builds its
 * own PNG. The file test covers a good path, one that cannot be opened and one that fails at the
 * flush.
 */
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
  // Runs to the end of the bytes and does not stop at IEND, so bytes after it would be read as a
  // chunk if at least 12 remain.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = be32(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
    EXPECT_EQ(be32(png, at + 8 + length), crc) << type;
    if (type == "IHDR") {
      image.width = static_cast<int>(be32(png, at + 8));
      image.height = static_cast<int>(be32(png, at + 12));
      // The chunk's data starts at at + 8: width, height at + 12, then bit depth at + 16 and
      // colour type at + 17, where 2 is RGB.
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
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so does not
  // compile in a function that returns a picture.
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
  // Drawing goes to page 2 while page 0 is visible, so the test fails if page_png uses the visible
  // page instead of its argument.
  s.set_pages(2, 0);
  s.pset(10, 20, 14);
  s.pset(319, 199, 4);
  // A copy, since page returns a reference: a reference would compare the page with itself at the
  // end.
  const Page before = s.page(2);
  const RgbImage image = decode(page_png(s, 2, [](RgbImage& img) { img.pixels[5] = 0x123456; }));
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.pixels[20 * 320 + 10], 0xFFFF55u);
  // The last pixel of the picture, index 63999, shows that no row has slipped.
  EXPECT_EQ(image.pixels[199 * 320 + 319], 0xAA0000u);
  EXPECT_EQ(image.pixels[0], 0x0000AAu);  // index 0 shows the background colour
  EXPECT_EQ(image.pixels[5], 0x123456u);
  EXPECT_EQ(s.page(2), before);
}

TEST(Png, WritesAFileAndReportsFailure) {
  Screen s;
  const auto path = std::filesystem::temp_directory_path() / "tavemont_png_test.png";
  ASSERT_TRUE(write_page_png(s, 0, path.string()));
  // Signature 8, IHDR 25 and the bare frames of IDAT and IEND 12 each make 57 bytes, so a file
  // over 60 also holds compressed data.
  EXPECT_GT(std::filesystem::file_size(path), 60u);
  std::filesystem::remove(path);
  // The directory is missing, so fopen itself fails.
  EXPECT_FALSE(write_page_png(s, 0, "/nonexistent-dir/x.png"));
  // Opened and written into the stream's buffer, refused when it is flushed.
  EXPECT_FALSE(write_page_png(s, 0, "/dev/full"));
}

TEST(Png, DecodesWhatItWritesAndRefusesDamagedBytes) {
  Screen s;
  s.color(15, 1);
  s.fill_box(10, 10, 100, 50, 13);
  s.circle(200, 100, 40, 14);
  const std::vector<std::uint8_t> png = page_png(s, 0);
  const std::optional<RgbImage> back = decode_png(png);
  ASSERT_TRUE(back.has_value());
  // The expected side is the picture before encoding, so the comparison covers the whole way
  // through encode_png and back.
  EXPECT_EQ(back->pixels, page_rgb(s, 0).pixels);

  std::vector<std::uint8_t> flipped = png;
  flipped[png.size() / 2] ^= 0x40;  // inside the pixel data: its CRC no longer holds
  EXPECT_FALSE(decode_png(flipped).has_value());
  // The signature and IHDR take 33 bytes; the 7 left are too few for another chunk, so the missing
  // IEND is noticed.
  EXPECT_FALSE(decode_png(std::vector<std::uint8_t>(png.begin(), png.begin() + 40)).has_value());
  EXPECT_FALSE(decode_png({}).has_value());
  // Long enough and right in its first byte, but the second is not 'P', so the signature test
  // refuses it.
  EXPECT_FALSE(decode_png(std::vector<std::uint8_t>(100, 0x89)).has_value());
}

// Other writers filter their rows: Sub, Up, Average and Paeth, one row each.
TEST(Png, DecodesEveryRowFilter) {
  // Five rows give each filter type one row, and three pixels give bytes both with and without a
  // left neighbour.
  constexpr int kWidth = 3, kHeight = 5;
  std::uint8_t original[kHeight][3 * kWidth];
  for (int y = 0; y < kHeight; ++y) {
    // The cast keeps the value modulo 256: y = 1, i = 8 gives 37 + 728 + 104 = 869, stored as 101.
    for (int i = 0; i < 3 * kWidth; ++i) original[y][i] = static_cast<std::uint8_t>(37 * y + 91 * i + y * i * 13);
  }
  // Works from the original bytes, which are what unfilter has restored by the time it needs the
  // same neighbours.
  auto predictor = [&](int filter, int y, int i) {
    const int a = i >= 3 ? original[y][i - 3] : 0;
    const int b = y > 0 ? original[y - 1][i] : 0;
    const int c = (y > 0 && i >= 3) ? original[y - 1][i - 3] : 0;
    switch (filter) {
      case 1: return a;
      case 2: return b;
      case 3: return (a + b) / 2;
      case 4: {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
      }
      default: return 0;
    }
  };
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < kHeight; ++y) {
    const int filter = y;  // 0 none, then 1 to 4
    raw.push_back(static_cast<std::uint8_t>(filter));
    // The difference wraps to a byte and the decoder's addition wraps it back. In row 1 (Sub),
    // byte 5 is 45 and its left neighbour 245: 45 - 245 = -200 is stored as 56, and 56 + 245 = 301
    // gives 45 again.
    for (int i = 0; i < 3 * kWidth; ++i)
      raw.push_back(static_cast<std::uint8_t>(original[y][i] - predictor(filter, y, i)));
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  ASSERT_EQ(compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6), Z_OK);
  packed.resize(size);
  // The writer's own put32 and chunk sit in an unnamed namespace in png.cpp and cannot be called
  // from here, so the test has its own.
  auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  auto chunk = [&](std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, static_cast<std::uint32_t>(crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start))));
  };
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, kWidth);
  put32(header, kHeight);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});
  const std::optional<RgbImage> image = decode_png(png);
  // Fatal, because the loops below dereference the optional.
  ASSERT_TRUE(image.has_value());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t expected = (std::uint32_t{original[y][3 * x]} << 16) |
                                     (std::uint32_t{original[y][3 * x + 1]} << 8) | original[y][3 * x + 2];
      EXPECT_EQ(image->pixels[static_cast<std::size_t>(y * kWidth + x)], expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace platform
