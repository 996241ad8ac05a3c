// The scripts' small screen and clock steps.
#include "platform/numbers.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

namespace {

int pixel(float value) { return platform::round_half_even(value); }

}  // namespace

void clear_to_corner(platform::Screen& screen, float x, float y) {
  screen.fill_box(pixel(x), pixel(y), platform::kScreenWidth, platform::kScreenHeight, 0);
}

void erase_to(platform::Screen& screen, float y) { screen.fill_box(0, 0, platform::kScreenWidth, pixel(y), 0); }

void delay_seconds(platform::Machine& machine, float seconds) { machine.delay(seconds); }

// The whole-second reading is the rounded time of day, which seconds_since
// counts through midnight: the start plus the seconds since it, rounded.
std::int64_t whole_seconds_since(platform::Machine& machine, std::int32_t start) {
  const double elapsed = machine.seconds_since(start);
  return static_cast<std::int64_t>(platform::round_half_even(static_cast<double>(start) + elapsed)) - start;
}

void wait_whole_seconds(platform::Machine& machine, std::int64_t seconds) {
  const std::int32_t start = machine.time_of_day_whole();
  while (whole_seconds_since(machine, start) < seconds) machine.idle();
}

}  // namespace tutorials
