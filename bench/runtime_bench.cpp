// Hand-over latency and replay speed of the headless runtime.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "menus/rillpick/rillpick.h"
#include "menus/waypick/waypick.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/replay.h"
#include "platform/host.h"
#include "suite/run_names.h"
#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/pipelab/pipelab.h"
#include "tutorials/sievelab/sievelab.h"
#include "tutorials/tubelab/tubelab.h"
#include "tutorials/valvelab/valvelab.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Stamps {
  Clock::time_point asked;
  Clock::time_point first_poll;
};

class Leaving : public Program {
 public:
  Leaving(Machine& machine, Stamps& stamps) : machine_(machine), stamps_(stamps) {}
  void main() override {
    stamps_.asked = Clock::now();
    machine_.run_program("arriving");
  }

 private:
  Machine& machine_;
  Stamps& stamps_;
};

class Arriving : public Program {
 public:
  Arriving(Machine& machine, Stamps& stamps) : machine_(machine), stamps_(stamps) {}
  void main() override {
    benchmark::DoNotOptimize(machine_.inkey());
    stamps_.first_poll = Clock::now();
    machine_.end_suite();
  }

 private:
  Machine& machine_;
  Stamps& stamps_;
};

// From run_program in one program to the next program's first key poll.
void BM_HandOver(benchmark::State& state) {
  Stamps stamps;
  const ProgramTable table = {
      {"arriving", [&](Machine& m) { return std::make_unique<Arriving>(m, stamps); }},
      {"leaving", [&](Machine& m) { return std::make_unique<Leaving>(m, stamps); }},
  };
  HeadlessBackend backend;
  Machine machine(backend);
  for (auto _ : state) {
    run_suite(machine, backend, table, "leaving");
    state.SetIterationTime(std::chrono::duration<double>(stamps.first_poll - stamps.asked).count());
  }
}
BENCHMARK(BM_HandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A script of 1,000 key presses through the program menu's option picker
// (each press moves the marker and redraws two items), then the script ends.
void BM_Replay1000KeysThroughAPicker(benchmark::State& state) {
  std::string script = "start waypick\n";
  for (int i = 0; i < 1000; ++i) script += i % 2 == 0 ? "key Down\n" : "key Up\n";
  script += "screen\n";
  const ProgramTable table = {{"waypick", make_program<waypick::Waypick>}};
  for (auto _ : state) {
    std::istringstream in(script);
    std::ostringstream out, err;
    benchmark::DoNotOptimize(replay(in, out, err, table, suite::kFirstProgram));
  }
}
BENCHMARK(BM_Replay1000KeysThroughAPicker)->Unit(benchmark::kMillisecond);

// Stands in for a tutorial: the continue button until ESC leaves for the menu.
class TutorialStandIn : public Program {
 public:
  explicit TutorialStandIn(Machine& machine) : machine_(machine) {}
  void main() override {
    machine_.screen.cls();
    for (;;)
      tutorials::wait_continue_button(machine_, 1, tutorials::ContinueMode::kEraseLabel, {},
                                      tutorials::EscapeRule::kLeavesForMenu);
  }

 private:
  Machine& machine_;
};

// The water-movement menu's roads: from the program menu through its title
// and introduction to the menu, "Quit" and back; and a tutorial's return
// with the flag set, which shows the menu at once.
void BM_ReplayRillpickRoads(benchmark::State& state) {
  const std::string first_visit =
      "start waypick\nkey Enter\nscreen\nkey Esc\nkey Space\nkey Space\nscreen\n"
      "key Down\nkey Down\nkey Down\nkey Enter\nkey Enter\nscreen\n";
  const std::string return_road =
      "start waypick\nkey Enter\nkey Space\nkey Space\nkey Space\nkey Enter\nkey Esc\nscreen\n";
  const ProgramTable table = {
      {"pipelab", make_program<TutorialStandIn>},
      {"rillpick", make_program<rillpick::Rillpick>},
      {"waypick", make_program<waypick::Waypick>},
  };
  for (auto _ : state) {
    for (const std::string* script : {&first_visit, &return_road}) {
      std::istringstream in(*script);
      std::ostringstream out, err;
      benchmark::DoNotOptimize(replay(in, out, err, table, suite::kFirstProgram));
    }
  }
}
BENCHMARK(BM_ReplayRillpickRoads)->Unit(benchmark::kMillisecond);

// A road as tests/replays/ keeps it, replayed on the virtual clock.
void replay_road(benchmark::State& state, const std::string& name, const ProgramTable& table) {
  std::ifstream file(std::string(TAVEMONT_SOURCE_DIR) + "/tests/replays/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string script = text.str();
  if (script.empty()) state.SkipWithError(("tests/replays/" + name + " not found").c_str());
  for (auto _ : state) {
    std::istringstream in(script);
    std::ostringstream out, err;
    benchmark::DoNotOptimize(replay(in, out, err, table, suite::kFirstProgram));
  }
}

// tubelab's road: from its start through both parts (26 screens read back)
// to the water-movement menu.
void BM_ReplayTubelabRoad(benchmark::State& state) {
  replay_road(state, "tubelab_road.txt",
              {
                  {"rillpick", make_program<rillpick::Rillpick>},
                  {"tubelab", make_program<tubelab::Tubelab>},
              });
}
BENCHMARK(BM_ReplayTubelabRoad)->Unit(benchmark::kMillisecond);

// The family's road: the water-movement menu, pipelab's last topic, tubelab
// by its shortest way and back to the menu, which shows its menu at once.
void BM_ReplayWaterFamilyRoad(benchmark::State& state) {
  replay_road(state, "water_family_road.txt",
              {
                  {"pipelab", make_program<pipelab::Pipelab>},
                  {"rillpick", make_program<rillpick::Rillpick>},
                  {"tubelab", make_program<tubelab::Tubelab>},
              });
}
BENCHMARK(BM_ReplayWaterFamilyRoad)->Unit(benchmark::kMillisecond);

// valvelab's two roads, from its chained start to the water-movement menu
// it chains back to: three valve runs each (about 40 s of waits).
void BM_ReplayValvelabRoad(benchmark::State& state, const char* name) {
  replay_road(state, name,
              {
                  {"rillpick", make_program<rillpick::Rillpick>},
                  {"valvelab", make_program<valvelab::Valvelab>},
              });
}
BENCHMARK_CAPTURE(BM_ReplayValvelabRoad, more_water, "valvelab_more.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayValvelabRoad, less_water, "valvelab_less.txt")->Unit(benchmark::kMillisecond);

// sievelab's road: from its first page through both experiment series (seven
// runs of the osmometer, about five and a half minutes of waits) to the
// water-movement menu.
void BM_ReplaySievelabRoad(benchmark::State& state) {
  replay_road(state, "sievelab_road.txt",
              {
                  {"rillpick", make_program<rillpick::Rillpick>},
                  {"sievelab", make_program<sievelab::Sievelab>},
              });
}
BENCHMARK(BM_ReplaySievelabRoad)->Unit(benchmark::kMillisecond);

// Ends the suite when it starts: where a road of pipelab's hands over to.
class EndOfRoad : public Program {
 public:
  explicit EndOfRoad(Machine& machine) : machine_(machine) {}
  void main() override { machine_.end_suite(); }

 private:
  Machine& machine_;
};

// pipelab's roads: each topic from the topics menu back to it (a collection
// of 10 s in the first, two in each of the others, on the virtual clock),
// the fourth to tubelab and ESC to the water-movement menu.
void BM_ReplayPipelabRoad(benchmark::State& state, const char* name) {
  replay_road(state, name,
              {
                  {"pipelab", make_program<pipelab::Pipelab>},
                  {"rillpick", make_program<EndOfRoad>},
                  {"tubelab", make_program<EndOfRoad>},
              });
}
BENCHMARK_CAPTURE(BM_ReplayPipelabRoad, flow_through_pipes, "in_process/pipelab_flow.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayPipelabRoad, resistance_in_series, "in_process/pipelab_series.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayPipelabRoad, resistance_in_parallel, "in_process/pipelab_parallel.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayPipelabRoad, limitations_to_tubelab, "in_process/pipelab_limits.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayPipelabRoad, escape_to_the_menu, "in_process/pipelab_escape.txt")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
