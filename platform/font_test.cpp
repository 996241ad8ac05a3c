#include "platform/font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Font, EveryCodeResolvesFromTheFontOrIsDrawnHere) {
  // Only code 0 (blank) and the five characters the console font lacks are
  // not taken from it.
  const std::uint8_t drawn[] = {0x9E, 0xA9, 0xEC, 0xEF, 0xF0};
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    GlyphOrigin expected = GlyphOrigin::kFont;
    if (code == 0) expected = GlyphOrigin::kBlank;
    for (const std::uint8_t d : drawn) {
      if (c == d) expected = GlyphOrigin::kDrawn;
    }
    EXPECT_EQ(glyph_origin(c), expected) << code;
    const bool blank = standard_glyphs()[c] == Glyph{};
    EXPECT_EQ(blank, code == 0 || code == 32 || code == 255) << code;
  }
}

TEST(Font, GlyphsAreInCodePageOrder) {
  EXPECT_EQ(standard_glyphs()['A'], (Glyph{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
  EXPECT_EQ(standard_glyphs()[0xDB], (Glyph{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));  // full block
  EXPECT_EQ(cp437_unicode(0x10), U'\u25BA');
  EXPECT_EQ(cp437_unicode(0xCD), U'\u2550');
  EXPECT_EQ(cp437_unicode(0xFF), U'\u00A0');
}

TEST(Font, Cp437ToUtf8) {
  EXPECT_EQ(cp437_to_utf8("A\xCD\x10\xE3"), "A\u2550\u25BA\u03C0");
  EXPECT_EQ(cp437_to_utf8(std::string_view("\0x", 2)), " x");
}

}  // namespace
}  // namespace platform
