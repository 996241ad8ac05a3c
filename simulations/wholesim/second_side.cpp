// The second set's values on wholesim's five result screens, in the colour
// the header left (13): no labels, no drawing.
#include "simulations/wholesim/result_painter.h"

namespace wholesim {

using dialogs::ValueForm;

namespace {

// A cell of the second set: its row, where it goes, and its text form.
struct SecondCell {
  // Row of the data set table, numbered as Wholesim::store_results and store_inputs fill it.
  // Renumbering a row there means changing these tables too.
  int row;
  // Where the text begins, which is not always where the digits do: 660.5 printed at column 23 has
  // a blank in the sign's place and its first digit at column 24.
  int screen_row, column;
  ValueForm form = ValueForm::kValue;
  // Sends the cell through urine_value instead of value, which lets "**" appear in place of a
  // number when the set's ADH was not at control. Functions that don't test this flag would show
  // the number regardless.
  bool urine_ion = false;  // urine [Na] or [K]: the ADH rule
  // Limit passed on by total_nephron_second; the other functions here call cells_.value without
  // it, so setting it in their tables would change nothing.
  int last_column = platform::kTextColumns;
};

// The run conditions of the second set on every detail screen.
constexpr SecondCell kSecondConditions[] = {{2, 3, 29}, {3, 5, 33}, {4, 6, 9}, {5, 6, 24}};

}  // namespace

// ------------------------------------------------------------ second side

void ResultPainter::total_nephron_second(int set) {
  // The fields are positional, so the five run conditions must spell out form and flag to reach
  // the edge that bounds their column. Rows 43 to 46 stand between 11 and 12 because the renal
  // vein concentrations belong under the vein flow on screen, although they are stored at the end
  // of the table.
  constexpr SecondCell kCells[] = {{1, 5, 5, ValueForm::kValue, false, kConditionsEdge},
                                   {2, 9, 8, ValueForm::kValue, false, kConditionsEdge},
                                   {3, 11, 6, ValueForm::kValue, false, kConditionsEdge},
                                   {4, 14, 9, ValueForm::kValue, false, kConditionsEdge},
                                   {5, 17, 9, ValueForm::kValue, false, kConditionsEdge},
                                   {6, 4, 23},
                                   {7, 5, 24},
                                   {8, 6, 22},
                                   {9, 7, 24},
                                   {10, 8, 25},
                                   {11, 10, 23},
                                   {43, 11, 24},
                                   {44, 12, 24},
                                   {45, 13, 26, ValueForm::kWithoutLeadingBlanks},
                                   {46, 14, 25},
                                   {12, 16, 23},
                                   {13, 17, 24, ValueForm::kValue, true},
                                   {14, 18, 24, ValueForm::kWithoutSign, true},
                                   {15, 19, 26, ValueForm::kWithoutSign},
                                   {16, 20, 25}};
  // Unlike the detail screens, this one has the run conditions in its own table, with their own
  // positions, and doesn't use kSecondConditions.
  for (const SecondCell& c : kCells) {
    cells_.value(c.screen_row, c.column, c.urine_ion ? urine_value(set, c.row, c.form) : value(set, c.row, c.form), {},
                 c.last_column);
  }
}

// Row 1, the arterial pressure, is in this function's own table because kSecondConditions starts
// at row 2. The two resistances, rows 17 and 18, are printed without the sign's place.
void ResultPainter::glomerular_capillary_second(int set) {
  constexpr SecondCell kCells[] = {{1, 14, 1},
                                   {17, 16, 6, ValueForm::kWithoutSign},
                                   {18, 16, 30, ValueForm::kWithoutSign},
                                   {19, 13, 17},
                                   {20, 16, 17},
                                   {6, 14, 7},
                                   {24, 20, 21},
                                   {23, 21, 21},
                                   {22, 14, 35},
                                   {21, 14, 28}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::proximal_tubule_second(int set) {
  constexpr SecondCell kCells[] = {{24, 9, 2},   {25, 9, 31}, {26, 15, 22}, {27, 13, 3}, {28, 12, 32},
                                   {29, 17, 23}, {30, 15, 2}, {31, 14, 31}, {32, 19, 22}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::distal_nephron_second(int set) {
  // Row 31, the potassium leaving the proximal tubule, also appears on that tubule's screen. Both
  // places read the same stored row, so the two screens agree.
  constexpr SecondCell kCells[] = {{25, 10, 2},
                                   {33, 10, 30},
                                   {35, 13, 31},
                                   {31, 15, 2},
                                   {36, 15, 30},
                                   {37, 17, 15},
                                   {38, 12, 23, ValueForm::kWithoutSign},
                                   {34, 13, 3}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::collecting_duct_second(int set) {
  // Each line pairs what enters the duct with what leaves in the urine: 33 with 12 for flow, 39
  // with 13 for sodium, 40 with 14 for potassium, 41 with 15 for urea and 42 with 16 for
  // osmolality. Just the urine sodium and potassium carry the ADH flag.
  constexpr SecondCell kCells[] = {{33, 10, 2}, {12, 10, 30},
                                   {39, 13, 5}, {13, 13, 33, ValueForm::kValue, true},
                                   {40, 15, 4}, {14, 15, 32, ValueForm::kValue, true},
                                   {41, 17, 7}, {15, 17, 35},
                                   {42, 19, 6}, {16, 19, 34}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  // The flag is tested here as in total_nephron_second; plain value() would print urine ions that
  // the total nephron screen hides.
  for (const SecondCell& c : kCells) {
    cells_.value(c.screen_row, c.column, c.urine_ion ? urine_value(set, c.row, c.form) : value(set, c.row, c.form));
  }
}

}  // namespace wholesim
