#include "tutorials/sievelab/osmometer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "tests/support/dialog_rig.h"
#include "tests/support/picture_fixture.h"

namespace sievelab {
namespace {

using dialog_rig::Rig;
using picture_fixture::page_matches_png;
using picture_fixture::pixel_map;

TEST(Osmometer, TheApparatusWithItsOpeningsTheMembraneAndTheBench) {
  for (Filling filling : {Filling::kEmpty, Filling::kWithWater}) {
    const bool with_water = filling == Filling::kWithWater;
    SCOPED_TRACE(with_water ? "with water" : "empty");
    Rig rig;
    platform::Screen& screen = rig.machine().screen;
    draw_osmometer(screen, filling);
    EXPECT_EQ(screen.point(48, 10), 15);   // the tube's wall
    EXPECT_EQ(screen.point(56, 10), 0);    // its top is open
    EXPECT_EQ(screen.point(168, 10), 0);   // and the right one's
    EXPECT_EQ(screen.point(56, 80), 0);    // the tube opens into the chamber
    EXPECT_EQ(screen.point(168, 80), 0);   // on both sides
    EXPECT_EQ(screen.point(112, 80), 0);   // the divider is open at the top
    EXPECT_EQ(screen.point(110, 95), 15);  // its wall
    EXPECT_EQ(screen.point(16, 100), 15);  // the chamber
    EXPECT_EQ(screen.point(60, 95), with_water ? 3 : 0);
    EXPECT_EQ(screen.point(160, 110), with_water ? 3 : 0);
    EXPECT_EQ(screen.point(60, 86), 0);  // the surface at y 87
    EXPECT_EQ(screen.point(56, 50), 0);  // the tubes hold no water
    EXPECT_EQ(screen.point(319, 118), 15);
    EXPECT_EQ(screen.point(0, 118), 15);
  }
  // The membrane, every other pixel from the divider's foot (y 105) to the
  // floor (y 116), in the colour in force, between the water on both sides.
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  screen.color(14, 1);
  draw_osmometer(screen, Filling::kWithWater);
  EXPECT_EQ(pixel_map(screen, 0, 111, 104, 113, 118),
            "000\n"  // inside the divider's foot
            "FFF\n"  // its bottom edge, y 105
            "3E3\n"  // y 106: the membrane's first dot
            "333\n"
            "3E3\n"
            "333\n"
            "3E3\n"
            "333\n"
            "3E3\n"
            "333\n"
            "3E3\n"
            "333\n"
            "FEF\n"  // the floor at y 116, the last dot on it
            "000\n"
            "FFF\n");  // the bench
}

TEST(Osmometer, AnEmptyAndAFilledOsmometerAsPictures) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  draw_osmometer(screen, Filling::kEmpty);
  EXPECT_TRUE(page_matches_png(screen, 0, "tutorials/sievelab/testdata/osmometer_empty.png"));
  draw_osmometer(screen, Filling::kWithWater);
  EXPECT_TRUE(page_matches_png(screen, 0, "tutorials/sievelab/testdata/osmometer_filled.png"));
}

TEST(Osmometer, ASoluteDotDrawnAgainInTheWatersColourLeavesNoTrace) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  draw_osmometer(screen, Filling::kWithWater);
  screen.circle(60, 97, 1, 5);
  EXPECT_NE(pixel_map(screen, 0, 57, 94, 63, 100).find('5'), std::string::npos);
  screen.circle(60, 97, 1, 3);
  EXPECT_EQ(pixel_map(screen, 0, 57, 94, 63, 100).find('5'), std::string::npos);
}

TEST(Osmometer, ColumnHeightStaysASingleUntilClamped) {
  struct Case {
    float pressure, height;
  };
  const Case cases[] = {{0, 10},    {25, 10},   {252, 15},     {757, 46},
                        {1300, 70}, {1313, 70}, {FLT_MAX, 70}, {std::numeric_limits<float>::infinity(), 70}};
  for (const Case& c : cases) EXPECT_EQ(column_height_of(c.pressure), c.height) << c.pressure;
}

// What a run leaves on the screen, for one pressure: the column's top row,
// the passes of the rising column and the rows erased in the other chamber.
struct Expected {
  float pressure;
  int top;      // the column's top row
  int step;     // rows per pass, less one
  int passes;   // of the outer loop
  int surface;  // the other chamber's surface after the run
  const char* label;
};

