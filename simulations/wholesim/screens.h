// wholesim's result screens, view menu, introduction and the data-set
// handlers of its options menu. They read the program's data-set table and
// the current ADH; they never run the model.
#pragma once

#include "platform/machine.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/dialogs/dialogs.h"

namespace wholesim {

class WholesimScreens {
 public:
  // data_sets: 7 sets of 46 rows; adh_factor: the model's ADH factor (3 at
  // control), read whenever the glomerular screen is asked for.
  WholesimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets,
                  const float& adh_factor, dialogs::ItemTexts& item_text);

  void wholesim_show_introduction();     // leaves box_coords (3,3)-(20,37)
  void show_model_limitation();          // the notice, without waiting
  void wholesim_show_total_nephron(float mode);  // 1 drawing only, 0 values + continue, 2 comparison side
  void choose_view(float& choice);
  void wholesim_show_glomerular_capillary(float mode);
  void wholesim_show_proximal_tubule(float mode);
  void wholesim_show_distal_nephron(float mode);
  void wholesim_show_collecting_duct(float mode);

  // Handlers of the options menu; they leave options_choice as the program
  // expects (save 0, compare and review 6).
  void save_data_set(float& options_choice);
  void compare_data_sets(float& options_choice);
  void review_data_sets(float& options_choice);

  dialogs::BoxCoords& box_coords() { return box_coords_; }

 private:
  platform::Machine& machine_;
  datasets::DataSetTable& data_sets_;
  const float& adh_factor_;
  dialogs::ItemTexts& item_text_;
  dialogs::BoxCoords box_coords_{};
};

}  // namespace wholesim
