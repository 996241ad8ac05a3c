// The drawings and value layouts of wholesim's five result screens, for one
// data set: the whole screen (a first side, or the current run) and the
// second set's values beside it (the second side). It draws only: clearing
// the screen and waiting for the student are the callers' business.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "dialogs/value_cells.h"
#include "platform/screen.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/wholesim/rows.h"

namespace wholesim {

// Where a set is drawn from: the current-run screens of a run and the
// stored-set screens place a few values differently.
enum class Twin { kCurrentRun, kStoredSet };

// The dashed line of the filtration barrier (the program's second line style).
inline constexpr std::uint16_t kBarrierStyle = 0xF0F0;

// The last column of the run conditions on the total nephron screen: the
// boxes of the renal vessels and the urine start in the next one.
inline constexpr int kConditionsEdge = 13;

// The stand-in for urine [Na] and [K] when ADH was not at control.
inline constexpr std::string_view kNotPredicted = "  **";

class ResultPainter {
 public:
  ResultPainter(platform::Screen& screen, const datasets::DataSetTable& data_sets);

  // The first side of a stored set: "EXPT: " and its label at the top left, 15 on 1.
  void first_side_header(const std::string& label);
  // The second: the same at row 1, column 30, leaving the colours 13 on 1.
  void second_side_header(const std::string& label);

  // The whole screens (everything after the clear and the header).
  void total_nephron(int set, bool with_values);
  void glomerular_capillary(int set, Twin twin);
  void proximal_tubule(int set, Twin twin);
  void distal_nephron(int set);
  void collecting_duct(int set, Twin twin);

  // The second set's values only, in the colours current (13 on 1).
  void total_nephron_second(int set);
  void glomerular_capillary_second(int set);
  void proximal_tubule_second(int set);
  void distal_nephron_second(int set);
  void collecting_duct_second(int set);

  // Starts a new screen for the overlap rule of the value cells.
  void begin_screen() { cells_.reset(); }

 private:
  float at(int set, int row) const { return data_sets_.at(set, row); }
  dialogs::CellValue value(int set, int row, dialogs::ValueForm form = dialogs::ValueForm::kValue) const;
  // Urine [Na] and [K]: the value, or the stand-in when ADH was not 100.
  dialogs::CellValue urine_value(int set, int row, dialogs::ValueForm form = dialogs::ValueForm::kValue) const;

  void kidney();
  void conditions_header(int set);
  void units(int row, int column, int text_column, int underline_x, int underline_y,
             std::initializer_list<const char*> lines);
  void inflow_outflow_bars();

  platform::Screen& screen_;
  const datasets::DataSetTable& data_sets_;
  dialogs::CellWriter cells_;
};

}  // namespace wholesim
