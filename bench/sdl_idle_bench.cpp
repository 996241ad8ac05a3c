// Idle cost: a program that waits for a key in the SDL window, as every
// prompt of the suite does, should leave the processor to others.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/pipelab/collection.h"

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

void push_mouse_button(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// A collection of "pipelab" in the window (one tube, 5 s): most of its time
// it waits for the next whole second, idling. A click starts it after 0.5 s
// and Enter closes its read-out after 7 s.
void BM_SdlIdleDuringACollection(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::SdlBackend backend(".");
  platform::Machine machine(backend);
  machine.toolkit.init_menus();
  machine.toolkit.init_windows();
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine.screen.color(15, 1);
  machine.screen.cls();
  machine.mouse_reset();
  tutorials::PageKit kit(machine, tutorials::pipelab_answers, tutorials::EscapeRule::kLeavesForMenu);
  platform::Registers registers{};
  pipelab::Lab lab{machine, kit, registers};
  double percent = 0;
  for (auto _ : state) {
    std::thread input([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      push_mouse_button(SDL_MOUSEBUTTONDOWN);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      push_mouse_button(SDL_MOUSEBUTTONUP);
      std::this_thread::sleep_for(std::chrono::milliseconds(6400));
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.keysym.scancode = SDL_SCANCODE_RETURN;
      event.key.keysym.sym = SDLK_RETURN;
      SDL_PushEvent(&event);
    });
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    std::int32_t time = 5;
    float flow = 0, volume = 0;
    pipelab::run_tube_collection(lab, 50, 25, time, flow, volume, 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    input.join();
  }
  state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(BM_SdlIdleDuringACollection)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
