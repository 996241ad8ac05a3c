// earlysim's nephron diagram, current and stored.
#include "simulations/earlysim/screens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace earlysim {
namespace {

using datasets::Side;
using dialogs::CellText;
using dialogs::ValueForm;

// Prints 100 as " 100 ", with a blank in the sign's place and another after the digits.
dialogs::CellValue number(float v) { return {v, ValueForm::kValue}; }
// Prints 100 as "100", so the first digit stands in the very cell that is given.
dialogs::CellValue bare(float v) { return {v, ValueForm::kWithoutSign}; }
// Keeps the sign's place before the digits: 700 at column 9 has its 7 in column 10.
dialogs::CellValue signed_text(float v) { return {v, ValueForm::kSignPosition}; }

}  // namespace

// Keeps references to the table, texts and labels, so these must outlive the object, and later
// changes to the table show up in the next drawing.
EarlysimScreens::EarlysimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets,
                                 dialogs::ItemTexts& item_text, const datasets::DataSetLabels& data_set_labels,
                                 const dialogs::ItemTexts& data_set_names)
    : machine_(machine),
      data_sets_(data_sets),
      item_text_(item_text),
      data_set_labels_(data_set_labels),
      data_set_names_(data_set_names),
      cells_(machine.screen) {}

// With seven sets, -1 becomes 0 and 9 becomes 6. The table must hold at least one set, or the
// upper bound would fall below the lower one.
int EarlysimScreens::set_index(int set) const {
  // A set outside the table is taken to the nearest one.
  return std::clamp(set, 0, data_sets_.sets() - 1);
}

// Uses `set` directly as an index into the labels, so callers pass it through set_index first. The
// colour set here stays in force for whatever is printed next.
void EarlysimScreens::caption(Side side, int set) {
  platform::Screen& screen = machine_.screen;
  const std::string text = "EXPT: " + data_set_labels_[set];
  if (side == Side::kFirst) {
    screen.color(15, 1);
    screen.locate(1, 1);
  } else {
    // The colour stays 7 for the values of the second side.
    screen.color(7, 1);
    screen.locate(1, 30);
  }
  screen.print(text);
}

void EarlysimScreens::bicarbonate_sites(int set, int x, int colour) {
  // The sites reach as far down the tubule as it reabsorbs bicarbonate.
  int y = static_cast<int>(std::floor(data_sets_.at(set, kBicarbonateLengthRow) * 72.0f)) + 84;
  // A fraction of 0.5 ends at 36 + 84 = 120. A fraction of 1 would reach 156, the tubule's bottom
  // wall, so the bar is held one pixel above it.
  if (y > 155) y = 155;
  machine_.screen.box(x, 85, x + 1, y, colour);
}

