// The osmotic-forces tutorial. Chained from the water-movement menu, it runs
// one script: the osmometer, the sucrose added to the side the student
// clicks, a prediction and the run with its rising column, the definition
// of osmotic pressure, the particle-size and concentration series, the
// kidney questions and the review; then it chains back to the menu with the
// return flag set. ESC at any "<CONTINUE>" leaves for the menu at once.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/sievelab/osmometer.h"
#include "tutorials/sievelab/script.h"

namespace sievelab {

class Sievelab : public platform::Program {
 public:
  explicit Sievelab(platform::Machine& machine);
  void main() override;  // sievelab_main: the start-up, then the script

  // The script from `from` to its end (tests start later steps with it).
  void run_script(ScriptStep from);

 private:
  void perform(ScriptStep step);

  // The steps, in the script's order (first half: sievelab_first_half.cpp,
  // second half: sievelab_second_half.cpp).
  void introduction();
  void empty_osmometer();
  void water();
  void side_click();
  void one_percent();
  void prediction_question();
  void first_run();
  void prediction_outcome();
  void free_energy();
  void hydrostatic_question();
  void hydrostatic_defined();
  void column_higher();
  void rate_question();
  void rate_decreased();
  void look_again();
  void free_energies_equal();
  void definition();

  void think_again();
  void size_question();
  void size_experiments();
  void particle_size_series();
  void size_data_show();
  void prediction_right();
  void number_hypothesis();
  void concentration_series();
  void concentration_data_show();
  void pressure_question();
  void pressure_look_again();
  void closing();

  void kidney();
  void stuff_question();
  void filtration_continues();
  void protein_concentration();
  void protein_osmotic_force();
  void tubules();
  void influence_question();
  void water_move_question();
  void our_experiments();
  void carried_page();
  void which_way_question();
  void higher_question();
  void reabsorb();
  void chain_back();

  // A text with the side names put in for "{chosen}" and "{other}".
  std::string sided(std::string_view text) const;
  // Pages of sided texts, each closed by the button (mode 1).
  void pages(std::initializer_list<std::string_view> texts);
  // The start prompt, its click (anywhere starts the run) and the run.
  void start_click_and_run();
  void cls();

  platform::Machine& machine_;
  tutorials::PageKit kit_;  // box_coords, item_text and answer
  float prediction_ = 0;
  Side solute_side_ = Side::kRight;
  std::string chosen_side_name_;
  std::string other_side_name_;
  // The start of the next page, which an answer decided.
  std::string page_start_;
  // The text of the page after the concentration questions.
  std::string closing_text_;
  platform::Registers registers_{};
};

}  // namespace sievelab
