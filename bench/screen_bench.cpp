// Baselines for the screen's hot paths; figures, not gates.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/screen.h"

namespace {

void BM_ClearAndFullScreenText(benchmark::State& state) {
  platform::Screen s;
  const std::string row(40, 'W');
  for (auto _ : state) {
    s.cls();
    // 25 rows of 40 characters fill the text screen, which gives the 1,000 items counted per
    // iteration below.
    for (int r = 1; r <= 25; ++r) {
      s.locate(r, 1);
      s.print(row);
    }
    benchmark::DoNotOptimize(s.page(0).data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);  // characters
}
BENCHMARK(BM_ClearAndFullScreenText);

void BM_ScreenOfLinesAndCircles(benchmark::State& state) {
  platform::Screen s;
  for (auto _ : state) {
    s.cls();
    for (int i = 0; i < 100; ++i) {
      // Both ends move two pixels per step in opposite directions, so the slope changes with each
      // line; odd lines are solid, even ones dashed by 0xF0F0.
      s.line(0, i * 2, 319, 199 - i * 2, i & 15, i % 2 ? 0xFFFF : 0xF0F0);
    }
    for (int i = 1; i <= 50; ++i) s.circle(160, 100, static_cast<float>(i * 2), i & 15);
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK(BM_ScreenOfLinesAndCircles);

void BM_FullScreenFloodFill(benchmark::State& state) {
  platform::Screen s;
  int colour = 1;
  for (auto _ : state) {
    // Cycles through 1 to 14, with 14 wrapping to 1: the fill never equals the border colour 15
    // and always differs from the previous pass.
    colour = colour % 14 + 1;
    s.paint(160, 100, colour, 15);  // nothing bounds it: every pixel
    benchmark::DoNotOptimize(s.page(0).data());
  }
  state.SetItemsProcessed(state.iterations() * platform::kScreenWidth * platform::kScreenHeight);
}
BENCHMARK(BM_FullScreenFloodFill);

}  // namespace
