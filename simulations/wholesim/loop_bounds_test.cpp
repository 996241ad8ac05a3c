// Every run ends: the feedback's repeat detection and round limit, the
// collecting duct's pass limit and the 90 seconds, also across midnight.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "simulations/wholesim/model.h"

namespace wholesim {
namespace {

struct Bounds : ::testing::Test {
  double now = 36000.0;
  double step = 0.0;  // seconds the clock moves on every reading
  long readings = 0;
  WholesimModel model{[this] {
    ++readings;
    now += step;
    if (now >= 86400.0) now -= 86400.0;
    return now;
  }};

  float run(float pressure, float aldosterone, float adh, float nerve, float renin) {
    set_inputs(model, pressure, aldosterone, adh, nerve, renin);
    model.init_model_constants();
    model.failure_code = 0.0f;
    model.run_model();
    return model.failure_code;
  }
};

TEST_F(Bounds, AnOscillatingFeedbackEndsAtItsRoundLimit) {
  // The limit is the backstop for a loop that never repeats; this one would
  // repeat only after far more rounds.
  model.options.feedback_round_limit = 500.0f;
  EXPECT_EQ(run(100, 100, 100, 100, 0.1f), 1.0f);
  EXPECT_TRUE(model.counts.feedback_round_limit_hit);
  EXPECT_EQ(model.counts.feedback_rounds, 500);
}

// What the feedback loop carries from one round to the next, as bits.
std::vector<std::uint32_t> loop_state(const WholesimModel& m) {
  std::vector<std::uint32_t> bits;
  for (float value : {m.afferent_resistance, m.flow_unknowns[1], m.flow_unknowns[2], m.flow_unknowns[3],
                      m.flow_unknowns[4], m.tubular_coefficient, m.mean_capillary_protein}) {
    bits.push_back(std::bit_cast<std::uint32_t>(value));
  }
  return bits;
}

// Every result the program reads after a run, and the loop's final state.
std::vector<std::uint32_t> result_bits(const WholesimModel& m) {
  std::vector<std::uint32_t> bits = loop_state(m);
  for (float value : {m.failure_code,
                      m.kidney_plasma_flow,
                      m.kidney_urine_flow,
                      m.urine_sodium,
                      m.urine_potassium,
                      m.urine_urea,
                      m.urine_osmolality,
                      m.afferent_resistance_percent,
                      m.efferent_resistance_percent,
                      m.glomerular_pressure,
                      m.oncotic_pressure,
                      m.kidney_efferent_plasma_flow,
                      m.peritubular_pressure,
                      m.bowman_pressure,
                      m.kidney_filtration_rate,
                      m.proximal_outflow,
                      m.proximal_reabsorption,
                      m.kidney_proximal_outflow,
                      m.diluting_osmolality,
                      m.distal_outflow,
                      m.duct_entry_sodium,
                      m.duct_entry_potassium,
                      m.duct_entry_urea,
                      m.duct_entry_osmolality}) {
    bits.push_back(std::bit_cast<std::uint32_t>(value));
  }
  return bits;
}

// The renin activities of the benchmark's scan of the feedback edge.
float edge_renin(int k) { return 2.9f + 0.002f * static_cast<float>(k); }

struct Inputs {
  float pressure, nerve, renin;
};

TEST_F(Bounds, AFeedbackLoopThatComesBackToAnEarlierStateEndsWithinOneMoreCycle) {
  struct Case {
    Inputs in;
    long cycle;
  };
  const Case cases[] = {
      {{100, 100, 0.1f}, 8702},  // first repeat after about 30,000 rounds
      {{100, 100, 1}, 15770},    // the longest cycle found
      {{100, 100, 3}, 656},     {{92.5f, 275, edge_renin(50)}, 4348}, {{92.5f, 1, 0.1f}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.in.pressure) + " " + std::to_string(c.in.nerve) + " " + std::to_string(c.in.renin));
    model = WholesimModel{[this] { return now; }};
    EXPECT_EQ(run(c.in.pressure, 100, 100, c.in.nerve, c.in.renin), 1.0f);
    EXPECT_TRUE(model.counts.feedback_repeat_detected);
    EXPECT_FALSE(model.counts.feedback_round_limit_hit);
    EXPECT_EQ(model.counts.feedback_cycle_length, c.cycle);
    // Found within about twice the rounds of the first repeat, and ended
    // within one more cycle: far below the round limit.
    EXPECT_LT(model.counts.feedback_rounds, 100000);
  }
}

TEST_F(Bounds, AnOscillatingRunEndsWithTheResultsOfItsRoundLimit) {
  // Where in its cycle the loop stops decides the run's code (the collecting
  // duct and the classification work on that state): at 92.5 mmHg without
  // nerve activity the code alternates between 1 and 4 with the limit. With
  // the detection the run ends in the limit's state, whatever the limit.
  struct Case {
    Inputs in;
    float limit;
    float code;
  };
  const Case cases[] = {
      {{92.5f, 1, 0.1f}, 200, 1},  {{92.5f, 1, 0.1f}, 201, 4}, {{92.5f, 1, 0.1f}, 202, 1},   {{92.5f, 1, 0.1f}, 205, 4},
      {{92.5f, 1, 0.1f}, 1000, 1}, {{100, 100, 3}, 10001, 1},  {{100, 100, 0.1f}, 60001, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.in.pressure) + " " + std::to_string(c.in.nerve) + " " + std::to_string(c.in.renin) +
                 " limit " + std::to_string(c.limit));
    std::vector<std::vector<std::uint32_t>> results;
    for (bool detect : {false, true}) {
      model = WholesimModel{[this] { return now; }};
      model.options.detect_feedback_repeats = detect;
      model.options.feedback_round_limit = c.limit;
      EXPECT_EQ(run(c.in.pressure, 100, 100, c.in.nerve, c.in.renin), c.code) << detect;
      EXPECT_EQ(model.counts.feedback_repeat_detected, detect);
      if (detect) {
        EXPECT_LT(static_cast<float>(model.counts.feedback_rounds), c.limit);
      }
      results.push_back(result_bits(model));
    }
    EXPECT_EQ(results[0], results[1]);
  }
}

