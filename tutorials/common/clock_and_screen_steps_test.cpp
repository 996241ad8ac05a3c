#include <gtest/gtest.h>

#include "tests/support/dialog_rig.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {
namespace {

using dialog_rig::Rig;

// Virtual seconds a wait takes on the headless clock, which moves 0.01 s per
// idle step.
template <typename Wait>
double seconds_taken(Rig& rig, double start, Wait wait) {
  rig.backend().set_time_of_day(start);
  const long long before = rig.backend().idle_steps();
  wait();
  return static_cast<double>(rig.backend().idle_steps() - before) * platform::HeadlessBackend::kIdleStep;
}

TEST(DelaySeconds, NeverShorterThanAskedAndThroughMidnight) {
  for (double start : {100.0, 86399.95, 86399.9}) {
    SCOPED_TRACE(start);
    Rig rig;
    const double taken = seconds_taken(rig, start, [&] { delay_seconds(rig.machine(), 0.2f); });
    EXPECT_GE(taken, 0.2 - 1e-9);
    EXPECT_LE(taken, 0.2 + 0.011);
  }
}

// A whole-second wait starts at the rounded reading: started early in a
// second it ends at the next half second, started late it lasts almost a
// whole second; one started just before midnight ends after it.
TEST(WholeSeconds, AOneSecondWaitEndsWhenTheRoundedReadingMovesOn) {
  struct Case {
    double start;
    double low, high;
  };
  const Case cases[] = {{10.4, 0.1, 0.12}, {10.6, 0.9, 0.92}, {86399.6, 0.9, 0.92}, {11.0, 0.5, 0.52}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Rig rig;
    const double taken = seconds_taken(rig, c.start, [&] { wait_whole_seconds(rig.machine(), 1); });
    EXPECT_GE(taken, c.low);
    EXPECT_LE(taken, c.high);
  }
  Rig rig;
  const double ten = seconds_taken(rig, 10.4, [&] { wait_whole_seconds(rig.machine(), 10); });
  EXPECT_NEAR(ten, 9.1, 0.02);
}

TEST(WholeSeconds, CountedThroughMidnight) {
  Rig rig;
  rig.backend().set_time_of_day(86395.0);
  const std::int32_t start = rig.machine().time_of_day_whole();
  EXPECT_EQ(whole_seconds_since(rig.machine(), start), 0);
  rig.backend().set_time_of_day(86399.7);  // reads 86400
  EXPECT_EQ(whole_seconds_since(rig.machine(), start), 5);
  rig.backend().set_time_of_day(3.2);
  EXPECT_EQ(whole_seconds_since(rig.machine(), start), 8);
}

TEST(ScreenSteps, ClearToTheCornerAndEraseToARow) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  screen.fill_box(0, 0, 319, 199, 4);
  clear_to_corner(screen, 100, 120);
  EXPECT_EQ(screen.point(99, 150), 4);
  EXPECT_EQ(screen.point(100, 119), 4);
  EXPECT_EQ(screen.point(100, 120), 0);
  EXPECT_EQ(screen.point(319, 199), 0);
  erase_to(screen, 50);
  EXPECT_EQ(screen.point(0, 0), 0);
  EXPECT_EQ(screen.point(319, 50), 0);
  EXPECT_EQ(screen.point(319, 51), 4);
}

}  // namespace
}  // namespace tutorials
