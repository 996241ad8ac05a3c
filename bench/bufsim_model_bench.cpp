/*
 * Times the buffer model's solve at two fixed input sets, one per benchmark; DoNotOptimize keeps
 * the otherwise unused result from being discarded.
 */
#include <benchmark/benchmark.h>

#include "simulations/bufsim/buffer_model.h"

namespace {

void BM_SolveControl(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bufsim::solve_buffers({15, 0, 40}));
  }
}
BENCHMARK(BM_SolveControl);

void BM_SolveAcidHighPco2(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bufsim::solve_buffers({24.9f, -21.9f, 99.9f}));
  }
}
BENCHMARK(BM_SolveAcidHighPco2);

}  // namespace
