#include "platform/readback.h"

#include <gtest/gtest.h>

#include "platform/font.h"

namespace platform {
namespace {

// Codes whose bitmap another, preferred code shares; they read back as that one.
bool shares_bitmap(int code) {
  const Glyph& g = standard_glyphs()[static_cast<std::size_t>(code)];
  for (int other = 0; other < 256; ++other) {
    if (other != code && standard_glyphs()[static_cast<std::size_t>(other)] == g) return true;
  }
  return false;
}

TEST(Readback, EveryCharacterWithItsOwnGlyphRoundTripsInAnyColours) {
  Screen s;
  for (const auto& [fg, bg] : {std::pair{15, 1}, {7, 0}, {1, 4}}) {
    s.color(fg, bg);
    for (int code = 1; code < 256; ++code) {
      if (code == '\r' || code == '\n' || shares_bitmap(code)) continue;
      const int row = 1 + (code - 1) / 40;
      const int col = 1 + (code - 1) % 40;
      s.locate(row, col);
      s.print(std::string(1, static_cast<char>(code)));
      EXPECT_EQ(static_cast<std::uint8_t>(read_cell(s, 0, row, col)), code) << code << " fg " << fg;
    }
  }
}

TEST(Readback, RowsTextAndColours) {
  Screen s;
  s.color(11, 1);
  s.locate(7, 3);
  s.print("Hello, world");
  EXPECT_EQ(read_row(s, 0, 7), "  Hello, world                          ");
  EXPECT_EQ(read_text(s, 0, 7, 3, 5), "Hello");
  EXPECT_EQ(read_text(s, 0, 7, 38, 10), "   ");  // clipped to the row
  const auto colours = cell_colours(s, 0, 7, 3);
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->fg, 11);
  EXPECT_EQ(colours->bg, 0);
}

TEST(Readback, GraphicsCellsReadAsBlocksOrUnknown) {
  Screen s;
  s.fill_box(0, 0, 7, 7, 4);    // one colour, not 0: the full block
  s.pset(10, 2, 4);             // a lone dot is no glyph
  s.fill_box(16, 0, 23, 7, 2);  // three colours
  s.pset(17, 1, 5);
  s.pset(18, 1, 6);
  EXPECT_EQ(read_text(s, 0, 1, 1, 4), "\xDB?? ");
  EXPECT_FALSE(cell_colours(s, 0, 1, 3));
  // Two colours, neither 0: a glyph drawn over a filled box still reads.
  s.fill_box(32, 0, 39, 7, 2);
  const Glyph& g = standard_glyphs()['K'];
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if ((g[static_cast<std::size_t>(r)] << c) & 0x80) s.pset(32 + c, r, 9);
    }
  }
  EXPECT_EQ(read_cell(s, 0, 1, 5), 'K');
  EXPECT_EQ(cell_colours(s, 0, 1, 5)->fg, 9);
  EXPECT_EQ(cell_colours(s, 0, 1, 5)->bg, 2);
  EXPECT_EQ(read_cell(s, 0, 0, 1), '?');  // outside the text grid
}

TEST(Readback, SharedBitmapsReadAsThePreferredCode) {
  Screen s;
  s.print(std::string("\x10\x1A\x1E\x18\xFF\x00 ", 7));
  // The font shows the triangles with the arrows' glyphs; blanks read as 32.
  EXPECT_EQ(read_text(s, 0, 1, 1, 7), "\x1A\x1A\x18\x18   ");
}

TEST(Readback, ProgramGlyphsReadBackInTheFourColourMode) {
  Screen s;
  s.set_mode(ScreenMode::kFourColour);
  std::array<std::uint8_t, 1024> table{};
  table[8 * 5 + 0] = 0x81;  // code 133: a pattern no standard glyph has
  table[8 * 5 + 7] = 0x81;
  s.install_glyphs(table);
  s.print("\x85");
  EXPECT_EQ(static_cast<std::uint8_t>(read_cell(s, 0, 1, 1)), 133);
}

}  // namespace
}  // namespace platform
