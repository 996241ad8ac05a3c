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
// fill_u_tube for the same amount (the apparatus's starting state).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/machine.h"
#include "platform/screen.h"

namespace valvelab {

// What goes into the right leg, compared with the left: the script's `amount`.
inline constexpr float kMore = 1, kLess = 2, kTheSame = 3;

// ---------------------------------------------------------------- drawings
// A drawing step: a line or a filled box between two corners, in a colour
// (kForeground: the current foreground colour), lines with a 16-bit style.
enum class Shape { kLine, kFilledBox };
inline constexpr int kForeground = -1;
struct Stroke {
  Shape shape;
  int x1, y1, x2, y2;
  int colour;
  std::uint16_t style = 0xFFFF;
};
void draw_strokes(platform::Screen& screen, std::span<const Stroke> strokes);

// The outer and inner walls and the membrane.
void draw_u_tube(platform::Screen& screen);
// 0 draws the valve open (the gate above the channel), any other value closed
// (the gate fills the channel over the membrane). Opening after a closing
// leaves the gate's pixels in the channel to the caller, which paints the
// channel with water first.
void draw_valve(platform::Screen& screen, float valve_closed);
// Water in the left leg and in the channel up to the closed gate.
void fill_left_side(platform::Screen& screen);
// The water of both legs and the channel for `amount`; with `plasma` 1 also
// 100 protein dots in the right half of the channel and 100 in the right leg
// below its surface.
void fill_u_tube(platform::Machine& machine, float amount, float plasma);
// The pressure scale of the plasma experiment, in the current colours:
// "mmHg" over both legs, then 75, 50 and 25 mmHg, each with a tick on the
// left leg's inner wall and one on the right's.
void draw_pressure_scale(platform::Screen& screen);

// ---------------------------------------------------------------- valve runs
// A stroke that moves with the run's counter j: drawn at y + dy * j.
struct MovingStroke {
  Shape shape;
  int x1, y1, x2, y2;
  int dy;
  int colour;
};

// Where a plasma step puts its three new protein dots: none (water), spread
// from the rising surface down to a fixed row (y = (row - top) * rnd + top),
// or on the surface itself (y = top + rnd).
enum class Dots { kNone, kDownToRow, kOnSurface };

// One kind of valve run, as rows of what each step draws and how long it
// then waits: the channel is painted with water up to channel_right and the
// valve drawn open; then for j = 0, stride, ..., last_j the strokes in their
// order, the dots, and a wait of wait_seconds whole seconds.
struct ValveRun {
  int channel_right;
  int last_j, stride;
  int stroke_count;
  std::array<MovingStroke, 2> strokes;
  Dots dots;
  int top, top_dy;  // the plasma's surface at step j: top + top_dy * j
  int dots_row;     // for kDownToRow
  std::int64_t wait_seconds;

  int steps() const { return last_j / stride + 1; }
};

const ValveRun& water_run(float amount);
const ValveRun& plasma_run(float amount);

// The parts of a run, drawn without waiting.
void start_valve_run(platform::Screen& screen, const ValveRun& run);
void draw_valve_run_step(platform::Machine& machine, const ValveRun& run, int step);
// A whole run: the start, then each step followed by its wait (through the
// platform's idle step).
void run_valve(platform::Machine& machine, const ValveRun& run);

// Water against water: the levels move until they are equal (14 steps with
// more water on the right, 13 with less, one 10-second wait with the same).
void open_valve_water(platform::Machine& machine, float amount);
// Plasma on the right: water crosses into the plasma leg (4, 12 or 14 steps);
// only the channel left of the membrane is repainted, so the protein dots on
// the right stay.
void open_valve_plasma(platform::Machine& machine, float amount);

}  // namespace valvelab