// clang-format off
constexpr Expected kRuns[] = {
    // 25: raised to the least height, 10 passes of two rows, 20 rows.
    {25,   70, 1, 10,  96, "25"},
    {252,  66, 2,  7,  96, "252"},
    // 370 and 371 make the same column; only the upper dimension line differs.
    {370,  58, 2, 11,  98, "370"},
    {371,  58, 2, 11,  98, "371"},
    // The script's runs: 54 rows, 9 of them with a solute dot.
    {757,  35, 5,  9, 102, "757"},
    {1010, 20, 6, 10, 104, "1010"},
    // The highest measured: to the top of the tube, the dotted line above it.
    {1300, 10, 7, 10, 106, "1300"},
    // Overflowed: the same column, without waits or label.
    {1301, 10, 7, 10, 106, nullptr},
};
// clang-format on

TEST(OsmometerRun, ColumnLabelAndDimensionLinesOnBothSides) {
  for (const Expected& run : kRuns) {
    for (Side side : {Side::kLeft, Side::kRight}) {
      SCOPED_TRACE(std::to_string(run.pressure) + (side == Side::kLeft ? " left" : " right"));
      Rig rig;
      platform::Screen& screen = rig.machine().screen;
      draw_osmometer(screen, Filling::kWithWater);
      const long long idle_before = rig.backend().idle_steps();
      run_osmometer_experiment(rig.machine(), side, run.pressure);
      const double seconds =
          static_cast<double>(rig.backend().idle_steps() - idle_before) * platform::HeadlessBackend::kIdleStep;
      const bool left = side == Side::kLeft;
      // The tube's rightmost column: no solute dot in the tube reaches it.
      const int tube = left ? 63 : 175;
      const int other = left ? 180 : 40;  // in the other chamber, clear of every line
      const int x = left ? 120 : 104;     // the dimension line
      const int rows = run.passes * (run.step + 1);

      EXPECT_EQ(screen.point(tube, run.top), 3);
      EXPECT_EQ(screen.point(tube, run.top - 1), 0);
      EXPECT_EQ(screen.point(tube, 80), 3);  // the column stands on the chamber
      EXPECT_EQ(screen.point(other, run.surface), 3);
      EXPECT_EQ(screen.point(other, run.surface - 1), 0);
      EXPECT_EQ(screen.point(left ? 30 : 190, 81), 3);  // the solute side rose to y 81
      EXPECT_EQ(screen.point(left ? 30 : 190, 80), 15);

      // The random draws: 40 solute dots, 10 stirs, one dot every sixth row.
      Rig fresh;
      for (int n = 0; n < 50 + rows / 6; ++n) fresh.machine().rnd();
      EXPECT_EQ(rig.machine().rnd(), fresh.machine().rnd());

      // Seven level steps of 0.2 s, then every row of pass p waits
      // 0.1 + 0.15 p s; each wait may end one idle step late.
      double waits = 1.4;
      if (run.label != nullptr) {
        for (int p = 1; p <= run.passes; ++p) waits += (run.step + 1) * (0.1 + 0.15 * p);
      }
      const int wait_count = 7 + (run.label != nullptr ? rows : 0);
      EXPECT_GE(seconds, waits - 1e-6);
      EXPECT_LE(seconds, waits + wait_count * platform::HeadlessBackend::kIdleStep + 1e-6);

      const int t = run.top - 1;  // the dotted line's row
      const int column = left ? 15 : 13;
      if (run.label == nullptr) {
        EXPECT_EQ(rig.text(17, 1, 39), "Experiment aborted!  System overflowed!");
        EXPECT_EQ(rig.text(18, 1, 18), "No data obtained! ");
        EXPECT_EQ(rig.text(9, 13, 6), std::string(6, ' '));
        EXPECT_EQ(rig.text(10, 13, 6), std::string(6, ' '));
        EXPECT_EQ(screen.point(left ? 72 : 104, t), 0);
        EXPECT_EQ(screen.point(x, 82), 0);
        continue;
      }
      const std::string label = run.label;
      EXPECT_EQ(rig.text(9, column, static_cast<int>(label.size())), label);
      EXPECT_EQ(rig.text(10, column, 3), "cm ");
      EXPECT_EQ(rig.text(17, 1, 20), std::string(20, ' '));
      // The dotted line: every other pixel from x 72 to 120 (or 104 to 152).
      const int from = left ? 72 : 104;
      // A low column's line runs through the label's row, whose cells are
      // printed over it.
      const int label_x = t >= 64 ? 8 * (column - 1) : platform::kScreenWidth;
      for (int dx = from - 2; dx <= from + 50 && dx < label_x; ++dx) {
        const bool dotted = dx >= from && dx <= from + 48 && (dx - from) % 2 == 0;
        if (dx == 64) continue;  // the tube's wall crosses the row
        EXPECT_EQ(screen.point(dx, t), dotted ? 15 : 0) << dx;
      }
      // The upper dimension line and its arrowhead only above 370 cm H2O.
      if (run.pressure > 370) {
        EXPECT_EQ(screen.point(x, t), 15);
        EXPECT_EQ(screen.point(x, t + 1), 0);
        for (int y = t + 2; y <= 62; ++y) EXPECT_EQ(screen.point(x, y), 15) << y;
        EXPECT_EQ(screen.point(x, 63), 0);
        EXPECT_EQ(screen.point(x - 1, t + 3), 15);
        EXPECT_EQ(screen.point(x + 3, t + 5), 15);
        EXPECT_EQ(screen.point(x - 1, t + 2), 0);
      } else {
        EXPECT_EQ(screen.point(x, 62), 0);
        EXPECT_EQ(screen.point(x, 60), 0);
      }
      // The lower one from the chamber's top down to its tip just above the
      // other chamber's surface, the arrowhead pointing down at it.
      const int tip = run.surface - 2;
      EXPECT_EQ(screen.point(x, 82), 15);
      EXPECT_EQ(screen.point(x, tip), 15);
      EXPECT_EQ(screen.point(x, tip + 1), 0);
      EXPECT_EQ(screen.point(x - 1, tip - 1), 15);
      EXPECT_EQ(screen.point(x + 1, tip - 1), 15);
      EXPECT_EQ(screen.point(x - 3, tip - 3), 15);
      EXPECT_EQ(screen.point(x + 3, tip - 3), 15);
      EXPECT_EQ(screen.point(x - 1, tip), 0);
    }
  }
}

