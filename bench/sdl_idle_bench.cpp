// Idle cost: a program that waits for a key in the SDL window, as every
// prompt of the suite does, should leave the processor to others; and how
// soon a quick click reaches a program waiting for one.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace {

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_SdlIdleWaitingForKey(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::SdlBackend backend(".");
  platform::Machine machine(backend);
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine.screen.color(15, 1);
  machine.screen.cls();
  machine.screen.print("Press any key");
  machine.mouse_reset();
  machine.mouse_show();  // prompts show the pointer while they wait
  double percent = 0;
  long rounds = 0;
  for (auto _ : state) {
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    const auto limit = start + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < limit) {
      if (!machine.inkey().empty()) break;
      machine.idle();
      ++rounds;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
  }
  state.counters["cpu_percent_of_one_core"] = percent;
  state.counters["idle_rounds_per_second"] = static_cast<double>(rounds) / 5.0;
}
BENCHMARK(BM_SdlIdleWaitingForKey)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A quick click: a press and its release pushed together into the window's
// queue while a program waits for a click as the pickers and the continue
// prompt do (keys, then the mouse, then an idle step; once the button is
// down, idle steps until it comes up). The time is from the push to the
// poll that sees the button come up.
void BM_SdlQuickClickSeen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::SdlBackend backend(".");
  platform::Machine machine(backend);
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine.screen.cls();
  machine.mouse_reset();
  machine.mouse_show();
  auto push = [&](bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = backend.window_id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = 100;
    event.button.y = 100;
    SDL_PushEvent(&event);
  };
  double worst_us = 0;
  double total_us = 0;
  long clicks = 0;
  long missed = 0;
  for (auto _ : state) {
    // The program waits a little first, as it would for a real click.
    for (int i = 0; i < 3; ++i) {
      machine.inkey();
      machine.mouse_state();
      machine.idle();
    }
    const auto start = std::chrono::steady_clock::now();
    push(true);
    push(false);
    bool down = false;
    bool seen = false;
    for (int round = 0; round < 100 && !seen; ++round) {
      machine.inkey();
      const bool left = machine.mouse_state().left;
      if (left) down = true;
      if (down && !left) seen = true;
      if (!seen) machine.idle();
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (!seen) {
      ++missed;
      continue;
    }
    ++clicks;
    total_us += us;
    worst_us = std::max(worst_us, us);
  }
  state.counters["mean_microseconds_to_click"] = clicks > 0 ? total_us / static_cast<double>(clicks) : 0.0;
  state.counters["worst_microseconds_to_click"] = worst_us;
  state.counters["clicks_missed"] = static_cast<double>(missed);
}
BENCHMARK(BM_SdlQuickClickSeen)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same at the tutorials' "<CONTINUE>" button, which polls the keyboard and
// the mouse: Enter arrives from another thread after 5 seconds.
void BM_SdlIdleAtTheContinueButton(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::SdlBackend backend(".");
  platform::Machine machine(backend);
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine.screen.color(15, 1);
  machine.screen.cls();
  machine.mouse_reset();
  double percent = 0;
  for (auto _ : state) {
    std::thread enter([] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.keysym.scancode = SDL_SCANCODE_RETURN;
      event.key.keysym.sym = SDLK_RETURN;
      SDL_PushEvent(&event);
    });
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    tutorials::wait_continue_button(machine, 1, 3, {}, tutorials::EscapeRule::kLeavesForMenu);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    enter.join();
  }
  state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(BM_SdlIdleAtTheContinueButton)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// tubelab's reservoir click: the wait polls the mouse, with the pointer
// shown, until a left click; it comes from another thread after 5 seconds.
void BM_SdlIdleAtTheReservoirClick(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::SdlBackend backend(".");
  platform::Machine machine(backend);
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine.screen.color(15, 1);
  machine.screen.cls();
  machine.mouse_reset();
  double percent = 0;
  for (auto _ : state) {
    std::thread click([] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&event);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    float hit = 0;
    std::int16_t column = 0, row = 0;
    tutorials::wait_click_in_region(machine, 23, 11, 28, 20, hit, column, row);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    click.join();
  }
  state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(BM_SdlIdleAtTheReservoirClick)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
