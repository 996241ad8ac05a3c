#include "platform/readback.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace platform {

namespace {

using Bits = std::uint64_t;  // an 8x8 cell, row 0 in the high byte

Bits glyph_bits(const std::array<std::uint8_t, 8>& rows) {
  Bits b = 0;
  for (const std::uint8_t r : rows) b = (b << 8) | r;
  return b;
}

// Bitmap -> code for the glyphs the screen shows now. Where codes share a
// bitmap the printable ASCII one wins, then the upper half, then the arrows
// 24 to 27 (the font shows the triangles 16, 17, 30 and 31 with the arrows'
// glyphs), then the other control-code pictures, and the blanks 0 and 255 last.
std::unordered_map<Bits, std::uint8_t> glyph_lookup(const Screen& screen) {
  std::unordered_map<Bits, std::uint8_t> lookup;
  auto add = [&](int first, int last) {
    for (int code = first; code <= last; ++code) {
      lookup.emplace(glyph_bits(screen.glyph(static_cast<std::uint8_t>(code))), static_cast<std::uint8_t>(code));
    }
  };
  add(32, 126);
  add(128, 254);
  add(24, 27);
  add(1, 31);
  add(127, 127);
  add(0, 0);
  add(255, 255);
  return lookup;
}

struct Cell {
  int colours[3] = {0, 0, 0};
  int count = 0;  // distinct colours, up to 3 (3 = more than two)
  const Page* page = nullptr;
  int x0 = 0;
  int y0 = 0;

  Bits mask_of(int colour) const {
    Bits b = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        b = (b << 1) | ((*page)[static_cast<std::size_t>((y0 + y) * kScreenWidth + x0 + x)] == colour ? 1u : 0u);
      }
    }
    return b;
  }
};

Cell scan(const Screen& screen, int page, int row, int column) {
  Cell cell;
  cell.page = &screen.page(page);
  cell.x0 = 8 * (column - 1);
  cell.y0 = 8 * (row - 1);
  for (int y = 0; y < 8 && cell.count < 3; ++y) {
    for (int x = 0; x < 8 && cell.count < 3; ++x) {
      const int v = (*cell.page)[static_cast<std::size_t>((cell.y0 + y) * kScreenWidth + cell.x0 + x)];
      if (std::find(cell.colours, cell.colours + cell.count, v) == cell.colours + cell.count) {
        cell.colours[cell.count++] = v;
      }
    }
  }
  return cell;
}

struct Match {
  std::optional<std::uint8_t> code;
  CellColours colours;
};

Match match(const Cell& cell, const std::unordered_map<Bits, std::uint8_t>& lookup) {
  Match m;
  auto find = [&](Bits b) -> std::optional<std::uint8_t> {
    const auto it = lookup.find(b);
    if (it == lookup.end()) return std::nullopt;
    return it->second;
  };
  if (cell.count == 1) {
    const int c = cell.colours[0];
    m.colours = {c, c};
    m.code = find(c == 0 ? Bits{0} : ~Bits{0});
    return m;
  }
  if (cell.count != 2) return m;
  int a = cell.colours[0];
  int b = cell.colours[1];
  if (b == 0) std::swap(a, b);
  if (a == 0) {  // text as this screen prints it: the glyph on colour 0
    m.colours = {b, 0};
    m.code = find(cell.mask_of(b));
    return m;
  }
  // Neither is 0: try the colour with fewer pixels as the glyph first.
  const Bits mask_a = cell.mask_of(a);
  if (std::popcount(mask_a) > 32) std::swap(a, b);
  for (const int fg : {a, b}) {
    if (const auto code = find(cell.mask_of(fg))) {
      m.colours = {fg, fg == a ? b : a};
      m.code = code;
      return m;
    }
  }
  m.colours = {a, b};
  return m;
}

bool valid_cell(int row, int column) { return row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns; }

}  // namespace

char read_cell(const Screen& screen, int page, int row, int column) {
  if (!valid_cell(row, column)) return '?';
  const Match m = match(scan(screen, page, row, column), glyph_lookup(screen));
  return m.code ? static_cast<char>(*m.code) : '?';
}

std::string read_text(const Screen& screen, int page, int row, int column, int count) {
  std::string text;
  if (row < 1 || row > kTextRows) return text;
  const auto lookup = glyph_lookup(screen);
  const int first = std::max(column, 1);
  const int last = std::min(column + count - 1, kTextColumns);
  for (int c = first; c <= last; ++c) {
    const Match m = match(scan(screen, page, row, c), lookup);
    text += m.code ? static_cast<char>(*m.code) : '?';
  }
  return text;
}

std::string read_row(const Screen& screen, int page, int row) { return read_text(screen, page, row, 1, kTextColumns); }

std::optional<CellColours> cell_colours(const Screen& screen, int page, int row, int column) {
  if (!valid_cell(row, column)) return std::nullopt;
  const Cell cell = scan(screen, page, row, column);
  if (cell.count > 2) return std::nullopt;
  return match(cell, glyph_lookup(screen)).colours;
}

}  // namespace platform
