#include "tutorials/valvelab/u_tube.h"

#include <algorithm>
#include <span>

#include "platform/numbers.h"

namespace valvelab {

namespace {

using namespace tutorials::shapes;

constexpr int kWater = 3;
constexpr int kProtein = 14;
constexpr int kErased = 0;
constexpr int kGate = 15;

// clang-format off
constexpr Shape kWalls[] = {
    line(24, 24, 24, 118, kForeground),     // outer wall: left leg
    line(24, 118, 200, 118, kForeground),   //   the floor under the channel
    line(200, 118, 200, 24, kForeground),   //   right leg
    line(54, 24, 54, 88, kForeground),      // inner wall: left leg
    line(54, 88, 170, 88, kForeground),     //   the channel's roof
    line(170, 88, 170, 24, kForeground),    //   right leg
};

// Two dotted lines, so the channel's water shows through every other pixel.
constexpr Shape kMembrane[] = {
    line(111, 88, 111, 118, kForeground, kDotted),
    line(112, 88, 112, 118, kForeground, kDotted),
};

constexpr Shape kValveOpen[] = {
    kMembrane[0],
    kMembrane[1],
    filled_box(107, 86, 115, 87, kErased),   // the closed handle's top, over the roof
    filled_box(110, 58, 112, 88, kGate),     // the gate, raised above the channel
    filled_box(107, 56, 115, 58, kGate),     // its handle
};

constexpr Shape kValveClosed[] = {
    filled_box(107, 56, 115, 88, kErased),   // the raised gate (and the roof under it)
    filled_box(110, 88, 112, 118, kGate),    // the gate down across the channel
    filled_box(107, 86, 115, 88, kGate),     // its handle on the roof
};

// The left leg with the channel under it, and the channel on both sides of
// the closed gate.
constexpr Shape kWaterBelowTheSurfaces[] = {
    filled_box(25, 56, 53, 117, kWater),
    filled_box(25, 89, 110, 117, kWater),
    filled_box(113, 89, 199, 117, kWater),
};

// The right leg down to the channel's top row, by amount.
constexpr Shape kRightLeg[] = {
    filled_box(171, 30, 199, 89, kWater),    // more than on the left
    filled_box(171, 80, 199, 89, kWater),    // less
    filled_box(171, 56, 199, 89, kWater),    // the same
};
// The highest row of the protein dots in the right leg, by amount.
constexpr int kDotTop[] = {31, 82, 57};

// The runs by amount: more, less, the same. Water moves one pixel row a
// step on each side; plasma with less moves two rows a step with three-row
// boxes, each overlapping the last by a row.
constexpr ValveRun kWaterRuns[] = {
    {199, 13, 1, 2, {{{line(171, 30, 199, 30, kErased), 1},          // the right surface sinks to 44
                      {line(25, 56, 53, 56, kWater), -1}}},          // the left rises to 43
     Dots::kNone, 0, 0, 0, 1},
    {199, 12, 1, 2, {{{line(25, 56, 53, 56, kErased), 1},            // the left sinks to 69
                      {line(171, 80, 199, 80, kWater), -1}}},        // the right rises to 68
     Dots::kNone, 0, 0, 0, 1},
    {199, 0, 1, 0, {}, Dots::kNone, 0, 0, 0, 10},                    // nothing moves for 10 s
};

constexpr ValveRun kPlasmaRuns[] = {
    {113, 3, 1, 2, {{{line(171, 30, 199, 30, kWater), -1},           // the plasma rises to 27
                     {line(25, 56, 53, 56, kErased), 1}}},           // the left sinks to 60
     Dots::kDownToRow, 30, -1, 31, 1},
    {113, 22, 2, 2, {{{filled_box(25, 56, 53, 58, kErased), 1},      // the left sinks to 81
                      {filled_box(171, 80, 199, 78, kWater), -1}}},  // the plasma rises to 56
     Dots::kOnSurface, 80, -1, 0, 1},
    {113, 13, 1, 2, {{{line(25, 56, 53, 56, kErased), 1},            // the left sinks to 70
                      {line(171, 56, 199, 56, kWater), -1}}},        // the plasma rises to 43
     Dots::kDownToRow, 56, -1, 57, 1},
};

// "mmHg" over both legs, then each mark: its tick on the left leg's inner
// wall and its number, the same on the right.
constexpr Shape kPressureScale[] = {
    text(2, 8, "mmHg"),     text(2, 18, "mmHg"),
    line(55, 30, 57, 30),   text(4, 9, "75"),    line(167, 30, 169, 30),   text(4, 19, "75"),
    line(55, 56, 57, 56),   text(8, 9, "50"),    line(167, 56, 169, 56),   text(8, 19, "50"),
    line(55, 80, 57, 80),   text(11, 9, "25"),   line(167, 80, 169, 80),   text(11, 19, "25"),
};
// clang-format on

std::size_t index_of(Amount amount) { return static_cast<std::size_t>(amount) - 1; }

// Dot positions are singles; a point goes to the nearest pixel.
Shape protein_dot(float x, float y) {
  return tutorials::point(platform::round_half_even(x), platform::round_half_even(y), kProtein);
}

}  // namespace

Amount amount_of(float item) { return static_cast<Amount>(std::clamp(platform::round_half_even(item), 1, 3)); }

void draw_u_tube(platform::Screen& screen) {
  draw_shapes(screen, kWalls);
  draw_shapes(screen, kMembrane);
}

void draw_valve(platform::Screen& screen, Valve valve) {
  draw_shapes(screen,
              valve == Valve::kOpen ? std::span<const Shape>(kValveOpen) : std::span<const Shape>(kValveClosed));
}

void fill_left_side(platform::Screen& screen) { draw_shapes(screen, std::span(kWaterBelowTheSurfaces).first(2)); }

void fill_u_tube(platform::Machine& machine, Amount amount, Liquid right_leg) {
  platform::Screen& screen = machine.screen;
  const std::size_t a = index_of(amount);
  draw_shapes(screen, kWaterBelowTheSurfaces);
  draw_shape(screen, kRightLeg[a]);
  if (right_leg != Liquid::kPlasma) return;
  const auto dot_top = static_cast<float>(kDotTop[a]);
  for (int n = 0; n < 100; ++n) {
    // The four draws in this order; the channel's dot is set first.
    const float x1 = machine.rnd() * 27 + 172;
    const float y1 = (116 - dot_top) * machine.rnd() + dot_top;
    const float x2 = machine.rnd() * 57 + 113;
    const float y2 = machine.rnd() * 25 + 90;
    draw_shape(screen, protein_dot(x2, y2));
    draw_shape(screen, protein_dot(x1, y1));
  }
}

void draw_pressure_scale(platform::Screen& screen) { draw_shapes(screen, kPressureScale); }

const ValveRun& water_run(Amount amount) { return kWaterRuns[index_of(amount)]; }

const ValveRun& plasma_run(Amount amount) { return kPlasmaRuns[index_of(amount)]; }

std::vector<tutorials::Frame> plan_valve_run(const ValveRun& run, const std::function<float()>& rnd) {
  std::vector<tutorials::Frame> frames;
  tutorials::Frame start{.shapes = {filled_box(25, 89, run.channel_right, 117, kWater)}};
  start.shapes.insert(start.shapes.end(), std::begin(kValveOpen), std::end(kValveOpen));
  frames.push_back(std::move(start));
  for (int step = 0; step < run.steps(); ++step) {
    const int j = step * run.stride;
    tutorials::Frame frame{.wait = tutorials::whole_seconds(run.wait_seconds)};
    for (int k = 0; k < run.shape_count; ++k) {
      const MovingShape& s = run.shapes[static_cast<std::size_t>(k)];
      frame.shapes.push_back(tutorials::moved(s.shape, 0, s.dy * j));
    }
    if (run.dots != Dots::kNone) {
      const auto top = static_cast<float>(run.top + run.top_dy * j);
      for (int n = 0; n < 3; ++n) {
        const float x = rnd() * 27 + 172;
        const float y =
            run.dots == Dots::kOnSurface ? top + rnd() : (static_cast<float>(run.dots_row) - top) * rnd() + top;
        frame.shapes.push_back(protein_dot(x, y));
      }
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}

namespace {

std::vector<tutorials::Frame> planned(const ValveRun& run, platform::Machine& machine) {
  return plan_valve_run(run, [&machine] { return machine.rnd(); });
}

}  // namespace

void run_valve(platform::Machine& machine, const ValveRun& run) {
  tutorials::FrameRunner(machine).play(planned(run, machine));
}

std::vector<tutorials::Frame> water_opening(platform::Machine& machine, Amount amount) {
  return planned(water_run(amount), machine);
}

std::vector<tutorials::Frame> plasma_opening(platform::Machine& machine, Amount amount) {
  return planned(plasma_run(amount), machine);
}

void open_valve_water(platform::Machine& machine, Amount amount) { run_valve(machine, water_run(amount)); }

void open_valve_plasma(platform::Machine& machine, Amount amount) { run_valve(machine, plasma_run(amount)); }

}  // namespace valvelab
