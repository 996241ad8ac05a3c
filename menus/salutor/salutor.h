// The start program: the title screen, the introduction and the pages on
// choosing menu options, then the "Do you want to:" menu with its practice
// picker, and the hand-over to the program menu.
#pragma once

#include <string>

#include "dialogs/dialogs.h"
#include "menus/salutor/picker_presets.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace salutor {

class Salutor : public platform::Program {
 public:
  explicit Salutor(platform::Machine& machine);
  void main() override;  // salutor_main

  // Exposed for tests: the pages and the menu steps.
  void wait_any_key();
  void practice_menu_options(float& chosen_item, Picker& kind);

 private:
  void title_screen();
  void introduction();
  void menu_pages();
  void draw_choice_menu();

  platform::Machine& machine_;
  dialogs::BoxCoords box_coords_{};
  std::string typed_choice_;
  dialogs::ItemTexts item_text_{};
  float practice_choice_ = 0;
  std::string practice_choice_text_;
};

}  // namespace salutor
