/*
 * Turns a page of palette indices into PNG bytes and reads such bytes back. On the way out
 * page_png takes the page through the palette, lets the overlay draw on that copy and passes it to
 * encode_png, which builds its chunks with chunk and put32; write_page_png puts the bytes on disk.
 * On the way in decode_png walks and checks the chunks, inflates their joined data, has unfilter
 * restore the rows and packs the pixels. No state is kept between calls.
 */
#include "platform/png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace platform {

namespace {

// High byte first, as PNG stores its numbers: 320 is 0x140 and goes out as 00 00 01 40.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The type must have at least four characters. The length counts the data alone, while the CRC
// covers type and data, so start is taken after the length is written.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<std::uint32_t>(crc));
}

// Does no range check: the caller must know that at + 3 is inside the bytes.
std::uint32_t get32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. With a = 10, b = 20, c = 12
// the estimate is 18, the distances are 8, 2 and 6, and b is returned. The estimate can be
// negative or above 255, hence int.
std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes the row filters in place; false for an unknown filter type.
bool unfilter(std::vector<std::uint8_t>& raw, std::size_t width, std::size_t height) {
  constexpr std::size_t kBytesPerPixel = 3;
  const std::size_t stride = 1 + kBytesPerPixel * width;
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = raw.data() + y * stride + 1;
    const std::uint8_t* above = y > 0 ? raw.data() + (y - 1) * stride + 1 : nullptr;
    const std::uint8_t filter = raw[y * stride];
    for (std::size_t i = 0; i + 1 < stride; ++i) {
      // a is the same channel one pixel to the left, b the byte above, c the one above a; outside
      // the picture they count as 0. They must already be restored, so rows go top down and bytes
      // left to right.
      const int a = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
      const int b = above != nullptr ? above[i] : 0;
      const int c = (above != nullptr && i >= kBytesPerPixel) ? above[i - kBytesPerPixel] : 0;
      switch (filter) {
        case 0: break;
        case 1: row[i] = static_cast<std::uint8_t>(row[i] + a); break;
        case 2: row[i] = static_cast<std::uint8_t>(row[i] + b); break;
        // The sum is halved as an int, before the result wraps to a byte: 200 with a = 255 and b =
        // 254 gives 200 + 254 = 454, stored as 198.
        case 3: row[i] = static_cast<std::uint8_t>(row[i] + (a + b) / 2); break;
        case 4: row[i] = static_cast<std::uint8_t>(row[i] + paeth(a, b, c)); break;
        default: return false;
      }
    }
  }
  return true;
}

}  // namespace

std::optional<RgbImage> decode_png(const std::vector<std::uint8_t>& png) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin())) return std::nullopt;
  RgbImage image;
  std::vector<std::uint8_t> packed;
  bool header_seen = false;
  for (std::size_t at = 8;;) {
    if (at + 12 > png.size()) return std::nullopt;  // no IEND
    const std::uint32_t length = get32(png, at);
    // The test above keeps this subtraction from wrapping below zero; 12 is the length, type and
    // CRC around the data.
    if (length > png.size() - at - 12) return std::nullopt;
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
    if (get32(png, at + 8 + length) != crc) return std::nullopt;
    const std::size_t data = at + 8;
    if (type == "IHDR") {
      if (length != 13) return std::nullopt;
      // A value with the top bit set turns negative here and is refused by the range test below.
      image.width = static_cast<int>(get32(png, data));
      image.height = static_cast<int>(get32(png, data + 4));
      // 8-bit RGB, deflate, filter method 0, no interlace; a picture no larger than a page.
      if (png[data + 8] != 8 || png[data + 9] != 2 || png[data + 10] != 0 || png[data + 11] != 0 ||
          png[data + 12] != 0 || image.width <= 0 || image.height <= 0 || image.width > 4096 || image.height > 4096) {
        return std::nullopt;
      }
      header_seen = true;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so the parts are joined before
      // inflating.
      packed.insert(packed.end(), png.begin() + static_cast<long>(data),
                    png.begin() + static_cast<long>(data + length));
    } else if (type == "IEND") {
      break;
    }
    // Other chunk types also get here and are skipped once their CRC holds. After IHDR, at goes
    // from 8 to 8 + 12 + 13 = 33.
    at += 12 + length;
  }
  if (!header_seen) return std::nullopt;
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  std::vector<std::uint8_t> raw(height * (1 + 3 * width));
  uLongf size = static_cast<uLongf>(raw.size());
  // size goes in as the room and comes back as the bytes produced. Too much data makes uncompress
  // fail; too little is caught by the comparison.
  if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || size != raw.size()) {
    return std::nullopt;
  }
  if (!unfilter(raw, width, height)) return std::nullopt;
  image.pixels.reserve(width * height);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* row = raw.data() + y * (1 + 3 * width) + 1;
    for (std::size_t x = 0; x < width; ++x) {
      image.pixels.push_back((std::uint32_t{row[3 * x]} << 16) | (std::uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2]);
    }
  }
  return image;
}

RgbImage page_rgb(const Screen& screen, int page) {
  RgbImage image{kScreenWidth, kScreenHeight, {}};
  std::uint32_t lookup[256];
  // Every byte value has an entry, so the pixel loop needs neither a range check nor a palette
  // call per pixel.
  for (int i = 0; i < 256; ++i) lookup[i] = screen.rgb(i);
  const Page& p = screen.page(page);
  image.pixels.reserve(p.size());
  for (const std::uint8_t v : p) image.pixels.push_back(lookup[v]);
  return image;
}

// The picture must hold at least width * height pixels. An empty result means that compression
// failed.
std::vector<std::uint8_t> encode_png(const RgbImage& image) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(image.width));
  put32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
  chunk(out, "IHDR", header);

  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * static_cast<std::size_t>(image.width)));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      raw.push_back(static_cast<std::uint8_t>(c >> 16));
      raw.push_back(static_cast<std::uint8_t>(c >> 8));
      raw.push_back(static_cast<std::uint8_t>(c));
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  // size is now the real length; without the cut the unused tail would go into the chunk.
  packed.resize(size);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

std::vector<std::uint8_t> page_png(const Screen& screen, int page, const PngOverlay& overlay) {
  RgbImage image = page_rgb(screen, page);
  // Calling an empty std::function throws, so the default overlay is skipped.
  if (overlay) overlay(image);
  return encode_png(image);
}

bool write_page_png(const Screen& screen, int page, const std::string& path, const PngOverlay& overlay) {
  const std::vector<std::uint8_t> png = page_png(screen, page, overlay);
  // Tested before fopen, whose "wb" would already have emptied an existing file.
  if (png.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // The bytes sit in the stream's buffer until it is flushed, so a full disk
  // (or /dev/full) is seen only by the flush or the close: both must succeed.
  const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size() && std::fflush(f) == 0;
  // fclose comes first in the condition so that the stream is closed even after a failed write.
  return std::fclose(f) == 0 && written;
}

}  // namespace platform
