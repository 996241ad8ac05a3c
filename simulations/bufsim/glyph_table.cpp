/*
 * Turns glyph drawings into the 1024-byte table, wraps that table in a file image, and reads such
 * an image back. Building throws on a malformed drawing, since that is a mistake in the program's
 * own data, while decoding returns a fault for the caller to report. Encoding and decoding must
 * agree on the first byte, the length at bytes 5 and 6 and the payload at byte 7.
 */
#include "simulations/bufsim/glyph_table.h"

#include <algorithm>
#include <stdexcept>

namespace bufsim {

namespace {

constexpr std::uint8_t kMemoryImageSignature = 0xFD;
constexpr int kFirstCode = 128;

// Low byte first: 0x00, 0x04 gives 1024. The caller must make sure that at + 1 lies inside the
// span.
std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

GlyphTable build_glyph_table(const std::vector<GlyphArt>& art) {
  GlyphTable table{};
  std::array<bool, 256> drawn{};
  for (const GlyphArt& a : art) {
    const std::size_t width = static_cast<std::size_t>(a.columns) * 8;
    // The column count is tested first because the tests after it divide by it.
    if (a.columns <= 0 || a.codes.size() % a.columns != 0 || a.art.size() != a.codes.size() / a.columns * 8) {
      throw std::invalid_argument("glyph drawing of the wrong size");
    }
    for (std::size_t cell = 0; cell < a.codes.size(); ++cell) {
      const int code = a.codes[cell];
      // In a drawing two cells wide, cell 3 is the second of the second row: top = 3 / 2 * 8 = 8
      // and left = 3 % 2 * 8 = 8.
      const std::size_t top = cell / a.columns * 8;
      const std::size_t left = cell % a.columns * 8;
      // The range is tested before the code is used as an index into drawn.
      if (code != 0 && (code < kFirstCode || code > 255 || drawn[code])) {
        throw std::invalid_argument("glyph code out of range or drawn twice");
      }
      for (std::size_t y = 0; y < 8; ++y) {
        const std::string_view line = a.art[top + y];
        if (line.size() != width) throw std::invalid_argument("glyph row of the wrong width");
        std::uint8_t bits = 0;
        for (std::size_t x = 0; x < 8; ++x) {
          const char c = line[left + x];
          if (c != '#' && c != '.') throw std::invalid_argument("glyph row with a stray character");
          if (c == '#') bits |= static_cast<std::uint8_t>(0x80 >> x);
        }
        if (code == 0) {
          if (bits != 0) throw std::invalid_argument("pixels in a cell without a code");
          // Must skip the store below, as code 0 would give a negative index.
          continue;
        }
        table[(code - kFirstCode) * 8 + y] = bits;
      }
      if (code != 0) drawn[code] = true;
    }
  }
  return table;
}

std::vector<std::uint8_t> encode_glyph_file(const GlyphTable& table) {
  std::vector<std::uint8_t> file(kGlyphFileHeaderSize + kGlyphTableSize, 0);
  file[0] = kMemoryImageSignature;  // segment and offset stay 0
  // 1024 is 0x0400, so the bytes are 0x00 and 0x04.
  file[5] = static_cast<std::uint8_t>(kGlyphTableSize & 0xFF);
  file[6] = static_cast<std::uint8_t>(kGlyphTableSize >> 8);
  std::copy(table.begin(), table.end(), file.begin() + kGlyphFileHeaderSize);
  return file;
}

GlyphFileRead decode_glyph_file(std::span<const std::uint8_t> file) {
  using Fault = GlyphFileRead::Fault;
  GlyphFileRead read;
  read.file_size = file.size();
  // The order matters: an empty file has no first byte to test and falls through to kTooShort, and
  // the length word is read only once the size is known to cover the header.
  if (!file.empty() && file[0] != kMemoryImageSignature) {
    read.fault = Fault::kNotAMemoryImage;
  } else if (file.size() < kGlyphFileSize) {
    read.fault = Fault::kTooShort;
  } else if (read.payload_size = word_at(file, 5); read.payload_size < kGlyphTableSize) {
    read.fault = Fault::kShortPayload;
  } else {
    std::copy_n(file.begin() + kGlyphFileHeaderSize, kGlyphTableSize, read.table.begin());
  }
  return read;
}

}  // namespace bufsim
