// Pages, colours, points, lines, boxes and text. Circles, flood fill, draw
// strings and images are in screen_draw.cpp.
//
// Text is a stream of code-page-437 bytes. Every byte but carriage return and
// line feed prints its glyph, so the arrows and frame characters of the
// code page (16, 17, 205, ...) can be printed directly.
//
// Print flow, as on the original machine:
//  - a text that does not fit the rest of the row (and does not start at
//    column 1) starts on the next row;
//  - after a character in column 40 the cursor stays on that column and the
//    wrap happens only when the next character comes, so printing at row 25,
//    column 40 never scrolls;
//  - a newline (carriage return or line feed; a CR LF pair counts once) on
//    rows 1 to 23 moves to column 1 of the next row, on row 24 scrolls rows 1
//    to 24 of the active page up by one, and on row 25 returns to column 1 of
//    row 25 without scrolling (row 25 lies outside the scrolling area).
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/font.h"
#include "platform/numbers.h"

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// Palette 1 of the 4-colour mode: cyan, magenta, white (the standard colours
// of those names, 3, 5 and 15).
constexpr std::array<std::uint32_t, 3> kFourColourPalette = {0x00AAAA, 0xAA00AA, 0xFFFFFF};

constexpr int kPageCount = 8;
// Coordinates beyond the original machine's 16-bit range are held there, so
// that a wild line still takes a bounded number of steps.
constexpr int kCoordinateLimit = 32767;

int clamp_coordinate(int v) { return std::clamp(v, -kCoordinateLimit - 1, kCoordinateLimit); }

}  // namespace

Screen::Screen() : pages_(kPageCount) {
  for (Page& p : pages_) p.fill(0);
}

void Screen::set_mode(ScreenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  for (Page& p : pages_) p.fill(0);
  active_ = 0;
  visible_ = 0;
  // 16-colour: 15 on 0. 4-colour: the mode as the suite knows it, background
  // 1 with palette 1, text and lines in colour 3.
  fg_ = mode == ScreenMode::kFourColour ? 3 : 15;
  bg_ = mode == ScreenMode::kFourColour ? 1 : 0;
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
  last_x_ = kScreenWidth / 2;
  last_y_ = kScreenHeight / 2;
}

ScreenMode Screen::mode() const { return mode_; }

int Screen::page_count() const { return mode_ == ScreenMode::kFourColour ? 1 : kPageCount; }

int Screen::colour_mask() const { return mode_ == ScreenMode::kFourColour ? 3 : 15; }

// A page number the mode does not have leaves that page setting as it was.
void Screen::set_pages(int active, int visible) {
  if (active >= 0 && active < page_count()) active_ = active;
  if (visible >= 0 && visible < page_count()) visible_ = visible;
}

int Screen::active_page() const { return active_; }
int Screen::visible_page() const { return visible_; }

void Screen::copy_page(int from, int to) {
  if (from < 0 || from >= page_count() || to < 0 || to >= page_count() || from == to) return;
  pages_[static_cast<std::size_t>(to)] = pages_[static_cast<std::size_t>(from)];
}

// Out-of-range page numbers give page 0, so a backend can never read outside.
const Page& Screen::page(int index) const {
  if (index < 0 || index >= page_count()) index = 0;
  return pages_[static_cast<std::size_t>(index)];
}

void Screen::color(int fg, int bg) {
  fg_ = fg & colour_mask();
  bg_ = bg & 15;
}

int Screen::foreground() const { return fg_; }
int Screen::background() const { return bg_; }

std::uint32_t Screen::rgb(int index) const {
  index &= colour_mask();
  if (index == 0) return kPalette[static_cast<std::size_t>(bg_)];
  if (mode_ == ScreenMode::kFourColour) return kFourColourPalette[static_cast<std::size_t>(index - 1)];
  return kPalette[static_cast<std::size_t>(index)];
}

void Screen::cls() {
  active_page_pixels().fill(0);
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
  last_x_ = kScreenWidth / 2;
  last_y_ = kScreenHeight / 2;
}

Page& Screen::active_page_pixels() { return pages_[static_cast<std::size_t>(active_)]; }

void Screen::plot(int x, int y, int colour) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  active_page_pixels()[static_cast<std::size_t>(y * kScreenWidth + x)] =
      static_cast<std::uint8_t>(colour & colour_mask());
}

void Screen::pset(int x, int y, int colour) {
  plot(x, y, colour);
  last_x_ = x;
  last_y_ = y;
}

void Screen::pset(int x, int y) { pset(x, y, fg_); }

int Screen::point(int x, int y) const {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
  return pages_[static_cast<std::size_t>(active_)][static_cast<std::size_t>(y * kScreenWidth + x)];
}

