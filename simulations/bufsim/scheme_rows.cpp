/*
 * Turns the two numbers of the results screen into what is drawn for them: each value becomes a
 * Shift, and the Shift then selects both a heading and a table of glyph rows. The tables are
 * constants, so the spans handed out stay valid. Both components share kNormal and the row numbers
 * 3 to 7; the caller adds the offset for the lower scheme.
 */
#include "simulations/bufsim/scheme_rows.h"

namespace bufsim {
namespace {

// A blank still takes up a column: in kNormal's first row, code 144 lands in column 8 + 4 = 12.
constexpr int _ = kBlankCell;
constexpr int E = kEndOfRow;

// CO2 + H2O on the upper rows, the protein buffer on the lower rows; the
// letter sizes and the single arrows show which way each reaction goes.
constexpr SchemeRow kNormal[] = {
    {3, 8, {154, 160, _, _, 144, 145, _, 166, 154, 160, 140, _, 136, E}},
    {4, 8, {155, 161, 192, _, 146, 147, _, 167, 155, 161, 199, _, 138, E}},
    {5, 10, {193, _, _, _, _, _, _, _, 198, E}},
    {6, 9, {166, 182, 188, _, 144, 145, _, 182, 188, 140, _, 139, E}},
    {7, 9, {167, 183, 189, _, 146, 147, _, 183, 189, E}},
};
// Rows 3 and 4 have one blank fewer before code 168 or 169 than kNormal has before 166 or 167, and
// one more near the end, so 136 and 138 stay in column 8 + 12 = 20.
constexpr SchemeRow kRespiratoryAdded[] = {
    {3, 8, {156, 162, _, 150, 151, _, 168, 156, 162, 140, _, _, 136, E}},
    {4, 8, {157, 163, 192, _, _, _, 169, 157, 163, 199, _, _, 138, E}},
    {5, 10, {193, _, _, _, _, _, _, 198, E}},
    {6, 9, {166, 182, 188, _, _, _, _, 176, 186, 140, _, 139, E}},
    {7, 9, {167, 183, 189, _, 148, 149, _, 177, 187, E}},
};
constexpr SchemeRow kRespiratoryRemoved[] = {
    {3, 8, {152, 158, _, _, 148, 149, _, 164, 152, 158, 140, _, 136, E}},
    {4, 8, {153, 159, 192, _, _, _, _, 165, 153, 159, 199, _, 138, E}},
    {5, 10, {193, _, _, _, _, _, _, _, 198, E}},
    {6, 9, {166, 182, 188, _, 150, 151, _, 184, 190, 140, _, 139, E}},
    {7, 9, {167, 183, 189, _, _, _, _, 185, 191, E}},
};
// The left-hand codes stay as in kNormal; the protein rows equal those of kRespiratoryRemoved.
constexpr SchemeRow kMetabolicRemoved[] = {
    {3, 8, {154, 160, _, _, 150, 151, _, 168, 156, 162, 140, _, 136, E}},
    {4, 8, {155, 161, 192, _, _, _, _, 169, 157, 163, 199, _, 138, E}},
    {5, 10, {193, _, _, _, _, _, _, _, 198, E}},
    {6, 9, {166, 182, 188, _, 150, 151, _, 184, 190, 140, _, 139, E}},
    {7, 9, {167, 183, 189, _, _, _, _, 185, 191, E}},
};
constexpr SchemeRow kMetabolicAdded[] = {
    {3, 8, {154, 160, _, _, _, _, _, 164, 152, 158, 140, _, 136, E}},
    {4, 8, {155, 161, 192, _, 148, 149, _, 165, 153, 159, 199, _, 138, E}},
    {5, 10, {193, _, _, _, _, _, _, _, 198, E}},
    {6, 9, {166, 182, 188, _, _, _, _, 176, 186, 140, _, 139, E}},
    {7, 9, {167, 183, 189, _, 148, 149, _, 177, 187, E}},
};

int sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// What stands for each shift.
template <class T>
T for_shift(Shift shift, T normal, T acid_added, T acid_removed) {
  switch (shift) {
    case Shift::kAcidAdded: return acid_added;
    case Shift::kAcidRemoved: return acid_removed;
    case Shift::kNormal: break;
  }
  return normal;
}

}  // namespace

// The comparison with 40 is exact, so the argument must already be rounded: 40.04 itself would
// count as acid added, though the screen shows 40.
Shift respiratory_shift(float shown_pco2) {
  const int direction = sign(shown_pco2 - 40);
  return direction == 0 ? Shift::kNormal : (direction > 0 ? Shift::kAcidAdded : Shift::kAcidRemoved);
}

Shift metabolic_shift(float shown_base_excess) {
  // A base excess is acid removed.
  const int direction = sign(shown_base_excess);
  return direction == 0 ? Shift::kNormal : (direction > 0 ? Shift::kAcidRemoved : Shift::kAcidAdded);
}

// These begin with a blank because their label ends at the colon; the metabolic label brings its
// own.
std::string_view respiratory_heading(Shift shift) {
  return for_shift<std::string_view>(shift, " NORMAL", " ACID ADDED", " ACID REMOVED");
}

std::string_view metabolic_heading(Shift shift) {
  return for_shift<std::string_view>(shift, "NORMAL", "ACID ADDED", "ACID REMOVED");
}

SchemeRows respiratory_rows(Shift shift) {
  // The explicit type keeps each table's row count; deduced, T would be a bare pointer.
  return for_shift<SchemeRows>(shift, kNormal, kRespiratoryAdded, kRespiratoryRemoved);
}

SchemeRows metabolic_rows(Shift shift) {
  return for_shift<SchemeRows>(shift, kNormal, kMetabolicAdded, kMetabolicRemoved);
}

}  // namespace bufsim
