// The standard 8x8 character set (code page 437), generated at build time
// from the console font; see fontgen/.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// 8 rows, top row first, leftmost pixel in the high bit.
using Glyph = std::array<std::uint8_t, 8>;

enum class GlyphOrigin { kFont, kDrawn, kBlank };

const std::array<Glyph, 256>& standard_glyphs();
// Where a code's glyph came from: the console font, drawn by this project
// (the five characters the font lacks), or blank (code 0).
GlyphOrigin glyph_origin(std::uint8_t code);
// The Unicode character a code-page byte shows (code 0 gives 0).
char32_t cp437_unicode(std::uint8_t code);
// The code-page byte that shows a Unicode character, -1 when none does.
int cp437_code(char32_t unicode);
// Code-page text as UTF-8, for messages and logs. Code 0 becomes a blank.
std::string cp437_to_utf8(std::string_view text);

}  // namespace platform
