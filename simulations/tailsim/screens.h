// tailsim's result pages (the distal tubule diagram and the second page with
// the collecting duct, interstitium and urine), their stored-set forms, the
// comparison display and the introduction. They read the program's data-set table; they never run the
// model.
#pragma once

#include "dialogs/dialogs.h"
#include "dialogs/pages.h"
#include "dialogs/value_cells.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/tailsim/rows.h"

namespace tailsim {

// The introduction's text pages.
std::span<const dialogs::Page> introduction_pages();

class TailsimScreens {
 public:
  TailsimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets, dialogs::ItemTexts& item_text);

  void show_introduction();

  // The diagram of the current run in the given form; the inputs only while
  // the model runs. Makes the arrow shapes the other pages place. Does not
  // wait.
  void show_diagram(datasets::RunScreen form);
  // The first side: the whole diagram of `set` under "EXPT: " and its label;
  // the second: only the label and values in colour 7 over a diagram on the
  // screen.
  void show_stored_diagram(datasets::Side side, int set);
  void show_more_data();  // the second page of set 0
  void show_stored_more_data(datasets::Side side, int set);
  // The first side of the diagram is on the screen.
  void show_comparison(int first_set, int second_set);

  // What the options menu's data-set handlers show (compare and review
  // leave options_choice as it was).
  datasets::DataSetProgram data_set_program();

  const dialogs::ItemTexts& data_set_names() const { return data_set_names_; }
  const datasets::DataSetLabels& data_set_labels() const { return data_set_labels_; }

 private:
  using Side = datasets::Side;
  int set_index(int set) const;
  void make_arrow_shapes();
  void place(const platform::Image& shape, int x, int y);
  void stored_header(Side side, int set);
  void diagram(int set, int cortex_row);
  void diagram_values(int set, Side side);
  void more_data_page(int set);
  void more_data_values(int set, Side side);
  void urine_concentration(int row, int column, float value);

  platform::Machine& machine_;
  platform::Screen& screen_;
  datasets::DataSetTable& data_sets_;
  dialogs::ItemTexts& item_text_;
  dialogs::ItemTexts data_set_names_;
  datasets::DataSetLabels data_set_labels_;
  dialogs::BoxCoords box_coords_{};
  platform::Image down_arrow_shape_;
  platform::Image right_arrow_shape_;
  // The values on the screen since its first side was drawn, so that no
  // later text covers their digits.
  dialogs::CellWriter cells_;
};

}  // namespace tailsim
