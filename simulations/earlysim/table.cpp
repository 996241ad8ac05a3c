// earlysim's table "DISTRIBUTION OF TUBULAR REABSORPTION", current and stored.
#include <algorithm>
#include <iterator>

#include "simulations/earlysim/screens.h"

namespace earlysim {

void EarlysimScreens::table_headings() {
  platform::Screen& s = machine_.screen;
  auto put = [&s](int r, int c, std::string_view text) {
    s.locate(r, c);
    s.print(text);
  };
  s.color(11, 1);
  put(2, 2, "DISTRIBUTION OF TUBULAR REABSORPTION");
  s.line(8, 18, 296, 18, 11);
  put(4, 9, "Na       HCO3     Cl      H2O");
  put(5, 7, "(mM/mn)  (mM/mn)  (mM/mn)  (ml/mn)");
  put(7, 1, "Into");
  put(8, 1, "P.T.");
  put(10, 1, "Reabs");
  put(11, 1, "0-5");
  put(12, 1, " mm");
  put(14, 1, "Reabs");
  put(15, 1, "5-15");
  put(16, 1, " mm");
  put(18, 1, "Into");
  put(19, 1, "Loop");
  put(20, 1, " of");
  put(21, 1, "Henle");
  s.color(15, 1);
}

namespace {

// The four values of each table row: Na, HCO3, Cl, H2O.
struct TableRow {
  int screen_row;
  float values[4];
};

// What enters the proximal tubule or the loop of Henle is an amount carried
// by a flow: never shown below 0 (the loop's amounts are differences of
// separately rounded rows and can fall a unit or two below it where little
// is left), and all 0 where the water shown is 0, which carries nothing.
TableRow carried(TableRow r) {
  for (float& v : r.values) v = std::max(v, 0.0f);
  if (r.values[3] == 0.0f) std::fill(std::begin(r.values), std::end(r.values), 0.0f);
  return r;
}

// Prints one set's values; `shift` 1 for a second set one row lower. The
// loop's water is the stored flow into the loop on the current table and
// the filtered water less the two rounded segment volumes on a stored one.
void table_values(dialogs::CellWriter& cells, const datasets::DataSetTable& t, int set, bool current, int shift) {
  auto row = [&](int r) { return t.at(set, r); };
  const float loop_water = current
                               ? row(kLoopFlowRow)
                               : row(kFiltrationRateRow) - row(kWaterReabsorbedEarlyRow) - row(kWaterReabsorbedLateRow);
  const TableRow rows[] = {
      carried({7,
               {row(kFilteredSodiumRow), row(kFilteredBicarbonateRow), row(kFilteredChlorideRow),
                row(kFiltrationRateRow)}}),
      {11,
       {row(kSodiumReabsorbedEarlyRow), row(kBicarbonateReabsorbedEarlyRow), row(kChlorideReabsorbedEarlyRow),
        row(kWaterReabsorbedEarlyRow)}},
      {15,
       {row(kSodiumReabsorbedLateRow), row(kBicarbonateReabsorbedLateRow), row(kChlorideReabsorbedLateRow),
        row(kWaterReabsorbedLateRow)}},
      carried({19,
               {row(kFilteredSodiumRow) - row(kSodiumReabsorbedEarlyRow) - row(kSodiumReabsorbedLateRow),
                row(kFilteredBicarbonateRow) - row(kBicarbonateReabsorbedEarlyRow) - row(kBicarbonateReabsorbedLateRow),
                row(kFilteredChlorideRow) - row(kChlorideReabsorbedEarlyRow) - row(kChlorideReabsorbedLateRow),
                loop_water}}),
  };
  constexpr int kColumns[] = {7, 16, 25, 34};
  for (const TableRow& r : rows) {
    for (int i = 0; i < 4; ++i) {
      cells.value(r.screen_row + shift, kColumns[i], r.values[i]);
    }
  }
}

}  // namespace

void EarlysimScreens::show_reabsorption_table() {
  platform::Screen& s = machine_.screen;
  s.cls();
  cells_.reset();
  table_headings();
  s.color(15, 1);
  table_values(cells_, data_sets_, 0, true, 0);
}

void EarlysimScreens::show_stored_reabsorption_table(datasets::Side side, int set) {
  platform::Screen& s = machine_.screen;
  const int index = set_index(set);
  if (side == datasets::Side::kFirst) {
    cells_.reset();
    caption(side, index);
    table_headings();
    s.color(15, 1);
    table_values(cells_, data_sets_, index, false, 0);
    return;
  }
  caption(side, index);  // leaves colour 7 for the values
  table_values(cells_, data_sets_, index, false, 1);
  s.color(15, 1);
}

}  // namespace earlysim
