// Idle cost: a program that waits for a key, a click or a typed number in the
// SDL window, as every prompt of the suite does, should leave the processor to
// others; the animations should cost little between their frames; and a quick
// click should reach a program waiting for one at once.
//
// Under SDL's dummy video driver by default. To measure in a real X server,
// name the driver and the display (and, to compare, the renderer):
//   SDL_VIDEODRIVER=x11 DISPLAY=:1 [SDL_RENDER_DRIVER=opengl] build/bench/sdl_idle_bench
// A wake-up is a voluntary context switch: the thread slept and was woken.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/sdl_window.h"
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

long wakeups(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_nvcsw;
}

// What a stretch of waiting cost: the processor (all threads, in percent of
// one core), the wake-ups of the thread that runs the program and of all the
// process's threads (the renderer's among them), and the presents, each per
// second of the stretch.
class Cost {
 public:
  explicit Cost(const platform::SdlBackend& backend)
      : backend_(backend),
        cpu_(cpu_seconds()),
        main_(wakeups(RUSAGE_THREAD)),
        all_(wakeups(RUSAGE_SELF)),
        presents_(backend.presents()),
        start_(std::chrono::steady_clock::now()) {}

  double wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

  void report(benchmark::State& state) const {
    const double seconds = wall();
    const int presents = backend_.presents() - presents_;
    const double cpu = cpu_seconds() - cpu_;
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / seconds;
    state.counters["main_thread_wakeups_per_second"] = static_cast<double>(wakeups(RUSAGE_THREAD) - main_) / seconds;
    state.counters["all_threads_wakeups_per_second"] = static_cast<double>(wakeups(RUSAGE_SELF) - all_) / seconds;
    state.counters["presents_per_second"] = presents / seconds;
  }

  double cpu_milliseconds_per_present() const {
    const int presents = backend_.presents() - presents_;
    return presents > 0 ? 1000.0 * (cpu_seconds() - cpu_) / presents : 0.0;
  }

 private:
  const platform::SdlBackend& backend_;
  double cpu_;
  long main_, all_;
  int presents_;
  std::chrono::steady_clock::time_point start_;
};

// Input from another thread, as the window receives it: Enter, a typed
// number, and a left click (down, then up 50 ms later).
void push_enter(sdl_window::Window& window) { window.push_key(SDL_SCANCODE_RETURN); }

void push_number(sdl_window::Window& window) {
  window.push_typed(SDL_SCANCODE_1, KMOD_NONE, "1");
  window.push_typed(SDL_SCANCODE_PERIOD, KMOD_NONE, ".");
  window.push_typed(SDL_SCANCODE_5, KMOD_NONE, "5");
  push_enter(window);
}

