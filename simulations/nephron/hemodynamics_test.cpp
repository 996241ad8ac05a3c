#include <gtest/gtest.h>

#include <cmath>

#include "simulations/nephron/nephron_model.h"
#include "simulations/nephron/test_fixture.h"

namespace nephron {
namespace {

using testing::ClockedModel;

TEST_F(ClockedModel, EliminationSolvesWhenThePivotRowIsTheOnlyNonZeroEntry) {
  // Upper triangular: nothing below any diagonal entry.
  set_rows({{{2, 1, 0, 0, 5}, {0, 4, 1, 0, 9}, {0, 0, 1, 1, 3}, {0, 0, 0, 2, 4}}});
  ASSERT_TRUE(model.eliminate_solver_matrix());
  EXPECT_FLOAT_EQ(solution(4), 2.0f);
  EXPECT_FLOAT_EQ(solution(3), 1.0f);
  EXPECT_FLOAT_EQ(solution(2), 2.0f);
  EXPECT_FLOAT_EQ(solution(1), 1.5f);
}

TEST_F(ClockedModel, EliminationExchangesRowsWhenTheDiagonalIsZero) {
  // x = (1, 2, 3, 4); the first non-zero entry of column 1 is in row 3.
  set_rows({{{0, 1, 0, 0, 2}, {0, 0, 1, 0, 3}, {1, 0, 0, 1, 5}, {0, 0, 0, 1, 4}}});
  ASSERT_TRUE(model.eliminate_solver_matrix());
  for (int j = 1; j <= 4; ++j) EXPECT_FLOAT_EQ(solution(j), static_cast<float>(j)) << j;
}

TEST_F(ClockedModel, EliminationTakesTheFirstNonZeroPivotNotTheLargest) {
  // With the tiny pivot of row 1 the first unknown is lost to rounding
  // (largest-pivot elimination would give 1).
  set_rows({{{1e-8f, 1, 0, 0, 1}, {1, 1, 0, 0, 2}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}});
  ASSERT_TRUE(model.eliminate_solver_matrix());
  EXPECT_NEAR(solution(1), 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(solution(2), 1.0f);
}

TEST_F(ClockedModel, EliminationReportsAColumnWithoutPivot) {
  // Column 2 is zero from row 2 down once column 1 is eliminated.
  set_rows({{{1, 2, 0, 0, 1}, {2, 4, 1, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}}});
  EXPECT_FALSE(model.eliminate_solver_matrix());
  set_rows({{{0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}, {0, 1, 1, 1, 1}}});
  EXPECT_FALSE(model.eliminate_solver_matrix());
}

TEST_F(ClockedModel, RunTimeCountsNinetyWholeSecondsAcrossMidnight) {
  model.run_start_time = 1000;
  now = 1089.4;
  EXPECT_FALSE(model.run_time_is_up());
  now = 1090.0;
  EXPECT_TRUE(model.run_time_is_up());

  model.run_start_time = 86390;  // 23:59:50
  now = 86399.9;
  EXPECT_FALSE(model.run_time_is_up());
  now = 30.0;  // 40 seconds later, after midnight
  EXPECT_FALSE(model.run_time_is_up());
  now = 79.6;  // rounds to 80: 90 seconds
  EXPECT_TRUE(model.run_time_is_up());
  now = 3000.0;
  EXPECT_TRUE(model.run_time_is_up());
}

}  // namespace
}  // namespace nephron
