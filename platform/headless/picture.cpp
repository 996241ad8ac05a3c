#include "platform/headless/picture.h"

#include <zlib.h>

#include <array>
#include <cstdio>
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

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint32_t> visible_picture(Machine& machine, int pointer_x, int pointer_y) {
  const Screen& screen = machine.screen;
  const Page& page = screen.page(screen.visible_page());
  std::vector<std::uint32_t> picture(page.size());
  for (std::size_t i = 0; i < page.size(); ++i) picture[i] = screen.rgb(page[i]);
  if (machine.mouse_shown() && machine.mouse_page() == screen.visible_page()) {
    for (std::size_t dy = 0; dy < kPointer.size(); ++dy) {
      for (std::size_t dx = 0; dx < kPointer[dy].size(); ++dx) {
        const char c = kPointer[dy][dx];
        const int x = pointer_x + static_cast<int>(dx);
        const int y = pointer_y + static_cast<int>(dy);
        if (c == '.' || x >= kScreenWidth || y >= kScreenHeight) continue;
        picture[static_cast<std::size_t>(y * kScreenWidth + x)] = c == 'w' ? 0xFFFFFFu : 0x000000u;
      }
    }
  }
  return picture;
}

bool save_picture_png(const std::string& path, const std::vector<std::uint32_t>& picture) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(kScreenHeight) * (1 + 3 * kScreenWidth));
  for (int y = 0; y < kScreenHeight; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t rgb = picture[static_cast<std::size_t>(y * kScreenWidth + x)];
      raw.push_back(static_cast<std::uint8_t>(rgb >> 16));
      raw.push_back(static_cast<std::uint8_t>(rgb >> 8));
      raw.push_back(static_cast<std::uint8_t>(rgb));
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  if (compress(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
  packed.resize(packed_size);

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put_u32(header, kScreenWidth);
  put_u32(header, kScreenHeight);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
  put_chunk(file, "IHDR", header);
  put_chunk(file, "IDAT", packed);
  put_chunk(file, "IEND", {});

  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace platform