// Bresenham from the first end point; the style mask advances with every
// plotted position, on screen or not, so a clipped dashed line keeps its phase.
void Screen::style_line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
  x1 = clamp_coordinate(x1);
  y1 = clamp_coordinate(y1);
  x2 = clamp_coordinate(x2);
  y2 = clamp_coordinate(y2);
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int bit = 15;
  int x = x1;
  int y = y1;
  for (;;) {
    if ((style >> bit) & 1) plot(x, y, colour);
    bit = bit == 0 ? 15 : bit - 1;
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Screen::line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
  style_line(x1, y1, x2, y2, colour, style);
  last_x_ = x2;
  last_y_ = y2;
}

// The four sides are drawn as four lines (top, bottom, left, right), each
// starting the style afresh from its left or upper end.
void Screen::box(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  style_line(left, top, right, top, colour, style);
  style_line(left, bottom, right, bottom, colour, style);
  style_line(left, top, left, bottom, colour, style);
  style_line(right, top, right, bottom, colour, style);
  last_x_ = x2;
  last_y_ = y2;
}

void Screen::fill_box(int x1, int y1, int x2, int y2, int colour) {
  last_x_ = x2;
  last_y_ = y2;
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  if (left > right || top > bottom) return;
  const auto value = static_cast<std::uint8_t>(colour & colour_mask());
  Page& p = active_page_pixels();
  for (int y = top; y <= bottom; ++y) {
    std::memset(&p[static_cast<std::size_t>(y * kScreenWidth + left)], value,
                static_cast<std::size_t>(right - left + 1));
  }
}

// ---- text ----

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kTextRows);
  column_ = std::clamp(column, 1, kTextColumns);
  wrap_pending_ = false;
}

int Screen::cursor_row() const { return row_; }
int Screen::cursor_column() const { return column_; }

void Screen::draw_cell(int row, int column, std::uint8_t code) {
  const std::array<std::uint8_t, 8> rows = glyph(code);
  const auto fg = static_cast<std::uint8_t>(fg_ & colour_mask());
  Page& p = active_page_pixels();
  const int x0 = 8 * (column - 1);
  const int y0 = 8 * (row - 1);
  for (int r = 0; r < 8; ++r) {
    std::uint8_t* out = &p[static_cast<std::size_t>((y0 + r) * kScreenWidth + x0)];
    for (int c = 0; c < 8; ++c) out[c] = ((rows[static_cast<std::size_t>(r)] << c) & 0x80) ? fg : 0;
  }
}

void Screen::scroll_text() {
  Page& p = active_page_pixels();
  constexpr int kRowBytes = 8 * kScreenWidth;
  std::memmove(p.data(), p.data() + kRowBytes, static_cast<std::size_t>(23 * kRowBytes));
  std::memset(p.data() + 23 * kRowBytes, 0, kRowBytes);
}

void Screen::newline() {
  wrap_pending_ = false;
  column_ = 1;
  if (row_ < kTextRows - 1) {
    ++row_;
  } else if (row_ == kTextRows - 1) {
    scroll_text();
  }
}

void Screen::put_char(std::uint8_t code) {
  if (wrap_pending_) newline();
  draw_cell(row_, column_, code);
  if (column_ == kTextColumns) {
    wrap_pending_ = true;
  } else {
    ++column_;
  }
}

void Screen::print(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    const auto length = static_cast<int>(std::min<std::size_t>(end - i, kTextColumns + 1));
    if (length > 0 && column_ > 1 && column_ - 1 + length > kTextColumns) newline();
    for (std::size_t k = i; k < end; ++k) put_char(static_cast<std::uint8_t>(text[k]));
    if (end == text.size()) break;
    newline();
    i = end + 1;
    if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
}

void Screen::print_line(std::string_view text) {
  print(text);
  newline();
}

void Screen::print_number(float value) { print(number_text(value) + " "); }

// Blanks up to the column; a column left of the cursor goes to the next row
// first. The blanks are printed, so they erase what they cover.
void Screen::tab(int column) {
  column = std::clamp(column, 1, kTextColumns);
  if (wrap_pending_ || column < column_) newline();
  while (column_ < column) put_char(' ');
}

void Screen::install_glyphs(const std::array<std::uint8_t, 1024>& table) { program_glyphs_ = table; }
void Screen::remove_glyphs() { program_glyphs_.reset(); }

std::array<std::uint8_t, 8> Screen::glyph(std::uint8_t code) const {
  if (code >= 128 && mode_ == ScreenMode::kFourColour && program_glyphs_) {
    std::array<std::uint8_t, 8> rows{};
    std::memcpy(rows.data(), program_glyphs_->data() + (code - 128) * 8, 8);
    return rows;
  }
  return standard_glyphs()[code];
}

}  // namespace platform
