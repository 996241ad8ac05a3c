#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/readback.h"

namespace platform {
namespace {

int count_colour(const Screen& s, int colour) {
  int n = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) n += s.point(x, y) == colour;
  }
  return n;
}

std::string row_text(const Screen& s, int row) { return read_row(s, s.active_page(), row); }

TEST(ScreenModes, ModeChangeResetsAndReselectionKeepsEverything) {
  Screen s;
  EXPECT_EQ(s.mode(), ScreenMode::kSixteenColour);
  EXPECT_EQ(s.page_count(), 8);
  s.color(14, 1);
  s.set_pages(2, 3);
  s.pset(5, 5, 4);
  s.locate(10, 10);
  s.set_mode(ScreenMode::kSixteenColour);  // already in force: nothing changes
  EXPECT_EQ(s.point(5, 5), 4);
  EXPECT_EQ(s.active_page(), 2);
  EXPECT_EQ(s.foreground(), 14);
  EXPECT_EQ(s.cursor_row(), 10);

  s.set_mode(ScreenMode::kFourColour);
  EXPECT_EQ(s.page_count(), 1);
  EXPECT_EQ(s.active_page(), 0);
  EXPECT_EQ(s.visible_page(), 0);
  EXPECT_EQ(s.foreground(), 3);
  EXPECT_EQ(s.background(), 1);  // the mode as the suite uses it: background 1, palette 1
  EXPECT_EQ(s.rgb(0), 0x0000AAu);
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 1);
  s.pset(1, 1, 2);
  s.set_mode(ScreenMode::kSixteenColour);
  EXPECT_EQ(s.point(1, 1), 0);
  EXPECT_EQ(s.foreground(), 15);
  EXPECT_EQ(s.background(), 0);
  for (int p = 0; p < 8; ++p) EXPECT_EQ(s.page(p), Page{}) << p;
}

TEST(ScreenColours, IndexZeroShowsAsTheBackgroundColour) {
  Screen s;
  EXPECT_EQ(s.rgb(0), 0x000000u);
  s.color(15, 1);
  EXPECT_EQ(s.rgb(0), 0x0000AAu);
  EXPECT_EQ(s.rgb(1), 0x0000AAu);
  EXPECT_EQ(s.rgb(6), 0xAA5500u);
  EXPECT_EQ(s.rgb(14), 0xFFFF55u);
  EXPECT_EQ(s.rgb(15), 0xFFFFFFu);
  // A printed blank and an erase in colour 0 both store index 0: blue.
  s.print(" ");
  s.fill_box(100, 100, 110, 110, 0);
  EXPECT_EQ(s.rgb(s.point(3, 3)), 0x0000AAu);
  EXPECT_EQ(s.rgb(s.point(105, 105)), 0x0000AAu);

  s.set_mode(ScreenMode::kFourColour);
  s.color(3, 1);
  EXPECT_EQ(s.rgb(0), 0x0000AAu);
  EXPECT_EQ(s.rgb(1), 0x00AAAAu);
  EXPECT_EQ(s.rgb(2), 0xAA00AAu);
  EXPECT_EQ(s.rgb(3), 0xFFFFFFu);
  s.pset(0, 0, 7);  // colours are taken modulo the mode's four
  EXPECT_EQ(s.point(0, 0), 3);
}

TEST(ScreenPages, ActiveAndVisibleAreSeparateAndSwitchingClearsNothing) {
  Screen s;
  s.set_pages(1, 0);
  s.fill_box(0, 0, 9, 9, 5);
  EXPECT_EQ(s.page(0)[0], 0);
  EXPECT_EQ(s.page(1)[0], 5);
  s.set_pages(0, 1);
  EXPECT_EQ(s.point(0, 0), 0);
  EXPECT_EQ(s.page(1)[0], 5);
  s.copy_page(1, 3);
  EXPECT_EQ(s.page(3), s.page(1));
  s.set_pages(9, -1);  // pages the mode lacks are ignored
  EXPECT_EQ(s.active_page(), 0);
  EXPECT_EQ(s.visible_page(), 1);
  s.cls();  // clears only the active page
  EXPECT_EQ(s.page(1)[0], 5);
}

TEST(ScreenPoints, ClipSilentlyAndReadZeroOffScreen) {
  Screen s;
  for (const auto& [x, y] : {std::pair{320, 0}, {0, 200}, {-1, 5}, {5, -1}, {100000, -100000}}) {
    s.pset(x, y, 9);
    EXPECT_EQ(s.point(x, y), 0);
  }
  EXPECT_EQ(count_colour(s, 9), 0);
  s.pset(319, 199, 9);
  EXPECT_EQ(s.point(319, 199), 9);
  s.color(12, 0);
  s.pset(7, 8);
  EXPECT_EQ(s.point(7, 8), 12);
}

