// Cost of one model run; the runs whose feedback never settles and how soon
// they end; and the feedback scan that shows how far the round limit lies
// above what converging runs need.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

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
    {100, 100, 100, 100, 0.1f},   // 6 feedback oscillates until its state repeats
};

void BM_RunModel(benchmark::State& state) {
  const Inputs in = cases[state.range(0)];
  double now = 36000.0;
  WholesimModel model{[&now] { return now; }};
  set_inputs(model, in.pressure, in.aldosterone, in.adh, in.nerve, in.renin);
  nephron::SolveCounts counts;
  for (auto _ : state) {
    model.init_model_constants();
    model.failure_code = 0.0f;
    model.run_model();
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
BENCHMARK(BM_RunModel)->Arg(6)->Unit(benchmark::kMillisecond);

// A run of the total nephron at inputs where the feedback never settles:
// the round at which its loop came back to an earlier state, and the cycle.
struct Oscillation {
  double milliseconds = 0;
  long rounds = 0;  // when the loop ended
  long detected_at = 0;
  long cycle = 0;
  float failure_code = 0;
  bool detected = false;
  bool limit_hit = false;
};

Oscillation run_once(float pressure, float adh, float nerve, float renin) {
  double now = 36000.0;
  WholesimModel model{[&now] { return now; }};
  set_inputs(model, pressure, 100, adh, nerve, renin);
  model.init_model_constants();
  model.failure_code = 0.0f;
  const auto start = std::chrono::steady_clock::now();
  model.run_model();
  Oscillation o;
  o.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  o.rounds = model.counts.feedback_rounds;
  o.detected_at = model.counts.feedback_repeat_round;
  o.cycle = model.counts.feedback_cycle_length;
  o.failure_code = model.failure_code;
  o.detected = model.counts.feedback_repeat_detected;
  o.limit_hit = model.counts.feedback_round_limit_hit;
  return o;
}

// Inputs at control but for a low renin activity, where the feedback
// oscillates: each ends when its loop repeats a state.
constexpr float oscillating_renin[] = {0.1f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};

void BM_OscillatingRun(benchmark::State& state) {
  const float renin = oscillating_renin[state.range(0)];
  Oscillation o;
  for (auto _ : state) o = run_once(100, 100, 100, renin);
  state.counters["renin_percent"] = renin;
  state.counters["detected_at_round"] = static_cast<double>(o.detected_at);
  state.counters["ended_at_round"] = static_cast<double>(o.rounds);
  state.counters["cycle_length"] = static_cast<double>(o.cycle);
  state.counters["repeat_detected"] = o.detected;
  state.counters["failure_code"] = o.failure_code;
}
BENCHMARK(BM_OscillatingRun)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Renin activities at the edge of the range where the feedback oscillates:
// the converging runs there need the most rounds of all accepted inputs
// found. Each converging run is checked against the loop without repeat
// detection (same rounds, same bits); each oscillating one reports when its
// repeat was found, and the slowest of them its time.
void BM_FeedbackScanNearOscillation(benchmark::State& state) {
  long largest = 0;
  int oscillating = 0;
  int changed = 0;
  long latest_detection = 0;
  long earliest_detection = 0;
  double worst_ms = 0;
  float worst_renin = 0;
  for (auto _ : state) {
    largest = 0;
    oscillating = 0;
    changed = 0;
    latest_detection = 0;
    earliest_detection = 0;
    worst_ms = 0;
    for (int k = 0; k <= 100; ++k) {
      const float renin = 2.9f + 0.002f * static_cast<float>(k);
      const Oscillation o = run_once(92.5f, 100, 275, renin);
      if (o.detected || o.limit_hit) {
        ++oscillating;
        latest_detection = std::max(latest_detection, o.detected_at);
        earliest_detection = earliest_detection == 0 ? o.detected_at : std::min(earliest_detection, o.detected_at);
        if (o.milliseconds > worst_ms) {
          worst_ms = o.milliseconds;
          worst_renin = renin;
        }
        continue;
      }
      largest = std::max(largest, o.rounds);
      double now = 36000.0;
      WholesimModel with{[&now] { return now; }};
      WholesimModel without{[&now] { return now; }};
      without.options.detect_feedback_repeats = false;
      for (WholesimModel* model : {&with, &without}) {
        set_inputs(*model, 92.5f, 100, 100, 275, renin);
        model->init_model_constants();
        model->run_model();
      }
      const float a[] = {with.failure_code,        with.kidney_urine_flow,   with.urine_osmolality,
                         with.afferent_resistance, with.glomerular_pressure, with.proximal_outflow};
      const float b[] = {without.failure_code,        without.kidney_urine_flow,   without.urine_osmolality,
                         without.afferent_resistance, without.glomerular_pressure, without.proximal_outflow};
      if (std::memcmp(a, b, sizeof a) != 0 || with.counts.feedback_rounds != without.counts.feedback_rounds) ++changed;
    }
  }
  const float limit = WholesimModel{[] { return 0.0; }}.options.feedback_round_limit;
  state.counters["largest_converging_rounds"] = static_cast<double>(largest);
  state.counters["converging_runs_changed"] = changed;
  state.counters["oscillating_runs"] = oscillating;
  state.counters["earliest_detection_round"] = static_cast<double>(earliest_detection);
  state.counters["latest_detection_round"] = static_cast<double>(latest_detection);
  state.counters["worst_oscillating_ms"] = worst_ms;
  state.counters["worst_oscillating_renin"] = worst_renin;
  state.counters["round_limit"] = limit;
  state.counters["margin"] = largest > 0 ? limit / static_cast<double>(largest) : 0.0;
}
BENCHMARK(BM_FeedbackScanNearOscillation)->Unit(benchmark::kSecond)->Iterations(1);

// A coarse grid over the dialog's ranges (the aldosterone level does not
// reach the network): how many inputs oscillate, the slowest to end and the
// round at which it was found, and whether any ran to the round limit
// without repeating.
void BM_OscillatingInputsAcrossTheGrid(benchmark::State& state) {
  int oscillating = 0;
  int never_repeated = 0;
  double worst_ms = 0;
  long worst_rounds = 0;
  for (auto _ : state) {
    oscillating = 0;
    never_repeated = 0;
    worst_ms = 0;
    worst_rounds = 0;
    for (float pressure : {50.0f, 60.0f, 70.0f, 80.0f, 92.5f, 100.0f, 120.0f, 150.0f, 200.0f}) {
      for (float adh : {1.0f, 30.0f, 60.0f, 100.0f, 200.0f, 410.0f}) {
        for (float nerve : {1.0f, 50.0f, 100.0f, 200.0f, 275.0f, 400.0f, 700.0f}) {
          for (float renin : {0.1f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f}) {
            const Oscillation o = run_once(pressure, adh, nerve, renin);
            if (o.limit_hit) ++never_repeated;
            if (!o.detected && !o.limit_hit) continue;
            ++oscillating;
            if (o.milliseconds > worst_ms) {
              worst_ms = o.milliseconds;
              worst_rounds = o.detected_at;
            }
          }
        }
      }
    }
  }
  state.counters["oscillating_runs"] = oscillating;
  state.counters["never_repeated"] = never_repeated;
  state.counters["worst_oscillating_ms"] = worst_ms;
  state.counters["worst_detected_at_round"] = static_cast<double>(worst_rounds);
}
BENCHMARK(BM_OscillatingInputsAcrossTheGrid)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wholesim