// Draws the fixed picture and the run's inputs, which are known before the model has finished. Of
// the results it uses only the two flows that choose the line styles. It does not clear the
// screen.
void EarlysimScreens::draw_diagram(int set, bool current, bool with_values) {
  platform::Screen& s = machine_.screen;
  auto row = [&](int r) { return data_sets_.at(set, r); };
  auto put = [&s](int r, int c, std::string_view text) {
    s.locate(r, c);
    s.print(text);
  };

  // The outlines.
  s.box(105, 4, 220, 44, 15);
  s.box(100, 84, 196, 156, 15);
  s.box(268, 68, 316, 156, 15);

  // The part names.
  s.color(11, 1);
  put(2, 16, "GLOMERULUS");
  const std::string_view proximal = "PROXIMAL", tubule = " TUBULE ", capillary = "CAPILLARY";
  // One letter per row. The blanks around "TUBULE" pad it to the eight letters of "PROXIMAL", so
  // one loop serves both and the shorter word sits centred on rows 13 to 18.
  for (int i = 0; i < 8; ++i) {
    put(12 + i, 14, proximal.substr(static_cast<std::size_t>(i), 1));
    put(12 + i, 15, tubule.substr(static_cast<std::size_t>(i), 1));
  }
  for (int i = 0; i < 9; ++i) put(10 + i, 39, capillary.substr(static_cast<std::size_t>(i), 1));

  // The blood path.
  s.fill_box(56, 18, 99, 21, 12);
  // An arrowhead pointing at the glomerulus: the strokes shrink from y 16-24 at x 100 to y 19-21
  // at x 103.
  for (int i = 1; i <= 4; ++i) s.line(99 + i, 15 + i, 99 + i, 25 - i, 12);
  s.fill_box(221, 18, 292, 19, 12);
  s.fill_box(291, 18, 292, 67, 12);
  // Two slanted strokes close in on the vessel and end at y 67, just above the capillary's box.
  for (int i = 1; i <= 5; ++i) {
    s.pset(285 + i, 62 + i, 12);
    s.pset(298 - i, 62 + i, 12);
  }
  // The only use of `current`: the vessel leaving the capillary is four pixels wide for the
  // current run and one for a stored set.
  if (current) {
    s.fill_box(291, 157, 294, 163, 12);
  } else {
    s.fill_box(292, 157, 292, 163, 12);
  }
  for (int i = 1; i <= 5; ++i) s.line(286 + i, 160 + i, 298 - i, 160 + i, 12);

  // The tubular path.
  s.fill_box(151, 44, 152, 83, 15);
  for (int i = 1; i <= 5; ++i) {
    s.pset(146 + i, 79 + i, 15);
    s.pset(157 - i, 79 + i, 15);
  }
  // The larger of the two flows leaving the tubule is drawn solid.
  const bool reabsorbed_larger = row(kWaterReabsorbedRow) > row(kLoopFlowRow);
  // The comparison is strict, so equal flows make this line to the loop solid and the one to the
  // capillary dotted. With 77 reabsorbed and 50 flowing on it is the reverse.
  s.line(152, 156, 152, 166, 15, reabsorbed_larger ? dotted_style : 0xFFFF);
  s.line(196, 122, 268, 122, 15, reabsorbed_larger ? 0xFFFF : dotted_style);
  // While the model runs, the result rows do not yet belong to this run, so both lines are drawn
  // over as solid and make no statement about the flows.
  if (!with_values) {
    s.line(152, 156, 152, 166, 15);
    s.line(196, 122, 268, 122, 15);
  }
  for (int i = 1; i <= 5; ++i) {
    s.pset(147 + i, 161 + i, 15);
    s.pset(157 - i, 161 + i, 15);
    s.pset(263 + i, 117 + i, 15);
    s.pset(263 + i, 127 - i, 15);
  }

  // Labels and inputs.
  s.color(15, 1);
  cells_.text(2, 1, "Part=");
  cells_.value(3, 1, number(row(kArterialPressureRow)));
  cells_.text(3, 15, "R=");
  cells_.text(3, 24, "R=");
  cells_.value(4, 15, bare(row(kAfferentResistanceRow)));
  // The blank for the sign falls in column 23, which puts the digits under the "R=" at column 24.
  // The afferent value has no such blank and starts right at its label's column.
  cells_.value(4, 23, number(row(kEfferentResistanceRow)));
  // The key to the sites: a small bar in colour 14, the colour bicarbonate_sites gets for the
  // first set.
  s.fill_box(4, 80, 6, 88, 14);
  put(11, 2, "=HCO3");
  put(12, 3, "REABS");
  put(13, 3, "SITES");
  s.color(11, 1);
  put(10, 26, "INTER-");
  put(11, 27, "STITIUM");
  s.color(15, 1);
  put(12, 17, "Na< >H");
  // Joins the "<" and ">" of the text above into one double-headed arrow.
  s.line(145, 91, 164, 91, 15);
  cells_.value(13, 17, bare(row(kNaHExchangeRow)), {CellText{14, 17, "% Cntrl"}});

  // The units legend.
  s.color(7, 1);
  put(16, 2, "UNITS");
  put(18, 1, "F:ml/min");
  put(19, 1, "[]:mEq/L");
  put(20, 1, "P, :mmHg");
  put(21, 1, "R:% Cntrl");
  s.line(8, 130, 47, 130, 7);
  // This bar and the two legs after it draw a Greek pi, the sign for oncotic pressure, in the
  // blank left in "P, :mmHg".
  s.line(15, 153, 23, 153, 7);
  s.line(17, 153, 17, 158, 7);
  s.line(21, 153, 21, 158, 7);
  s.color(15, 1);
}

