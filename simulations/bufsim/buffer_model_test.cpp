#include "simulations/bufsim/buffer_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace bufsim {
namespace {

// The control case, worked by hand from the model's equations:
//   buffer base = floor(15 x 4.2 + 417.5) / 10 = 48; c = 15 / 33.4 = .449102;
//   g = .767051; h = 9.02695; h0 = (95.9114 - 4.51347 x 7.1973) x 7.1973 = 456.499;
//   t0 = 24.47831 x .767051 + 3.92053 / 127.940 x 24.47831 = 19.5262; nb = 28.4738;
//   p74 = 24.47831 x 1.6341 = 40.000006, so the first residual is just above 0.
// The pH settles at 7.4 with E = h0 (to 1e-4): protein anion R1(28.4738) = 28.5,
// blood bicarbonate 48 - 28.5 = 19.5, plasma bicarbonate
// 10^1.3 x 40 x .0301 = 24.03 -> 24.
TEST(BufferModel, ControlCaseGivesPh74AndBicarbonate24) {
  const BufferResults r = solve_buffers({15, 0, 40});
  ASSERT_TRUE(r.converged);
  EXPECT_FLOAT_EQ(r.values[kHemoglobinRow], 15);
  EXPECT_FLOAT_EQ(r.values[kPco2Row], 40);
  EXPECT_FLOAT_EQ(r.values[kPhRow], 7.4f);
  EXPECT_FLOAT_EQ(r.values[kPlasmaBicarbonateRow], 24);
  EXPECT_FLOAT_EQ(r.values[kBloodBicarbonateRow], 19.5f);
  EXPECT_FLOAT_EQ(r.values[kProteinAnionRow], 28.5f);
  EXPECT_FLOAT_EQ(r.values[kTotalBufferAnionRow], 48);
  EXPECT_FLOAT_EQ(r.values[kBaseExcessRow], 0);
  EXPECT_FALSE(std::signbit(r.values[kBaseExcessRow]));
}

// Without hemoglobin the blood is plasma alone (c = 0, g = 1, h0 = 0, cb = 0),
// so by hand: buffer base 41.7, t0 = 24.47831, nb = 17.22169; the pH is again
// 7.4 with E = 7.488 (pH - 7.4) = 0, protein anion 17.2, blood bicarbonate
// 41.7 - 17.2 = 24.5, plasma bicarbonate 24.
TEST(BufferModel, PlasmaAloneWorkedByHand) {
  const BufferResults r = solve_buffers({0, 0, 40});
  ASSERT_TRUE(r.converged);
  EXPECT_FLOAT_EQ(r.values[kPhRow], 7.4f);
  EXPECT_FLOAT_EQ(r.values[kPlasmaBicarbonateRow], 24);
  EXPECT_FLOAT_EQ(r.values[kBloodBicarbonateRow], 24.5f);
  EXPECT_FLOAT_EQ(r.values[kProteinAnionRow], 17.2f);
  EXPECT_FLOAT_EQ(r.values[kTotalBufferAnionRow], 41.7f);
}

// The typed PCO2 and the fixed acid are shown as the singles typed round
// (their halves in single precision), while the iteration runs in double.
TEST(BufferModel, TypedInputsRoundAsTheirSingles) {
  struct Case {
    const char* pco2;
    const char* fixed_acid;
    float shown_pco2, base_excess;
  };
  const Case cases[] = {
      {"55.55", "0", 55.6f, 0}, {"10.15", "0", 10.2f, 0}, {"10.95", "0", 11, 0}, {"40", ".15", 40, -0.1f},
      {"40", ".05", 40, 0},     {"40", "-.35", 40, 0.4f}, {"40", "10", 40, -10},
  };
  for (const Case& c : cases) {
    const float pco2 = std::strtof(c.pco2, nullptr);
    const float added_base = -std::strtof(c.fixed_acid, nullptr);
    const BufferResults r = solve_buffers({15, added_base, pco2});
    ASSERT_TRUE(r.converged) << c.pco2 << " " << c.fixed_acid;
    EXPECT_EQ(r.values[kPco2Row], c.shown_pco2) << c.pco2;
    EXPECT_EQ(r.values[kBaseExcessRow], c.base_excess) << c.fixed_acid;
    EXPECT_FALSE(std::signbit(r.values[kBaseExcessRow]) && c.base_excess == 0) << c.fixed_acid;
  }
}

// Stored results across the input ranges (pH and rounded values), from an
// independent double-precision evaluation of the same equations.
struct Case {
  BufferInputs in;
  float ph, plasma_bicarbonate, blood_bicarbonate, protein_anion, total, base_excess;
};

TEST(BufferModel, TableOfInputs) {
  const Case cases[] = {
      {{15, -10, 60}, 7.14f, 20.0f, 16.4f, 21.6f, 38.0f, -10.0f},
      {{15, 10, 20}, 7.75f, 26.9f, 21.3f, 36.7f, 58.0f, 10.0f},
      {{10, 5, 30}, 7.56f, 26.2f, 23.1f, 27.8f, 50.9f, 5.0f},
      {{24.9f, -21.9f, 99.9f}, 6.93f, 20.4f, 13.9f, 16.4f, 30.3f, -21.9f},
      {{24.9f, 21.9f, 10.1f}, 8.11f, 31.2f, 17.0f, 57.1f, 74.1f, 21.9f},
      {{0, -21.9f, 10.1f}, 7.22f, 4.0f, 4.0f, 15.8f, 19.8f, -21.9f},
      {{7.5f, 3, 45}, 7.4f, 27.3f, 24.9f, 23.0f, 47.9f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.hemoglobin << " " << c.in.added_base << " " << c.in.plasma_pco2);
    const BufferResults r = solve_buffers(c.in);
    ASSERT_TRUE(r.converged);
    EXPECT_FLOAT_EQ(r.values[kHemoglobinRow], c.in.hemoglobin);
    EXPECT_FLOAT_EQ(r.values[kPco2Row], std::floor(c.in.plasma_pco2 * 10 + 0.5f) / 10);
    EXPECT_FLOAT_EQ(r.values[kPhRow], c.ph);
    EXPECT_FLOAT_EQ(r.values[kPlasmaBicarbonateRow], c.plasma_bicarbonate);
    EXPECT_FLOAT_EQ(r.values[kBloodBicarbonateRow], c.blood_bicarbonate);
    EXPECT_FLOAT_EQ(r.values[kProteinAnionRow], c.protein_anion);
    EXPECT_FLOAT_EQ(r.values[kTotalBufferAnionRow], c.total);
    EXPECT_FLOAT_EQ(r.values[kBaseExcessRow], c.base_excess);
  }
}

// A negative zero of added base (no fixed acid entered as "-0") is stored as 0.
TEST(BufferModel, NegativeZeroBaseIsStoredAsZero) {
  const BufferResults r = solve_buffers({15, -0.0f, 40});
  ASSERT_TRUE(r.converged);
  EXPECT_FALSE(std::signbit(r.values[kBaseExcessRow]));
  EXPECT_FLOAT_EQ(r.values[kPlasmaBicarbonateRow], 24);
}

// The dialog's limits are the model's only guard: every accepted input must
// settle, with a pH inside the brackets and the balance adding up.
TEST(BufferModel, SettlesEverywhereInTheAcceptedRanges) {
  for (float hb : {0.0f, 2.5f, 7.5f, 15.0f, 20.0f, 24.9f}) {
    for (float base : {-21.9f, -15.0f, -5.0f, -0.1f, 0.0f, 0.1f, 5.0f, 15.0f, 21.9f}) {
      for (float pco2 : {10.1f, 15.0f, 25.0f, 40.0f, 55.0f, 80.0f, 99.9f}) {
        const BufferResults r = solve_buffers({hb, base, pco2});
        ASSERT_TRUE(r.converged) << hb << " " << base << " " << pco2;
        EXPECT_GE(r.values[kPhRow], 6.5f);
        EXPECT_LE(r.values[kPhRow], 8.5f);
        EXPECT_NEAR(r.values[kBloodBicarbonateRow] + r.values[kProteinAnionRow], r.values[kTotalBufferAnionRow],
                    0.051f);
      }
    }
  }
}

TEST(PhIteration, GivesUpAfterTwentyOneSteps) {
  // No root in the bracket: every secant step overshoots the high end and is
  // halved back, so no step ever gets small.
  const PhIterationOutcome o = iterate_ph(1.0, [](double x) { return PhEvaluation{1.0 + 1e-4 * x, 0}; });
  EXPECT_FALSE(o.converged);
  EXPECT_EQ(o.evaluations, kPhStepLimit);
}

TEST(PhIteration, EqualResidualsEndLikeTheStepLimit) {
  const PhIterationOutcome o = iterate_ph(-2.0, [](double) { return PhEvaluation{-2.0, 0}; });
  EXPECT_FALSE(o.converged);
  EXPECT_EQ(o.evaluations, 1);
}

TEST(PhIteration, EstimatesOutsideTheBracketAreHalvedBack) {
  // Start below 7.4 (residual <= 0): bracket 6.5 to 7.4, first pH 7.3. A
  // nearly flat residual sends the secant far past one end; the next pH is the
  // midpoint between 7.3 and the end it passed.
  struct Jump {
    double first_residual, expected_next;
  };
  for (const Jump& j : {Jump{-0.999, (7.3 + 6.5) / 2}, Jump{-1.001, (7.3 + 7.4) / 2}}) {
    std::vector<double> tried;
    iterate_ph(-1.0, [&](double x) {
      tried.push_back(x);
      return PhEvaluation{tried.size() == 1 ? j.first_residual : x - 6.95, 0};
    });
    ASSERT_GE(tried.size(), 2u);
    EXPECT_DOUBLE_EQ(tried[0], 7.3);
    EXPECT_DOUBLE_EQ(tried[1], j.expected_next);
  }
}

}  // namespace
}  // namespace bufsim
