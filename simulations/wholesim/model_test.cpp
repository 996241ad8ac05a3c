#include "simulations/wholesim/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulations/datasets/round_decimals.h"

namespace wholesim {
namespace {

using datasets::round_decimals;

struct Inputs {
  float pressure, aldosterone, adh, nerve, renin;
};

// A fresh program: one model for the program's life, a clock that stands
// still unless a test moves it.
struct Wholesim : ::testing::Test {
  double now = 36000.0;
  WholesimModel model{[this] { return now; }};

  float run(Inputs in) {
    set_inputs(model, in.pressure, in.aldosterone, in.adh, in.nerve, in.renin);
    model.init_model_constants();
    model.failure_code = 0.0f;
    model.run_model();
    return model.failure_code;
  }
  // Ready for a single solve of the network, as the driver leaves it before
  // the feedback.
  void prepare_solve(Inputs in = {100, 100, 100, 100, 100}) {
    set_inputs(model, in.pressure, in.aldosterone, in.adh, in.nerve, in.renin);
    model.init_model_constants();
    model.failure_code = 0.0f;
    model.run_start_time = model.clock_whole_seconds();
    model.mean_capillary_protein = model.plasma_protein;
    model.flow_unknowns[2] = model.filtration_rate;
    model.flow_unknowns[3] = model.feedback_target_flow;
    model.set_model_parameters();
    model.counts = {};
  }
  // The classification rules, read from the model's own outcome.
  float expected_classification(float solver_code) const {
    float code = solver_code;
    const float sodium =
        (model.duct_entry_osmolality - 2.0f * model.duct_entry_potassium - model.duct_entry_urea) / 2.0f;
    if (sodium < 0.0f) {
      if (model.aldosterone_percent > 100.0f) code = 3.0f;
      if (model.adh_percent < 100.0f) code = 5.0f;
      if (!(model.aldosterone_percent > 100.0f) && !(model.adh_percent < 100.0f)) code = 6.0f;
    }
    if (model.urine_flow <= 0.0f) code = 4.0f;
    return code;
  }
};

constexpr Inputs control{100, 100, 100, 100, 100};

// The dialog's factors: the aldosterone cap tests the percentage, so 235 %
// still gives the product and anything above it the cap.
TEST(WholesimFactors, OfTheInputs) {
  EXPECT_EQ(aldosterone_factor_of(100.0f), 8.0f);
  EXPECT_EQ(aldosterone_factor_of(50.0f), 4.0f);
  EXPECT_EQ(aldosterone_factor_of(235.0f), 235.0f * 8.0f / 100.0f);
  EXPECT_EQ(aldosterone_factor_of(235.5f), 18.8f);
  EXPECT_EQ(aldosterone_factor_of(1000.0f), 18.8f);
  EXPECT_EQ(nerve_factor_of(100.0f), 1.0f);
  EXPECT_EQ(nerve_factor_of(250.0f), 2.5f);
  EXPECT_EQ(renin_factor_of(100.0f), 2.0f);
  EXPECT_EQ(renin_factor_of(300.0f), 6.0f);
}

TEST_F(Wholesim, FailureCodesOfInputCombinations) {
  struct Case {
    Inputs in;
    float code;
  };
  const std::vector<Case> cases = {
      {control, 0},
      {{50, 20, 1, 700, 1000}, 4},  // every input at a dialog limit
      {{200, 1000, 410, 700, 0.1f}, 0},
      {{60, 100, 100, 100, 100}, 4},
      {{75, 235, 100, 100, 100}, 3},
      {{75, 150, 100, 100, 100}, 3},
      {{60, 20, 1, 100, 50}, 5},
      {{75, 20, 100, 100, 400}, 6},
      {{100, 100, 100, 100, 0.1f}, 1},  // the feedback oscillates
      {{100, 100, 100, 100, 5}, 1},
      {{150, 20, 99, 700, 50}, 0},     // the duct's sodium cut
      {{100, 235, 100, 300, 50}, 3},   // duct passes alternate: 1, then 3
      {{100, 150, 120, 200, 100}, 4},  // duct passes alternate: 1, then 4
  };
  for (const Case& c : cases) {
    model = WholesimModel{[this] { return now; }};  // the duct carries over: a fresh program each
    // The runs here that converge need fewer than 30 feedback rounds; the
    // oscillating ones end sooner this way with the same code.
    model.options.feedback_round_limit = 5000.0f;
    const std::string label = std::to_string(c.in.pressure) + " " + std::to_string(c.in.aldosterone) + " " +
                              std::to_string(c.in.adh) + " " + std::to_string(c.in.nerve) + " " +
                              std::to_string(c.in.renin);
    EXPECT_EQ(run(c.in), c.code) << label;
    const bool solver_failed = model.counts.feedback_round_limit_hit || model.counts.feedback_repeat_detected ||
                               model.counts.duct_pass_limit_hit;
    EXPECT_EQ(model.failure_code, expected_classification(solver_failed ? 1.0f : 0.0f)) << label;
  }
}

TEST_F(Wholesim, ControlCoefficientsAndInvariants) {
  ASSERT_EQ(run(control), 0.0f);
  EXPECT_FLOAT_EQ(model.cortical_water_permeability, 0.0053f);
  EXPECT_FLOAT_EQ(model.medullary_water_permeability, 0.0004f);
  EXPECT_FLOAT_EQ(model.interstitial_osmolality_step, 48.0f);
  EXPECT_FLOAT_EQ(model.interstitial_urea_step, 84.0f);
  EXPECT_NEAR(model.potassium_secretion_factor, 4.33f, 0.005f);
  EXPECT_NEAR(model.sodium_pump_rate, 34.17f, 0.005f);
  EXPECT_FLOAT_EQ(model.feedback_target_flow, 18.5f);
  EXPECT_FLOAT_EQ(model.efferent_resistance, 0.07f);
  EXPECT_FLOAT_EQ(model.na_h_exchange_capacity, 400.0f);
  EXPECT_NEAR(model.plasma_bicarbonate, 24.0f, 0.1f);
  EXPECT_EQ(model.nerve_factor * 100.0f, 100.0f);  // row 4
  EXPECT_EQ(model.efferent_resistance_percent, 100.0f);
  EXPECT_EQ(model.medullary_levels.interstitial_urea[2], 134.0f);

  const float h = model.hematocrit;
  EXPECT_FLOAT_EQ(model.kidney_plasma_flow, (1.0f - h) * model.flow_unknowns[1] * 2.4f);
  EXPECT_FLOAT_EQ(model.glomerular_pressure, 100.0f - model.renal_blood_flow * model.afferent_resistance);
  EXPECT_FLOAT_EQ(model.kidney_efferent_plasma_flow,
                  (1.0f - h) * model.kidney_blood_flow - model.kidney_filtration_rate);
  // The feedback moved the proximal outflow towards its target.
  EXPECT_NEAR(model.proximal_outflow, 18.5f, 0.5f);
}

TEST_F(Wholesim, BalancesHoldInTheStoredRows) {
  for (Inputs in :
       {control, Inputs{150, 20, 99, 700, 50}, Inputs{200, 1000, 410, 700, 0.1f}, Inputs{120, 50, 60, 150, 300}}) {
    ASSERT_EQ(run(in), 0.0f) << in.pressure;
    const float wbf = model.whole_body_factor;
    // Water: filtered = leaving the proximal tubule + reabsorbed there.
    const float row24 = round_decimals(model.kidney_filtration_rate, 1);
    const float row25 = round_decimals(model.proximal_outflow * wbf, 1);
    const float row26 = round_decimals(model.proximal_reabsorption * wbf, 1);
    EXPECT_NEAR(row24, row25 + row26, 0.11f);
    // Plasma: artery = vein + urine.
    const float row6 = round_decimals(model.kidney_plasma_flow, 1);
    const float row11 = round_decimals(model.kidney_plasma_flow - model.kidney_urine_flow, 1);
    const float row12 = round_decimals(model.kidney_urine_flow, 2);
    EXPECT_NEAR(row6, row11 + row12, 0.106f);
    // Sodium: artery = vein + urine.
    const float row13 = round_decimals(model.urine_sodium, 1);
    const float row43 =
        round_decimals((model.kidney_plasma_flow * 140.0f - model.kidney_urine_flow * model.urine_sodium) / row11, 0);
    EXPECT_NEAR(row6 * 140.0f, row11 * row43 + row12 * row13, row11 * 0.5f + 20.0f);
    // No more sodium leaves in the urine than entered the duct.
    EXPECT_LE(model.kidney_urine_flow * model.urine_sodium, model.distal_outflow * wbf * model.duct_entry_sodium);
    EXPECT_GE(model.urine_sodium, 0.0f);
    EXPECT_GE(model.urine_potassium, 0.0f);
    EXPECT_GE(model.urine_osmolality, model.urine_urea);
  }
}

TEST_F(Wholesim, ProximalReabsorptionComesFromTheConvergedPass) {
  // On a fresh program the previous results are all 0.
  ASSERT_EQ(run(control), 0.0f);
  EXPECT_EQ(model.proximal_reabsorption, model.filtration_rate - model.proximal_outflow);
  EXPECT_EQ(model.filtration_fraction, model.filtration_rate / ((1.0f - model.hematocrit) * model.renal_blood_flow));
  EXPECT_GT(model.filtration_fraction, 0.1f);
  EXPECT_LT(model.filtration_fraction, 0.4f);
}

TEST_F(Wholesim, FreshProgramAtControl) {
  // Regression values of this implementation at control, first run of a
  // fresh program (the derived checks are in the tests above).
  ASSERT_EQ(run(control), 0.0f);
  EXPECT_FLOAT_EQ(round_decimals(model.kidney_plasma_flow, 1), 633.5f);
  EXPECT_FLOAT_EQ(round_decimals(model.kidney_filtration_rate, 1), 127.0f);
  EXPECT_FLOAT_EQ(round_decimals(model.kidney_urine_flow, 2), 1.83f);
  EXPECT_FLOAT_EQ(round_decimals(model.urine_sodium, 1), 47.5f);
  EXPECT_FLOAT_EQ(round_decimals(model.urine_potassium, 1), 56.0f);
  EXPECT_FLOAT_EQ(round_decimals(model.glomerular_pressure, 1), 55.1f);
  EXPECT_FLOAT_EQ(round_decimals(model.bowman_pressure, 1), 15.2f);
  EXPECT_EQ(model.afferent_resistance_percent, 100.0f);
}

TEST_F(Wholesim, TheCollectingDuctCarriesOverBetweenRuns) {
  ASSERT_EQ(run(control), 0.0f);
  const WholesimModel first = model;
  ASSERT_EQ(run(control), 0.0f);
  // The network starts again every run.
  EXPECT_EQ(model.kidney_filtration_rate, first.kidney_filtration_rate);
  EXPECT_EQ(model.glomerular_pressure, first.glomerular_pressure);
  EXPECT_EQ(model.duct_entry_osmolality, first.duct_entry_osmolality);
  // The duct starts from the previous run's solution, so the urine moves in
  // its last digit.
  EXPECT_NE(model.kidney_urine_flow, first.kidney_urine_flow);
  EXPECT_NEAR(model.kidney_urine_flow, first.kidney_urine_flow, 0.01f);
  EXPECT_NE(round_decimals(model.urine_sodium, 1), round_decimals(first.urine_sodium, 1));
  EXPECT_NEAR(model.urine_sodium, first.urine_sodium, 0.2f);
  EXPECT_LT(model.counts.duct_passes, first.counts.duct_passes);

  // A run at other inputs in between changes what the next control run sees.
  WholesimModel other{[this] { return now; }};
  other.level_driving_pressure = first.level_driving_pressure;
  for (int i = 5; i <= 8; ++i) other.flow_unknowns[i] = first.flow_unknowns[i];
  set_inputs(other, 100, 100, 100, 100, 100);
  other.init_model_constants();
  other.run_model();
  EXPECT_EQ(other.kidney_urine_flow, model.kidney_urine_flow);
}

TEST_F(Wholesim, SodiumCutNeverLeavesNegativeConcentrations) {
  ASSERT_EQ(run({150, 20, 99, 700, 50}), 0.0f);
  EXPECT_GT(model.duct_entry_sodium, 0.0f);
  EXPECT_EQ(model.urine_sodium, 0.0f);
  EXPECT_EQ(model.urine_potassium, 0.0f);
  EXPECT_EQ(model.urine_nonurea_osmolality, 0.0f);
  EXPECT_EQ(model.urine_osmolality, model.urine_urea);
}

TEST_F(Wholesim, FeedbackSetPointAndResistances) {
  prepare_solve({100, 100, 100, 300, 400});
  EXPECT_FLOAT_EQ(model.feedback_target_flow, 18.5f - 2.0f - 3.0f);
  prepare_solve({100, 100, 100, 700, 1000});
  EXPECT_EQ(model.feedback_target_flow, 1.0f);
  prepare_solve({100, 100, 100, 100, 50});
  EXPECT_FLOAT_EQ(model.efferent_resistance, 0.05f);
  prepare_solve({100, 300, 150, 100, 100});
  EXPECT_FLOAT_EQ(model.aldosterone_factor, 18.8f);
  EXPECT_FLOAT_EQ(model.adh_factor, 3.6f);
  EXPECT_EQ(model.sodium_pump_rate, 50.0f);
  EXPECT_EQ(model.potassium_secretion_factor, 18.8f * 4.0f / 9.6f + 1.0f);
}

TEST_F(Wholesim, AldosteroneAboveTheCapActsAsTheCap) {
  run({100, 235, 100, 100, 100});
  const WholesimModel at_cap = model;
  WholesimModel fresh{[this] { return now; }};
  set_inputs(fresh, 100, 300, 100, 100, 100);
  fresh.init_model_constants();
  fresh.run_model();
  EXPECT_EQ(fresh.failure_code, at_cap.failure_code);
  WholesimModel fresh_cap{[this] { return now; }};
  set_inputs(fresh_cap, 100, 235, 100, 100, 100);
  fresh_cap.init_model_constants();
  fresh_cap.run_model();
  EXPECT_EQ(fresh.kidney_urine_flow, fresh_cap.kidney_urine_flow);
  EXPECT_EQ(fresh.urine_sodium, fresh_cap.urine_sodium);
}

TEST_F(Wholesim, ADivisionByZeroEndsAsAFailure) {
  set_inputs(model, 100, 100, 100, 100, 100);
  model.init_model_constants();
  model.filtration_coefficient = 0.0f;  // every flow becomes not-a-number
  model.failure_code = 0.0f;
  model.run_model();
  EXPECT_NE(model.failure_code, 0.0f);
}

TEST(RoundDifference, StoresTheDifferenceAtTheDecimalsOfItsOperands) {
  EXPECT_NE(0.3f - 0.1f, 0.2f);
  EXPECT_EQ(round_difference(0.3f, 0.1f, 1), 0.2f);
  EXPECT_NE(40.1f - 10.1f, 30.0f);  // 29.99999
  EXPECT_EQ(round_difference(40.1f, 10.1f, 1), 30.0f);
  EXPECT_EQ(round_difference(305.0f, 105.0f, 0), 200.0f);
  // Operands of different decimals: the finer of the two.
  EXPECT_EQ(round_difference(43.0f, 113.7f, 1), -70.7f);
  EXPECT_EQ(round_difference(2.25f, 0.0f, 2), 2.25f);  // exact cases do not move
}

}  // namespace
}  // namespace wholesim
