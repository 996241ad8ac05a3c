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
#include <vector>

#include "platform/machine.h"
#include "platform/screen.h"
#include "tutorials/common/timed_frames.h"

namespace sievelab {

// Above this osmotic pressure (cm H2O) the tube overflows: the column fills
// at once and no height is measured.
inline constexpr float kHighestMeasuredPressure = 1300;

enum class Filling { kEmpty, kWithWater };
// The chamber that receives the solute.
enum class Side { kLeft, kRight };

// The apparatus drawn over what is on the screen (nothing is cleared). The
// membrane is dotted in the current foreground colour.
void draw_osmometer(platform::Screen& screen, Filling filling);

// The experiment as timed frames, planned in the order in which it draws,
// with the random numbers taken from `rnd` in that same order: 40 solute
// draws, 10 stirring draws and one for each solute dot that rises into the
// tube. Above 1300 cm H2O the column fills without waits and the overflow
// text stands where the label would.
std::vector<tutorials::Frame> plan_osmometer_run(Side solute_side, float osmotic_pressure,
                                                 const std::function<float()>& rnd);

// The experiment on the osmometer with water that draw_osmometer left on
// the screen, each frame drawn before its pause so that a window shows the
// column rising; returns with the label (or the overflow text) shown.
void run_osmometer_experiment(platform::Machine& machine, Side solute_side, float osmotic_pressure);

// The column height in pixel rows that an osmotic pressure raises, 10 to 70.
// The pressure stays a single until the height is clamped, so no size of
// pressure reaches an integer conversion unclamped.
float column_height_of(float osmotic_pressure);

}  // namespace sievelab