TEST(ScreenLines, StyleMaskBitsAndPhase) {
  const struct {
    std::uint16_t style;
    const char* pattern;  // first 20 pixels from the first end point
  } cases[] = {
      {0xFFFF, "####################"}, {0x5555, ".#.#.#.#.#.#.#.#.#.#"}, {0xF0F0, "####....####....####"},
      {0x7777, ".###.###.###.###.###"}, {0xFF00, "########........####"}, {0xF000, "####............####"},
  };
  for (const auto& c : cases) {
    Screen s;
    s.line(10, 50, 29, 50, 7, c.style);
    std::string got;
    for (int x = 10; x < 30; ++x) got += s.point(x, 50) == 7 ? '#' : '.';
    EXPECT_EQ(got, c.pattern) << std::hex << c.style;
    // Drawn the other way the pattern starts at the other end.
    Screen r;
    r.line(29, 60, 10, 60, 7, c.style);
    std::string back;
    for (int x = 29; x >= 10; --x) back += r.point(x, 60) == 7 ? '#' : '.';
    EXPECT_EQ(back, c.pattern) << std::hex << c.style;
  }
}

TEST(ScreenLines, ClearBitsLeaveThePixelAndClippedLinesKeepTheirPhase) {
  Screen s;
  s.fill_box(0, 0, 319, 199, 2);
  s.line(-4, 10, 11, 10, 7, 0xF0F0);  // pixels -4..-1 are plotted off screen
  std::string got;
  for (int x = 0; x < 12; ++x) got += std::to_string(s.point(x, 10));
  EXPECT_EQ(got, "222277772222");
  // Every line restarts the mask.
  s.line(0, 20, 3, 20, 7, 0x5555);
  s.line(4, 20, 7, 20, 7, 0x5555);
  got.clear();
  for (int x = 0; x < 8; ++x) got += std::to_string(s.point(x, 20));
  EXPECT_EQ(got, "27272727");
}

TEST(ScreenLines, DiagonalsAndSteepLinesReachBothEnds) {
  Screen s;
  s.line(0, 0, 9, 9, 4);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.point(i, i), 4);
  s.line(50, 0, 52, 199, 4);
  EXPECT_EQ(s.point(50, 0), 4);
  EXPECT_EQ(s.point(52, 199), 4);
  int n = 0;
  for (int y = 0; y < 200; ++y) n += s.point(50, y) + s.point(51, y) + s.point(52, y) == 4;
  EXPECT_EQ(n, 200);            // one pixel per row
  s.line(0, 199, 400, 199, 4);  // runs off the right edge
  EXPECT_EQ(s.point(319, 199), 4);
}

TEST(ScreenBoxes, CornersInEitherOrderInclusiveAndClipped) {
  for (const auto& corners : {std::array{10, 20, 30, 40}, std::array{30, 40, 10, 20}, std::array{30, 20, 10, 40}}) {
    Screen s;
    s.fill_box(corners[0], corners[1], corners[2], corners[3], 6);
    EXPECT_EQ(count_colour(s, 6), 21 * 21);
    EXPECT_EQ(s.point(10, 20), 6);
    EXPECT_EQ(s.point(30, 40), 6);
    Screen b;
    b.box(corners[0], corners[1], corners[2], corners[3], 6);
    EXPECT_EQ(count_colour(b, 6), 4 * 20);
    EXPECT_EQ(b.point(20, 20), 6);
    EXPECT_EQ(b.point(20, 30), 0);
  }
  Screen s;
  s.fill_box(1, 0, 320, 9, 3);  // x 320 is normal
  EXPECT_EQ(count_colour(s, 3), 319 * 10);
  s.fill_box(-5, -5, -1, -1, 3);
  EXPECT_EQ(count_colour(s, 3), 319 * 10);
  s.box(-1, -1, 320, 200, 8);  // entirely outside the screen
  EXPECT_EQ(count_colour(s, 8), 0);
}

TEST(ScreenText, CellsAreOpaqueAndPlacedByRowAndColumn) {
  Screen s;
  s.color(14, 1);
  s.fill_box(0, 0, 319, 199, 4);
  s.locate(3, 5);
  s.print("A");
  const Glyph& a = standard_glyphs()['A'];
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(s.point(32 + c, 16 + r), (a[static_cast<std::size_t>(r)] << c) & 0x80 ? 14 : 0);
    }
  }
  EXPECT_EQ(s.point(31, 16), 4);  // the neighbouring cells are untouched
  EXPECT_EQ(s.point(40, 16), 4);
  EXPECT_EQ(s.cursor_column(), 6);
}

