#include "simulations/tailsim/model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tailsim {
namespace {

struct Inputs {
  float pressure, aldosterone, adh;
};

// A fresh program's model, with a clock that stands still unless a test moves it.
struct Tailsim : ::testing::Test {
  double now = 36000.0;
  double clock_step = 0.0;
  TailsimModel model{[this] { return now += clock_step; }};

  float run(Inputs in) {
    set_inputs(model, in.pressure, in.aldosterone, in.adh);
    model.init_model_constants();
    model.failure_code = 0.0f;
    model.run_model();
    return model.failure_code;
  }
};

TEST(AdhPressureOffset, ZeroAtControlCappedAboveAndJumpingAtTheSegmentBorders) {
  EXPECT_EQ(adh_pressure_offset(100.0f), 0.0f);
  EXPECT_EQ(adh_pressure_offset(120.0f), 0.0f - 3.0f);
  for (float adh : {120.5f, 121.0f, 200.0f, 410.0f}) EXPECT_EQ(adh_pressure_offset(adh), -3.0f) << adh;
  EXPECT_NEAR(adh_pressure_offset(73.0f), 4.05f, 1e-5f);
  EXPECT_NEAR(adh_pressure_offset(72.999f), 5.1f, 1e-3f);  // the segment below, not 4.05
  EXPECT_NEAR(adh_pressure_offset(47.0f), 12.9f, 1e-5f);
  EXPECT_NEAR(adh_pressure_offset(46.999f), 13.1f, 1e-3f);
  EXPECT_NEAR(adh_pressure_offset(40.0f), 18.0f, 1e-5f);
  EXPECT_NEAR(adh_pressure_offset(1.0f), 45.3f, 1e-5f);
}

TEST(DialogFactors, CapsOnThePercentageForAldosteroneAndOnTheProductForAdh) {
  EXPECT_EQ(aldosterone_factor_of(100.0f), 8.0f);
  EXPECT_EQ(aldosterone_factor_of(20.0f), 1.6f);
  EXPECT_EQ(aldosterone_factor_of(240.0f), 19.2f);
  EXPECT_EQ(aldosterone_factor_of(241.0f), 19.2f);
  EXPECT_EQ(aldosterone_factor_of(1000.0f), 19.2f);
  EXPECT_EQ(nephron::adh_factor_of(100.0f), 3.0f);
  EXPECT_EQ(nephron::adh_factor_of(120.0f), 3.6f);
  EXPECT_EQ(nephron::adh_factor_of(410.0f), 3.6f);
  EXPECT_EQ(nephron::adh_factor_of(1.0f), 0.03f);
}

TEST_F(Tailsim, TheSetUpKeepsTheResistancesFeedbackAndExchangeCapacityAtTheirInitialValues) {
  set_inputs(model, 150.0f, 1000.0f, 1.0f);
  model.init_model_constants();
  EXPECT_EQ(model.afferent_resistance, 0.093f);
  model.set_model_parameters();
  EXPECT_EQ(model.afferent_resistance, 0.093f);
  EXPECT_EQ(model.efferent_resistance, 0.07f);
  EXPECT_EQ(model.feedback_target_flow, 18.5f);
  EXPECT_EQ(model.na_h_exchange_capacity, 400.0f);
  // The aldosterone- and ADH-dependent coefficients do follow the inputs.
  EXPECT_EQ(model.sodium_pump_rate, 50.0f);
  EXPECT_EQ(model.potassium_secretion_factor, 19.2f * 4.0f / 9.6f + 1.0f);
  EXPECT_EQ(model.cortical_water_permeability, 0.001f);
  EXPECT_EQ(model.whole_body_factor, 2.4f);
}

TEST_F(Tailsim, TheNetworkIsDrivenByThePressureShiftedByAdh) {
  for (Inputs in : {Inputs{100, 100, 100}, Inputs{120, 100, 40}, Inputs{80, 100, 300}}) {
    run(in);
    EXPECT_EQ(model.perfusion_pressure, in.pressure + adh_pressure_offset(in.adh)) << in.adh;
  }
}

TEST_F(Tailsim, FailureCodesOfTheDriver) {
  struct Case {
    Inputs in;
    float code;
  };
  const Case cases[] = {
      {{100, 100, 100}, 0},                      // control
      {{200, 1000, 410}, 0}, {{50, 20, 47}, 4},  // no urine
      {{88, 101, 130}, 3},                       // all sodium reabsorbed, aldosterone above control
      {{90, 20, 100}, 6},                        // the same with neither hormone to blame
      {{50, 100, 1}, 5},                         // the same with ADH below control
      {{50, 120, 1}, 5},                         // 5 wins over 3
      {{60, 240, 47}, 1},                        // the network does not settle
  };
  for (const Case& c : cases) {
    TailsimModel fresh{[this] { return now; }};
    set_inputs(fresh, c.in.pressure, c.in.aldosterone, c.in.adh);
    fresh.init_model_constants();
    fresh.failure_code = 0.0f;
    fresh.run_model();
    EXPECT_EQ(fresh.failure_code, c.code) << c.in.pressure << " " << c.in.aldosterone << " " << c.in.adh;
    if (c.code == 3 || c.code == 5 || c.code == 6) {
      EXPECT_LT(fresh.duct_entry_sodium, 0.0f);
      EXPECT_GT(fresh.urine_flow, 0.0f);
    }
  }
}

TEST_F(Tailsim, ACalculationFailureIsNeverReplacedByALaterCode) {
  // This run forms no urine, which would be code 4 if the classification ran.
  EXPECT_EQ(run({60, 240, 47}), 1.0f);
  EXPECT_LE(model.urine_flow, 0.0f);
}

TEST_F(Tailsim, ARunThatOutlastsItsNinetySecondsFails) {
  clock_step = 30.0;  // every reading of the clock is half a minute later
  EXPECT_EQ(run({100, 100, 100}), 1.0f);
}

TEST_F(Tailsim, ControlRunGivesSoundResultsAndTheDuctStateCarriesOver) {
  ASSERT_EQ(run({100, 100, 100}), 0.0f);
  EXPECT_EQ(model.plasma_potassium, 4.0f);
  EXPECT_GT(model.kidney_urine_flow, 0.0f);
  EXPECT_GT(model.proximal_outflow, model.distal_outflow);
  EXPECT_GT(model.distal_outflow * model.whole_body_factor, model.kidney_urine_flow);
  // Concentrating urine at control: above plasma and above the fluid entering the duct.
  EXPECT_GT(model.urine_osmolality, 300.0f);
  EXPECT_GT(model.urine_osmolality, model.duct_entry_osmolality);
  // Sodium leaving the distal tubule is at least what leaves in the urine.
  EXPECT_GE(model.distal_outflow * model.duct_entry_sodium, model.urine_flow * model.urine_sodium);
  const float first_flow = model.kidney_urine_flow;
  const float first_entry_sodium = model.duct_entry_sodium;
  // Only the duct's driving pressures and reabsorbed flows carry over: the
  // cortical values repeat, the urine moves a little.
  ASSERT_EQ(run({100, 100, 100}), 0.0f);
  EXPECT_EQ(model.duct_entry_sodium, first_entry_sodium);
  EXPECT_NE(model.kidney_urine_flow, first_flow);
  EXPECT_NEAR(model.kidney_urine_flow, first_flow, 0.01f);
}

TEST_F(Tailsim, LowAdhDilutesTheUrineAndHighAdhConcentratesIt) {
  ASSERT_EQ(run({100, 100, 100}), 0.0f);
  const float control_osmolality = model.urine_osmolality;
  const float control_flow = model.kidney_urine_flow;
  ASSERT_EQ(run({100, 100, 300}), 0.0f);
  EXPECT_GE(model.urine_osmolality, control_osmolality);
  EXPECT_LE(model.kidney_urine_flow, control_flow);
  ASSERT_EQ(run({100, 100, 60}), 0.0f);
  EXPECT_LT(model.urine_osmolality, control_osmolality);
  EXPECT_GT(model.kidney_urine_flow, control_flow);
}

TEST_F(Tailsim, EveryAcceptedInputEndsInAResultOrACodeWithFiniteResults) {
  for (float pressure : {50.0f, 75.0f, 100.0f, 150.0f, 200.0f}) {
    for (float aldosterone : {20.0f, 100.0f, 240.0f, 1000.0f}) {
      for (float adh : {1.0f, 47.0f, 73.0f, 100.0f, 410.0f}) {
        const float code = run({pressure, aldosterone, adh});
        ASSERT_TRUE(code == 0 || code == 1 || code == 3 || code == 4 || code == 5 || code == 6) << code;
        if (code != 0) continue;
        for (float value : {model.kidney_urine_flow, model.urine_osmolality, model.urine_sodium, model.urine_potassium,
                            model.urine_urea, model.duct_entry_osmolality}) {
          EXPECT_TRUE(std::isfinite(value)) << pressure << " " << aldosterone << " " << adh;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tailsim
