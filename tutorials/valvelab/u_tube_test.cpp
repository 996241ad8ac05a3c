#include "tutorials/valvelab/u_tube.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/dialog_rig.h"
#include "tests/support/picture_fixture.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace valvelab {
namespace {

using dialog_rig::Rig;

constexpr int kProtein = 14;
// The top water rows before the valve opens: the left leg's, and the right
// leg's by amount.
constexpr int kLeftSurface = 56;
constexpr int kRightSurface[] = {0, 30, 80, 56};
constexpr Amount kAmounts[] = {Amount::kMore, Amount::kLess, Amount::kTheSame};

// The top row of the liquid in a leg: the first row, from the tube's top
// down, with anything but colour 0 between the leg's walls.
int surface(const platform::Screen& screen, int x1, int x2) {
  for (int y = 24; y <= 117; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (screen.point(x, y) != 0) return y;
    }
  }
  return -1;
}
int left_surface(const platform::Screen& screen) { return surface(screen, 25, 53); }
int right_surface(const platform::Screen& screen) { return surface(screen, 171, 199); }

int count_colour(const platform::Screen& screen, int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += screen.point(x, y) == colour ? 1 : 0;
  }
  return n;
}

// The water experiment's starting state, drawn as the script draws it: the
// tube, the valve shown open and then closed, the left side filled, then
// the right leg.
void water_experiment(Rig& rig, Amount amount) {
  platform::Screen& screen = rig.machine().screen;
  draw_u_tube(screen);
  draw_valve(screen, Valve::kOpen);
  draw_valve(screen, Valve::kClosed);
  fill_left_side(screen);
  fill_u_tube(rig.machine(), amount, Liquid::kWater);
}

// The plasma experiment's: the tube, the plasma with its protein, the closed
// valve and the scale.
void plasma_experiment(Rig& rig, Amount amount) {
  platform::Screen& screen = rig.machine().screen;
  draw_u_tube(screen);
  fill_u_tube(rig.machine(), amount, Liquid::kPlasma);
  draw_valve(screen, Valve::kClosed);
  draw_pressure_scale(screen);
}

// The whole seconds a run waited: the rounded clock's count from its start.
std::int64_t whole_seconds_of(Rig& rig, const std::function<void()>& run) {
  const std::int32_t start = rig.machine().time_of_day_whole();
  run();
  return tutorials::whole_seconds_since(rig.machine(), start);
}

TEST(UTube, StartingSurfacesAndTheClosedGate) {
  for (Amount amount : kAmounts) {
    SCOPED_TRACE(static_cast<int>(amount));
    Rig rig;
    water_experiment(rig, amount);
    const platform::Screen& screen = rig.machine().screen;
    EXPECT_EQ(left_surface(screen), kLeftSurface);
    EXPECT_EQ(right_surface(screen), kRightSurface[static_cast<std::size_t>(amount)]);
    // Water in the channel on both sides of the gate, which stands across it.
    EXPECT_EQ(screen.point(60, 100), 3);
    EXPECT_EQ(screen.point(150, 117), 3);
    EXPECT_EQ(screen.point(112, 100), 15);
    EXPECT_EQ(screen.point(111, 60), 0);  // nothing above the channel
    EXPECT_EQ(count_colour(screen, kProtein, 0, 0, 319, 199), 0);
  }
}

TEST(UTube, ProteinOnlyWithPlasmaInTheChannelsRightHalfAndBelowTheSurface) {
  for (Amount amount : kAmounts) {
    SCOPED_TRACE(static_cast<int>(amount));
    Rig rig;
    plasma_experiment(rig, amount);
    const platform::Screen& screen = rig.machine().screen;
    const int top = kRightSurface[static_cast<std::size_t>(amount)];
    const int in_leg = count_colour(screen, kProtein, 171, 0, 199, 117);
    const int in_channel = count_colour(screen, kProtein, 113, 89, 170, 117);
    EXPECT_EQ(count_colour(screen, kProtein, 0, 0, 319, 199), in_leg + in_channel);
    EXPECT_EQ(count_colour(screen, kProtein, 0, 0, 319, top), 0);
    // Dots at the nearest pixel: the channel's reach x 170 at most, the
    // leg's x 172 at least.
    EXPECT_EQ(count_colour(screen, kProtein, 171, 0, 171, 199), 0);
    EXPECT_GT(in_channel, 90);
    EXPECT_GT(in_leg, 90);
    EXPECT_EQ(right_surface(screen), top);
  }
}

