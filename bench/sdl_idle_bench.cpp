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
#include <vector>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/sievelab/osmometer.h"
#include "tutorials/valvelab/u_tube.h"

namespace {

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Input from another thread, as the window receives it: Enter, and a left
// click (down, then up 50 ms later).
void push_enter() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_RETURN;
  event.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&event);
}

void push_left_click() {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The window under SDL's dummy video driver, with the suite's 16-colour
// screen cleared in 15 on 1.
struct DummyWindow {
  DummyWindow() : backend(dummy_driver()), machine(backend) {
    machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
    machine.screen.color(15, 1);
    machine.screen.cls();
  }
  static const char* dummy_driver() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return ".";
  }
  platform::SdlBackend backend;
  platform::Machine machine;
};

void BM_SdlIdleWaitingForKey(benchmark::State& state) {
  DummyWindow window;
  platform::Machine& machine = window.machine;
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
  DummyWindow window;
  platform::Machine& machine = window.machine;
  machine.mouse_reset();
  double percent = 0;
  for (auto _ : state) {
    std::thread enter([] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      push_enter();
    });
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    tutorials::wait_continue_button(machine, 1, tutorials::ContinueMode::kClearNothing, {},
                                    tutorials::EscapeRule::kLeavesForMenu);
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
  DummyWindow window;
  platform::Machine& machine = window.machine;
  machine.mouse_reset();
  double percent = 0;
  for (auto _ : state) {
    std::thread click([] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      push_left_click();
    });
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    tutorials::wait_click_in_region(machine, 23, 11, 28, 20);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    click.join();
  }
  state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(BM_SdlIdleAtTheReservoirClick)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A valve run in the window: the plasma run with more plasma on the right,
// four steps each followed by its whole-second wait, drawn as the program
// draws it. The wait idles through the platform, so the run should cost the
// processor next to nothing between its steps.
void BM_SdlValveRunWhileItWaits(benchmark::State& state) {
  DummyWindow window;
  platform::Machine& machine = window.machine;
  double percent = 0;
  double wall = 0;
  for (auto _ : state) {
    machine.screen.cls();
    valvelab::draw_u_tube(machine.screen);
    valvelab::fill_u_tube(machine, valvelab::Amount::kMore, valvelab::Liquid::kPlasma);
    valvelab::draw_valve(machine.screen, valvelab::Valve::kClosed);
    valvelab::draw_pressure_scale(machine.screen);
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    valvelab::open_valve_plasma(machine, valvelab::Amount::kMore);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
  }
  state.counters["cpu_percent_of_one_core"] = percent;
  state.counters["run_seconds"] = wall;
}
BENCHMARK(BM_SdlValveRunWhileItWaits)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The osmometer's rising column in the window: each row is drawn, then the
// program waits a fraction of a second through the platform. The first
// frames of the script's 757 cm H2O run, about 5 seconds of waits (the level
// change and the first passes of the column, waits of 0.2 to 0.7 s).
void BM_SdlOsmometerColumnWaits(benchmark::State& state) {
  DummyWindow window;
  platform::Machine& machine = window.machine;
  sievelab::draw_osmometer(machine.screen, sievelab::Filling::kWithWater);
  std::vector<tutorials::Frame> frames =
      sievelab::plan_osmometer_run(sievelab::Side::kLeft, 757, [&machine] { return machine.rnd(); });
  double asked = 0;
  std::size_t played = 0;
  while (played < frames.size() && asked < 5.0) asked += frames[played++].wait.pause_seconds;
  frames.resize(played);
  double percent = 0, late = 0;
  for (auto _ : state) {
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    tutorials::FrameRunner(machine).play(frames);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    late = wall - asked;
  }
  state.counters["cpu_percent_of_one_core"] = percent;
  state.counters["seconds_asked"] = asked;
  state.counters["seconds_late_in_all"] = late;
}
BENCHMARK(BM_SdlOsmometerColumnWaits)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A collection of pipelab's in the window (one tube, 5 s): most of its time
// it waits for the next whole second, idling. A click starts it after 0.5 s
// and Enter closes its read-out after 7 s.
void BM_SdlIdleDuringACollection(benchmark::State& state) {
  DummyWindow window;
  platform::Machine& machine = window.machine;
  machine.toolkit.init_menus();
  machine.toolkit.init_windows();
  machine.mouse_reset();
  tutorials::PageKit kit(machine, pipelab::kAnswers, tutorials::EscapeRule::kLeavesForMenu);
  platform::Registers registers{};
  pipelab::Lab lab{machine, kit, registers};
  double percent = 0;
  for (auto _ : state) {
    std::thread input([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      push_left_click();
      std::this_thread::sleep_for(std::chrono::milliseconds(6400));
      push_enter();
    });
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    pipelab::run_tube_collection(lab, 50, 25, 5, pipelab::TubeLayout::kOneTube);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    input.join();
  }
  state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(BM_SdlIdleDuringACollection)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
