// The program's own glyphs for the character codes 128 to 255 of the
// 4-colour screens (the chemical symbols and the reaction schemes), drawn as
// readable art, and the file "GLYF_SET.DAT" that carries them: a memory image
// (a 7-byte header: 0xFD, segment, offset and length as little-endian 16-bit
// words) whose payload is the 1024-byte table, 8 bytes per code from 128, one
// byte per pixel row from the top, the leftmost pixel in the high bit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bufsim {

inline constexpr std::string_view kGlyphFileName = "GLYF_SET.DAT";
inline constexpr std::size_t kGlyphTableSize = 1024;
inline constexpr std::size_t kGlyphFileHeaderSize = 7;
inline constexpr std::size_t kGlyphFileSize = kGlyphFileHeaderSize + kGlyphTableSize;
using GlyphTable = std::array<std::uint8_t, kGlyphTableSize>;

// One drawing made of several text cells: `codes` names the cells row by row
// (0: a cell of the drawing that no code stands for, which must stay blank);
// `art` holds 8 lines per cell row, 8 characters per cell, '#' a lit pixel.
struct GlyphArt {
  int columns;
  std::vector<int> codes;
  std::vector<std::string_view> art;
};

std::vector<GlyphArt> glyph_art();
// The two-row letters of the reaction schemes, part of glyph_art().
void add_scheme_letters(std::vector<GlyphArt>& art);

// The table the art describes; codes no drawing names stay blank. Throws
// std::invalid_argument when a drawing is malformed.
GlyphTable build_glyph_table(const std::vector<GlyphArt>& art);

// The bytes of "GLYF_SET.DAT" for a table.
std::vector<std::uint8_t> encode_glyph_file(const GlyphTable& table);

struct GlyphFileRead {
  enum class Fault {
    kNone,
    kNotAMemoryImage,  // its first byte is not a memory image's
    kTooShort,         // fewer bytes than a header and a whole table
    kShortPayload,     // its header gives fewer bytes than a table has
  };
  Fault fault = Fault::kNone;
  GlyphTable table{};  // only when there is no fault
  std::size_t file_size = 0;
  std::size_t payload_size = 0;  // as the header gives it
  bool ok() const { return fault == Fault::kNone; }
};

// Reads the payload of a memory image into a table. A table with bytes
// missing would draw blank symbols, so a file that does not hold a whole
// table, or whose header says it does not, is refused like a foreign one;
// bytes past the table are never read, whatever the header claims.
GlyphFileRead decode_glyph_file(std::span<const std::uint8_t> file);

}  // namespace bufsim
