// The rounding the nephron simulations store their results through.
#pragma once

#include <cmath>

namespace datasets {

// The largest integer not greater than x * 10^n + 0.5, divided by 10^n, in
// single precision; n is 0, 1 or 2, so 10^n is exact.
inline float round_decimals(float x, float n) {
  const float scale = n >= 2.0f ? 100.0f : (n >= 1.0f ? 10.0f : 1.0f);
  return std::floor(x * scale + 0.5f) / scale;
}

}  // namespace datasets
