// The membrane osmometer at the top left of the screen and one experiment
// on it: solute dots go into one chamber, water crosses the membrane into
// it, and the column in that chamber's open tube rises, more and more
// slowly, to a height that stands for the osmotic pressure, which is then
// labelled in cm of water.
//
// The apparatus (pixels, y downwards): two open tubes (48..64 and
// 160..176, y 10..80) standing on the chamber (16, 80)-(208, 116), the
// divider wall (110..114, y 80..105) with the membrane below it down to the
// chamber's floor, and the bench at y 118. With water both halves are
// filled to y 87 and the tubes are empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/screen.h"

namespace sievelab {

// Above this osmotic pressure (cm H2O) the tube overflows: the column fills
// at once and no height is measured.
inline constexpr float kHighestMeasuredPressure = 1300;

// The apparatus drawn over what is on the screen (nothing is cleared);
// with_water 1 also draws the water, any other value the empty apparatus.
// The membrane is dotted in the current foreground colour.
void draw_osmometer(platform::Screen& screen, float with_water);

// One thing an experiment draws.
struct Draw {
  enum class Kind { kLine, kDot, kPoint, kFill, kText };
  Kind kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // kText: row and column in x1, y1
  int colour = 0;                      // kText: the current colours
  std::string text;
};

// A row of the animation: what to draw, then how long to wait (0: no wait).
struct Frame {
  std::vector<Draw> draws;
  float pause_seconds = 0;
};

// The experiment as rows, planned in the order in which it draws, with the
// random numbers taken from `rnd` in that same order: 40 solute draws, 10
// stirring draws and one for each solute dot that rises into the tube.
// solute_side 1 puts the solute on the left, any other value on the right.
// Above 1300 cm H2O the column fills without waits and the overflow text
// stands where the label would.
std::vector<Frame> plan_osmometer_run(float solute_side, float osmotic_pressure, const std::function<float()>& rnd);

// Draws the frames, each before its wait, so that a window shows the column
// rising; the waits idle through the platform.
void play(platform::Machine& machine, const std::vector<Frame>& frames);

// The experiment on the osmometer with water that draw_osmometer(1) left on
// the screen; returns with the label (or the overflow text) shown.
void run_osmometer_experiment(platform::Machine& machine, float solute_side, float osmotic_pressure);

// The column height in pixel rows that an osmotic pressure raises, 10 to 70.
// The pressure stays a single until the height is clamped, so no size of
// pressure reaches an integer conversion unclamped.
float column_height_of(float osmotic_pressure);

}  // namespace sievelab
