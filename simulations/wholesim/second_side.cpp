// The second set's values on wholesim's five result screens, in the colour
// the header left (13): no labels, no drawing.
#include "simulations/wholesim/result_painter.h"

namespace wholesim {

using dialogs::ValueForm;

namespace {

// A cell of the second set: its row, where it goes, and its text form.
struct SecondCell {
  // Index of the value within the data set, not a place on the screen; the two fields below give
  // that.
  int row;
  // Where the text starts, counted from 1. In the kValue form a positive number begins with a
  // blank for its sign, so its first digit stands one column further right.
  int screen_row, column;
  ValueForm form = ValueForm::kValue;
  // Only the total nephron and collecting duct loops look at this flag. Setting it in another
  // table changes nothing.
  bool urine_ion = false;  // urine [Na] or [K]: the ADH rule
  // Only the total nephron's loop passes this limit on; the detail screens leave it out of their
  // calls.
  int last_column = platform::kTextColumns;
};

// The run conditions of the second set on every detail screen.
constexpr SecondCell kSecondConditions[] = {
    {kAldosteroneRow, 3, 29}, {kAdhRow, 5, 33}, {kNerveActivityRow, 6, 9}, {kReninActivityRow, 6, 24}};

}  // namespace

// ------------------------------------------------------------ second side

void ResultPainter::total_nephron_second(int set) {
  // The first five cells are the run conditions, which end at kConditionsEdge instead of the
  // screen's edge. They spell out kValue and false only because the initialisers are positional
  // and the limit comes last. This screen places its conditions differently from the detail
  // screens, so it does not use kSecondConditions.
  constexpr SecondCell kCells[] = {{kArterialPressureRow, 5, 5, ValueForm::kValue, false, kConditionsEdge},
                                   {kAldosteroneRow, 9, 8, ValueForm::kValue, false, kConditionsEdge},
                                   {kAdhRow, 11, 6, ValueForm::kValue, false, kConditionsEdge},
                                   {kNerveActivityRow, 14, 9, ValueForm::kValue, false, kConditionsEdge},
                                   {kReninActivityRow, 17, 9, ValueForm::kValue, false, kConditionsEdge},
                                   {kArteryFlowRow, 4, 23},
                                   {kArterySodiumRow, 5, 24},
                                   {kArteryPotassiumRow, 6, 22},
                                   {kArteryUreaRow, 7, 24},
                                   {kArteryOsmolalityRow, 8, 25},
                                   {kVeinFlowRow, 10, 23},
                                   {kVeinSodiumRow, 11, 24},
                                   {kVeinPotassiumRow, 12, 24},
                                   {kVeinUreaRow, 13, 26, ValueForm::kWithoutLeadingBlanks},
                                   {kVeinOsmolalityRow, 14, 25},
                                   {kUrineFlowRow, 16, 23},
                                   {kUrineSodiumRow, 17, 24, ValueForm::kValue, true},
                                   {kUrinePotassiumRow, 18, 24, ValueForm::kWithoutSign, true},
                                   {kUrineUreaRow, 19, 26, ValueForm::kWithoutSign},
                                   {kUrineOsmolalityRow, 20, 25}};
  for (const SecondCell& c : kCells) {
    // A flow of 660.5 goes to row 4, column 23: a blank there, then the digits from column 24, to
    // the right of the first set's "F=700.2". Urine [Na] and [K] go through urine_value, which
    // needs the set as well because the ADH of that set decides whether ** appears instead.
    cells_.value(c.screen_row, c.column, c.urine_ion ? urine_value(set, c.row, c.form) : value(set, c.row, c.form), {},
                 c.last_column);
  }
}

void ResultPainter::glomerular_capillary_second(int set) {
  // Arterial pressure is listed here because the shared conditions leave it out. The two
  // resistances drop the sign's blank, so their first digit stands in the given column itself.
  constexpr SecondCell kCells[] = {{kArterialPressureRow, 14, 1},
                                   {kAfferentResistanceRow, 16, 6, ValueForm::kWithoutSign},
                                   {kEfferentResistanceRow, 16, 30, ValueForm::kWithoutSign},
                                   {kGlomerularPressureRow, 13, 17},
                                   {kOncoticPressureRow, 16, 17},
                                   {kArteryFlowRow, 14, 7},
                                   {kFiltrationRateRow, 20, 21},
                                   {kBowmanPressureRow, 21, 21},
                                   {kPeritubularPressureRow, 14, 35},
                                   {kEfferentFlowRow, 14, 28}};
  // The four conditions stand at the same places on every detail screen, so moving one in the
  // shared table moves it on all four, and the first side's drawing has to agree.
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::proximal_tubule_second(int set) {
  // Each line holds one quantity as inflow, outflow and reabsorbed amount: flow, then sodium, then
  // potassium. Inflows stand at the left, outflows at the right and reabsorbed amounts in the
  // lower middle.
  constexpr SecondCell kCells[] = {
      {kFiltrationRateRow, 9, 2},     {kProximalOutflowRow, 9, 31},       {kProximalReabsorptionRow, 15, 22},
      {kFilteredSodiumRow, 13, 3},    {kProximalSodiumOutRow, 12, 32},    {kProximalSodiumReabsorbedRow, 17, 23},
      {kFilteredPotassiumRow, 15, 2}, {kProximalPotassiumOutRow, 14, 31}, {kProximalPotassiumReabsorbedRow, 19, 22}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::distal_nephron_second(int set) {
  // What leaves the proximal tubule enters here, so the flow and potassium at the left reuse the
  // rows that the proximal screen shows at its right. Sodium has an inflow row of its own.
  constexpr SecondCell kCells[] = {{kProximalOutflowRow, 10, 2},
                                   {kDistalOutflowRow, 10, 30},
                                   {kDistalSodiumOutRow, 13, 31},
                                   {kProximalPotassiumOutRow, 15, 2},
                                   {kDistalPotassiumOutRow, 15, 30},
                                   {kDistalSodiumReabsorbedRow, 17, 15},
                                   {kDistalPotassiumReabsorbedRow, 12, 23, ValueForm::kWithoutSign},
                                   {kDistalSodiumInRow, 13, 3}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::collecting_duct_second(int set) {
  // Each line pairs what enters the duct with what leaves it as urine, on the same screen row and
  // 28 columns apart: flow at 2 and 30, sodium at 5 and 33, urea at 7 and 35. Moving one cell of a
  // pair breaks this alignment.
  constexpr SecondCell kCells[] = {{kDistalOutflowRow, 10, 2},  {kUrineFlowRow, 10, 30},
                                   {kDuctSodiumRow, 13, 5},     {kUrineSodiumRow, 13, 33, ValueForm::kValue, true},
                                   {kDuctPotassiumRow, 15, 4},  {kUrinePotassiumRow, 15, 32, ValueForm::kValue, true},
                                   {kDuctUreaRow, 17, 7},       {kUrineUreaRow, 17, 35},
                                   {kDuctOsmolalityRow, 19, 6}, {kUrineOsmolalityRow, 19, 34}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) {
    // Only the urine side of sodium and potassium follows the ADH rule. The amounts entering the
    // duct are printed as plain values, so a set run at ADH 99 still shows them beside the ** of
    // its urine.
    cells_.value(c.screen_row, c.column, c.urine_ion ? urine_value(set, c.row, c.form) : value(set, c.row, c.form));
  }
}

}  // namespace wholesim