TEST(UTube, EveryRunEndsAtItsSurfacesAfterItsWholeSecondWaits) {
  struct Case {
    bool plasma;
    Amount amount;
    int left, right;
    std::int64_t seconds;
  };
  // clang-format off
  const Case cases[] = {
      {false, Amount::kMore, 43, 44, 14},     // the left one row above the right
      {false, Amount::kLess, 69, 68, 13},
      {false, Amount::kTheSame, 56, 56, 10},  // one wait of ten seconds
      {true, Amount::kMore, 60, 27, 4},       // water always goes into the plasma leg
      {true, Amount::kLess, 81, 56, 12},
      {true, Amount::kTheSame, 70, 43, 14},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.plasma ? "plasma " : "water ") << static_cast<int>(c.amount));
    Rig rig;
    rig.backend().set_time_of_day(1000.2);
    if (c.plasma) {
      plasma_experiment(rig, c.amount);
    } else {
      water_experiment(rig, c.amount);
    }
    const platform::Screen& screen = rig.machine().screen;
    // Right of x 113, which the plasma runs' water reaches.
    const int channel_dots = count_colour(screen, kProtein, 114, 89, 170, 117);
    const std::int64_t seconds = whole_seconds_of(rig, [&] {
      if (c.plasma) {
        open_valve_plasma(rig.machine(), c.amount);
      } else {
        open_valve_water(rig.machine(), c.amount);
      }
    });
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(left_surface(screen), c.left);
    EXPECT_EQ(right_surface(screen), c.right);
    // The plasma runs repaint only the channel left of the membrane.
    EXPECT_EQ(count_colour(screen, kProtein, 114, 89, 170, 117), channel_dots);
    EXPECT_EQ(count_colour(screen, kProtein, 25, 89, 112, 117), 0);
  }
}

TEST(UTube, WaterWithTheSameAmountMovesNothing) {
  Rig rig;
  water_experiment(rig, Amount::kTheSame);
  const platform::Screen& screen = rig.machine().screen;
  const std::string legs =
      picture_fixture::pixel_map(screen, 0, 24, 24, 54, 88) + picture_fixture::pixel_map(screen, 0, 170, 24, 200, 88);
  const long long before = rig.backend().idle_steps();
  open_valve_water(rig.machine(), Amount::kTheSame);
  EXPECT_GE(rig.backend().idle_steps() - before, 900);
  EXPECT_EQ(
      picture_fixture::pixel_map(screen, 0, 24, 24, 54, 88) + picture_fixture::pixel_map(screen, 0, 170, 24, 200, 88),
      legs);
}

// Each plasma step adds three protein dots (fewer pixels when two share
// one) on or just below the new surface, inside the leg.
TEST(UTube, EachPlasmaStepDotsTheRisingSurface) {
  for (Amount amount : kAmounts) {
    SCOPED_TRACE(static_cast<int>(amount));
    Rig rig;
    plasma_experiment(rig, amount);
    platform::Screen& screen = rig.machine().screen;
    const ValveRun& run = plasma_run(amount);
    const std::vector<tutorials::Frame> frames = plan_valve_run(run, [&rig] { return rig.machine().rnd(); });
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(run.steps()) + 1);
    draw_shapes(screen, frames[0].shapes);  // the start
    for (int step = 0; step < run.steps(); ++step) {
      SCOPED_TRACE(step);
      const platform::Screen before = screen;
      draw_shapes(screen, frames[static_cast<std::size_t>(step) + 1].shapes);
      const int top = run.top + run.top_dy * step * run.stride;
      const int lowest = run.dots == Dots::kOnSurface ? top + 1 : run.dots_row;
      int new_dots = 0;
      for (int y = 0; y < platform::kScreenHeight; ++y) {
        for (int x = 0; x < platform::kScreenWidth; ++x) {
          if (screen.point(x, y) != kProtein || before.point(x, y) == kProtein) continue;
          ++new_dots;
          EXPECT_TRUE(x >= 172 && x <= 199 && y >= top && y <= lowest) << x << "," << y;
        }
      }
      EXPECT_GE(new_dots, 1);
      EXPECT_LE(new_dots, 3);
    }
  }
}

