#include <gtest/gtest.h>

#include "simulations/datasets/round_decimals.h"

// Halves round upwards in both signs; 10^n is exact, and the product is a
// single (1.005f * 100 is 100.5 in single precision).
TEST(RoundDecimals, HalvesRoundUpwards) {
  struct Case { float x; float n; float expected; };
  for (const Case& c : {Case{2.25f, 1, 2.3f}, Case{-2.35f, 1, -2.3f}, Case{0.5f, 0, 1.0f},
                        Case{-0.5f, 0, 0.0f}, Case{1.005f, 2, 1.01f}, Case{12.345f, 0, 12.0f}}) {
    EXPECT_FLOAT_EQ(datasets::round_decimals(c.x, c.n), c.expected) << c.x << " " << c.n;
  }
}
