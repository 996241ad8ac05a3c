// Reading text back from pixels, the way a student reads the screen: each
// 8x8 cell is matched against the glyphs the screen's mode shows. For tests,
// the headless backend and the replay tool.
#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace platform {

// The character in a cell (row 1..25, column 1..40) of a page, or '?' when
// the cell is no glyph in any two colours. A cell of one colour reads as a
// blank when that colour is 0 and as the full block (219) otherwise. Where
// several codes share a bitmap (blank: 0, 32, 255) the printable one wins.
char read_cell(const Screen& screen, int page, int row, int column);

// Cells column..column+count-1 of a row (clipped to the row).
std::string read_text(const Screen& screen, int page, int row, int column, int count);

// The whole row, 40 characters, trailing blanks included.
std::string read_row(const Screen& screen, int page, int row);

// The colours of a cell as a text cell: fg the glyph pixels, bg the rest
// (page indices; a cell with colour 0 in it has bg 0). Empty when the cell
// holds more than two colours.
struct CellColours {
  int fg = 0;
  int bg = 0;
};
std::optional<CellColours> cell_colours(const Screen& screen, int page, int row, int column);

}  // namespace platform
