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
  bool ok = false;
  GlyphTable table{};  // bytes the file did not hold stay 0
  std::size_t bytes_read = 0;
  std::string error;  // why the file is not a memory image
};

// Reads the payload of a memory image into a table: never past the end of
// the file nor past the 1024 bytes of the table, whatever the header claims.
GlyphFileRead decode_glyph_file(std::span<const std::uint8_t> file);

}  // namespace bufsim
