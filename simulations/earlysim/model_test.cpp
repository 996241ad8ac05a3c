#include "simulations/earlysim/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "simulations/datasets/data_set_table.h"
#include "simulations/earlysim/rows.h"

namespace earlysim {
namespace {

double noon() { return 12 * 3600.0; }

EarlysimModel fresh_model() {
  EarlysimModel model(noon);
  model.cotransport_capacity = 85;
  set_inputs(model, 100, 100, 100, 100);
  model.init_model_constants();
  return model;
}

EarlysimModel run(float pressure, float afferent, float efferent, float na_h) {
  EarlysimModel model(noon);
  model.cotransport_capacity = 85;
  set_inputs(model, pressure, afferent, efferent, na_h);
  model.init_model_constants();
  model.failure_code = 0;
  model.run_model();
  return model;
}

// The split at a given filtration rate and exchange capacity, with the
// tubular coefficient and anion drive as the network would leave them.
EarlysimModel split(float filtration, float na_h_capacity, float anion_drive = 100) {
  EarlysimModel model = fresh_model();
  model.flow_unknowns[1] = 500;
  model.flow_unknowns[2] = filtration;
  model.na_h_exchange_capacity = na_h_capacity;
  model.tubular_coefficient = 0.08f;
  model.anion_drive = anion_drive;
  model.distribute_reabsorption();
  return model;
}

// A filtration rate whose bicarbonate length is exactly `length` mm.
std::optional<float> filtration_for_length(float length, float capacity) {
  const float estimate = length * capacity / 0.9f / 24.0f;
  for (float direction : {1e9f, 0.0f}) {
    float f = estimate;
    for (int i = 0; i < 128; ++i, f = std::nextafter(f, direction)) {
      if (f * 24.0f / capacity * 0.9f == length) return f;
    }
  }
  return std::nullopt;
}

TEST(EarlysimModel, DialogInputsBecomeModelValues) {
  EarlysimModel model(noon);
  set_inputs(model, 120, 200, 50, 100.1f);
  EXPECT_FLOAT_EQ(model.arterial_pressure, 120);
  EXPECT_FLOAT_EQ(model.afferent_resistance, 0.18f);
  EXPECT_FLOAT_EQ(model.efferent_resistance, 0.04f);
  EXPECT_EQ(model.na_h_exchange_capacity, 400);  // floor(400.4 + 0.5)
  set_inputs(model, 100, 100, 100, 100.2f);
  EXPECT_EQ(model.na_h_exchange_capacity, 401);
}

TEST(EarlysimModel, ControlRunSucceedsAndSplitsAsStated) {
  const EarlysimModel m = run(100, 100, 100, 100);
  ASSERT_EQ(m.failure_code, 0);
  const float f2 = m.flow_unknowns[2];
  EXPECT_FLOAT_EQ(m.bicarbonate_load, f2 * 24);
  EXPECT_FLOAT_EQ(m.chloride_load, f2 * 105);
  EXPECT_FLOAT_EQ(m.bicarbonate_length, f2 * 24 / 400 * 0.9f);
  ASSERT_LT(m.bicarbonate_length, 5) << "control ends bicarbonate reabsorption early";
  // Nothing is reabsorbed actively beyond 5 mm.
  EXPECT_EQ(m.water_reabsorbed_active_late, 0);
  EXPECT_EQ(m.bicarbonate_reabsorbed_late, 0);
  EXPECT_EQ(m.chloride_reabsorbed_active_late, 0);
  EXPECT_FLOAT_EQ(m.bicarbonate_reabsorbed_early, m.bicarbonate_length * 400);
  // Nine tenths of the filtered bicarbonate is reabsorbed where its
  // reabsorption ends.
  EXPECT_NEAR(m.bicarbonate_end_concentration * m.bicarbonate_end_flow, 0.1f * m.bicarbonate_load, 1e-2);
  EXPECT_FLOAT_EQ(m.kidney_filtration_rate, f2 * 2.4f);
  EXPECT_FLOAT_EQ(m.kidney_plasma_flow, 0.55f * m.flow_unknowns[1] * 2.4f);
  // Plasma gains water along the capillary, so its oncotic pressure falls.
  EXPECT_GT(m.peritubular_oncotic_pressure, m.peritubular_oncotic_end);
  EXPECT_FLOAT_EQ(m.peritubular_flow_end, m.peritubular_flow_early + m.water_reabsorbed_late);
}

TEST(EarlysimModel, ShortBicarbonateLength) {
  const EarlysimModel m = split(52, 400);
  EXPECT_FLOAT_EQ(m.bicarbonate_length, 2.808f);
  EXPECT_EQ(m.water_reabsorbed_active_late, 0);
  EXPECT_EQ(m.bicarbonate_reabsorbed_late, 0);
  // The 12.192 mm after it: the anion gradient and the active chloride route.
  const float rest = 15 - m.bicarbonate_length;
  EXPECT_FLOAT_EQ(m.cotransport_drive, 85 / (0.08f * 150) * rest);
  EXPECT_FLOAT_EQ(m.anion_drive, (0.96f - 0.5f) * 416.88f);
  EXPECT_FLOAT_EQ(m.water_reabsorbed_late, m.anion_drive * 0.08f + m.cotransport_drive * 0.08f);
  EXPECT_FLOAT_EQ(m.chloride_reabsorbed_late, rest * 85 + m.anion_drive * 0.08f * 105);
}

TEST(EarlysimModel, LengthExactlyFiveReabsorbsNothingActivelyBeyond) {
  const auto f2 = filtration_for_length(5, 400);
  ASSERT_TRUE(f2.has_value());
  const EarlysimModel m = split(*f2, 400);
  ASSERT_EQ(m.bicarbonate_length, 5);
  EXPECT_FLOAT_EQ(m.bicarbonate_reabsorbed_early, 2000);
  EXPECT_EQ(m.water_reabsorbed_active_late, 0);
  EXPECT_EQ(m.bicarbonate_reabsorbed_late, 0);
}

// No single-precision filtration rate gives exactly 15 mm here, so the test
// takes the two rates on either side of it.
TEST(EarlysimModel, FifteenMillimetresTakesTheWholeTubule) {
  const float na = 400;
  auto length = [na](float f) { return f * 24.0f / na * 0.9f; };
  float f2 = 15 * na / 0.9f / 24.0f;
  while (length(f2) >= 15) f2 = std::nextafter(f2, 0.0f);
  while (length(f2) < 15) f2 = std::nextafter(f2, 1e9f);
  const EarlysimModel whole = split(f2, na, 100);
  ASSERT_GE(whole.bicarbonate_length, 15);
  EXPECT_FLOAT_EQ(whole.bicarbonate_reabsorbed_early, na * 5);
  EXPECT_FLOAT_EQ(whole.bicarbonate_reabsorbed_late, na * 10);
  EXPECT_EQ(whole.chloride_reabsorbed_active_late, 0);
  EXPECT_FLOAT_EQ(whole.chloride_reabsorbed_late, 850 + 100 * 0.08f * 105);
  // A negative anion drive moves no water passively there.
  EXPECT_FLOAT_EQ(split(f2, na, -5).chloride_reabsorbed_late, 850);

  const EarlysimModel shorter = split(std::nextafter(f2, 0.0f), na, 100);
  ASSERT_LT(shorter.bicarbonate_length, 15);
  EXPECT_FLOAT_EQ(shorter.chloride_reabsorbed_active_late, (shorter.bicarbonate_length - 5) * 85);
}

TEST(EarlysimModel, LowExchangeRateMovesBicarbonateIntoTheLateSegment) {
  const EarlysimModel m = run(100, 100, 100, 30);
  ASSERT_EQ(m.failure_code, 0);
  EXPECT_GT(m.bicarbonate_length, 5);
  EXPECT_GT(m.bicarbonate_reabsorbed_late, 0);
  EXPECT_GT(m.water_reabsorbed_active_late, 0);
  EXPECT_FLOAT_EQ(m.bicarbonate_reabsorbed_late, (m.bicarbonate_length - 5) * 120);
}

TEST(EarlysimModel, RunsStartAfresh) {
  EarlysimModel m(noon);
  m.cotransport_capacity = 85;
  set_inputs(m, 100, 100, 100, 30);
  m.init_model_constants();
  m.run_model();
  ASSERT_GT(m.bicarbonate_reabsorbed_late, 0);
  set_inputs(m, 100, 100, 100, 100);
  m.init_model_constants();
  m.run_model();
  EXPECT_EQ(m.bicarbonate_reabsorbed_late, 0);
  const EarlysimModel fresh = run(100, 100, 100, 100);
  EXPECT_EQ(m.flow_unknowns[2], fresh.flow_unknowns[2]);
  EXPECT_EQ(m.water_reabsorbed_late, fresh.water_reabsorbed_late);
}

// A rate of Na-H exchange so small that the capacity rounds to 0 divides by
// zero in the model: the run fails instead of showing infinities.
TEST(EarlysimModel, ZeroCapacityIsAFailedRun) {
  const EarlysimModel m = run(100, 100, 100, 0.1f);
  EXPECT_EQ(m.na_h_exchange_capacity, 0);
  EXPECT_EQ(m.failure_code, 1);
}

TEST(EarlysimModel, RunsAcrossTheInputRangeEndWithAResultOrCodeOne) {
  for (float pressure : {50.0f, 60.0f, 80.0f, 100.0f, 150.0f, 200.0f}) {
    for (float afferent : {20.0f, 50.0f, 100.0f, 200.0f, 400.0f}) {
      for (float efferent : {40.0f, 70.0f, 100.0f, 200.0f, 400.0f}) {
        for (float na_h : {1.0f, 10.0f, 30.0f, 100.0f, 300.0f, 1000.0f}) {
          const EarlysimModel m = run(pressure, afferent, efferent, na_h);
          EXPECT_TRUE(m.failure_code == 0 || m.failure_code == 1);
          if (m.failure_code != 0) continue;
          datasets::DataSetTable table(kDataSets, kRows);
          store_results(table, m);
          for (int r = 7; r <= kRows; ++r) {
            if (r == 17 || r == 24) continue;  // pressures may be below 0
            EXPECT_GE(table.at(0, r), 0) << pressure << " " << afferent << " " << efferent << " " << na_h << ": row "
                                         << r;
          }
        }
      }
    }
  }
}

// Accepted inputs that leave the network filtering more than the plasma
// brings, or reabsorbing more than was filtered, are failed runs rather than
// negative flows and concentrations on the screens.
TEST(EarlysimModel, ImpossibleFlowsAreAFailedRun) {
  struct Case {
    float pressure, afferent, efferent, na_h;
  };
  for (const Case& c : {Case{50, 100, 40, 10},       // more water reabsorbed than filtered
                        Case{50, 100, 70, 10},       // more chloride reabsorbed than filtered
                        Case{50, 400, 400, 300}}) {  // filtration above the plasma flow
    const EarlysimModel m = run(c.pressure, c.afferent, c.efferent, c.na_h);
    EXPECT_EQ(m.failure_code, 1) << c.pressure << " " << c.afferent << " " << c.efferent << " " << c.na_h;
  }
}

TEST(EarlysimRows, StoreAsTheTableSays) {
  const EarlysimModel m = run(100, 100, 100, 100);
  datasets::DataSetTable table(kDataSets, kRows);
  store_inputs(table, Inputs{120, 80, 90, 110, 100}, m.feedback_mode);
  store_results(table, m);
  auto row = [&](int r) { return table.at(0, r); };
  EXPECT_EQ(row(1), 120);
  EXPECT_EQ(row(2), 0);
  EXPECT_EQ(row(3), 80);
  EXPECT_EQ(row(5), 110);
  EXPECT_EQ(row(6), 100);
  EXPECT_EQ(row(7), std::floor(m.kidney_plasma_flow + 0.5f));
  EXPECT_EQ(row(8), std::floor(m.kidney_filtration_rate + 0.5f));
  EXPECT_EQ(row(13), row(8) - row(10));
  EXPECT_EQ(row(29), row(25) + row(27));
  EXPECT_EQ(row(30), row(26) + row(28));
  EXPECT_EQ(row(33), row(8) * 24);
  EXPECT_EQ(row(34), row(8) * 105);
  EXPECT_EQ(row(35), row(33) + row(34));
  EXPECT_EQ(row(20), std::floor(m.bicarbonate_length / 15 * 100 + 0.5f) / 100);
  // Water: filtered = reabsorbed in both segments + into the loop, within
  // a unit of rounding.
  EXPECT_NEAR(row(8), row(31) + row(32) + row(13), 1);
  // Nine tenths of the bicarbonate is reabsorbed within 5 mm at control.
  EXPECT_EQ(row(26), 0);
  EXPECT_NEAR(row(25), 0.9f * row(33), 12);  // row 33 is 24 times the rounded row 8
  for (int r = 1; r <= kRows; ++r) EXPECT_TRUE(std::isfinite(row(r))) << r;
}

TEST(EarlysimRows, NoFlowIntoTheLoopStoresZeroConcentrations) {
  EarlysimModel m = run(100, 100, 100, 100);
  m.kidney_filtration_rate = 10;
  m.water_reabsorbed_early = 10 / 2.4f;
  m.water_reabsorbed_active_late = 0;
  m.water_reabsorbed_late = 0;
  datasets::DataSetTable table(kDataSets, kRows);
  store_results(table, m);
  ASSERT_EQ(table.at(0, 13), 0);
  EXPECT_EQ(table.at(0, 16), 0);
  EXPECT_EQ(table.at(0, 19), 0);
}

}  // namespace
}  // namespace earlysim
