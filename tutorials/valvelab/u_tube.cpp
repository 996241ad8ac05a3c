#include "tutorials/valvelab/u_tube.h"

#include <algorithm>
#include <string_view>

#include "platform/numbers.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace valvelab {

namespace {

constexpr int kWater = 3;
constexpr int kProtein = 14;
constexpr int kErased = 0;
constexpr int kGate = 15;
constexpr std::uint16_t kDotted = 0x5555;  // every other pixel, the first one left

// clang-format off
constexpr Stroke kWalls[] = {
    {Shape::kLine, 24, 24, 24, 118, kForeground},     // outer wall: left leg
    {Shape::kLine, 24, 118, 200, 118, kForeground},   //   the floor under the channel
    {Shape::kLine, 200, 118, 200, 24, kForeground},   //   right leg
    {Shape::kLine, 54, 24, 54, 88, kForeground},      // inner wall: left leg
    {Shape::kLine, 54, 88, 170, 88, kForeground},     //   the channel's roof
    {Shape::kLine, 170, 88, 170, 24, kForeground},    //   right leg
};

// Two dotted lines, so the channel's water shows through every other pixel.
constexpr Stroke kMembrane[] = {
    {Shape::kLine, 111, 88, 111, 118, kForeground, kDotted},
    {Shape::kLine, 112, 88, 112, 118, kForeground, kDotted},
};

constexpr Stroke kValveOpen[] = {
    kMembrane[0],
    kMembrane[1],
    {Shape::kFilledBox, 107, 86, 115, 87, kErased},   // the closed handle's top, over the roof
    {Shape::kFilledBox, 110, 58, 112, 88, kGate},     // the gate, raised above the channel
    {Shape::kFilledBox, 107, 56, 115, 58, kGate},     // its handle
};

constexpr Stroke kValveClosed[] = {
    {Shape::kFilledBox, 107, 56, 115, 88, kErased},   // the raised gate (and the roof under it)
    {Shape::kFilledBox, 110, 88, 112, 118, kGate},    // the gate down across the channel
    {Shape::kFilledBox, 107, 86, 115, 88, kGate},     // its handle on the roof
};

// The left leg with the channel under it, and the channel on both sides of
// the closed gate.
constexpr Stroke kWaterBelowTheSurfaces[] = {
    {Shape::kFilledBox, 25, 56, 53, 117, kWater},
    {Shape::kFilledBox, 25, 89, 110, 117, kWater},
    {Shape::kFilledBox, 113, 89, 199, 117, kWater},
};

// The right leg down to the channel's top row, by amount.
constexpr Stroke kRightLeg[] = {
    {Shape::kFilledBox, 171, 30, 199, 89, kWater},    // 1: more than on the left
    {Shape::kFilledBox, 171, 80, 199, 89, kWater},    // 2: less
    {Shape::kFilledBox, 171, 56, 199, 89, kWater},    // 3: the same
};
// The highest row of the protein dots in the right leg, by amount.
constexpr int kDotTop[] = {31, 82, 57};

// The runs by amount 1, 2, 3. Water moves one pixel row a step on each side;
// plasma 2 moves two rows a step with three-row boxes, each overlapping the
// last by a row.
constexpr ValveRun kWaterRuns[] = {
    {199, 13, 1, 2, {{{Shape::kLine, 171, 30, 199, 30, 1, kErased},      // the right surface sinks to 44
                      {Shape::kLine, 25, 56, 53, 56, -1, kWater}}},       // the left rises to 43
     Dots::kNone, 0, 0, 0, 1},
    {199, 12, 1, 2, {{{Shape::kLine, 25, 56, 53, 56, 1, kErased},        // the left sinks to 69
                      {Shape::kLine, 171, 80, 199, 80, -1, kWater}}},     // the right rises to 68
     Dots::kNone, 0, 0, 0, 1},
    {199, 0, 1, 0, {}, Dots::kNone, 0, 0, 0, 10},                         // nothing moves for 10 s
};

constexpr ValveRun kPlasmaRuns[] = {
    {113, 3, 1, 2, {{{Shape::kLine, 171, 30, 199, 30, -1, kWater},       // the plasma rises to 27
                      {Shape::kLine, 25, 56, 53, 56, 1, kErased}}},       // the left sinks to 60
     Dots::kDownToRow, 30, -1, 31, 1},
    {113, 22, 2, 2, {{{Shape::kFilledBox, 25, 56, 53, 58, 1, kErased},   // the left sinks to 81
                       {Shape::kFilledBox, 171, 80, 199, 78, -1, kWater}}},  // the plasma rises to 56
     Dots::kOnSurface, 80, -1, 0, 1},
    {113, 13, 1, 2, {{{Shape::kLine, 25, 56, 53, 56, 1, kErased},        // the left sinks to 70
                      {Shape::kLine, 171, 56, 199, 56, -1, kWater}}},     // the plasma rises to 43
     Dots::kDownToRow, 56, -1, 57, 1},
};

struct ScaleMark {
  std::string_view number;
  int tick_y;
  int row;
};
constexpr ScaleMark kScale[] = {{"75", 30, 4}, {"50", 56, 8}, {"25", 80, 11}};
// clang-format on

// 1, 2 or 3 as an index into the tables by amount.
std::size_t amount_index(float amount) {
  return static_cast<std::size_t>(std::clamp(platform::round_half_even(amount), 1, 3) - 1);
}

// Dot positions are singles; a point goes to the nearest pixel.
void dot(platform::Screen& screen, float x, float y) {
  screen.pset(platform::round_half_even(x), platform::round_half_even(y), kProtein);
}

}  // namespace

