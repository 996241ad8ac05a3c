// The two experiment series: the student runs the osmometer as often as
// wanted and the results gather in a small table at the top right of the
// screen. The particle-size series tries glucose, lactose and albumin at the
// particle number of the first experiment (each gives 757 cm H2O); the
// concentration series takes typed sucrose concentrations. Neither lets the
// student stop before the data can test the hypothesis.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tutorials/common/page_kit.h"
#include "tutorials/sievelab/osmometer.h"

namespace sievelab {

// ---------------------------------------------------------------- the tables
// The row pointer of a series' table: raised before each run, and a value
// above 5 becomes 2, so a sixth run writes over row 2, a seventh over row 3.
float next_table_row(float table_rows);

// The screen row of table row r.
inline int screen_row_of(float table_row) { return static_cast<int>(table_row) + 3; }

// A concentration row's cells from column 27 to 40: the concentration, four
// blanks and the pressure at column 35, or "????" right after the blanks
// for an overflowed run. A concentration text too long for that keeps the
// pressure on its row: right after the four blanks, the gap closed down to
// one blank where that is needed to end by column 40. A concentration whose
// number text leaves no room even then (six or seven significant digits
// below 0.01 M take the exponent form, "1.234567E-03") is shown rounded to
// as many significant digits as leave it. The rest of the cells are blanks,
// so a row reused after an overflow keeps nothing of its earlier text.
std::string concentration_row(float concentration, float osmotic_pressure);
inline constexpr int kConcentrationRowColumn = 27;

// A particle row's cells from column 29 to 40: the abbreviation, four blanks
// and "757".
std::string particle_row(std::string_view abbreviation);
inline constexpr int kParticleRowColumn = 29;

// The osmotic pressure in cm H2O of a sucrose concentration in mol/L, in
// whole cm.
float osmotic_pressure_of(float concentration);

// ---------------------------------------------------------------- when a series may stop
// The concentration series stops once two runs gave data; overflowed runs
// give none.
bool concentration_series_may_stop(int valid_runs);
// The box that refuses the stop.
std::string concentration_refusal(int valid_runs);

// The particle-size series: each run appends its substance's number (" 1",
// " 2" or " 3") to substances_tried. It ends by itself once all three have
// been run; a stop is refused after one run, or after exactly two runs of
// the same substance; three or more runs may stop whatever they were.
bool all_substances_tried(std::string_view substances_tried);
bool particle_series_may_stop(std::string_view substances_tried);

// ---------------------------------------------------------------- the series
// Where a series' table and the apparatus lie: the header's two lines, the
// first rule's left end (both rules end at x 256 and 312), and the boxes
// that erase the apparatus around each run and at the series' end.
struct SeriesLayout {
  struct Text {
    int row, column;
    std::string_view text;
  };
  struct Box {
    int x1, y1, x2, y2;
  };
  std::array<Text, 2> header;
  int first_rule_x;
  std::span<const Box> apparatus;
  std::span<const Box> at_the_end;
};

// What both series do: the side click and a run on a fresh osmometer, with
// the table's header at its first row; the osmometer made fresh again after
// the button; and the question whether to go on. Both clear the screen at
// their start and leave with the osmometer's area and the rows below y 119
// erased; the table at the top right stays, and so does the bench line.
class ExperimentSeries {
 protected:
  ExperimentSeries(tutorials::PageKit& kit, const SeriesLayout& layout);

  // The box asking for the side, the click, and the run at `pressure` in
  // the next table row.
  void run_experiment(std::string_view click_text, float pressure);
  // The button after a run, and a fresh osmometer; the cursor at (17, 1).
  void fresh_osmometer();
  // "Do you want to" run another experiment or stop; true for another.
  bool another_experiment();
  void erase(std::span<const SeriesLayout::Box> boxes);
  void end();

  tutorials::PageKit& kit_;
  platform::Machine& machine_;
  const SeriesLayout& layout_;
  float table_rows_ = 0;
  float osmotic_pressure_ = 0;
  Side side_ = Side::kRight;
};

// Uses the kit's box_coords (16, 3, 23, 37), which the script sets before.
class ConcentrationSeries : ExperimentSeries {
 public:
  explicit ConcentrationSeries(tutorials::PageKit& kit);
  void run();  // run_concentration_series

 private:
  // Asks until an entry that is a number of at least 0.001 M.
  void ask_concentration();
  void print_table_row();

  int valid_runs_ = 0;
  std::string entry_;
  float concentration_ = 0;
};

// Sets the kit's box_coords to (16, 3, 23, 37) before its first box and
// leaves them so.
class ParticleSizeSeries : ExperimentSeries {
 public:
  explicit ParticleSizeSeries(tutorials::PageKit& kit);
  void run();  // run_particle_size_series

 private:
  void choose_substance();

  float choice_ = 0;
  std::string substances_tried_;
  std::string abbreviation_;
};

}  // namespace sievelab