void push_left_click(sdl_window::Window& window) {
  for (bool down : {true, false}) {
    window.push_button(SDL_BUTTON_LEFT, down, 100, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The window with the suite's 16-colour screen cleared in 15 on 1, after
// its first half second: what the window system asks of a new window (its
// first pictures, the renderer's start) is no part of any wait measured.
struct BenchWindow {
  BenchWindow() : window(sdl_window::Driver::kAsTheEnvironmentSays), machine(window.backend()) {
    machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
    machine.screen.color(15, 1);
    machine.screen.cls();
    machine.delay(0.5);
  }
  platform::SdlBackend& backend() { return window.backend(); }
  sdl_window::Window window;
  platform::Machine machine;
};

void BM_SdlIdleWaitingForKey(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  machine.screen.print("Press any key");
  machine.mouse_reset();
  machine.mouse_show();  // prompts show the pointer while they wait
  long rounds = 0;
  for (auto _ : state) {
    const Cost cost(window.backend());
    while (cost.wall() < 5.0) {
      if (!machine.inkey().empty()) break;
      machine.idle();
      ++rounds;
    }
    cost.report(state);
  }
  state.counters["idle_rounds_per_second"] = static_cast<double>(rounds) / 5.0;
}
BENCHMARK(BM_SdlIdleWaitingForKey)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A quick click: a press and its release pushed together into the window's
// queue while a program waits for a click as the pickers and the continue
// prompt do (keys, then the mouse, then an idle step; once the button is
// down, idle steps until it comes up). The time is from the push to the
// poll that sees the button come up.
void BM_SdlQuickClickSeen(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  machine.mouse_reset();
  machine.mouse_show();
  double worst_us = 0;
  double total_us = 0;
  long clicks = 0;
  long missed = 0;
  for (auto _ : state) {
    // The program waits a little first, as it would for a real click: the
    // pointer moves over the window meanwhile (without a move, a program
    // waiting for input sleeps until one comes).
    for (int i = 0; i < 3; ++i) {
      machine.inkey();
      machine.mouse_state();
      window.window.push_motion(100 + i, 100);
      machine.idle();
    }
    const auto start = std::chrono::steady_clock::now();
    window.window.push_button(SDL_BUTTON_LEFT, true, 100, 100);
    window.window.push_button(SDL_BUTTON_LEFT, false, 100, 100);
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
  BenchWindow window;
  platform::Machine& machine = window.machine;
  machine.mouse_reset();
  for (auto _ : state) {
    std::thread enter([&window] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      push_enter(window.window);
    });
    const Cost cost(window.backend());
    tutorials::wait_continue_button(machine, 1, tutorials::ContinueMode::kClearNothing, {},
                                    tutorials::EscapeRule::kLeavesForMenu);
    cost.report(state);
    enter.join();
  }
}
BENCHMARK(BM_SdlIdleAtTheContinueButton)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// tubelab's reservoir click: the wait polls the mouse, with the pointer
// shown, until a left click; it comes from another thread after 5 seconds.
void BM_SdlIdleAtTheReservoirClick(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  machine.mouse_reset();
  for (auto _ : state) {
    std::thread click([&window] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      push_left_click(window.window);
    });
    const Cost cost(window.backend());
    tutorials::wait_click_in_region(machine, 23, 11, 28, 20);
    cost.report(state);
    click.join();
  }
}
BENCHMARK(BM_SdlIdleAtTheReservoirClick)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A number typed at the cursor, as a tutorial's entry and a program's
// questions take it: "1.5" and Enter arrive from another thread after 5
// seconds.
void BM_SdlIdleWaitingForATypedNumber(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  machine.screen.print("Pressure? ");
  float typed = 0;
  for (auto _ : state) {
    std::thread number([&window] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      push_number(window.window);
    });
    const Cost cost(window.backend());
    typed = machine.input_single();
    cost.report(state);
    number.join();
  }
  state.counters["number_read"] = typed;
}
BENCHMARK(BM_SdlIdleWaitingForATypedNumber)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A valve run in the window: the plasma run with more plasma on the right,
// four steps each followed by its whole-second wait, drawn as the program
// draws it. The wait idles through the platform, so the run should cost the
// processor next to nothing between its steps.
void BM_SdlValveRunWhileItWaits(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  double wall = 0;
  for (auto _ : state) {
    machine.screen.cls();
    valvelab::draw_u_tube(machine.screen);
    valvelab::fill_u_tube(machine, valvelab::Amount::kMore, valvelab::Liquid::kPlasma);
    valvelab::draw_valve(machine.screen, valvelab::Valve::kClosed);
    valvelab::draw_pressure_scale(machine.screen);
    const Cost cost(window.backend());
    valvelab::open_valve_plasma(machine, valvelab::Amount::kMore);
    wall = cost.wall();
    cost.report(state);
  }
  state.counters["run_seconds"] = wall;
}
BENCHMARK(BM_SdlValveRunWhileItWaits)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The osmometer's rising column in the window: each row is drawn, then the
// program waits a fraction of a second through the platform. The first
// frames of the script's 757 cm H2O run, about 5 seconds of waits (the level
// change and the first passes of the column, waits of 0.2 to 0.7 s).
void BM_SdlOsmometerColumnWaits(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  sievelab::draw_osmometer(machine.screen, sievelab::Filling::kWithWater);
  std::vector<tutorials::Frame> frames =
      sievelab::plan_osmometer_run(sievelab::Side::kLeft, 757, [&machine] { return machine.rnd(); });
  double asked = 0;
  std::size_t played = 0;
  while (played < frames.size() && asked < 5.0) asked += frames[played++].wait.pause_seconds;
  frames.resize(played);
  double late = 0;
  for (auto _ : state) {
    const Cost cost(window.backend());
    tutorials::FrameRunner(machine).play(frames);
    late = cost.wall() - asked;
    cost.report(state);
  }
  state.counters["seconds_asked"] = asked;
  state.counters["seconds_late_in_all"] = late;
}
BENCHMARK(BM_SdlOsmometerColumnWaits)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A collection of pipelab's in the window (one tube, 5 s): most of its time
// it waits for the next whole second, idling. A click starts it after 0.5 s
// and Enter closes its read-out after 7 s.
void BM_SdlIdleDuringACollection(benchmark::State& state) {
  BenchWindow window;
  platform::Machine& machine = window.machine;
  machine.toolkit.init_menus();
  machine.toolkit.init_windows();
  machine.mouse_reset();
  tutorials::PageKit kit(machine, pipelab::kAnswers, tutorials::EscapeRule::kLeavesForMenu);
  platform::Registers registers{};
  pipelab::Lab lab{machine, kit, registers};
  for (auto _ : state) {
    std::thread input([&window] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      push_left_click(window.window);
      std::this_thread::sleep_for(std::chrono::milliseconds(6400));
      push_enter(window.window);
    });
    const Cost cost(window.backend());
    pipelab::run_tube_collection(lab, 50, 25, 5, pipelab::TubeLayout::kOneTube);
    cost.report(state);
    input.join();
  }
}
BENCHMARK(BM_SdlIdleDuringACollection)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// What a present costs with each of SDL's renderers, for the 320x200 picture
// enlarged to the window: a box moves across the screen ten times a second
// for 3 seconds, the program waiting on the clock between the frames as the
// animations do. The renderer the window got is the label; one that this
// video driver cannot make is skipped. In a real X server without a graphics
// processor the GL renderers run on a software rasteriser, and the software
// renderer draws into the window's own image or, with framebuffer
// acceleration, into a GL texture.
void BM_SdlAnimationWithRenderer(benchmark::State& state, const char* renderer, const char* through_texture) {
  setenv("SDL_RENDER_DRIVER", renderer, 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", through_texture, 1);
  auto restore = [] {
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  };
  try {
    BenchWindow window;
    restore();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(window.backend().window()), &info);
    if (std::string(info.name) != renderer) {
      state.SkipWithError(("this video driver gave the renderer " + std::string(info.name) +
                           "; compare them in an X server (SDL_VIDEODRIVER=x11)")
                              .c_str());
      return;
    }
    state.SetLabel(info.name);
    platform::Machine& machine = window.machine;
    for (auto _ : state) {
      const Cost cost(window.backend());
      for (int frame = 0; frame < 30; ++frame) {
        machine.screen.fill_box(frame * 10, 90, frame * 10 + 9, 109, 14);
        machine.delay(0.1);
      }
      cost.report(state);
      state.counters["cpu_milliseconds_per_present"] = cost.cpu_milliseconds_per_present();
    }
  } catch (const std::exception& error) {
    restore();
    state.SkipWithError(error.what());
  }
}
BENCHMARK_CAPTURE(BM_SdlAnimationWithRenderer, software, "software", "0")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SdlAnimationWithRenderer, software_through_gl_texture, "software", "1")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SdlAnimationWithRenderer, opengl, "opengl", "1")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SdlAnimationWithRenderer, opengles2, "opengles2", "1")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