TEST_F(Bounds, ConvergingRunsGiveTheSameResultsWithTheDetection) {
  // The converging runs of the feedback edge that take the most rounds, and
  // a few ordinary ones.
  const Inputs cases[] = {
      {92.5f, 275, edge_renin(90)},
      {92.5f, 275, edge_renin(93)},
      {92.5f, 275, edge_renin(62)},
      {92.5f, 275, edge_renin(59)},
      {100, 100, 100},
      {100, 100, 8},
      {150, 700, 50},
  };
  for (const Inputs& in : cases) {
    SCOPED_TRACE(std::to_string(in.pressure) + " " + std::to_string(in.nerve) + " " + std::to_string(in.renin));
    model = WholesimModel{[this] { return now; }};
    run(in.pressure, 100, 100, in.nerve, in.renin);
    ASSERT_FALSE(model.counts.feedback_repeat_detected);
    ASSERT_FALSE(model.counts.feedback_round_limit_hit);
    const std::vector<std::uint32_t> with = result_bits(model);
    const long rounds = model.counts.feedback_rounds;
    model = WholesimModel{[this] { return now; }};
    model.options.detect_feedback_repeats = false;
    run(in.pressure, 100, 100, in.nerve, in.renin);
    EXPECT_EQ(result_bits(model), with);
    EXPECT_EQ(model.counts.feedback_rounds, rounds);
  }
}

TEST_F(Bounds, AlternatingCollectingDuctPassesEndAfterOneHundred) {
  struct Case {
    float pressure, aldosterone, adh, nerve, renin, code;
  };
  for (Case c : {Case{100, 235, 100, 300, 50, 3}, Case{100, 150, 120, 200, 100, 4}}) {
    model = WholesimModel{[this] { return now; }};
    // The classification still runs after the duct gives up, so its codes
    // replace the 1.
    EXPECT_EQ(run(c.pressure, c.aldosterone, c.adh, c.nerve, c.renin), c.code);
    EXPECT_TRUE(model.counts.duct_pass_limit_hit);
    EXPECT_EQ(model.counts.duct_passes, 101);
  }
}

TEST_F(Bounds, OnlyTheDistalNephronsDuctLeavesOnAnEarlierFailure) {
  // A control run leaves everything the duct reads in place.
  ASSERT_EQ(run(100, 100, 100, 100, 100), 0.0f);
  const WholesimModel after_control = model;
  for (bool distal_copy : {false, true}) {
    model = after_control;
    // The distal nephron's options against the total nephron's own.
    if (distal_copy) model.options = {.uses_perfusion_pressure = true, .duct_leaves_on_failure_code = true};
    model.failure_code = 1.0f;   // as a network solve before the duct leaves it
    model.urine_sodium = -1.0f;  // stays so when the urine is not worked out
    model.counts = {};
    model.compute_distal_nephron();
    EXPECT_EQ(model.failure_code, 1.0f) << distal_copy;
    if (distal_copy) {
      EXPECT_EQ(model.counts.duct_passes, 1);
      EXPECT_EQ(model.urine_sodium, -1.0f);
    } else {
      // The urine flow of the first pass is far above 0.01, so a second pass
      // follows, and the urine is worked out.
      EXPECT_GE(model.counts.duct_passes, 2);
      EXPECT_GE(model.urine_sodium, 0.0f);
    }
  }
}

