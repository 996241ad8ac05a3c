// earlysim's comparison display and the data-set handlers of its options menu.
#include "simulations/earlysim/rows.h"
#include "simulations/earlysim/screens.h"

namespace earlysim {

void EarlysimScreens::show_comparison(int first_set, int second_set) {
  using datasets::Side;
  datasets::compare_on_two_pages(
      machine_, [this](Side side, int set) { show_stored_diagram(side, set); },
      [this](Side side, int set) { show_stored_reabsorption_table(side, set); }, first_set, second_set);
}

datasets::DataSetProgram EarlysimScreens::data_set_program() {
  datasets::DataSetProgram program;
  program.rows = kRows;
  program.item_text = &item_text_;
  program.set_names = &data_set_names_;
  program.show_current_side = [this] { show_diagram(datasets::RunScreen::kComparisonSide); };
  program.show_stored_side = [this](int set) { show_stored_diagram(datasets::Side::kFirst, set); };
  // The display leaves options_choice as the handler was entered with (1 or
  // 3), never 4, so the options menu follows.
  program.show_comparison = [this](int first, int second, float&) { show_comparison(first, second); };
  return program;
}

}  // namespace earlysim
