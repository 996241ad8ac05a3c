// The apparatus of "valvelab": a U-shaped tube whose legs are joined by a
// bottom channel, with a semipermeable membrane in the middle of the channel
// and a valve (a sliding gate) that closes it. The left leg holds water; the
// right leg water or plasma (water with protein, drawn as yellow dots) in one
// of three amounts. Opening the valve moves the surfaces one step per whole
// second of the clock.
//
// In pixels (y down): the outer wall runs round x 24 to 200, y 24 to 118,
// the inner wall round x 54 to 170 down to y 88; so the left leg's inside is
// x 25 to 53, the right leg's x 171 to 199 and the channel's y 89 to 117. The
// membrane stands at x 111 and 112, dotted (every other pixel). Walls and
// membrane are drawn in the current foreground colour, the gate in 15, water
// in 3, protein in 14; erased water is colour 0.
//
// The valve runs expect the tube drawn with the valve closed and filled by
// fill_u_tube for the same amount (the apparatus's starting state). The
// drawings are tables of the tutorials' shapes, the runs timed frames.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/machine.h"
#include "platform/screen.h"
#include "tutorials/common/timed_frames.h"

namespace valvelab {

// What goes into the right leg, compared with the left.
enum class Amount { kMore = 1, kLess = 2, kTheSame = 3 };
// The amount of the answer to "Should we put in" (items 1 to 3; anything
// else counts as the nearest of them).
Amount amount_of(float item);

enum class Valve { kOpen, kClosed };
// What the right leg holds: water, or plasma with its protein.
enum class Liquid { kWater, kPlasma };

// ---------------------------------------------------------------- drawings
// The outer and inner walls and the membrane.
void draw_u_tube(platform::Screen& screen);
// Open, the gate stands above the channel; closed, it fills the channel
// over the membrane. Opening after a closing leaves the gate's pixels in the
// channel to the caller, which paints the channel with water first.
void draw_valve(platform::Screen& screen, Valve valve);
// Water in the left leg and in the channel up to the closed gate.
void fill_left_side(platform::Screen& screen);
// The water of both legs and the channel for `amount`; with plasma also 100
// protein dots in the right half of the channel and 100 in the right leg
// below its surface.
void fill_u_tube(platform::Machine& machine, Amount amount, Liquid right_leg);
// The pressure scale of the plasma experiment, in the current colours:
// "mmHg" over both legs, then 75, 50 and 25 mmHg, each with a tick on the
// left leg's inner wall and one on the right's.
void draw_pressure_scale(platform::Screen& screen);

// ---------------------------------------------------------------- valve runs
// A shape that moves with the run's counter j: drawn dy * j rows lower.
struct MovingShape {
  tutorials::Shape shape;
  int dy;
};

// Where a plasma step puts its three new protein dots: none (water), spread
// from the rising surface down to a fixed row (y = (row - top) * rnd + top),
// or on the surface itself (y = top + rnd).
enum class Dots { kNone, kDownToRow, kOnSurface };

// One kind of valve run: the channel is painted with water up to
// channel_right and the valve drawn open; then for j = 0, stride, ...,
// last_j the moving shapes in their order, the dots, and a wait of
// wait_seconds whole seconds.
struct ValveRun {
  int channel_right;
  int last_j, stride;
  int shape_count;
  std::array<MovingShape, 2> shapes;
  Dots dots;
  int top, top_dy;  // the plasma's surface at step j: top + top_dy * j
  int dots_row;     // for kDownToRow
  std::int64_t wait_seconds;

  int steps() const { return last_j / stride + 1; }
};

const ValveRun& water_run(Amount amount);
const ValveRun& plasma_run(Amount amount);

// The run as timed frames: its start, which does not wait, then one frame a
// step with its whole-second wait; the dots' random numbers are taken from
// `rnd` in the order they are drawn.
std::vector<tutorials::Frame> plan_valve_run(const ValveRun& run, const std::function<float()>& rnd);
// A whole run, through the common runner.
void run_valve(platform::Machine& machine, const ValveRun& run);

// The two openings as timed frames, their dots' random numbers taken from
// the machine: what open_valve_water and open_valve_plasma play, and what a
// script's animation plays.
std::vector<tutorials::Frame> water_opening(platform::Machine& machine, Amount amount);
std::vector<tutorials::Frame> plasma_opening(platform::Machine& machine, Amount amount);

// Water against water: the levels move until they are equal (14 steps with
// more water on the right, 13 with less, one 10-second wait with the same).
void open_valve_water(platform::Machine& machine, Amount amount);
// Plasma on the right: water crosses into the plasma leg (4, 12 or 14 steps);
// only the channel left of the membrane is repainted, so the protein dots on
// the right stay.
void open_valve_plasma(platform::Machine& machine, Amount amount);

}  // namespace valvelab
