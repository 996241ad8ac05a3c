// Cost of one model run, and the feedback scan that shows how far the round
// limit lies above what converging runs need.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "simulations/wholesim/model.h"

namespace wholesim {
namespace {

struct Inputs {
  float pressure, aldosterone, adh, nerve, renin;
};

constexpr Inputs cases[] = {
    {100, 100, 100, 100, 100},    // 0 control
    {60, 100, 100, 100, 100},     // 1 no urine (code 4)
    {75, 235, 100, 100, 100},     // 2 all sodium reabsorbed (code 3)
    {150, 20, 99, 700, 50},       // 3 the duct's sodium cut
    {200, 1000, 410, 700, 0.1f},  // 4 every input at a limit
    {100, 235, 100, 300, 50},     // 5 duct passes alternate until their limit
    {100, 100, 100, 100, 0.1f},   // 6 feedback oscillates until its round limit
};

void BM_RunModel(benchmark::State& state) {
  const Inputs in = cases[state.range(0)];
  double now = 36000.0;
  WholesimModel model{[&now] { return now; }};
  set_inputs(model, in.pressure, in.aldosterone, in.adh, in.nerve, in.renin);
  nephron::SolveCounts counts;
  for (auto _ : state) {
    model.wholesim_init_model_constants();
    model.failure_code = 0.0f;
    model.wholesim_run_model();
    counts = model.counts;
    benchmark::DoNotOptimize(model.kidney_urine_flow);
  }
  state.counters["failure_code"] = model.failure_code;
  state.counters["solves"] = static_cast<double>(counts.solves);
  state.counters["passes"] = static_cast<double>(counts.hemodynamic_passes);
  state.counters["iterations"] = static_cast<double>(counts.hemodynamic_iterations);
  state.counters["feedback_rounds"] = static_cast<double>(counts.feedback_rounds);
  state.counters["duct_passes"] = static_cast<double>(counts.duct_passes);
  state.counters["duct_iterations"] = static_cast<double>(counts.duct_iterations);
}
BENCHMARK(BM_RunModel)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunModel)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(2);

// Renin activities at the edge of the range where the feedback oscillates:
// the converging runs there need the most rounds of all accepted inputs
// found. A run still going after a tenth of the program's limit counts as
// oscillating (had it converged later, the margin would be below tenfold).
void BM_FeedbackScanNearOscillation(benchmark::State& state) {
  long largest = 0;
  int oscillating = 0;
  float limit = 0;
  for (auto _ : state) {
    largest = 0;
    oscillating = 0;
    for (int k = 0; k <= 100; ++k) {
      const float renin = 2.9f + 0.002f * static_cast<float>(k);
      double now = 36000.0;
      WholesimModel model{[&now] { return now; }};
      limit = model.options.feedback_round_limit;
      model.options.feedback_round_limit = limit / 10.0f;
      set_inputs(model, 92.5f, 100, 100, 275, renin);
      model.wholesim_init_model_constants();
      model.wholesim_run_model();
      if (model.counts.feedback_round_limit_hit) {
        ++oscillating;
      } else {
        largest = std::max(largest, model.counts.feedback_rounds);
      }
    }
  }
  state.counters["largest_converging_rounds"] = static_cast<double>(largest);
  state.counters["oscillating_runs"] = oscillating;
  state.counters["round_limit"] = limit;
  state.counters["margin"] = largest > 0 ? limit / static_cast<double>(largest) : 0.0;
}
BENCHMARK(BM_FeedbackScanNearOscillation)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wholesim
