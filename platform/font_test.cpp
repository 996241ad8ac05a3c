#include "platform/font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Font, EveryCodeResolvesFromTheFontOrIsDrawnHere) {
  // Code 0 is blank; the five characters the console font lacks and the
  // double-line box characters it only shows as single lines are drawn here.
  auto drawn = [](int code) {
    const char32_t u = cp437_unicode(static_cast<std::uint8_t>(code));
    const bool box_double = u >= 0x2550 && u <= 0x256C;
    return box_double || u == 0x20A7 || u == 0x2310 || u == 0x221E || u == 0x2229 || u == 0x2261;
  };
  int drawn_count = 0;
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    GlyphOrigin expected = GlyphOrigin::kFont;
    if (code == 0) expected = GlyphOrigin::kBlank;
    if (drawn(code)) {
      expected = GlyphOrigin::kDrawn;
      ++drawn_count;
    }
    EXPECT_EQ(glyph_origin(c), expected) << code;
    const bool blank = standard_glyphs()[c] == Glyph{};
    EXPECT_EQ(blank, code == 0 || code == 32 || code == 255) << code;
  }
  EXPECT_EQ(drawn_count, 5 + 29);
}

TEST(Font, DoubleFramesDifferFromSingleOnes) {
  const auto& g = standard_glyphs();
  EXPECT_EQ(g[0xBA], (Glyph{0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66}));  // double vertical
  EXPECT_EQ(g[0xCD], (Glyph{0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00}));  // double horizontal
  EXPECT_EQ(g[0xC9], (Glyph{0x00, 0x00, 0x00, 0x7F, 0x60, 0x67, 0x66, 0x66}));  // double top left corner
  EXPECT_EQ(g[0xB3], (Glyph{0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}));  // single lines from the font
  EXPECT_EQ(g[0xC4], (Glyph{0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}));
  // Every box-drawing character (codes 179 to 218) has a glyph of its own.
  for (std::size_t a = 0xB3; a <= 0xDA; ++a) {
    for (std::size_t b = a + 1; b <= 0xDA; ++b) EXPECT_NE(g[a], g[b]) << a << " " << b;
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
