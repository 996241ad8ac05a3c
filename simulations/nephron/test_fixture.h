// What the nephron model's tests share: a model on a clock that stands
// still unless a test moves it, with the total nephron's options, and the
// solver matrix written and read row by row.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "simulations/nephron/nephron_model.h"

namespace nephron::testing {

struct ClockedModel : ::testing::Test {
  double now = 1000.0;
  NephronModel model{{.writes_efferent_and_proximal_flows = true}, [this] { return now; }};

  // Rows 1 to 4 of the solver matrix, columns 1 to 5.
  void set_rows(std::array<std::array<float, 5>, 4> rows) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 5; ++c) model.solver_matrix[r + 1][c + 1] = rows[r][c];
    }
  }
  float solution(int row) const { return model.solver_matrix[row][5]; }
};

}  // namespace nephron::testing
