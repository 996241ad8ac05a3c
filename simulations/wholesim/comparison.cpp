// wholesim's stored-set screens, the comparison display and the data-set
// handlers of its options menu.
#include <algorithm>

#include "platform/numbers.h"
#include "simulations/wholesim/screens.h"

namespace wholesim {

namespace {

// A cell of the second set: its row, where it goes, and its text form.
struct SecondCell {
  int row;
  int screen_row, column;
  ValueForm form = ValueForm::kValue;
};

// The run conditions of the second set on every detail screen.
constexpr SecondCell kSecondConditions[] = {{2, 3, 29}, {3, 5, 33}, {4, 6, 9}, {5, 6, 24}};

}  // namespace

// ------------------------------------------------------------ second side

void ResultPainter::total_nephron_second(int set) {
  constexpr SecondCell kCells[] = {
      {1, 5, 5},   {2, 9, 8},   {3, 11, 6},  {4, 14, 9},  {5, 17, 9},  {6, 4, 23},  {7, 5, 24},
      {8, 6, 22},  {9, 7, 24},  {10, 8, 25}, {11, 10, 23}, {43, 11, 24}, {44, 12, 24},
      {45, 13, 26, ValueForm::kWithoutLeadingBlanks}, {46, 14, 25}, {12, 16, 23},
      {15, 19, 26, ValueForm::kWithoutSign}, {16, 20, 25}};
  for (const SecondCell& c : kCells) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  cells_.value(17, 24, urine_value(set, 13));
  cells_.value(18, 24, urine_value(set, 14, ValueForm::kWithoutSign));
}

void ResultPainter::glomerular_capillary_second(int set) {
  constexpr SecondCell kCells[] = {
      {1, 14, 1},  {17, 16, 6, ValueForm::kWithoutSign}, {18, 16, 30, ValueForm::kWithoutSign},
      {19, 13, 17}, {20, 16, 17}, {6, 14, 7}, {24, 20, 21}, {23, 21, 21}, {22, 14, 35},
      {21, 14, 28}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::proximal_tubule_second(int set) {
  constexpr SecondCell kCells[] = {{24, 9, 2},   {25, 9, 31},  {26, 15, 22}, {27, 13, 3},
                                   {28, 12, 32}, {29, 17, 23}, {30, 15, 2},  {31, 14, 31},
                                   {32, 19, 22}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::distal_nephron_second(int set) {
  constexpr SecondCell kCells[] = {{25, 10, 2}, {33, 10, 30}, {35, 13, 31}, {31, 15, 2},
                                   {36, 15, 30}, {37, 17, 15}, {38, 12, 23, ValueForm::kWithoutSign},
                                   {34, 13, 3}};
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  for (const SecondCell& c : kCells) cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
}

void ResultPainter::collecting_duct_second(int set) {
  for (const SecondCell& c : kSecondConditions) {
    cells_.value(c.screen_row, c.column, value(set, c.row, c.form));
  }
  cells_.value(10, 2, value(set, 33));
  cells_.value(10, 30, value(set, 12));
  cells_.value(13, 5, value(set, 39));
  cells_.value(13, 33, urine_value(set, 13));
  cells_.value(15, 4, value(set, 40));
  cells_.value(15, 32, urine_value(set, 14));
  cells_.value(17, 7, value(set, 41));
  cells_.value(17, 35, value(set, 15));
  cells_.value(19, 6, value(set, 42));
  cells_.value(19, 34, value(set, 16));
}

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

void WholesimScreens::wholesim_show_stored_total_nephron(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.total_nephron(s, true); },
      [this](int s) { painter_.total_nephron_second(s); });
}

void WholesimScreens::wholesim_show_stored_glomerular_capillary(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.glomerular_capillary(s, Twin::kStoredSet); },
      [this](int s) { painter_.glomerular_capillary_second(s); });
}

void WholesimScreens::wholesim_show_stored_proximal_tubule(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.proximal_tubule(s, Twin::kStoredSet); },
      [this](int s) { painter_.proximal_tubule_second(s); });
}

void WholesimScreens::wholesim_show_stored_distal_nephron(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.distal_nephron(s); },
      [this](int s) { painter_.distal_nephron_second(s); });
}

void WholesimScreens::wholesim_show_stored_collecting_duct(float side, float set) {
  stored_screen(
      side, set, [this](int s) { painter_.collecting_duct(s, Twin::kStoredSet); },
      [this](int s) { painter_.collecting_duct_second(s); });
}

// ------------------------------------------------------------ comparison

void WholesimScreens::wholesim_show_comparison(float first_set, float second_set,
                                               float& options_choice) {
  wholesim_show_stored_total_nephron(2, second_set);
  dialogs::wait_continue_click(machine_, 1);
  for (;;) {
    choose_view(options_choice);
    machine_.screen.cls();
    switch (static_cast<int>(options_choice)) {
      case 1:
        // The glomerular screens follow the current ADH input, not the sets'.
        if (adh_factor_ == 3.0f) {
          wholesim_show_stored_glomerular_capillary(1, first_set);
          wholesim_show_stored_glomerular_capillary(2, second_set);
        } else {
          show_model_limitation();
        }
        break;
      case 2:
        wholesim_show_stored_proximal_tubule(1, first_set);
        wholesim_show_stored_proximal_tubule(2, second_set);
        break;
      case 3:
        wholesim_show_stored_distal_nephron(1, first_set);
        wholesim_show_stored_distal_nephron(2, second_set);
        break;
      case 4:
        wholesim_show_stored_collecting_duct(1, first_set);
        wholesim_show_stored_collecting_duct(2, second_set);
        break;
      case 5:
        wholesim_show_stored_total_nephron(1, first_set);
        wholesim_show_stored_total_nephron(2, second_set);
        break;
      default:  // "MORE Options"
        return;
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
  program.show_current_side = [this] { wholesim_show_total_nephron(2); };
  program.show_stored_side = [this](int set) {
    wholesim_show_stored_total_nephron(1, static_cast<float>(set));
  };
  program.show_comparison = [this](int first, int second, float& options_choice) {
    wholesim_show_comparison(static_cast<float>(first), static_cast<float>(second),
                             options_choice);
  };
  return program;
}

void WholesimScreens::save_data_set(float& options_choice) {
  datasets::save_data_set(machine_, data_sets_, data_set_program(), options_choice);
}

void WholesimScreens::compare_data_sets(float& options_choice) {
  datasets::compare_data_sets(machine_, data_set_program(), options_choice);
}

void WholesimScreens::review_data_sets(float& options_choice) {
  datasets::review_data_sets(machine_, data_set_program(), options_choice);
}

}  // namespace wholesim