TEST(OsmometerRun, EveryRowIsDrawnBeforeItsWait) {
  const std::vector<tutorials::Frame> frames = plan_osmometer_run(Side::kLeft, 757, [] { return 0.5f; });
  // The dots, 7 level steps, the stirring, 54 rows and the label.
  ASSERT_EQ(frames.size(), 1u + 7u + 1u + 54u + 1u);
  EXPECT_EQ(frames[1].wait.pause_seconds, 0.2f);
  EXPECT_EQ(frames[1].shapes.size(), 2u);
  const tutorials::Frame& first_row = frames[9];
  ASSERT_EQ(first_row.shapes.size(), 1u);
  EXPECT_EQ(first_row.shapes[0].y1, 80);
  EXPECT_FLOAT_EQ(first_row.wait.pause_seconds, 0.25f);
  EXPECT_FLOAT_EQ(frames[9 + 53].wait.pause_seconds, 1.45f);
  // The sixth row brings a solute dot into the tube and lowers the other
  // side by a row.
  EXPECT_EQ(frames[9 + 5].shapes.size(), 3u);
  EXPECT_EQ(frames.back().wait.clock, tutorials::Wait::Clock::kNone);
}

TEST(OsmometerRun, APressureNoEntryCanReachOverflowsLikeAnyOther) {
  for (float pressure : {FLT_MAX, std::numeric_limits<float>::infinity()}) {
    Rig rig;
    draw_osmometer(rig.machine().screen, Filling::kWithWater);
    run_osmometer_experiment(rig.machine(), Side::kLeft, pressure);
    EXPECT_EQ(rig.text(17, 1, 19), "Experiment aborted!");
    EXPECT_EQ(rig.machine().screen.point(56, 10), 3);
  }
}

TEST(OsmometerRun, PicturesAfterTheScriptsRunOnEachSideAndAfterAnOverflow) {
  struct Case {
    Side side;
    float pressure;
    const char* picture;
  };
  const Case cases[] = {{Side::kLeft, 757, "osmometer_757_left.png"},
                        {Side::kRight, 757, "osmometer_757_right.png"},
                        {Side::kRight, 1313, "osmometer_overflow.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Rig rig;
    platform::Screen& screen = rig.machine().screen;
    draw_osmometer(screen, Filling::kWithWater);
    run_osmometer_experiment(rig.machine(), c.side, c.pressure);
    EXPECT_TRUE(page_matches_png(screen, 0, std::string("tutorials/sievelab/testdata/") + c.picture));
  }
}

}  // namespace
}  // namespace sievelab