void EarlysimScreens::diagram_values(int set) {
  platform::Screen& s = machine_.screen;
  auto row = [&](int r) { return data_sets_.at(set, r); };
  s.color(15, 1);
  // The label's "=" and the value's sign place share column 9, so the two read as "F=621" with no
  // gap.
  cells_.value(2, 9, signed_text(row(kPlasmaFlowRow)), {CellText{2, 8, "F="}});
  cells_.value(2, 32, number(row(kEfferentFlowRow)), {CellText{2, 31, "F="}});
  cells_.value(7, 19, number(row(kFiltrationRateRow)), {CellText{7, 18, "F="}});
  cells_.text(8, 13, "[HCO3]=24");
  cells_.text(9, 15, "[Cl]=105");
  cells_.text(10, 36, "=");
  cells_.value(11, 35, bare(row(kPeritubularOncoticRow)));
  // Here the value starts after the whole label, which leaves the minus sign visible: "P=-2.4".
  cells_.value(12, 29, number(row(kInterstitialPressureRow)), {CellText{12, 27, "P="}});
  cells_.value(17, 18, number(row(kBowmanPressureRow)), {CellText{17, 17, "P="}});
  cells_.value(15, 28, number(row(kWaterReabsorbedRow)), {CellText{15, 27, "F="}});
  cells_.text(17, 36, "=");
  cells_.value(18, 35, bare(row(kPeritubularOncoticEndRow)));
  cells_.value(22, 20, number(row(kLoopFlowRow)), {CellText{22, 19, "F="}});
  cells_.value(23, 20, number(row(kLoopBicarbonateRow)), {CellText{23, 14, "[HCO3]="}});
  cells_.value(24, 20, number(row(kLoopChlorideRow)), {CellText{24, 16, "[Cl]="}});
  cells_.value(22, 35, number(row(kPeritubularFlowEndRow)), {CellText{22, 34, "F="}});
  // A pi before each of the two "=" signs, on text rows 10 and 17.
  for (int y : {73, 129}) {
    s.line(272, y, 278, y, 15);
    s.line(274, y, 274, y + 4, 15);
    s.line(276, y, 276, y + 4, 15);
  }
  bicarbonate_sites(set, 194, 14);
  s.box(268, 68, 316, 156, 15);
}

void EarlysimScreens::show_diagram(datasets::RunScreen form) {
  using datasets::RunScreen;
  platform::Screen& s = machine_.screen;
  s.cls();
  cells_.reset();
  if (form == RunScreen::kComparisonSide) {
    s.color(15, 1);
    s.locate(1, 1);
    // No blank follows the colon here, unlike in caption, which prints "EXPT: Current" for set 0.
    s.print("EXPT:Current");
  }
  const bool with_values = form != RunScreen::kWorking;
  draw_diagram(0, true, with_values);
  if (!with_values) {
    // Blanks the area first, so that the tubule's right wall and the flow line do not run through
    // the text; the frame comes last.
    s.fill_box(126, 118, 209, 130, 1);
    s.color(7, 1);
    s.locate(16, 17);
    s.print("WORKING...");
    s.box(126, 118, 209, 130, 7);
    s.color(15, 1);
    return;
  }
  diagram_values(0);
}

void EarlysimScreens::show_stored_diagram(Side side, int set) {
  platform::Screen& s = machine_.screen;
  const int index = set_index(set);
  // The second side skips this, as its values join those the first side has put on the screen.
  if (side == Side::kFirst) cells_.reset();
  caption(side, index);
  if (side == Side::kFirst) {
    draw_diagram(index, false, true);
    diagram_values(index);
    return;
  }
  auto row = [&](int r) { return data_sets_.at(index, r); };
  s.color(7, 1);
  cells_.value(4, 1, number(row(kArterialPressureRow)));
  cells_.value(5, 15, bare(row(kAfferentResistanceRow)));
  cells_.value(5, 23, number(row(kEfferentResistanceRow)));
  cells_.value(13, 21, bare(row(kNaHExchangeRow)));
  // Two rows below the first set's value rather than one, because the blood path runs through text
  // row 3.
  cells_.value(4, 9, signed_text(row(kPlasmaFlowRow)));
  cells_.value(4, 32, number(row(kEfferentFlowRow)));
  cells_.value(7, 23, number(row(kFiltrationRateRow)));
  // The filtered concentrations are constants, the same for each set, so they are text and not
  // rows of the table.
  cells_.text(8, 24, "24");
  cells_.text(9, 24, "105");
  cells_.value(12, 35, bare(row(kPeritubularOncoticRow)));
  cells_.value(13, 29, number(row(kInterstitialPressureRow)));
  cells_.value(18, 18, number(row(kBowmanPressureRow)));
  cells_.value(17, 28, number(row(kWaterReabsorbedRow)));
  cells_.value(19, 35, bare(row(kPeritubularOncoticEndRow)));
  cells_.value(22, 24, number(row(kLoopFlowRow)));
  cells_.value(23, 35, number(row(kPeritubularFlowEndRow)));
  cells_.value(23, 24, number(row(kLoopBicarbonateRow)));
  cells_.value(24, 24, number(row(kLoopChlorideRow)));
  // Two pixels left of the first set's bar at x 194, so the two lengths can be compared side by
  // side.
  bicarbonate_sites(index, 192, 7);
  s.box(268, 68, 316, 156, 15);
  s.color(15, 1);
}

}  // namespace earlysim
