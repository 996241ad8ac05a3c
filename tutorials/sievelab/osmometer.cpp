#include "tutorials/sievelab/osmometer.h"

#include <array>
#include <cmath>

#include "platform/numbers.h"

namespace sievelab {

namespace {

using tutorials::Frame;
using tutorials::kForeground;
using tutorials::Shape;

constexpr int kBlank = 0, kWater = 3, kSolute = 5, kWhite = 15;

// clang-format off
// The apparatus in the order it is drawn: each outline first, then the
// edges that are opened again in colour 0; then the water, when there is
// any; then the membrane and the bench.
constexpr Shape kVessel[] = {
    tutorials::box(48, 10, 64, 80, kWhite),          // left tube
    tutorials::line(49, 10, 63, 10, kBlank),         //   its open top
    tutorials::box(160, 10, 176, 80, kWhite),        // right tube
    tutorials::line(161, 10, 175, 10, kBlank),       //   its open top
    tutorials::box(16, 80, 208, 116, kWhite),        // chamber
    tutorials::line(49, 80, 63, 80, kBlank),         //   the left tube's opening
    tutorials::line(161, 80, 175, 80, kBlank),       //   the right tube's opening
    tutorials::box(110, 80, 114, 105, kWhite),       // divider wall
    tutorials::line(111, 80, 113, 80, kBlank),       //   its open top
};
constexpr Shape kWaterInTheChambers[] = {
    tutorials::filled_box(17, 87, 109, 105, kWater),    // left, above the divider's foot
    tutorials::filled_box(115, 87, 207, 105, kWater),   // right, likewise
    tutorials::filled_box(17, 106, 207, 115, kWater),   // below the divider
};
constexpr Shape kMembraneAndBench[] = {
    // Every other pixel, from the divider's foot to the chamber's floor.
    tutorials::line(112, 105, 112, 116, kForeground, tutorials::kDotted),
    // Drawn to x 320, one past the edge: the screen clips it.
    tutorials::line(0, 118, 320, 118, kWhite),
};
// clang-format on

// The grid of places a solute dot can take in the chamber that receives
// it: five rows of 13, the first row just above the water's surface.
struct Grid {
  // Entries 1 to 65; entry 0 is never set.
  std::array<float, 66> x{}, y{};
};

Grid grid_for(Side solute_side) {
  Grid grid;
  const float x0 = solute_side == Side::kLeft ? 17 : 115;
  int n = 1;
  for (float y = 83; y <= 111; y += 7) {
    for (float x = 4; x <= 88; x += 7) {
      grid.x[n] = x + x0;
      grid.y[n] = y;
      ++n;
    }
  }
  return grid;
}

int truncated_pixel(float value) { return static_cast<int>(value); }

Shape line(float x1, float y1, float x2, float y2, int colour) {
  return tutorials::line(truncated_pixel(x1), truncated_pixel(y1), truncated_pixel(x2), truncated_pixel(y2), colour);
}
Shape dot(float x, float y, int colour) { return tutorials::dot(truncated_pixel(x), truncated_pixel(y), colour); }
Shape point(int x, int y) { return tutorials::point(x, y, kWhite); }

// A grid position drawn by its number k (0 to 64).
Shape grid_dot(const Grid& grid, int k, int colour) { return dot(grid.x[k], grid.y[k], colour); }

int grid_draw(const std::function<float()>& rnd) { return static_cast<int>(std::floor(rnd() * 65.0f)); }

// The height label: the dotted line from the column's top across to the
// dimension line, the dimension line with its arrowheads from the top down
// to the other chamber's surface (its upper part only when the column
// stands high enough to leave room above the label), and the height in cm
// in the line's gap. The solute on the right mirrors it about the divider.
Frame label_frame(bool left, float osmotic_pressure, int top, int other_level) {
  const int x = left ? 120 : 104;
  const int dotted_from = left ? 72 : 104;
  const int column = left ? 15 : 13;
  Frame frame;
  std::vector<Shape>& shapes = frame.shapes;
  for (int dx = dotted_from; dx <= dotted_from + 48; dx += 2) shapes.push_back(point(dx, top));
  const auto arrowhead = [&](int tip_y, int towards) {
    for (int d = 1; d <= 3; ++d) {
      shapes.push_back(point(x - d, tip_y - towards * d));
      shapes.push_back(point(x + d, tip_y - towards * d));
    }
  };
  if (osmotic_pressure > 370) {
    shapes.push_back(line(x, top + 2, x, 62, kWhite));
    arrowhead(top + 2, -1);
  }
  shapes.push_back(line(x, 80, x, other_level - 2, kWhite));
  arrowhead(other_level - 2, 1);
  shapes.push_back(
      tutorials::text(9, column, platform::value_text(osmotic_pressure, platform::ValueForm::kWithoutSign)));
  shapes.push_back(tutorials::text(10, column, "cm"));
  return frame;
}

}  // namespace

void draw_osmometer(platform::Screen& screen, Filling filling) {
  tutorials::draw_shapes(screen, kVessel);
  if (filling == Filling::kWithWater) tutorials::draw_shapes(screen, kWaterInTheChambers);
  tutorials::draw_shapes(screen, kMembraneAndBench);
}

float column_height_of(float osmotic_pressure) {
  // The product first, as the pressure scale is written: 1300 cm H2O fills
  // 80 rows of the tube.
  float height = std::floor(osmotic_pressure * 80.0f / 1300.0f);
  if (height > 70) height = 70;
  if (height < 10) height = 10;
  return height;
}

std::vector<Frame> plan_osmometer_run(Side solute_side, float osmotic_pressure, const std::function<float()>& rnd) {
  const bool left = solute_side == Side::kLeft;
  const Grid grid = grid_for(solute_side);
  std::vector<Frame> frames;

  // The solute: 40 draws; the 13 places above the water (and place 0) get
  // no dot. A place may be drawn twice.
  Frame solute;
  for (int n = 0; n < 40; ++n) {
    const int k = grid_draw(rnd);
    if (k > 13) solute.shapes.push_back(grid_dot(grid, k, kSolute));
  }
  frames.push_back(std::move(solute));

  // The surfaces move apart by 7 rows: the solute side rises to y 81, the
  // other side falls to y 94.
  for (int j = 0; j <= 6; ++j) {
    Frame level{.wait = tutorials::pause_for(0.2f)};
    level.shapes.push_back(line(17, 87 + (left ? -j : j), 109, 87 + (left ? -j : j), left ? kWater : kBlank));
    level.shapes.push_back(line(115, 87 + (left ? j : -j), 207, 87 + (left ? j : -j), left ? kBlank : kWater));
    frames.push_back(std::move(level));
  }

  // Stirring: the top row of places is under water now, so a dot there
  // shows; a dot drawn in the water's colour disappears into it.
  Frame stirring;
  for (int n = 0; n < 10; ++n) {
    const int k = grid_draw(rnd);
    if (k >= 1 && k <= 13) stirring.shapes.push_back(grid_dot(grid, k, kSolute));
    if (k > 13) stirring.shapes.push_back(grid_dot(grid, k, kWater));
  }
  frames.push_back(std::move(stirring));

  // The rising column: each outer pass draws step + 1 rows (its first row is
  // the last of the pass before) and waits 0.15 s longer after each of them
  // than the pass before; every sixth row a solute dot rises into the tube
  // and the other chamber's surface sinks by a row. other_level starts on
  // the last row the level change erased, so its first erase shows nothing.
  const float tube_x = left ? 49 : 161;
  const float other_x = left ? 115 : 17;
  float count = 0;
  float wait = 0.1f;
  float other_level = 93;
  const float column_height = column_height_of(osmotic_pressure);
  const float step = std::floor(column_height / 10.0f + 0.5f);
  float last_k = 0;
  for (float k = step; k <= column_height; k += step) {
    wait += 0.15f;
    last_k = k;
    for (float i = k - step; i <= k; i += 1) {
      Frame row;
      count += 1;
      row.shapes.push_back(line(tube_x, 80 - i, tube_x + 14, 80 - i, kWater));
      if (count == 6) {
        count = 0;
        const float r = std::floor(rnd() * 12.0f) + 1;
        row.shapes.push_back(dot(tube_x + r, 83 - i, kSolute));
        row.shapes.push_back(line(other_x, other_level, other_x + 92, other_level, kBlank));
        other_level += 1;
      }
      if (osmotic_pressure <= kHighestMeasuredPressure) row.wait = tutorials::pause_for(wait);
      frames.push_back(std::move(row));
    }
  }

  if (osmotic_pressure > kHighestMeasuredPressure) {
    Frame overflow;
    overflow.shapes.push_back(tutorials::filled_box(0, 120, platform::kScreenWidth, platform::kScreenHeight, kBlank));
    overflow.shapes.push_back(tutorials::text(17, 1, "Experiment aborted!  System overflowed!"));
    overflow.shapes.push_back(tutorials::text(18, 1, "No data obtained!"));
    frames.push_back(std::move(overflow));
    return frames;
  }
  // The pixel row just above the column's top.
  const int top = truncated_pixel(80 - (last_k + 1));
  frames.push_back(label_frame(left, osmotic_pressure, top, truncated_pixel(other_level)));
  return frames;
}

void run_osmometer_experiment(platform::Machine& machine, Side solute_side, float osmotic_pressure) {
  tutorials::FrameRunner(machine).play(
      plan_osmometer_run(solute_side, osmotic_pressure, [&machine] { return machine.rnd(); }));
}

}  // namespace sievelab