TEST_F(Bounds, ADuctThatGivesUpInItsFirstPassReportsThisRunsEntryUrea) {
  bool clock_jumps_in_duct = false;
  const WholesimModel* self = nullptr;
  WholesimModel jumping{[&] { return clock_jumps_in_duct && self->counts.duct_passes > 0 ? now + 1000.0 : now; }};
  self = &jumping;
  model = jumping;
  self = &model;
  // A run at other inputs leaves its own duct entry urea behind.
  ASSERT_EQ(run(150, 20, 99, 700, 50), 0.0f);
  const float previous = model.duct_entry_urea;

  clock_jumps_in_duct = true;
  run(100, 100, 100, 100, 100);
  EXPECT_EQ(model.counts.duct_passes, 1);
  EXPECT_EQ(model.counts.duct_iterations, 1);
  EXPECT_EQ(model.failure_code, 1.0f);
  const float expected = model.flow_unknowns[3] / model.flow_unknowns[4] * model.distal_urea;
  ASSERT_NE(previous, expected);
  EXPECT_EQ(model.duct_entry_urea, expected);
  EXPECT_EQ(model.duct_entry_nonurea_osmolality, model.duct_entry_osmolality - expected);
  EXPECT_EQ(model.duct_entry_sodium,
            (model.duct_entry_osmolality - 2.0f * model.duct_entry_potassium - expected) / 2.0f);
}

TEST_F(Bounds, NinetySecondsEndARunAlsoAcrossMidnight) {
  // Only the clock can end this run: the feedback oscillates, and 90 seconds
  // pass long before its first repeat.
  for (double start : {36000.0, 86380.0}) {
    model = WholesimModel{[this] {
      ++readings;
      now += step;
      if (now >= 86400.0) now -= 86400.0;
      return now;
    }};
    model.options.feedback_round_limit = 100000.0f;  // far more rounds than 90 seconds take here
    now = start;
    step = 0.01;
    readings = 0;
    EXPECT_EQ(run(100, 100, 100, 100, 0.1f), 1.0f) << start;
    EXPECT_FALSE(model.counts.feedback_round_limit_hit);
    // 90 whole seconds at 0.01 s a reading, give or take a rounding.
    EXPECT_NEAR(static_cast<double>(readings), 9000.0, 60.0) << start;
  }
  EXPECT_LT(now, 86380.0);  // the second run went past midnight
}

TEST_F(Bounds, ARunAtControlAcrossMidnightSucceeds) {
  now = 86399.0;
  step = 0.05;
  EXPECT_EQ(run(100, 100, 100, 100, 100), 0.0f);
  EXPECT_LT(now, 86000.0);
}

// The feedback's round limit against the rounds that converging runs need,
// over a coarse grid of the dialog's input ranges (the aldosterone level does
// not reach the network). The benchmark scans a finer grid near the inputs
// where the feedback starts to oscillate.
TEST_F(Bounds, ConvergingFeedbackRunsStayFarBelowTheRoundLimit) {
  const float limit = model.options.feedback_round_limit;
  long largest = 0;
  int oscillating = 0;
  for (float pressure : {50.0f, 80.0f, 100.0f, 150.0f, 200.0f}) {
    for (float adh : {1.0f, 60.0f, 100.0f, 410.0f}) {
      for (float nerve : {100.0f, 300.0f, 700.0f}) {
        for (float renin : {0.1f, 3.0f, 10.0f, 50.0f, 100.0f, 400.0f, 1000.0f}) {
          model = WholesimModel{[this] { return now; }};
          model.options.feedback_round_limit = limit / 200.0f;  // enough to tell, cheap to hit
          run(pressure, 100, adh, nerve, renin);
          if (model.counts.feedback_round_limit_hit || model.counts.feedback_repeat_detected) {
            ++oscillating;
            continue;
          }
          largest = std::max(largest, model.counts.feedback_rounds);
        }
      }
    }
  }
  RecordProperty("largest_converging_rounds", static_cast<int>(largest));
  RecordProperty("oscillating_runs", oscillating);
  std::printf("largest converging feedback rounds %ld, oscillating runs %d, limit %.0f\n", largest, oscillating, limit);
  EXPECT_LE(static_cast<float>(largest) * 10.0f, limit);
  EXPECT_GT(oscillating, 0);
}

}  // namespace
}  // namespace wholesim
