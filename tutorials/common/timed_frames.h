// The one runner of the tutorials' timed animations: an animation is rows
// of frames, each what to draw and how long it then stands, and the runner
// draws each frame before its wait, so that a window shows every step.
//
// The waits are the three clocks the tutorials animate by:
//   a pause     a fraction of a second through the platform's delay (a
//               frame with a pause of 0 or less does not wait, nor read
//               the clock);
//   whole       n steps of the whole-second reading, counted from the
//               wait's own start (wait_whole_seconds: the first of them
//               lasts between 0 and 1 s, depending on where in its second
//               it starts);
//   a second    until the run's clock reads second n: whole seconds since
//               the reading taken by start_clock, counted through midnight,
//               so a run is paced by the clock and not by its drawing.
// A frame may be drawn on a hidden page while another stays on view, and
// that page shown once the frame's wait is over.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/machine.h"
#include "tutorials/common/shapes.h"

namespace tutorials {

struct Wait {
  enum class Clock : std::uint8_t { kNone, kPause, kWholeSeconds, kUntilSecond };
  Clock clock = Clock::kNone;
  float pause_seconds = 0;   // kPause
  std::int64_t seconds = 0;  // kWholeSeconds: steps; kUntilSecond: the second waited for
};

constexpr Wait pause_for(float seconds) { return {.clock = Wait::Clock::kPause, .pause_seconds = seconds}; }
constexpr Wait whole_seconds(std::int64_t steps) { return {.clock = Wait::Clock::kWholeSeconds, .seconds = steps}; }
constexpr Wait until_second(std::int64_t second) { return {.clock = Wait::Clock::kUntilSecond, .seconds = second}; }

// The active and the visible page a frame is drawn with.
struct FramePages {
  int active, visible;
};

struct Frame {
  std::vector<Shape> shapes = {};
  Wait wait = {};
  std::optional<FramePages> pages = std::nullopt;  // set before the shapes are drawn
  std::optional<int> shown_after = std::nullopt;   // made active and visible once the wait is over
};

class FrameRunner {
 public:
  explicit FrameRunner(platform::Machine& machine);

  // The run's clock starts: the whole-second reading now, which the frames
  // waiting until a second count from.
  void start_clock();
  std::int32_t clock_start() const { return start_; }

  // The frame's pages, its shapes, its wait and the page shown after it.
  // Returns the run's clock as the last wait until a second read it (0
  // before any): at or past that second, later when the clock jumped.
  std::int64_t play(const Frame& frame);
  void play(std::span<const Frame> frames);

 private:
  platform::Machine& machine_;
  std::int32_t start_ = 0;
  std::int64_t reading_ = 0;
};

}  // namespace tutorials
