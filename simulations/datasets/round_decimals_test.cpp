#include "simulations/datasets/round_decimals.h"

#include <gtest/gtest.h>

namespace datasets {
namespace {

// Halves go upwards whatever the sign; other values to the nearest step.
TEST(RoundDecimals, HalvesRoundUpwardsInBothSigns) {
  struct Case {
    float x, n, rounded;
  };
  for (const Case c : {Case{2.25f, 1, 2.3f}, Case{-2.35f, 1, -2.3f}, Case{-2.25f, 1, -2.2f}, Case{2.5f, 0, 3},
                       Case{-2.5f, 0, -2}, Case{-0.5f, 0, 0}, Case{1.125f, 2, 1.13f}, Case{-1.125f, 2, -1.12f},
                       Case{633.44f, 1, 633.4f}, Case{1.8349f, 2, 1.83f}, Case{17318.4f, 0, 17318}, Case{0.004f, 2, 0},
                       // The product is a single: 1.005f * 100 is 100.5 in single precision.
                       Case{1.005f, 2, 1.01f}}) {
    EXPECT_EQ(round_decimals(c.x, c.n), c.rounded) << c.x << " to " << c.n;
  }
}

}  // namespace
}  // namespace datasets