// Opened, the gate stands above the channel; in the channel between x 110
// and 112 only the membrane's dotted pixels stay.
TEST(UTube, AnOpenedValveLeavesNoGateInTheChannel) {
  for (bool plasma : {false, true}) {
    SCOPED_TRACE(plasma);
    Rig rig;
    if (plasma) {
      plasma_experiment(rig, Amount::kLess);
      open_valve_plasma(rig.machine(), Amount::kLess);
    } else {
      water_experiment(rig, Amount::kMore);
      open_valve_water(rig.machine(), Amount::kMore);
    }
    const platform::Screen& screen = rig.machine().screen;
    for (int y = 89; y <= 117; ++y) {
      for (int x = 110; x <= 112; ++x) {
        const bool membrane = x != 110 && y % 2 == 1;
        EXPECT_EQ(screen.point(x, y), membrane ? 15 : 3) << x << "," << y;
      }
    }
    EXPECT_EQ(picture_fixture::pixel_map(screen, 0, 105, 55, 117, 59),
              "0000000000000\n"
              "00FFFFFFFFF00\n"
              "00FFFFFFFFF00\n"
              "00FFFFFFFFF00\n"
              "00000FFF00000\n");
    EXPECT_EQ(picture_fixture::pixel_map(screen, 0, 105, 85, 117, 89),
              "00000FFF00000\n"
              "00000FFF00000\n"
              "00000FFF00000\n"
              "FFFFFFFFFFFFF\n"
              "333333FF33333\n");
  }
}

// A step's wait starts at the rounded reading: the first step of a run
// lasts between 0 and 1 s, the later ones 1 s, also through midnight.
TEST(UTube, TheFirstStepDependsOnWhereInTheSecondTheRunStarts) {
  struct Case {
    double start;
    double first_step;
  };
  for (const Case& c : {Case{10.4, 0.11}, Case{10.6, 0.9}, Case{86399.6, 0.91}}) {
    SCOPED_TRACE(c.start);
    Rig rig;
    water_experiment(rig, Amount::kMore);
    rig.backend().set_time_of_day(c.start);
    const long long before = rig.backend().idle_steps();
    open_valve_water(rig.machine(), Amount::kMore);
    const double taken =
        static_cast<double>(rig.backend().idle_steps() - before) * platform::HeadlessBackend::kIdleStep;
    EXPECT_NEAR(taken, c.first_step + 13, 0.03);
  }
}

// The drawings as a student sees them, kept as pictures beside the test.
TEST(UTubePictures, ClosedAndFilledForEachAmount) {
  for (Amount amount : kAmounts) {
    SCOPED_TRACE(static_cast<int>(amount));
    Rig rig;
    water_experiment(rig, amount);
    const std::string name =
        "tutorials/valvelab/testdata/water_amount_" + std::to_string(static_cast<int>(amount)) + ".png";
    EXPECT_TRUE(picture_fixture::page_matches_png(rig.machine().screen, 0, name));
  }
}

TEST(UTubePictures, PlasmaWithItsScaleClosedAndAfterItsRun) {
  for (Amount amount : kAmounts) {
    SCOPED_TRACE(static_cast<int>(amount));
    Rig rig;
    plasma_experiment(rig, amount);
    const std::string name = "tutorials/valvelab/testdata/plasma_amount_" + std::to_string(static_cast<int>(amount));
    EXPECT_TRUE(picture_fixture::page_matches_png(rig.machine().screen, 0, name + ".png"));
    open_valve_plasma(rig.machine(), amount);
    EXPECT_TRUE(picture_fixture::page_matches_png(rig.machine().screen, 0, name + "_opened.png"));
  }
}

}  // namespace
}  // namespace valvelab
