// earlysim's result screens (the nephron diagram and the reabsorption
// table, each with its twin for a stored set), the comparison display, the
// introduction and the data-set handlers of the options menu. They read the
// program's data-set table; they never run the model.
#pragma once

#include <cstdint>

#include "dialogs/dialogs.h"
#include "dialogs/pages.h"
#include "dialogs/value_cells.h"
#include "platform/machine.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/earlysim/rows.h"

namespace earlysim {

inline constexpr std::uint16_t dotted_style = 0x5555;

// The introduction's text pages.
std::span<const dialogs::Page> introduction_pages();

class EarlysimScreens {
 public:
  EarlysimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets, dialogs::ItemTexts& item_text,
                  const datasets::DataSetLabels& data_set_labels, const dialogs::ItemTexts& data_set_names);

  void show_introduction();
  // The diagram of the current run in the given form; while the model runs,
  // with the inputs and "WORKING...". Clears the screen first.
  void show_diagram(datasets::RunScreen form);
  // The first side: the whole diagram of `set` under "EXPT: " and its label;
  // the second: only its values in colour 7 beside those on the screen. Does
  // not clear.
  void show_stored_diagram(datasets::Side side, int set);
  void show_reabsorption_table();  // set 0; clears the screen first
  void show_stored_reabsorption_table(datasets::Side side, int set);
  // The first side of the diagram is on the screen; shows the second set
  // beside it, then both tables, until "<CONTINUE>".
  void show_comparison(int first_set, int second_set);

  // What the options menu's data-set handlers show (compare and review
  // leave options_choice as it was).
  datasets::DataSetProgram data_set_program();

  dialogs::BoxCoords& box_coords() { return box_coords_; }

 private:
  int set_index(int set) const;
  void caption(datasets::Side side, int set);
  void draw_diagram(int set, bool current, bool with_values);
  void diagram_values(int set);
  void bicarbonate_sites(int set, int x, int colour);
  void table_headings();

  platform::Machine& machine_;
  datasets::DataSetTable& data_sets_;
  dialogs::ItemTexts& item_text_;
  const datasets::DataSetLabels& data_set_labels_;
  const dialogs::ItemTexts& data_set_names_;
  dialogs::BoxCoords box_coords_{};
  dialogs::CellWriter cells_;
};

}  // namespace earlysim
