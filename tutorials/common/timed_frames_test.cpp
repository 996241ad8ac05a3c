// The runner of timed frames on the headless clock: rows of frames in, and
// out what a window would have shown while each wait ran, and for how long.
#include "tutorials/common/timed_frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace tutorials {
namespace {

constexpr double kStep = platform::HeadlessBackend::kIdleStep;

// Frame k marks pixel (k, 0) of its page. At every idle step the backend
// notes what the visible page shows: how many marks, and since when.
class Watching : public platform::HeadlessBackend {
 public:
  struct Shown {
    int page;
    int marks;
    double from;
  };
  std::vector<Shown> shown;
  std::function<void(Watching&)> at_idle;

  void idle(platform::Machine& machine) override {
    const platform::Screen& screen = machine.screen;
    int marks = 0;
    for (std::size_t x = 0; x < 16; ++x) marks += screen.page(screen.visible_page())[x] != 0 ? 1 : 0;
    if (shown.empty() || shown.back().page != screen.visible_page() || shown.back().marks != marks) {
      shown.push_back({screen.visible_page(), marks, time_of_day()});
    }
    if (at_idle) at_idle(*this);
    HeadlessBackend::idle(machine);
  }
};

struct Bench {
  Watching backend;
  platform::Machine machine{backend};
  Bench() { machine.screen.set_mode(platform::ScreenMode::kSixteenColour); }
  double now() { return backend.time_of_day(); }
};

Frame marked(int k, Wait wait) { return {.shapes = {point(k, 0, 15)}, .wait = wait}; }

// How long each state of the visible page stood, from the first idle step.
std::vector<double> durations(const Watching& backend, double end) {
  std::vector<double> out;
  for (std::size_t i = 0; i < backend.shown.size(); ++i) {
    const double to = i + 1 < backend.shown.size() ? backend.shown[i + 1].from : end;
    const double taken = to - backend.shown[i].from;
    out.push_back(taken < 0 ? taken + 86400 : taken);  // through midnight
  }
  return out;
}

// Each frame is drawn before its wait; a frame that does not wait, or
// pauses for 0, is drawn together with the next one.
TEST(TimedFrames, PausesOfAFractionOfASecond) {
  Bench bench;
  bench.backend.set_time_of_day(100.05);
  const std::vector<Frame> frames = {marked(0, pause_for(0.2f)), marked(1, {}), marked(2, pause_for(0.3f)),
                                     marked(3, pause_for(0)), marked(4, pause_for(0.1f))};
  FrameRunner(bench.machine).play(frames);
  ASSERT_EQ(bench.backend.shown.size(), 3u);
  EXPECT_EQ(bench.backend.shown[0].marks, 1);
  EXPECT_EQ(bench.backend.shown[1].marks, 3);
  EXPECT_EQ(bench.backend.shown[2].marks, 5);
  const std::vector<double> waited = durations(bench.backend, bench.now());
  const double asked[] = {0.2, 0.3, 0.1};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GE(waited[i], asked[i] - 1e-9) << i;
    EXPECT_LE(waited[i], asked[i] + kStep + 1e-9) << i;
  }
}

// Whole-second steps count from each wait's own start on the rounded
// reading: started at 10.4 the first step ends at 10.5.
TEST(TimedFrames, WholeSecondStepsFromEachWaitsStart) {
  struct Case {
    double start;
    std::vector<double> waited;
  };
  const Case cases[] = {{10.4, {0.1, 1, 2}}, {10.6, {0.9, 1, 2}}, {86399.7, {0.8, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Bench bench;
    bench.backend.set_time_of_day(c.start);
    FrameRunner(bench.machine)
        .play(
            std::vector<Frame>{marked(0, whole_seconds(1)), marked(1, whole_seconds(1)), marked(2, whole_seconds(2))});
    const std::vector<double> waited = durations(bench.backend, bench.now());
    ASSERT_EQ(waited.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(waited[i], c.waited[i], kStep + 1e-6) << i;
  }
}

// Paced by the run's clock: each frame is drawn on the hidden page and
// shown when the clock reaches its second; the reading comes back. When the
// clock jumps, the reading says so, and a frame for a second already passed
// is shown at once.
TEST(TimedFrames, FramesOnTheHiddenPageShownWhenTheRunsClockReachesTheirSecond) {
  for (const bool jump : {false, true}) {
    SCOPED_TRACE(jump ? "the clock jumps 5 s during the second wait" : "a steady clock");
    Bench bench;
    // The steady run goes through midnight.
    const double start = jump ? 1000.3 : 86398.3;
    bench.backend.set_time_of_day(start);
    if (jump) {
      bench.backend.at_idle = [fired = false](Watching& backend) mutable {
        if (!fired && backend.time_of_day() > 1000.7) {
          fired = true;
          backend.set_time_of_day(backend.time_of_day() + 5);
        }
      };
    }
    FrameRunner frames(bench.machine);
    frames.start_clock();
    EXPECT_EQ(frames.clock_start(), jump ? 1000 : 86398);
    std::vector<std::int64_t> readings;
    for (int k = 0; k < 3; ++k) {
      const int drawn = k % 2 == 0 ? 2 : 0;
      Frame frame = marked(k, until_second(k + 1));
      frame.pages = FramePages{drawn, 2 - drawn};
      frame.shown_after = drawn;
      readings.push_back(frames.play(frame));
      EXPECT_EQ(bench.machine.screen.visible_page(), drawn);
      EXPECT_EQ(bench.machine.screen.active_page(), drawn);
    }
    // Page 0 without marks while the first frame waits on page 2, page 2
    // with that mark while the second waits on page 0, then page 0 with its
    // mark while the third waits.
    const std::vector<Watching::Shown>& shown = bench.backend.shown;
    ASSERT_EQ(shown.size(), jump ? 2u : 3u);
    EXPECT_EQ(shown[0].page, 0);
    EXPECT_EQ(shown[0].marks, 0);
    EXPECT_EQ(shown[1].page, 2);
    EXPECT_EQ(shown[1].marks, 1);
    if (!jump) {
      EXPECT_EQ(shown[2].page, 0);
      EXPECT_EQ(shown[2].marks, 1);
      EXPECT_EQ(readings, (std::vector<std::int64_t>{1, 2, 3}));
      // The first second ends on the next whole reading (86398.5), each
      // after it lasts a second.
      const std::vector<double> waited = durations(bench.backend, bench.now());
      EXPECT_NEAR(waited[0], 0.2, kStep + 1e-6);
      EXPECT_NEAR(waited[1], 1, kStep + 1e-6);
      EXPECT_NEAR(waited[2], 1, kStep + 1e-6);
    } else {
      EXPECT_EQ(readings, (std::vector<std::int64_t>{1, 6, 6}));  // the third frame's second had passed
    }
  }
}

}  // namespace
}  // namespace tutorials
