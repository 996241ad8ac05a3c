// Edge cases of the flow network solver and the feedback loop, on the total
// nephron's model as its driver prepares it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "simulations/wholesim/model.h"

namespace wholesim {
namespace {

// The options of the distal nephron's copy of the shared routines.
constexpr nephron::NephronOptions kDistalNephronOptions{.uses_perfusion_pressure = true,
                                                        .duct_leaves_on_failure_code = true};

struct Solver : ::testing::Test {
  double now = 36000.0;
  WholesimModel model{[this] { return now; }};
  std::vector<std::string> printed;

  void prepare(float pressure = 100.0f) {
    model = WholesimModel{[this] { return now; }};
    set_inputs(model, pressure, 100, 100, 100, 100);
    model.print_line = [this](const std::string& line) { printed.push_back(line); };
    printed.clear();
    model.init_model_constants();
    model.failure_code = 0.0f;
    model.run_start_time = model.clock_whole_seconds();
    model.mean_capillary_protein = model.plasma_protein;
    model.flow_unknowns[2] = model.filtration_rate;
    model.flow_unknowns[3] = model.feedback_target_flow;
    model.set_model_parameters();
    model.counts = {};
  }
  // Resistances of 0 leave column 1 of the network without a pivot: the flows
  // never move, so the first iteration of a pass changes the fourth flow by
  // exactly its value and every later one by 0.
  void make_unsolvable(float fourth_flow) {
    model.afferent_resistance = 0.0f;
    model.efferent_resistance = 0.0f;
    model.venous_resistance = 0.0f;
    model.flow_unknowns[4] = fourth_flow;
  }
};

TEST_F(Solver, AChangeOfExactlyTheLimitHasConverged) {
  prepare();
  make_unsolvable(0.07f);
  model.solve_hemodynamics();
  EXPECT_EQ(model.failure_code, 0.0f);
  EXPECT_GE(model.counts.hemodynamic_passes, 1);
  EXPECT_EQ(model.counts.hemodynamic_iterations, model.counts.hemodynamic_passes);
  ASSERT_EQ(printed.size(), static_cast<size_t>(model.counts.hemodynamic_iterations));
  EXPECT_EQ(printed[0], "csol --no unique solution");

  prepare();
  make_unsolvable(std::nextafter(0.07f, 1.0f));
  model.solve_hemodynamics();
  EXPECT_EQ(model.failure_code, 0.0f);
  EXPECT_EQ(model.counts.hemodynamic_iterations, 2 * model.counts.hemodynamic_passes);
}

TEST_F(Solver, TheSingleIterationProgramFailsSilentlyWithoutAUniqueSolution) {
  prepare();
  model.options = nephron::NephronOptions{.no_unique_solution_fails = true};  // the glomerular capillary's
  make_unsolvable(1.0f);
  model.solve_hemodynamics();
  EXPECT_EQ(model.failure_code, 1.0f);
  EXPECT_TRUE(printed.empty());
}

TEST_F(Solver, TheIterationCountIsTestedBeforeConvergence) {
  // A coefficient that is already settled keeps the solve to one pass, and a
  // fourth flow far from its solution halves its distance iteration by
  // iteration: with this start the change first falls to 0.07 or less in the
  // 26th iteration.
  const auto far_start = [this] {
    prepare();
    model.tubular_coefficient_slope = 0.0f;
    model.tubular_coefficient = model.tubular_coefficient_base * 0.004f;
    model.flow_unknowns[4] = 1e7f;
  };
  far_start();
  model.options.iteration_limit = 26.0f;
  model.solve_hemodynamics();
  ASSERT_EQ(model.failure_code, 0.0f);
  ASSERT_EQ(model.counts.hemodynamic_iterations, 26);

  far_start();
  model.glomerular_pressure = -999.0f;
  model.solve_hemodynamics();
  EXPECT_EQ(model.failure_code, 1.0f);
  EXPECT_EQ(model.counts.hemodynamic_iterations, 26);
  EXPECT_LE(model.counts.last_change, 0.07f);
  EXPECT_EQ(model.glomerular_pressure, -999.0f);  // the failed pass writes nothing
}

TEST_F(Solver, ACoefficientChangeOfExactlyOneHundredthStartsAnotherPass) {
  // With no slope the new coefficient is base x 0.004 after every pass; find
  // a start value exactly 0.01 away from it.
  prepare();
  float base = 5.0f;
  float start = 0.0f;
  for (int k = 0; k < 100000 && start == 0.0f; ++k) {
    const float settled = base * 0.004f;
    const float candidate = settled + 0.01f;
    if (std::fabs(settled - candidate) == 0.01f)
      start = candidate;
    else
      base = std::nextafter(base, 10.0f);
  }
  ASSERT_NE(start, 0.0f);
  const float settled = base * 0.004f;

  prepare();
  model.tubular_coefficient_slope = 0.0f;
  model.tubular_coefficient_base = base;
  model.tubular_coefficient = start;
  model.solve_hemodynamics();
  ASSERT_EQ(model.failure_code, 0.0f);
  EXPECT_EQ(model.counts.hemodynamic_passes, 2);
  EXPECT_EQ(model.tubular_coefficient, settled);

  prepare();
  model.tubular_coefficient_slope = 0.0f;
  model.tubular_coefficient_base = base;
  model.tubular_coefficient = std::nextafter(start, 0.0f);
  model.solve_hemodynamics();
  ASSERT_EQ(model.failure_code, 0.0f);
  EXPECT_EQ(model.counts.hemodynamic_passes, 1);
}

TEST_F(Solver, ANegativeBowmanPressureHoldsTheCoefficientAtItsFloor) {
  prepare(50.0f);
  model.solve_hemodynamics();
  ASSERT_EQ(model.failure_code, 0.0f);
  ASSERT_LT(model.bowman_pressure, -5.0f);
  EXPECT_EQ(model.tubular_coefficient, 14.6f * 0.004f);
}

TEST_F(Solver, FeedbackGainBelowOneTenthIsASingleSolve) {
  prepare();
  model.feedback_gain = 0.09f;
  model.autoregulate_afferent();
  EXPECT_EQ(model.counts.solves, 1);
  EXPECT_EQ(model.afferent_resistance, 0.1f);

  prepare();
  model.feedback_gain = 0.1f;
  model.autoregulate_afferent();
  EXPECT_GT(model.counts.solves, 1);
}

TEST_F(Solver, TheFeedbackStopsOneSolveAfterReachingAResistanceBound) {
  struct Case {
    float pressure, nerve, renin, bound;
  };
  for (Case c : {Case{60, 100, 100, 0.05f}, Case{100, 700, 1000, 0.2f}}) {
    prepare(c.pressure);
    set_inputs(model, c.pressure, 100, 100, c.nerve, c.renin);
    model.set_model_parameters();
    model.autoregulate_afferent();
    EXPECT_EQ(model.afferent_resistance, c.bound);
    // First solve, one per round, the round that hit the bound, one more.
    EXPECT_EQ(model.counts.solves, model.counts.feedback_rounds + 3);
    // The last solve ran at the bound.
    EXPECT_FLOAT_EQ(model.glomerular_pressure, c.pressure - model.renal_blood_flow * c.bound);
  }
}

TEST_F(Solver, AFeedbackDeviationOfExactlyTheToleranceEndsTheLoop) {
  // A network whose second column has no pivot keeps its flows, so every
  // solve leaves the proximal outflow where it started and the deviation is
  // known exactly: start - start / 6 with the set point at 0 and gain 5.
  float start = 0.06f;
  for (int k = 0; k < 1000000; ++k) {
    if (start - (0.0f + (start - 0.0f) / 6.0f) == 0.05f) break;
    start = std::nextafter(start, start - (start / 6.0f) < 0.05f ? 1.0f : 0.0f);
  }
  ASSERT_EQ(start - (0.0f + (start - 0.0f) / 6.0f), 0.05f);

  prepare();
  const float infinity = std::numeric_limits<float>::infinity();
  model.efferent_resistance = 0.0f;
  model.filtration_coefficient = infinity;
  model.peritubular_coefficient = infinity;
  model.tubular_coefficient = infinity;
  model.tubular_coefficient_base = infinity;
  model.tubular_coefficient_slope = 0.0f;
  model.feedback_target_flow = 0.0f;
  model.flow_unknowns[3] = start;
  model.options.feedback_round_limit = 1000.0f;
  model.autoregulate_afferent();
  EXPECT_EQ(model.flow_unknowns[3], start);
  EXPECT_FALSE(model.counts.feedback_round_limit_hit);
  EXPECT_EQ(model.counts.solves, 2);
  EXPECT_EQ(model.afferent_resistance, 0.1f);
}

TEST_F(Solver, TheDistalNephronsCopyIsDrivenByThePerfusionPressure) {
  prepare();
  model.solve_hemodynamics();
  const WholesimModel at_100 = model;

  prepare();
  model.options = kDistalNephronOptions;
  model.arterial_pressure = 60.0f;  // not read by this copy
  model.perfusion_pressure = 100.0f;
  model.solve_hemodynamics();
  EXPECT_EQ(model.glomerular_pressure, at_100.glomerular_pressure);
  EXPECT_EQ(model.kidney_filtration_rate, at_100.kidney_filtration_rate);
  EXPECT_EQ(model.kidney_proximal_outflow, 0.0f);  // only the total nephron writes it
}

TEST_F(Solver, AConvergedFeedbackEndsAfterTheSolveThatMetTheTarget) {
  prepare();
  model.autoregulate_afferent();
  EXPECT_EQ(model.failure_code, 0.0f);
  // First solve, one per round, the round that met the target.
  EXPECT_EQ(model.counts.solves, model.counts.feedback_rounds + 2);
}

}  // namespace
}  // namespace wholesim
