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

// Which way a component is shifted.
enum class Shift { kNormal, kAcidAdded, kAcidRemoved };

// The shift of each component, from the rounded value the screen shows
// (PCO2 to one decimal, base excess to one decimal). Heading and scheme both
// follow it, so they always agree with each other and with the numbers.
// Respiratory: normal at a PCO2 of 40, acid added above it, removed below.
// Metabolic: normal without base excess, acid removed above 0, added below.
Shift respiratory_shift(float shown_pco2);
Shift metabolic_shift(float shown_base_excess);

std::string_view respiratory_heading(Shift shift);  // after "RESPIRATORY COMPONENT:"
std::string_view metabolic_heading(Shift shift);    // after "METABOLIC COMPONENT: "

SchemeRows respiratory_rows(Shift shift);
SchemeRows metabolic_rows(Shift shift);

}  // namespace bufsim
