/*
 * Checks one step of the nephron model, compute_proximal_tubule, by setting its input fields,
 * calling it and reading back the fields it fills. Each test starts from the same flows and
 * constants and may override one of them, which has to happen before the call because the results
 * are stored numbers. The cases cover the ordinary flows, the two transport limits and the values
 * at the entry to the collecting duct.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "simulations/nephron/nephron_model.h"
#include "simulations/nephron/test_fixture.h"

namespace nephron {
namespace {

using testing::ClockedModel;

// The proximal tubule at a fixed set of flows, with the constants of a
// normal subject.
struct ProximalTubule : ClockedModel {
  // Index 2 is the flow that carries the bicarbonate load, 3 the flow into the diluting pump's
  // segment and 4 the distal flow, as the expectations use them.
  void SetUp() override {
    auto& m = model;
    m.flow_unknowns[2] = 52.0f;
    m.flow_unknowns[3] = 18.0f;
    m.flow_unknowns[4] = 1.0f;
    m.mean_capillary_protein = 6.5f;
    m.oncotic_coefficient = 2.4f;
    m.oncotic_saturation = 0.046f;
    m.plasma_bicarbonate = 24.0f;
    m.na_h_exchange_capacity = 400.0f;
    m.cotransport_capacity = 85.0f;
    m.tubular_coefficient = 0.1f;
    m.chloride_reflection = 0.96f;
    m.bicarbonate_reflection = 0.5f;
    m.plasma_urea = 3.0f;
    m.diluting_pump_capacity = 1000.0f;
    m.urea_entry_permeability = 0.06f;
    m.medullary_levels.interstitial_urea[2] = 134.0f;
    m.plasma_potassium = 4.0f;
    m.potassium_secretion_factor = 4.33f;
  }
};

TEST_F(ProximalTubule, DrivingPressuresFollowTheFilteredLoads) {
  model.compute_proximal_tubule();
  EXPECT_FLOAT_EQ(model.oncotic_pressure, 2.4f * 6.5f / (1.0f - 0.046f * 6.5f));
  EXPECT_FLOAT_EQ(model.bicarbonate_reabsorbed, 52.0f * 24.0f);  // below 400 x 15
  EXPECT_FLOAT_EQ(model.cotransport_reabsorbed, 85.0f * 15.0f);  // below 52 x 42
  EXPECT_FLOAT_EQ(model.bicarbonate_drive, 52.0f * 24.0f / 15.0f);
  EXPECT_FLOAT_EQ(model.anion_drive, 0.46f * 24.0f * 19.3f * (1.0f - 52.0f / 12000.0f * 24.0f));
}

TEST_F(ProximalTubule, BicarbonateReabsorptionSaturates) {
  model.na_h_exchange_capacity = 50.0f;  // 750 < 52 x 24
  model.compute_proximal_tubule();
  EXPECT_FLOAT_EQ(model.bicarbonate_reabsorbed, 750.0f);
  // Dividing out the fixed part leaves the factor that is 1 - 52 / 12000 x 24 = 0.896 without
  // saturation.
  const float second_factor = model.anion_drive / (0.46f * 24.0f * 19.3f);
  EXPECT_LT(second_factor, 0.5f);
}

TEST_F(ProximalTubule, TheDilutingPumpRemovesAtMostNinetyEightPerCent) {
  model.diluting_pump_capacity = 1e7f;
  model.compute_proximal_tubule();
  EXPECT_FLOAT_EQ(model.diluting_removed, 0.98f * 18.0f * 280.0f);
  // The pump leaves 2% of 280, which is 5.6.
  EXPECT_NEAR(model.diluting_osmolality, 5.6f, 1e-4f);
}

TEST_F(ProximalTubule, DuctEntryWithoutDistalFlow) {
  // Neither flow can serve as a divisor, so both must give the fixed entry values.
  for (float f4 : {0.0f, -0.5f}) {
    model.flow_unknowns[4] = f4;
    model.compute_proximal_tubule();
    EXPECT_EQ(model.duct_entry_potassium, 0.0f);
    EXPECT_EQ(model.duct_entry_osmolality, 300.0f);
    EXPECT_FLOAT_EQ(model.distal_drive, (300.0f - (model.distal_osmolality + 300.0f) / 2.0f) * 19.3f);
  }
}

TEST_F(ProximalTubule, ConcentratedDistalFluidEntersTheDuctAtThreeHundred) {
  model.flow_unknowns[4] = 0.2f;  // 18 / 0.2 x distal osmolality is far above 300
  model.compute_proximal_tubule();
  EXPECT_EQ(model.duct_entry_osmolality, 300.0f);
  EXPECT_FLOAT_EQ(model.duct_entry_potassium, (18.0f * 4.0f + 43.3f) / 0.2f);
  model.flow_unknowns[4] = 3.0f;
  model.compute_proximal_tubule();
  // A sixfold concentration stays below 300 here, so the quotient itself is expected.
  EXPECT_FLOAT_EQ(model.duct_entry_osmolality, 18.0f / 3.0f * model.distal_osmolality);
}

}  // namespace
}  // namespace nephron
