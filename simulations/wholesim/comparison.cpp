// wholesim's stored-set screens, the comparison display and the data-set
// handlers of its options menu.
#include <algorithm>

#include "platform/numbers.h"
#include "simulations/wholesim/screens.h"

namespace wholesim {

// ------------------------------------------------------------ stored sets

template <typename WholeScreen, typename SecondSide>
void WholesimScreens::stored_screen(float side, float set, WholeScreen whole, SecondSide second) {
  // Set indices arrive as singles; they are taken to the nearest set.
  const int index = std::clamp(platform::round_half_even(set), 0, data_sets_.sets() - 1);
  if (side == 2.0f) {
    painter_.second_side_header(data_set_labels_[index]);
    second(index);
  } else {
    painter_.begin_screen();
    painter_.first_side_header(data_set_labels_[index]);
    whole(index);
  }
}

void WholesimScreens::show_stored_total_nephron(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.total_nephron(s, true); },
      [this](int s) { painter_.total_nephron_second(s); });
}

void WholesimScreens::show_stored_glomerular_capillary(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.glomerular_capillary(s, Twin::kStoredSet); },
      [this](int s) { painter_.glomerular_capillary_second(s); });
}

void WholesimScreens::show_stored_proximal_tubule(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.proximal_tubule(s, Twin::kStoredSet); },
      [this](int s) { painter_.proximal_tubule_second(s); });
}

void WholesimScreens::show_stored_distal_nephron(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.distal_nephron(s); }, [this](int s) { painter_.distal_nephron_second(s); });
}

void WholesimScreens::show_stored_collecting_duct(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.collecting_duct(s, Twin::kStoredSet); },
      [this](int s) { painter_.collecting_duct_second(s); });
}

// ------------------------------------------------------------ comparison

void WholesimScreens::show_comparison(float first_set, float second_set, float& options_choice) {
  show_stored_total_nephron(2, second_set);
  dialogs::wait_continue_click(machine_, 1);
  for (;;) {
    choose_view(options_choice);
    machine_.screen.cls();
    switch (view_of(options_choice)) {
      case View::kGlomerularCapillary:
        // The glomerular screens follow the current ADH input, not the sets'.
        if (glomerular_screen_predicted()) {
          show_stored_glomerular_capillary(1, first_set);
          show_stored_glomerular_capillary(2, second_set);
        } else {
          show_model_limitation();
        }
        break;
      case View::kProximalTubule:
        show_stored_proximal_tubule(1, first_set);
        show_stored_proximal_tubule(2, second_set);
        break;
      case View::kDistalNephron:
        show_stored_distal_nephron(1, first_set);
        show_stored_distal_nephron(2, second_set);
        break;
      case View::kCollectingDuct:
        show_stored_collecting_duct(1, first_set);
        show_stored_collecting_duct(2, second_set);
        break;
      case View::kTotalNephron:
        show_stored_total_nephron(1, first_set);
        show_stored_total_nephron(2, second_set);
        break;
      case View::kMoreOptions: return;
    }
    dialogs::wait_continue_click(machine_, 1);
  }
}

// ------------------------------------------------------------ handlers

datasets::DataSetProgram WholesimScreens::data_set_program() {
  datasets::DataSetProgram program;
  program.rows = 46;
  program.pickers = &dialogs::wholesim_pickers;
  program.item_text = &item_text_;
  program.set_names = &data_set_names_;
  program.show_current_side = [this] { show_total_nephron(2); };
  program.show_stored_side = [this](int set) { show_stored_total_nephron(1, static_cast<float>(set)); };
  program.show_comparison = [this](int first, int second, float& options_choice) {
    show_comparison(static_cast<float>(first), static_cast<float>(second), options_choice);
  };
  return program;
}

}  // namespace wholesim
