// wholesim's stored-set screens, the comparison display and the data-set
// handlers of its options menu.
#include <algorithm>

#include "simulations/wholesim/screens.h"

namespace wholesim {

using datasets::Side;

// ------------------------------------------------------------ stored sets

template <typename WholeScreen, typename SecondSide>
void WholesimScreens::stored_screen(Side side, int set, WholeScreen whole, SecondSide second) {
  // A set outside the table is taken to the nearest one.
  const int index = std::clamp(set, 0, data_sets_.sets() - 1);
  // Only the first side opens a new page. The second side is added to what is already displayed,
  // so it has to be drawn after a first side. With four sets, a request for set 9 arrives here as
  // index 3 and a request for -1 as index 0.
  if (side == Side::kSecond) {
    painter_.second_side_header(data_set_labels_[index]);
    second(index);
  } else {
    painter_.begin_screen();
    painter_.first_side_header(data_set_labels_[index]);
    whole(index);
  }
}

// Each of these wrappers hands stored_screen one painter call per side, and only one of the two
// runs. Both run before stored_screen returns, so capturing this is enough.
void WholesimScreens::show_stored_total_nephron(Side side, int set) {
  stored_screen(
      side, set, [this](int s) { painter_.total_nephron(s, true); },
      [this](int s) { painter_.total_nephron_second(s); });
}

void WholesimScreens::show_stored_glomerular_capillary(Side side, int set) {
  stored_screen(
      side, set, [this](int s) { painter_.glomerular_capillary(s, Twin::kStoredSet); },
      [this](int s) { painter_.glomerular_capillary_second(s); });
}

void WholesimScreens::show_stored_proximal_tubule(Side side, int set) {
  stored_screen(
      side, set, [this](int s) { painter_.proximal_tubule(s, Twin::kStoredSet); },
      [this](int s) { painter_.proximal_tubule_second(s); });
}

// Unlike its neighbours, the whole distal screen takes no Twin argument.
void WholesimScreens::show_stored_distal_nephron(Side side, int set) {
  stored_screen(
      side, set, [this](int s) { painter_.distal_nephron(s); }, [this](int s) { painter_.distal_nephron_second(s); });
}

void WholesimScreens::show_stored_collecting_duct(Side side, int set) {
  stored_screen(
      side, set, [this](int s) { painter_.collecting_duct(s, Twin::kStoredSet); },
      [this](int s) { painter_.collecting_duct_second(s); });
}

// ------------------------------------------------------------ comparison

void WholesimScreens::show_comparison(int first_set, int second_set, float& options_choice) {
  // Only the second half is drawn here, so the caller must already have put the first set's total
  // nephron on the screen.
  show_stored_total_nephron(Side::kSecond, second_set);
  dialogs::wait_continue_click(machine_, 1);
  for (;;) {
    // The choice is kept in the caller's variable, so it outlasts this loop and the return.
    choose_view(options_choice);
    machine_.screen.cls();
    switch (view_of(options_choice)) {
      case View::kGlomerularCapillary:
        // The glomerular screens follow the current ADH input, not the sets'.
        if (glomerular_screen_predicted()) {
          // The first side must come first because it begins the screen that the second side is
          // added to.
          show_stored_glomerular_capillary(Side::kFirst, first_set);
          show_stored_glomerular_capillary(Side::kSecond, second_set);
        } else {
          // The notice replaces both sides, and the loop then goes on to the same wait as after a
          // drawn view.
          show_model_limitation();
        }
        break;
      case View::kProximalTubule:
        show_stored_proximal_tubule(Side::kFirst, first_set);
        show_stored_proximal_tubule(Side::kSecond, second_set);
        break;
      case View::kDistalNephron:
        show_stored_distal_nephron(Side::kFirst, first_set);
        show_stored_distal_nephron(Side::kSecond, second_set);
        break;
      case View::kCollectingDuct:
        show_stored_collecting_duct(Side::kFirst, first_set);
        show_stored_collecting_duct(Side::kSecond, second_set);
        break;
      case View::kTotalNephron:
        show_stored_total_nephron(Side::kFirst, first_set);
        show_stored_total_nephron(Side::kSecond, second_set);
        break;
      // This is the only way out of the loop. It skips the wait and leaves the screen cleared.
      case View::kMoreOptions: return;
    }
    // Without this wait the next choose_view would follow the drawing at once.
    dialogs::wait_continue_click(machine_, 1);
  }
}

// ------------------------------------------------------------ handlers

datasets::DataSetProgram WholesimScreens::data_set_program() {
  // The program holds pointers to members and lambdas that capture this, so it must not be used
  // after this object is gone.
  datasets::DataSetProgram program;
  program.rows = kRows;
  program.item_text = &item_text_;
  program.set_names = &data_set_names_;
  program.show_current_side = [this] { show_total_nephron(datasets::RunScreen::kComparisonSide); };
  // A stored set is drawn here as the first side only; show_comparison adds the second.
  program.show_stored_side = [this](int set) { show_stored_total_nephron(Side::kFirst, set); };
  program.show_comparison = [this](int first, int second, float& options_choice) {
    show_comparison(first, second, options_choice);
  };
  return program;
}

}  // namespace wholesim
