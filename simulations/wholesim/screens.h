// wholesim's result screens, view menu, introduction and the data-set
// handlers of its options menu. They read the program's data-set table and
// the current ADH; they never run the model.
#pragma once

#include "dialogs/dialogs.h"
#include "dialogs/pages.h"
#include "platform/machine.h"
#include "simulations/datasets/data_set_table.h"
#include "simulations/datasets/data_sets.h"
#include "simulations/wholesim/result_painter.h"

namespace wholesim {

// The introduction's text pages.
std::span<const dialogs::Page> introduction_pages();

// The items of the view menu ("DATA OPTIONS").
enum class View {
  kGlomerularCapillary = 1,
  kProximalTubule,
  kDistalNephron,
  kCollectingDuct,
  kTotalNephron,
  kMoreOptions,
};
// The item a choice names; anything past the screens is "MORE Options".
View view_of(float choice);

class WholesimScreens {
 public:
  // data_sets: 7 sets of 46 rows; adh_factor: the model's ADH factor (3 at
  // control), read whenever the glomerular screen is asked for.
  WholesimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets, const float& adh_factor,
                  dialogs::ItemTexts& item_text);

  void show_introduction();      // leaves box_coords (3,3)-(20,37)
  void show_model_limitation();  // the notice, without waiting
  // kResults: the values, then the continue prompt; kWorking: the drawing
  // only; kComparisonSide: the values under "EXPT:Current", without waiting.
  void show_total_nephron(datasets::RunScreen form);
  void choose_view(float& choice);
  // A screen of the current run, closed by the continue prompt; the
  // glomerular capillary only with ADH at control, the notice otherwise.
  void show_view(View view);
  // The four detail screens of the current run, each closed by the continue
  // prompt: the view menu is their only caller, so they have no other form.
  void show_glomerular_capillary();
  void show_proximal_tubule();
  void show_distal_nephron();
  void show_collecting_duct();

  // What the options menu's data-set handlers show; compare and review
  // leave options_choice at 6, "MORE Options".
  datasets::DataSetProgram data_set_program();

  // The stored-set screens: the first side draws the whole screen of `set`
  // under "EXPT: " and its label, the second only its values in colour 13
  // over a first side already on the screen. Neither clears nor waits.
  void show_stored_total_nephron(datasets::Side side, int set);
  void show_stored_glomerular_capillary(datasets::Side side, int set);
  void show_stored_proximal_tubule(datasets::Side side, int set);
  void show_stored_distal_nephron(datasets::Side side, int set);
  void show_stored_collecting_duct(datasets::Side side, int set);
  // The comparison display: the first side of the total nephron is on the
  // screen; returns at "MORE Options" with options_choice 6.
  void show_comparison(int first_set, int second_set, float& options_choice);

  dialogs::BoxCoords& box_coords() { return box_coords_; }
  const dialogs::ItemTexts& data_set_names() const { return data_set_names_; }
  const datasets::DataSetLabels& data_set_labels() const { return data_set_labels_; }

 private:
  // Either side of a stored set's screen: the header, then the drawing.
  template <typename WholeScreen, typename SecondSide>
  void stored_screen(datasets::Side side, int set, WholeScreen whole, SecondSide second);
  bool glomerular_screen_predicted() const { return adh_factor_ == 3.0f; }

  platform::Machine& machine_;
  datasets::DataSetTable& data_sets_;
  const float& adh_factor_;
  dialogs::ItemTexts& item_text_;
  dialogs::BoxCoords box_coords_{};
  dialogs::ItemTexts data_set_names_;
  datasets::DataSetLabels data_set_labels_;
  ResultPainter painter_;
};

}  // namespace wholesim