TEST(ScreenText, FlowRules) {
  Screen s;
  // A text that does not fit the rest of the row starts on the next one.
  s.locate(1, 35);
  s.print("abcdefg");
  EXPECT_EQ(row_text(s, 1), std::string(40, ' '));
  EXPECT_EQ(row_text(s, 2).substr(0, 8), "abcdefg ");
  // One that fits exactly stays, and the wrap waits for the next character.
  s.locate(5, 31);
  s.print("0123456789");
  EXPECT_EQ(row_text(s, 5).substr(30), "0123456789");
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_column(), 40);
  s.print("x");
  EXPECT_EQ(row_text(s, 6).substr(0, 1), "x");
  EXPECT_EQ(s.cursor_column(), 2);
  // A long text from column 1 wraps character by character.
  s.locate(8, 1);
  s.print(std::string(45, 'L'));
  EXPECT_EQ(row_text(s, 8), std::string(40, 'L'));
  EXPECT_EQ(row_text(s, 9).substr(0, 6), "LLLLL ");
  // Carriage return and line feed are newlines; CR LF is one.
  s.locate(12, 4);
  s.print("one\rtwo\nthree\r\nfour");
  EXPECT_EQ(row_text(s, 12).substr(3, 4), "one ");
  EXPECT_EQ(row_text(s, 13).substr(0, 4), "two ");
  EXPECT_EQ(row_text(s, 14).substr(0, 6), "three ");
  EXPECT_EQ(row_text(s, 15).substr(0, 5), "four ");
  s.print_line("!");
  EXPECT_EQ(s.cursor_row(), 16);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(ScreenText, ScrollingStopsAtRow24AndRow25NeverScrolls) {
  Screen s;
  s.locate(1, 1);
  s.print("top");
  s.locate(24, 1);
  s.print("bottom");
  s.locate(25, 1);
  s.print("status");
  s.locate(24, 7);
  s.print_line("");  // newline on row 24: rows 1..24 move up
  EXPECT_EQ(row_text(s, 23).substr(0, 7), "bottom ");
  EXPECT_EQ(row_text(s, 24), std::string(40, ' '));
  EXPECT_EQ(row_text(s, 1).substr(0, 3), "   ");
  EXPECT_EQ(row_text(s, 25).substr(0, 6), "status");
  EXPECT_EQ(s.cursor_row(), 24);

  Screen t;
  t.locate(1, 1);
  t.print("top");
  t.locate(25, 40);
  t.print("Z");  // the last cell: no scroll
  EXPECT_EQ(row_text(t, 1).substr(0, 3), "top");
  EXPECT_EQ(row_text(t, 25)[39], 'Z');
  t.locate(25, 1);
  t.print_line("status");  // newline on row 25: no scroll
  EXPECT_EQ(row_text(t, 1).substr(0, 3), "top");
  EXPECT_EQ(t.cursor_row(), 25);
  EXPECT_EQ(t.cursor_column(), 1);
}

TEST(ScreenText, LocateClampsAndTabMovesOrWraps) {
  Screen s;
  const struct {
    int row, column, want_row, want_column;
  } cases[] = {{0, 0, 1, 1}, {26, 41, 25, 40}, {-5, 20, 1, 20}, {12, 99, 12, 40}, {30000, -30000, 25, 1}};
  for (const auto& c : cases) {
    s.locate(c.row, c.column);
    EXPECT_EQ(s.cursor_row(), c.want_row);
    EXPECT_EQ(s.cursor_column(), c.want_column);
  }
  s.fill_box(0, 0, 319, 199, 2);
  s.locate(3, 5);
  s.tab(10);
  EXPECT_EQ(s.cursor_column(), 10);
  EXPECT_EQ(s.point(8 * 4, 16), 0);  // the blanks are printed
  EXPECT_EQ(s.point(8 * 9, 16), 2);
  s.tab(4);  // left of the cursor: next row
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(s.cursor_column(), 4);
}

TEST(ScreenText, PrintNumberAddsOneBlank) {
  Screen s;
  s.print_number(3.5f);
  s.print_number(-2.0f);
  s.print("|");
  EXPECT_EQ(row_text(s, 1).substr(0, 10), " 3.5 -2 | ");
}

TEST(ScreenGlyphs, ProgramGlyphsOnlyInTheFourColourModeAndKeptAcrossModes) {
  std::array<std::uint8_t, 1024> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i * 7 + 1);
  Screen s;
  s.install_glyphs(table);
  EXPECT_EQ(s.glyph(200), standard_glyphs()[200]);  // 16-colour mode keeps the standard set
  s.set_mode(ScreenMode::kFourColour);
  const Glyph g = s.glyph(200);
  for (std::size_t r = 0; r < 8; ++r) EXPECT_EQ(g[r], table[(200 - 128) * 8 + r]);
  EXPECT_EQ(s.glyph('A'), standard_glyphs()['A']);  // below 128 always standard
  s.set_mode(ScreenMode::kSixteenColour);
  s.set_mode(ScreenMode::kFourColour);
  EXPECT_EQ(s.glyph(200), g);  // still installed
  // Text in the 4-colour mode is drawn in colour 3 with the program's glyph.
  s.print("\xC8");
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) EXPECT_EQ(s.point(c, r), (g[static_cast<std::size_t>(r)] << c) & 0x80 ? 3 : 0);
  }
  s.remove_glyphs();
  EXPECT_EQ(s.glyph(200), standard_glyphs()[200]);
}

}  // namespace
}  // namespace platform
