// "valvelab", the tutorial of the water-movement family on hydrostatic and
// osmotic forces acting together. Chained from the water-movement menu, it
// runs one script on the U-tube (u_tube.h): water against water, where the
// student chooses how much water goes into the right leg, predicts what the
// left level does when the valve opens and sees the levels equalise; then
// plasma against water, where the protein draws water into the plasma leg
// and the student works out the net driving pressure. It chains back to the
// menu with returning_from_tutorial set; ESC at any "<CONTINUE>" does the
// same at once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/valvelab/script.h"

namespace valvelab {

class Valvelab : public platform::Program {
 public:
  explicit Valvelab(platform::Machine& machine);
  void main() override;  // valvelab_main

 private:
  // Where "clear below" starts: the floor of the U-tube, and the first row
  // under the drawing, where the pickers and boxes stand.
  static constexpr float kBelowTube = 119;
  static constexpr float kBelowDrawing = 128;

  void perform(Step step);
  void perform_first_half(Step step);   // first_half.cpp
  void perform_second_half(Step step);  // second_half.cpp

  void pages(std::span<const std::string_view> texts);
  // Will the level move up, move down or stay the same? The answer is the
  // prediction.
  void ask_prediction();
  // The plasma experiment's starting state: the tube, the plasma with its
  // protein, the closed valve and the pressure scale.
  void draw_plasma_system();
  // "'Pi'= 27 mmHg" beside the tube.
  void label_oncotic_pressure();
  // A line typed at the cursor, and its number.
  float typed_value();

  platform::Machine& machine_;
  tutorials::PageKit kit_;  // box_coords, item_text, answer
  Choices choices_;         // amount, prediction, distance_prediction, net_driving_pressure
  std::string typed_answer_;
};

}  // namespace valvelab
