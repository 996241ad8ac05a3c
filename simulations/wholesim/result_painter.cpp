// The drawings and value layouts of wholesim's five result screens.
#include "simulations/wholesim/result_painter.h"

#include <cmath>
#include <utility>

namespace wholesim {

using dialogs::ValueForm;

namespace {

// In the color() calls here 1 is the background throughout; the line, box and fill calls name
// their colour directly and don't depend on the current text colour.
constexpr int kWhite = 15, kBlue = 1, kLightGrey = 7, kLightCyan = 11, kBrown = 6;
constexpr int kRed = 4, kLightBlue = 9, kYellow = 14;

// A point of an arc as the screen draws it (y grows downwards; an aspect
// above 1 narrows the arc, up to 1 flattens it).
struct Point {
  // Whole pixels, already rounded, ready to be passed to line().
  int x, y;
};
// The radius applies to the longer half-axis and the aspect shortens the other. For the kidney's
// outer arc, centre (269, 80), radius 70 and aspect 1.5, the half-axes are 47 and 70, so the angle
// 0.86 gives the point (300, 27). The sine is subtracted because a growing angle runs
// counterclockwise while y grows downwards.
Point arc_point(int cx, int cy, float radius, float angle, float aspect) {
  const float rx = std::round(aspect > 1.0f ? radius / aspect : radius);
  const float ry = std::round(aspect > 1.0f ? radius : radius * aspect);
  return {static_cast<int>(std::lround(cx + rx * std::cos(angle))),
          static_cast<int>(std::lround(cy - ry * std::sin(angle)))};
}

}  // namespace

// Both arguments are kept as references and must outlive the painter. A change to the data sets
// therefore shows at the next drawing without a new painter. cells_ writes to the same screen as
// the direct drawing calls.
ResultPainter::ResultPainter(platform::Screen& screen, const datasets::DataSetTable& data_sets)
    : screen_(screen), data_sets_(data_sets), cells_(screen) {}

dialogs::CellValue ResultPainter::value(int set, int row, ValueForm form) const { return {at(set, row), form}; }

dialogs::CellValue ResultPainter::urine_value(int set, int row, ValueForm form) const {
  // The model does not predict sodium and potassium excretion unless ADH is
  // at control.
  if (at(set, kAdhRow) != 100.0f) return dialogs::CellValue(std::string(kNotPredicted));
  return value(set, row, form);
}

// The second header starts at column 30, which leaves columns 7 to 29, 23 characters, for this
// label when two sets are compared.
void ResultPainter::first_side_header(const std::string& label) {
  screen_.color(kWhite, kBlue);
  screen_.locate(1, 1);
  screen_.print("EXPT: " + label);
}

// Call it after the first set's screen is complete and before the second set's values: those are
// printed in the current colours, and the 13 set here is what tells them from the first set's.
void ResultPainter::second_side_header(const std::string& label) {
  screen_.color(13, kBlue);
  screen_.locate(1, 30);
  screen_.print("EXPT: " + label);
}

// The kidney: four brown arcs, closed where they meet, filled brown.
void ResultPainter::kidney() {
  // Angles are in radians. Where from is larger than to, as in 5.5 to 0.9, the arc passes through
  // angle 0, its rightmost point.
  struct Arc {
    int cx, cy;
    float radius, from, to, aspect;
  };
  constexpr float kDefault = platform::Screen::kDefaultAspect;
  constexpr Arc kArcs[] = {{269, 80, 70, 5.5f, 0.9f, 1.5f},
                           {280, 40, 25, 0.78f, 3.9f, kDefault},
                           {283, 116, 25, 2.4f, 5.5f, kDefault},
                           {235, 80, 40, 5.5f, 0.85f, kDefault}};
  for (const Arc& a : kArcs) screen_.circle(a.cx, a.cy, a.radius, kBrown, a.from, a.to, a.aspect);
  // The arcs end a pixel or two short of one another; a gap anywhere would
  // let the fill run over the whole screen. Each joint gets a short line in
  // the outline's colour, from just inside one arc to just inside the next.
  constexpr float kInside = 0.04f;
  // The step goes forwards from the start and backwards from the end, so both points lie on the
  // drawn part of the arc. At radius 70 the 0.04 radians are about 3 pixels.
  const auto end_of = [&](const Arc& a, bool at_start) {
    return arc_point(a.cx, a.cy, a.radius, at_start ? a.from + kInside : a.to - kInside, a.aspect);
  };
  const auto join = [&](Point p, Point q) { screen_.line(p.x, p.y, q.x, q.y, kBrown); };
  join(end_of(kArcs[0], false), end_of(kArcs[1], true));   // outer edge to upper pole
  join(end_of(kArcs[1], false), end_of(kArcs[3], false));  // upper pole to hilum
  join(end_of(kArcs[3], true), end_of(kArcs[2], true));    // hilum to lower pole
  join(end_of(kArcs[2], false), end_of(kArcs[0], true));   // lower pole to outer edge
  // The fill must come after all four joins, and its starting point has to lie inside the outline.
  // It stops only at brown.
  screen_.paint(290, 50, kBrown, kBrown);
}

// With with_values false the conditions are still printed from the set; only the three boxes and
// their fifteen values are left out. The text colour is white on blue at either exit.
void ResultPainter::total_nephron(int set, bool with_values) {
  // Reselecting the mode in force keeps the screen.
  screen_.set_mode(platform::ScreenMode::kSixteenColour);
  screen_.color(kWhite, kBlue);
  // The kidney comes before the vessels and the ureter because they overlap it: drawn earlier,
  // they would be no border to the brown fill.
  kidney();
  screen_.fill_box(250, 80, 274, 83, kLightBlue);  // renal vein
  screen_.fill_box(250, 73, 274, 76, kRed);        // renal artery
  // Three arcs, each one pixel further left, make the ureter three pixels wide. It runs from near
  // the top of the ellipse to its left end.
  for (int cx : {270, 269, 268}) screen_.circle(cx, 118, 30, kYellow, 1.4f, 3.14f, 1.7f);
  screen_.line(267, 89, 273, 89, kYellow);  // ureter

  screen_.color(kLightCyan, kBlue);
  cells_.text(2, 1, "CONDITIONS");
  screen_.line(1, 17, 80, 17, kLightCyan);
  cells_.text(6, 2, "% Cntrl");
  screen_.line(8, 49, 64, 49, kLightCyan);

  screen_.color(kLightGrey, kBlue);
  // The value starts on the label's last character: "Part=" takes columns 1 to 5 and the value
  // column 5, its sign position. The digits of 100 thus stand in columns 6 to 8, right after the
  // equals sign.
  cells_.value(4, 5, value(set, kArterialPressureRow), {{4, 1, "Part="}}, kConditionsEdge);
  // Written after the pressure so that it can give way to it: 100 leaves it at column 10, but
  // 150.5 fills columns 6 to 10 and moves it to column 12.
  cells_.text(4, 10, "mmHg");
  cells_.value(8, 8, value(set, kAldosteroneRow), {{8, 1, "[ALDO]="}}, kConditionsEdge);
  cells_.value(10, 6, value(set, kAdhRow), {{10, 1, "[ADH]="}}, kConditionsEdge);
  cells_.value(13, 9, value(set, kNerveActivityRow), {{12, 1, "Nerve"}, {13, 1, "Activity="}}, kConditionsEdge);
  cells_.value(16, 9, value(set, kReninActivityRow), {{15, 1, "Renin"}, {16, 1, "Activity="}}, kConditionsEdge);

  screen_.color(kLightCyan, kBlue);
  cells_.text(19, 2, "UNITS");
  screen_.line(8, 153, 48, 153, kLightCyan);
  screen_.color(kLightGrey, kBlue);
  cells_.text(21, 1, "F: ml/min");
  cells_.text(22, 1, "[]: mEq/L,mM/L");
  cells_.text(23, 1, "[Osm]: mOsm/L");
  screen_.color(kWhite, kBlue);
  if (!with_values) return;

  // The boxes go round the groups before the values: no value or label
  // reaches their lines, and a label that makes way for a minus sign sees
  // that it cannot move onto them.
  screen_.box(110, 22, 232, 65, kWhite);  // renal artery
  // Three strokes lead from the box to x 249, just left of the red artery bar that starts at x
  // 250. The vein's strokes below end the same way at its blue bar.
  screen_.line(232, 44, 242, 44, kWhite);
  screen_.line(242, 44, 242, 74, kWhite);
  screen_.line(242, 74, 249, 74, kWhite);
  screen_.box(110, 70, 232, 114, kWhite);  // renal vein
  screen_.line(232, 92, 242, 92, kWhite);
  screen_.line(242, 92, 242, 81, kWhite);
  screen_.line(242, 81, 249, 81, kWhite);
  screen_.box(110, 118, 232, 162, kWhite);  // urine
  // This line turns up to y 119, just below the left end of the ureter.
  screen_.line(232, 140, 251, 140, kWhite);
  screen_.line(251, 140, 251, 119, kWhite);

  // screen_row and column say where the value is printed, row which row of the data set it comes
  // from. urine_ion marks the two values that depend on ADH.
  struct Cell {
    int screen_row, column, row;
    const char* label;
    bool urine_ion;
  };
  // Labels all start at column 15, and a value's column is 15 plus the label's length less 1:
  // "[Urea]=" has 7 characters, so its value goes to column 21. A changed label needs its column
  // changed with it.
  constexpr Cell kCells[] = {
      {4, 16, kArteryFlowRow, "F=", false},           {5, 19, kArterySodiumRow, "[Na]=", false},
      {6, 18, kArteryPotassiumRow, "[K]=", false},    {7, 21, kArteryUreaRow, "[Urea]=", false},
      {8, 20, kArteryOsmolalityRow, "[Osm]=", false}, {10, 16, kVeinFlowRow, "F=", false},
      {11, 19, kVeinSodiumRow, "[Na]=", false},       {12, 18, kVeinPotassiumRow, "[K]=", false},
      {13, 21, kVeinUreaRow, "[Urea]=", false},       {14, 20, kVeinOsmolalityRow, "[Osm]=", false},
      {16, 16, kUrineFlowRow, "F=", false},           {17, 19, kUrineSodiumRow, "[Na]=", true},
      {18, 18, kUrinePotassiumRow, "[K]=", true},     {19, 21, kUrineUreaRow, "[Urea]=", false},
      {20, 20, kUrineOsmolalityRow, "[Osm]=", false}};
  for (const Cell& c : kCells) {
    cells_.value(c.screen_row, c.column, c.urine_ion ? urine_value(set, c.row) : value(set, c.row),
                 {{c.screen_row, 15, c.label}});
  }
}

// The run conditions at the top of every detail screen, 15 on 1.
void ResultPainter::conditions_header(int set) {
  // White on blue stays set on return, so callers that go on in another colour must set it again.
  screen_.color(kWhite, kBlue);
  cells_.value(2, 29, value(set, kAldosteroneRow), {{2, 1, "CONDITIONS (% Cntrl): [ALDO]="}});
  cells_.value(4, 33, value(set, kAdhRow), {{4, 28, "[ADH]="}});
  cells_.value(5, 9, value(set, kNerveActivityRow), {{4, 1, "Nerve"}, {5, 1, "Activity="}});
  // Must follow the nerve activity, since it gives way to it. With 123.4567 there, the digits end
  // in column 17, and "Renin", "Activity=" and the value all move from column 16 to 19 together.
  cells_.value(5, 24, value(set, kReninActivityRow), {{4, 16, "Renin"}, {5, 16, "Activity="}});
  screen_.line(1, 17, 168, 17, kWhite);
}

// "Units" underlined in grey, and the unit lines below it from text_column.
void ResultPainter::units(int row, int column, int text_column, int underline_x, int underline_y,
                          std::initializer_list<const char*> lines) {
  // The row under the heading is left to the underline, so the first unit line goes two rows below
  // it. Light grey stays set on return.
  screen_.color(kLightGrey, kBlue);
  cells_.text(row, column, "Units");
  screen_.line(underline_x, underline_y, underline_x + 40, underline_y, kLightGrey);
  int line_row = row + 2;
  for (const char* line : lines) cells_.text(line_row++, text_column, line);
}

void ResultPainter::glomerular_capillary(int set, Twin twin) {
  screen_.color(kLightCyan, kBlue);
  cells_.text(7, 13, "GLOMERULAR");
  cells_.text(8, 13, "CAPILLARY");
  conditions_header(set);
  // conditions_header has switched to white, so the remaining vessel names need their colour set
  // again.
  screen_.color(kLightCyan, kBlue);
  cells_.text(7, 1, "AFFERENT");
  cells_.text(8, 1, "ARTERIOLE");
  cells_.text(7, 31, "EFFERENT");
  cells_.text(8, 31, "ARTERIOLE");

  // The vessel: double walls pinched by the two arterioles.
  screen_.color(kWhite, kBlue);
  // The gaps at x 28 to 80 and 216 to 269 are where the two arterioles narrow; the next loop draws
  // the slopes into them.
  for (int y : {67, 68}) {
    screen_.line(1, y, 28, y, kWhite);
    screen_.line(80, y, 216, y, kWhite);
    screen_.line(269, y, 320, y, kWhite);
  }
  for (float a_b : {28.0f, 216.0f}) {
    const float a = a_b;
    const float b = a_b == 28.0f ? 80.0f : 269.0f;
    // Each step goes one pixel towards the middle of the vessel and half a pixel inwards. For the
    // first gap, step 26 reaches x 41 on the left and 67 on the right, at y 93 and 114.
    for (int k = 1; k <= 26; ++k) {
      const float half = static_cast<float>(k) / 2.0f;
      const int left = static_cast<int>(std::floor(half + a));
      const int right = static_cast<int>(std::floor(b - half));
      for (int y : {67 + k, 140 - k}) {
        screen_.line(left, y, left + 1, y, kWhite);
        screen_.line(right, y, right - 1, y, kWhite);
      }
    }
    // The 13 is half of the 26 steps, so the narrow walls start and end exactly where the slopes
    // do. Change the two together.
    const int from = static_cast<int>(std::floor(13.0f + a));
    const int to = static_cast<int>(std::floor(b - 13.0f));
    for (int y : {92, 93, 113, 114}) screen_.line(from, y, to, y, kWhite);
  }
  // The lower wall has one more gap, x 105 to 195, which the dashed filtration barrier fills.
  for (int y : {140, 141}) {
    screen_.line(1, y, 28, y, kWhite);
    screen_.line(80, y, 105, y, kWhite);
    screen_.line(195, y, 214, y, kWhite);
    screen_.line(269, y, 320, y, kWhite);
  }

  screen_.color(kLightGrey, kBlue);
  cells_.text(19, 2, "Units");
  screen_.line(8, 156, 46, 156, kLightGrey);
  cells_.text(21, 1, "P, : mmHg");
  // The legs reach down into row 22, whose text is printed after them and has a blank in the same
  // column.
  screen_.line(15, 160, 22, 160, kLightGrey);  // the pi sign in the blank
  screen_.line(17, 160, 17, 175, kLightGrey);
  screen_.line(20, 160, 20, 175, kLightGrey);
  cells_.text(22, 1, "R: % Cntrl");
  screen_.color(kLightCyan, kBlue);
  cells_.text(23, 16, "BOWMAN'S");
  cells_.text(24, 17, "SPACE");
  screen_.color(kLightGrey, kBlue);
  cells_.text(23, 1, "F: ml/min");

  // Bowman's capsule and the filtration barrier.
  screen_.color(kWhite, kBlue);
  screen_.line(75, 141, 96, 184, kWhite);
  screen_.line(76, 141, 95, 184, kWhite);
  screen_.line(220, 141, 202, 184, kWhite);
  screen_.line(221, 141, 203, 184, kWhite);
  // The style 0xF0F0 draws four pixels and skips four in turn; three such lines on top of one
  // another make the barrier's dashes.
  for (int y : {140, 141, 142}) screen_.line(105, y, 195, y, kWhite, kBarrierStyle);

  cells_.value(13, 1, value(set, kArterialPressureRow), {{12, 3, "P="}});
  // Without a sign the digits start at the given column itself, so the first one stands right
  // under the "R".
  cells_.value(11, 6, value(set, kAfferentResistanceRow, ValueForm::kWithoutSign), {{10, 6, "R="}});
  cells_.value(11, 30, value(set, kEfferentResistanceRow, ValueForm::kWithoutSign), {{10, 30, "R="}});
  cells_.value(12, 17, value(set, kGlomerularPressureRow), {{12, 16, "P="}});
  cells_.value(15, 17, value(set, kOncoticPressureRow));
  for (int y : {110, 112, 113}) screen_.line(113, y, 123, y, kWhite);  // pi
  for (int x : {116, 115, 121, 120}) screen_.line(x, 112, x, 118, kWhite);
  // The equals sign takes column 17, the sign position of the oncotic pressure, whose digits start
  // at column 18. It completes the pi drawn from lines above.
  cells_.text(15, 17, "=");
  // Follows the arterial pressure in the same row and gives way to it: 150.25 fills columns 2 to
  // 7, so "F=" moves from column 6 to 9.
  cells_.value(13, 7, value(set, kArteryFlowRow), {{13, 6, "F="}});
  // Both twins ask for their labels at column 14 and differ in how the value is placed: the stored
  // set fixes it at column 15, on the equals sign.
  if (twin == Twin::kCurrentRun) {
    cells_.label_then_value(20, 14, "F=", value(set, kFiltrationRateRow));
    cells_.label_then_value(21, 14, "P=", value(set, kBowmanPressureRow));
  } else {
    cells_.value(20, 15, value(set, kFiltrationRateRow), {{20, 14, "F="}});
    cells_.value(21, 15, value(set, kBowmanPressureRow), {{21, 14, "P="}});
  }
  cells_.value(13, 35, value(set, kPeritubularPressureRow), {{12, 37, "P="}});
  cells_.value(13, 28, value(set, kEfferentFlowRow), {{13, 27, "F="}});
}

void ResultPainter::proximal_tubule(int set, Twin twin) {
  conditions_header(set);
  screen_.color(kLightCyan, kBlue);
  cells_.text(10, 13, "PROXIMAL TUBULE");

  screen_.color(kWhite, kBlue);
  screen_.box(84, 64, 228, 92, kWhite);
  screen_.box(85, 65, 227, 91, kWhite);
  screen_.fill_box(1, 73, 74, 83, kWhite);  // inflow
  // A solid arrowhead made of vertical lines: the tip touches the box at x 84, and the base, 21
  // pixels high, meets the end of the bar at x 74.
  for (int k = 0; k <= 10; ++k) screen_.line(84 - k, 78 - k, 84 - k, 78 + k, kWhite);
  screen_.line(228, 78, 315, 78, kWhite);  // outflow
  // Two diagonals that meet at (315, 78), the end of the outflow line, form an open arrowhead.
  for (int k = 0; k <= 5; ++k) {
    screen_.pset(310 + k, 73 + k, kWhite);
    screen_.pset(310 + k, 83 - k, kWhite);
  }
  screen_.fill_box(148, 92, 153, 148, kWhite);  // reabsorption
  for (int k = 0; k <= 7; ++k) screen_.line(143 + k, 148 + k, 158 - k, 148 + k, kWhite);

  // The stored set has its flows one row higher than the current run. Value and label both use
  // flow_row, so they stay on one line.
  const int flow_row = twin == Twin::kCurrentRun ? 9 : 8;
  cells_.value(flow_row, 2, value(set, kFiltrationRateRow), {{flow_row, 1, "F="}});
  cells_.value(12, 3, value(set, kFilteredSodiumRow), {{12, 1, "Na="}});
  cells_.value(14, 2, value(set, kFilteredPotassiumRow), {{14, 1, "K="}});
  cells_.value(flow_row, 31, value(set, kProximalOutflowRow), {{flow_row, 30, "F="}});
  cells_.value(11, 32, value(set, kProximalSodiumOutRow), {{11, 30, "Na="}});
  cells_.value(13, 31, value(set, kProximalPotassiumOutRow), {{13, 30, "K="}});
  cells_.value(14, 22, value(set, kProximalReabsorptionRow), {{14, 21, "F="}});
  cells_.value(16, 23, value(set, kProximalSodiumReabsorbedRow), {{16, 21, "Na="}});
  cells_.value(18, 22, value(set, kProximalPotassiumReabsorbedRow), {{18, 21, "K="}});

  units(20, 2, 1, 8, 162, {"F: ml/min", "Na,K: mEq/min"});
  screen_.color(kLightCyan, kBlue);
  cells_.text(21, 11, "PERITUBULAR CAPILLARY");
  screen_.color(kWhite, kBlue);
}

// The inflow and outflow bars of the distal nephron and the collecting duct.
void ResultPainter::inflow_outflow_bars() {
  // The bars and heads fit a box from x 92 to 220, which both callers draw. The heads have their
  // tips at x 92 and 315 and their bases at 87 and 310, where the bars end.
  screen_.fill_box(1, 81, 87, 83, kWhite);
  screen_.fill_box(220, 81, 310, 83, kWhite);
  for (int k = 0; k <= 5; ++k) {
    screen_.line(92 - k, 82 - k, 92 - k, 82 + k, kWhite);
    screen_.line(315 - k, 82 - k, 315 - k, 82 + k, kWhite);
  }
}

void ResultPainter::distal_nephron(int set) {
  conditions_header(set);
  screen_.color(kLightCyan, kBlue);
  cells_.text(7, 15, "RENAL CORTEX");
  cells_.text(9, 14, "DISTAL TUBULE");
  cells_.text(10, 13, "COLLECTING DUCT");
  cells_.text(18, 14, "INTERSTITIUM");

  screen_.color(kWhite, kBlue);
  screen_.box(92, 57, 220, 148, kWhite);
  // The tubule's wall: the lumen is above it, the interstitium below.
  screen_.fill_box(92, 106, 220, 108, kWhite);
  inflow_outflow_bars();

  // The water and potassium entering here are the very rows the proximal tubule screen shows as
  // leaving; sodium has a row of its own.
  cells_.value(9, 2, value(set, kProximalOutflowRow), {{9, 1, "F="}});
  cells_.value(12, 3, value(set, kDistalSodiumInRow), {{12, 1, "Na="}});
  cells_.value(14, 2, value(set, kProximalPotassiumOutRow), {{14, 1, "K="}});
  cells_.value(9, 30, value(set, kDistalOutflowRow), {{9, 29, "F="}});
  cells_.value(12, 31, value(set, kDistalSodiumOutRow), {{12, 29, "Na="}});
  cells_.value(14, 30, value(set, kDistalPotassiumOutRow), {{14, 29, "K="}});

  // Net movements across the wall: the head points into the interstitium
  // for reabsorption, into the tubule for secretion (and for none).
  screen_.fill_box(122, 100, 124, 114, kWhite);
  screen_.fill_box(181, 100, 183, 114, kWhite);
  for (const auto& [x0, row] :
       {std::pair{123, kDistalSodiumReabsorbedRow}, std::pair{182, kDistalPotassiumReabsorbedRow}}) {
    // Zero, a negative value and NaN all fail this test and give the upward head.
    const bool reabsorbed = at(set, row) > 0.0f;
    for (int k = 0; k <= 3; ++k) {
      // The head's tip is at y 117 when it points down and at y 97 when it points up; it widens to
      // 7 pixels where it meets the shaft's end, at y 114 or 100.
      const int y = reabsorbed ? 117 - k : 97 + k;
      screen_.line(x0 - k, y, x0 + k, y, kWhite);
    }
  }
  // The arrows show the directions; the values only the amounts.
  cells_.value(16, 15, std::fabs(at(set, kDistalSodiumReabsorbedRow)), {{16, 13, "Na="}});
  cells_.value(11, 23, value(set, kDistalPotassiumReabsorbedRow, ValueForm::kWithoutSign), {{11, 21, "K="}});

  units(20, 2, 1, 8, 162, {"F: ml/min", "Na,K: mEq/min"});
  screen_.color(kWhite, kBlue);
}

void ResultPainter::collecting_duct(int set, Twin twin) {
  conditions_header(set);
  screen_.color(kLightCyan, kBlue);
  cells_.text(7, 14, "RENAL MEDULLA");
  cells_.text(10, 13, "COLLECTING DUCT");

  screen_.color(kWhite, kBlue);
  screen_.box(92, 57, 220, 100, kWhite);
  screen_.box(93, 58, 219, 99, kWhite);
  inflow_outflow_bars();

  // As on the proximal tubule screen, the stored set's flows stand one row higher.
  const int flow_row = twin == Twin::kCurrentRun ? 10 : 9;
  cells_.value(flow_row, 2, value(set, kDistalOutflowRow), {{flow_row, 1, "F="}});
  cells_.value(flow_row, 30, value(set, kUrineFlowRow), {{flow_row, 29, "F="}});
  cells_.value(12, 5, value(set, kDuctSodiumRow), {{12, 1, "[Na]="}});
  // Only the outflow side depends on ADH; the sodium entering the duct is printed in any case. The
  // potassium two rows below works the same way.
  cells_.value(12, 33, urine_value(set, kUrineSodiumRow), {{12, 29, "[Na]="}});
  cells_.value(14, 4, value(set, kDuctPotassiumRow), {{14, 1, "[K]="}});
  cells_.value(14, 32, urine_value(set, kUrinePotassiumRow), {{14, 29, "[K]="}});
  cells_.value(16, 7, value(set, kDuctUreaRow), {{16, 1, "[Urea]="}});
  cells_.value(16, 35, value(set, kUrineUreaRow), {{16, 29, "[Urea]="}});
  cells_.value(18, 6, value(set, kDuctOsmolalityRow), {{18, 1, "[Osm]="}});
  cells_.value(18, 34, value(set, kUrineOsmolalityRow), {{18, 29, "[Osm]="}});

  units(19, 15, 13, 112, 153, {"F: ml/min", "[]: mEq/L,mM/L", "[Osm]: mOsm/L"});
  screen_.color(kWhite, kBlue);
}

}  // namespace wholesim
