/*
 * Each frame sets its pages, draws, waits by its own clock and only then switches pages;
 * start_clock must come before frames that wait until a second, or they count from midnight.
 */
#include "tutorials/common/timed_frames.h"

#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

FrameRunner::FrameRunner(platform::Machine& machine) : machine_(machine) {}

void FrameRunner::start_clock() {
  start_ = machine_.time_of_day_whole();
  reading_ = 0;
}

std::int64_t FrameRunner::play(const Frame& frame) {
  platform::Screen& screen = machine_.screen;
  if (frame.pages) screen.set_pages(frame.pages->active, frame.pages->visible);
  draw_shapes(screen, frame.shapes);
  switch (frame.wait.clock) {
    case Wait::Clock::kNone: break;
    case Wait::Clock::kPause:
      if (frame.wait.pause_seconds > 0) delay_seconds(machine_, frame.wait.pause_seconds);
      break;
    case Wait::Clock::kWholeSeconds: wait_whole_seconds(machine_, frame.wait.seconds); break;
    case Wait::Clock::kUntilSecond:
      // Read at least once, so that the reading returned is the clock's.
      reading_ = whole_seconds_since(machine_, start_);
      // A second already passed skips the loop: with the reading at 6, a frame for second 3
      // returns 6 without idling.
      while (reading_ < frame.wait.seconds) {
        machine_.idle();
        reading_ = whole_seconds_since(machine_, start_);
      }
      break;
  }
  // Both pages become the same, so a following frame without pages draws in full view.
  if (frame.shown_after) screen.set_pages(*frame.shown_after, *frame.shown_after);
  return reading_;
}

void FrameRunner::play(std::span<const Frame> frames) {
  for (const Frame& frame : frames) play(frame);
}

}  // namespace tutorials
