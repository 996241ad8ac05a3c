// The graphics screen of the original machine: 320x200 pixels in pages of
// colour indices, 40x25 text cells of 8x8 pixels, and the drawing primitives
// the programs use. Everything draws on the active page; backends show the
// visible page. Every primitive clips silently to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 40;

// The two graphics modes in use, numbered as the programs select them.
enum class ScreenMode : int {
  kFourColour = 1,     // 320x200, background colour + palette 1 (cyan, magenta, white), 1 page
  kSixteenColour = 7,  // 320x200, 16 colours, 8 pages
};

// PUT actions for image put.
enum class PutAction { kPset, kPreset, kAnd, kOr, kXor };

using Page = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// An image taken by get_image: its size and its pixels, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

class Screen {
 public:
  Screen();  // as after a change to the 16-colour mode: blank pages, 15 on 0, cursor home

  // A mode change clears every page, sets active and visible page 0, homes
  // the cursor and resets the colours (16-colour: 15 on 0; 4-colour: 3 on
  // background 1);
  // selecting the mode already in force changes nothing.
  void set_mode(ScreenMode mode);
  ScreenMode mode() const;
  int page_count() const;

  // Active = drawn on, visible = shown. Switching clears neither.
  void set_pages(int active, int visible);
  int active_page() const;
  int visible_page() const;
  void copy_page(int from, int to);
  const Page& page(int index) const;

  // fg: colour of text and of drawing calls that give none. bg: the colour in
  // which index 0 is shown (16-colour mode), or the background colour (4-colour).
  void color(int fg, int bg);
  int foreground() const;
  int background() const;
  // The RGB (0xRRGGBB) that a pixel index is shown as, through the palette.
  std::uint32_t rgb(int index) const;

  void cls();  // clear the active page to 0 and home the cursor

  // Pixels of the active page. Off-screen reads give 0.
  void pset(int x, int y, int colour);
  void pset(int x, int y);  // in the foreground colour
  int point(int x, int y) const;

  // Lines and boxes; corners inclusive, in either order. style: 16-bit mask,
  // bit 15 first, one bit per plotted pixel from the first end point; a
  // clear bit leaves the pixel.
  void line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = 0xFFFF);
  void box(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = 0xFFFF);
  void fill_box(int x1, int y1, int x2, int y2, int colour);
  // The same in the foreground colour.
  void line(int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2, fg_); }
  void box(int x1, int y1, int x2, int y2) { box(x1, y1, x2, y2, fg_); }
  void fill_box(int x1, int y1, int x2, int y2) { fill_box(x1, y1, x2, y2, fg_); }

  // Circles, arcs and ellipses. Angles in radians, counter-clockwise from
  // 3 o'clock with y up; an arc wraps through 0 when start > end. aspect up
  // to 1 scales the vertical radius, above 1 the horizontal is radius/aspect.
  static constexpr float kDefaultAspect = 5.0f / 6.0f;
  void circle(int cx, int cy, float radius, int colour, std::optional<float> start = std::nullopt,
              std::optional<float> end = std::nullopt, float aspect = kDefaultAspect);

  void circle(int cx, int cy, float radius) { circle(cx, cy, radius, fg_); }

  // 4-connected flood fill bounded by the border colour (explicit stack).
  // Without colours it fills in the foreground colour up to a border of that
  // colour; without a border the fill colour is the border.
  void paint(int x, int y, int fill_colour, int border_colour);
  void paint(int x, int y, int fill_colour) { paint(x, y, fill_colour, fill_colour); }
  void paint(int x, int y) { paint(x, y, fg_, fg_); }

  // Draw strings: "BM x,y" / "M x,y" absolute, "BM+dx,-dy" / "M+dx,+dy"
  // relative; B = move without drawing. Drawn in the foreground colour from
  // the last point referenced (the end of the last line, box, point, circle
  // centre or draw string; the screen centre after a mode change or cls).
  void draw(std::string_view commands);

  Image get_image(int x1, int y1, int x2, int y2) const;
  void put_image(int x, int y, const Image& image, PutAction action = PutAction::kXor);

  // Text cursor, 1-based; out-of-range positions are clamped.
  void locate(int row, int column);
  int cursor_row() const;
  int cursor_column() const;
  // Print code-page-437 text at the cursor with the classic flow (see
  // screen.cpp). While a wrap is pending after column 40 the cursor reads
  // back as column 40.
  void print(std::string_view text);
  void print_line(std::string_view text = {});  // text, then a newline
  void print_number(float value);               // number_text(value) + " "
  void tab(int column);

  // Program glyphs for codes 128..255 in the 4-colour mode (1024 bytes,
  // 8 per glyph, top row first, leftmost pixel in the high bit). They stay
  // installed across mode changes and never affect the 16-colour mode.
  void install_glyphs(const std::array<std::uint8_t, 1024>& table);
  void remove_glyphs();
  // The 8 rows of the glyph that text of this code shows in the current mode.
  std::array<std::uint8_t, 8> glyph(std::uint8_t code) const;

 private:
  Page& active_page_pixels();
  int colour_mask() const;              // 15 or 3: colours are taken modulo the mode's count
  void plot(int x, int y, int colour);  // clipped, no last-point update
  void style_line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style);
  void plot_ellipse(int cx, int cy, int rx, int ry, int colour, bool partial, float start, float end);
  void draw_cell(int row, int column, std::uint8_t code);
  void put_char(std::uint8_t code);
  void newline();
  void scroll_text();

  std::vector<Page> pages_;
  ScreenMode mode_ = ScreenMode::kSixteenColour;
  int active_ = 0;
  int visible_ = 0;
  int fg_ = 15;
  int bg_ = 0;
  int row_ = 1;
  int column_ = 1;
  bool wrap_pending_ = false;      // a character went into column 40; wrap before the next
  int last_x_ = kScreenWidth / 2;  // last point referenced, where draw strings start
  int last_y_ = kScreenHeight / 2;
  std::optional<std::array<std::uint8_t, 1024>> program_glyphs_;
};

}  // namespace platform
