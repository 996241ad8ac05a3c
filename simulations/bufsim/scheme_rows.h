// The rows of the two reaction schemes on the results screen, by the way
// each component is shifted, and the headings above them.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace bufsim {

inline constexpr int kBlankCell = 0;  // a cell left as it is
inline constexpr int kEndOfRow = -1;

// Glyph codes of one scheme row from its first column on (respiratory rows
// 3 to 7; the metabolic scheme stands eight rows lower).
struct SchemeRow {
  int row;
  int column;
  std::array<int, 14> cells;
};
using SchemeRows = std::span<const SchemeRow>;

// Which way a component is shifted, from the rounded value the screen shows
// (PCO2 to one decimal, base excess to one decimal). Heading and scheme both
// follow it, so they always agree with each other and with the numbers.
// Respiratory: 0 normal (PCO2 40), 1 acid added (above 40), -1 acid removed.
// Metabolic: 0 normal (no base excess), 1 acid removed (base excess above 0),
// -1 acid added.
int respiratory_direction(float shown_pco2);
int metabolic_direction(float shown_base_excess);

std::string_view respiratory_heading(int direction);  // after "RESPIRATORY COMPONENT:"
std::string_view metabolic_heading(int direction);    // after "METABOLIC COMPONENT: "

SchemeRows respiratory_rows(int direction);
SchemeRows metabolic_rows(int direction);

}  // namespace bufsim