void draw_strokes(platform::Screen& screen, std::span<const Stroke> strokes) {
  for (const Stroke& s : strokes) {
    const int colour = s.colour == kForeground ? screen.foreground() : s.colour;
    if (s.shape == Shape::kLine) {
      screen.line(s.x1, s.y1, s.x2, s.y2, colour, s.style);
    } else {
      screen.fill_box(s.x1, s.y1, s.x2, s.y2, colour);
    }
  }
}

void draw_u_tube(platform::Screen& screen) {
  draw_strokes(screen, kWalls);
  draw_strokes(screen, kMembrane);
}

void draw_valve(platform::Screen& screen, float valve_closed) {
  if (valve_closed == 0) {
    draw_strokes(screen, kValveOpen);
  } else {
    draw_strokes(screen, kValveClosed);
  }
}

void fill_left_side(platform::Screen& screen) { draw_strokes(screen, std::span(kWaterBelowTheSurfaces).first(2)); }

void fill_u_tube(platform::Machine& machine, float amount, float plasma) {
  platform::Screen& screen = machine.screen;
  const std::size_t a = amount_index(amount);
  draw_strokes(screen, kWaterBelowTheSurfaces);
  draw_strokes(screen, std::span(&kRightLeg[a], 1));
  if (plasma != 1) return;
  const auto dot_top = static_cast<float>(kDotTop[a]);
  for (int n = 0; n < 100; ++n) {
    // The four draws in this order; the channel's dot is set first.
    const float x1 = machine.rnd() * 27 + 172;
    const float y1 = (116 - dot_top) * machine.rnd() + dot_top;
    const float x2 = machine.rnd() * 57 + 113;
    const float y2 = machine.rnd() * 25 + 90;
    dot(screen, x2, y2);
    dot(screen, x1, y1);
  }
}

void draw_pressure_scale(platform::Screen& screen) {
  screen.locate(2, 8);
  screen.print("mmHg");
  screen.locate(2, 18);
  screen.print("mmHg");
  for (const ScaleMark& mark : kScale) {
    screen.line(55, mark.tick_y, 57, mark.tick_y);
    screen.locate(mark.row, 9);
    screen.print(mark.number);
    screen.line(167, mark.tick_y, 169, mark.tick_y);
    screen.locate(mark.row, 19);
    screen.print(mark.number);
  }
}

const ValveRun& water_run(float amount) { return kWaterRuns[amount_index(amount)]; }

const ValveRun& plasma_run(float amount) { return kPlasmaRuns[amount_index(amount)]; }

void start_valve_run(platform::Screen& screen, const ValveRun& run) {
  screen.fill_box(25, 89, run.channel_right, 117, kWater);
  draw_valve(screen, 0);
}

void draw_valve_run_step(platform::Machine& machine, const ValveRun& run, int step) {
  platform::Screen& screen = machine.screen;
  const int j = step * run.stride;
  for (int k = 0; k < run.stroke_count; ++k) {
    const MovingStroke& s = run.strokes[static_cast<std::size_t>(k)];
    const int shift = s.dy * j;
    if (s.shape == Shape::kLine) {
      screen.line(s.x1, s.y1 + shift, s.x2, s.y2 + shift, s.colour);
    } else {
      screen.fill_box(s.x1, s.y1 + shift, s.x2, s.y2 + shift, s.colour);
    }
  }
  if (run.dots == Dots::kNone) return;
  const auto top = static_cast<float>(run.top + run.top_dy * j);
  for (int n = 0; n < 3; ++n) {
    const float x = machine.rnd() * 27 + 172;
    const float y = run.dots == Dots::kOnSurface ? top + machine.rnd()
                                                 : (static_cast<float>(run.dots_row) - top) * machine.rnd() + top;
    dot(screen, x, y);
  }
}

void run_valve(platform::Machine& machine, const ValveRun& run) {
  start_valve_run(machine.screen, run);
  for (int step = 0; step < run.steps(); ++step) {
    draw_valve_run_step(machine, run, step);
    tutorials::wait_whole_seconds(machine, run.wait_seconds);
  }
}

void open_valve_water(platform::Machine& machine, float amount) { run_valve(machine, water_run(amount)); }

void open_valve_plasma(platform::Machine& machine, float amount) { run_valve(machine, plasma_run(amount)); }

}  // namespace valvelab
