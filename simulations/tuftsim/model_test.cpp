#include "simulations/tuftsim/model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tuftsim {
namespace {

struct Inputs {
  float pressure, afferent, efferent, kf;
};

// One run as the main program makes it.
void run(TuftsimModel& model, Inputs in) {
  set_inputs(model, in.pressure, in.afferent, in.efferent, in.kf);
  model.init_model_constants();
  model.failure_code = 0;
  model.run_model();
}

TuftsimModel fresh() {
  return TuftsimModel([] { return 36000.0; });
}

TEST(TuftsimModel, ControlRunFiltersAlongTheWholeCapillary) {
  TuftsimModel m = fresh();
  run(m, {100, 100, 100, 9.1f});
  ASSERT_EQ(m.failure_code, 0.0f);
  EXPECT_GT(m.bowman_pressure, 0.0f);
  EXPECT_LT(m.bowman_pressure, m.glomerular_pressure);

  // The plasma entering the capillary is the blood flow without its cells.
  EXPECT_EQ(m.segment_plasma_flow[0], (1.0f - 0.45f) * m.flow_unknowns[1]);
  EXPECT_EQ(m.kidney_plasma_flow, m.segment_plasma_flow[0] * 2.4f);
  EXPECT_EQ(m.kidney_efferent_plasma_flow, (m.segment_plasma_flow[0] - m.filtration_rate) * 2.4f);
  // Segment 1 sees the plasma protein itself: 7 g/dl.
  EXPECT_FLOAT_EQ(m.segment_oncotic_pressure[1], 7.0f / (1.0f - 7.0f * 0.046f) * 2.4f);
  for (int s = 1; s <= kSegments; ++s) {
    EXPECT_GT(m.segment_filtration[s], 0.0f) << s;
    EXPECT_EQ(m.segment_plasma_flow[s], m.segment_plasma_flow[s - 1] - m.segment_filtration[s]) << s;
    if (s > 1) {
      EXPECT_GT(m.segment_oncotic_pressure[s], m.segment_oncotic_pressure[s - 1]) << s;
      EXPECT_LT(m.segment_filtration[s], m.segment_filtration[s - 1]) << s;
    }
  }
  // The mean oncotic pressure lies inside the capillary's range.
  EXPECT_GT(m.oncotic_pressure, m.segment_oncotic_pressure[1]);
  EXPECT_LT(m.oncotic_pressure, m.segment_oncotic_pressure[10]);
}

TEST(TuftsimModel, EveryRunStartsAfresh) {
  TuftsimModel first = fresh();
  run(first, {100, 100, 100, 9.1f});
  TuftsimModel second = fresh();
  run(second, {200, 20, 400, 16.8f});
  run(second, {100, 100, 100, 9.1f});
  EXPECT_EQ(second.failure_code, 0.0f);
  EXPECT_EQ(second.glomerular_pressure, first.glomerular_pressure);
  EXPECT_EQ(second.bowman_pressure, first.bowman_pressure);
  EXPECT_EQ(second.kidney_filtration_rate, first.kidney_filtration_rate);
  EXPECT_EQ(second.segment_filtration, first.segment_filtration);
}

TEST(TuftsimModel, FailureCodes) {
  struct Case {
    Inputs in;
    float code;
  } cases[] = {
      {{100, 100, 100, 9.1f}, 0},
      {{200, 20, 400, 16.8f}, 0},
      {{200, 400, 400, 16.8f}, 0},
      {{50, 100, 100, 9.1f}, 2},  // Bowman's space pressure below 0
      {{50, 400, 40, 4.21f}, 2},
      {{50, 400, 40, 16.8f}, 1},  // the network does not settle
      {{60, 400, 400, 9.1f}, 1},
      // More filtered than the plasma brings: no efferent plasma flow.
      {{50, 400, 400, 12}, 1},
      {{50, 400, 300, 9.1f}, 1},
      {{52, 300, 400, 9.1f}, 1},
      {{55, 400, 400, 16.8f}, 1},
  };
  for (const Case& c : cases) {
    TuftsimModel m = fresh();
    run(m, c.in);
    EXPECT_EQ(m.failure_code, c.code) << c.in.pressure << " " << c.in.afferent << " " << c.in.efferent << " "
                                      << c.in.kf;
    if (c.code == 2) {
      EXPECT_LT(m.bowman_pressure, 0.0f);
    }
  }
}

// A network that does not settle writes no results: the run's code is 1
// whatever the run before it left in Bowman's space pressure.
TEST(TuftsimModel, ARunsCodeDependsOnlyOnItsOwnInputs) {
  struct Case {
    Inputs before;  // the run before, or a fresh program when its pressure is 0
    Inputs in;
  } cases[] = {
      {{0, 0, 0, 0}, {100, 400, 100, 9.1f}},
      {{50, 20, 40, 4.21f}, {100, 400, 100, 9.1f}},
      {{50, 100, 100, 9.1f}, {50, 400, 40, 16.8f}},
  };
  for (const Case& c : cases) {
    TuftsimModel m = fresh();
    if (c.before.pressure != 0) {
      run(m, c.before);
      ASSERT_EQ(m.failure_code, 2.0f);
      ASSERT_LT(m.bowman_pressure, 0.0f);
    }
    run(m, c.in);
    EXPECT_EQ(m.failure_code, 1.0f) << c.in.pressure << " " << c.in.afferent << " after " << c.before.pressure;
  }
}

TEST(TuftsimModel, ProfileAroundTheBalanceOfPressures) {
  TuftsimModel m = fresh();
  m.init_model_constants();
  m.filtration_coefficient = 9.1f / 2.4f;
  m.flow_unknowns[1] = 1000.0f;
  m.filtration_rate = 100.0f;
  const float first_oncotic = 7.0f / (1.0f - 7.0f * 0.046f) * 2.4f;

  // Net hydrostatic pressure equal to the first segment's oncotic pressure:
  // nothing is filtered anywhere, every segment sees the same plasma.
  m.glomerular_pressure = first_oncotic;
  m.bowman_pressure = 0.0f;
  m.compute_capillary_profile();
  for (int s = 1; s <= kSegments; ++s) {
    EXPECT_EQ(m.segment_filtration[s], 0.0f) << s;
    EXPECT_EQ(m.segment_plasma_flow[s], 550.0f) << s;
    EXPECT_EQ(m.segment_oncotic_pressure[s], m.segment_oncotic_pressure[1]) << s;
  }
  EXPECT_EQ(m.kidney_efferent_plasma_flow, (550.0f - 100.0f) * 2.4f);

  // Below it the capillary takes fluid back: the plasma flow grows and the
  // oncotic pressure falls from segment to segment.
  m.glomerular_pressure = first_oncotic - 5.0f;
  m.compute_capillary_profile();
  for (int s = 1; s <= kSegments; ++s) {
    EXPECT_LT(m.segment_filtration[s], 0.0f) << s;
    EXPECT_GT(m.segment_plasma_flow[s], m.segment_plasma_flow[s - 1]) << s;
    if (s > 1) {
      EXPECT_LT(m.segment_oncotic_pressure[s], m.segment_oncotic_pressure[s - 1]) << s;
    }
  }
}

TEST(TuftsimModel, APlasmaFlowUsedUpIsAFailure) {
  // A filtration coefficient far beyond the dialog's limits filters the
  // whole plasma away within the capillary: the run fails instead of showing
  // negative flows and pressures.
  for (float kf : {400.0f, 2400.0f}) {
    TuftsimModel m = fresh();
    run(m, {100, 20, 400, kf});
    EXPECT_EQ(m.failure_code, 1.0f) << kf;
  }
  // At the corners of the accepted inputs the plasma lasts the whole capillary.
  for (float pressure : {50.0f, 200.0f}) {
    for (float afferent : {20.0f, 400.0f}) {
      for (float efferent : {40.0f, 400.0f}) {
        for (float kf : {4.21f, 16.8f}) {
          TuftsimModel m = fresh();
          run(m, {pressure, afferent, efferent, kf});
          if (m.failure_code != 0.0f) continue;
          for (int s = 0; s <= kSegments; ++s) {
            EXPECT_GT(m.segment_plasma_flow[s], 0.0f) << pressure << " " << afferent << " " << efferent << " " << kf;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tuftsim
