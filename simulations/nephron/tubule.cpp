// Tubular transport: the proximal tubule's driving pressures, the diluting
// segment in ten steps, and the medullary collecting duct in four levels.
#include <algorithm>
#include <cmath>

#include "simulations/nephron/nephron_model.h"

namespace nephron {

// Turns the current flows 2 to 4 into the driving terms for the right-hand side of the network
// matrix. solve_hemodynamics calls it before building each matrix and again after a converged
// pass, so flows and drives settle together. tubular_coefficient and flow 3 are divisors and must
// not be zero.
void NephronModel::compute_proximal_tubule() {
  const float f2 = flow_unknowns[2];
  const float f3 = flow_unknowns[3];
  const float f4 = flow_unknowns[4];

  const float c = mean_capillary_protein;
  oncotic_pressure = oncotic(c);
  bicarbonate_reabsorbed = std::min(f2 * plasma_bicarbonate, na_h_exchange_capacity * 15.0f);
  // Reabsorption follows the filtered load until the carrier saturates. With a capacity of 85 the
  // ceiling is 1275, reached at a flow of about 30.4; a flow of 56 would offer 2352 and is cut to
  // 1275.
  cotransport_reabsorbed = std::min(f2 * 42.0f, cotransport_capacity * 15.0f);
  bicarbonate_drive = bicarbonate_reabsorbed / (tubular_coefficient * 150.0f);
  cotransport_drive = cotransport_reabsorbed / (tubular_coefficient * 150.0f);
  // 19.3 mmHg per mOsm/L throughout the model.
  anion_drive = (chloride_reflection - bicarbonate_reflection) * plasma_bicarbonate * 19.3f;
  // The factor falls with the bicarbonate load: it is 0.5 where the load just saturates the
  // exchanger (capacity * 15), 0 at twice that load and negative beyond.
  anion_drive = anion_drive * (1.0f - f2 / (na_h_exchange_capacity * 30.0f) * plasma_bicarbonate);

  diluting_load = f3 * 280.0f;
  diluting_osmolality = 280.0f;
  distal_urea = plasma_urea;
  diluting_removed = 0.0f;
  float urea_entered = 0.0f;
  for (int step = 1; step <= 10; ++step) {
    // A saturating pump, half rate at 100 mOsm/L.
    diluting_removed = diluting_removed + diluting_pump_capacity / (100.0f / diluting_osmolality + 1.0f);
    // Leaves at least 2 per cent of the load, so for a positive f3 the osmolality stays at 5.6 or
    // more and the next step's 100 / diluting_osmolality stays finite.
    if (diluting_removed > 0.98f * diluting_load) diluting_removed = 0.98f * diluting_load;
    // Level 2 of the interstitial profile ties this segment to the medulla, so
    // seed_medullary_levels has to run before the first network solve.
    urea_entered = urea_entered + (medullary_levels.interstitial_urea[2] - distal_urea) * urea_entry_permeability;
    diluting_osmolality = 280.0f - diluting_removed / f3;
    distal_urea = distal_urea + urea_entered / f3;
  }
  distal_osmolality = diluting_osmolality + distal_urea + 2.0f * plasma_potassium;

  duct_entry_potassium = f4 > 0.0f ? (f3 * plasma_potassium + potassium_secretion_factor * 10.0f) / f4 : 0.0f;
  // Water leaving between flow 3 and flow 4 concentrates the fluid: flows of 10 and 5 turn 140
  // into 280. Without a positive flow 4 the ceiling of 300 stands in for the quotient.
  duct_entry_osmolality = f4 > 0.0f ? f3 / f4 * distal_osmolality : 300.0f;
  if (duct_entry_osmolality > 300.0f) duct_entry_osmolality = 300.0f;
  if (duct_entry_osmolality < 0.0f) duct_entry_osmolality = 0.0f;
  // Uses the mean of the segment's two ends: 100 at the start and 300 at the end give (300 - 200)
  // * 19.3 = 1930.
  distal_drive = (300.0f - (distal_osmolality + duct_entry_osmolality) / 2.0f) * 19.3f;
}

// Level 1 gets the base value and each deeper level one step more: an interstitial osmolality step
// of 48 gives 400, 448, 496 and 544. The duct routines later overwrite the duct profiles but leave
// the interstitial ones as seeded.
void NephronModel::seed_medullary_levels() {
  auto& levels = medullary_levels;
  for (int i = 1; i <= 4; ++i) {
    const float above = static_cast<float>(i - 1);
    levels.duct_osmolality[i] = 320.0f + duct_osmolality_step * above;
    levels.interstitial_osmolality[i] = 400.0f + interstitial_osmolality_step * above;
    levels.duct_urea[i] = 50.0f + duct_urea_step * above;
    levels.interstitial_urea[i] = 50.0f + interstitial_urea_step * above;
  }
}

// Alternates between the water flows of solve_collecting_duct and the solute balance of the four
// levels until the final outflow changes by no more than 0.01. It needs a finished network solve,
// whose flows 3 and 4, oncotic pressure and distal concentrations it takes as the duct's entry.
void NephronModel::compute_distal_nephron() {
  auto& levels = medullary_levels;
  auto& flow = flow_unknowns;
  seed_medullary_levels();
  float change = 1.0f;
  float previous_urine_flow = 0.0f;
  float passes = 0.0f;
  while (change > 0.01f) {
    ++counts.duct_passes;
    for (int i = 1; i <= 4; ++i) {
      const float target =
          ((levels.interstitial_osmolality[i] - levels.duct_osmolality[i]) * medullary_nacl_reflection +
           (levels.interstitial_urea[i] - levels.duct_urea[i]) * medullary_urea_reflection) *
              19.3f +
          oncotic_pressure;
      // Moves only halfway to the target, which damps the swing between water flow and
      // concentrations from pass to pass.
      level_driving_pressure[i] = level_driving_pressure[i] + 0.5f * (target - level_driving_pressure[i]);
    }
    solve_collecting_duct();
    // Before the early exits below: the driver classifies the run from the
    // entry urea, which must be this run's even when the first pass gives up.
    // Nothing in it changes from pass to pass.
    duct_entry_urea = flow[3] / flow[4] * distal_urea;
    duct_entry_nonurea_osmolality = duct_entry_osmolality - duct_entry_urea;
    // Leave on a failed solve and after too many passes: some accepted inputs
    // make the passes alternate between two states for ever.
    if (duct_solve_failed_) return;
    if (options.duct_leaves_on_failure_code && failure_code == 1.0f) return;
    passes = passes + 1.0f;
    // Checked after the solve, so with a limit of 100 the 101st pass gives up before its solute
    // balance, and urine_flow keeps the solver's estimate.
    if (passes > options.duct_pass_limit) {
      counts.duct_pass_limit_hit = true;
      failure_code = 1.0f;
      return;
    }

    level_inflow[1] = flow[4];
    for (int i = 1; i <= 4; ++i) {
      // Flows 5 to 8 are running totals of the water reabsorbed down to each level. With flow 4 at
      // 10 and totals of 2, 4, 5 and 6, the outflows are 8, 6, 5 and 4 and the levels take up 2,
      // 2, 1 and 1.
      level_outflow[i] = flow[4] - flow[4 + i];
      if (i < 4) level_inflow[i + 1] = level_outflow[i];
    }
    level_water_reabsorbed[1] = flow[5];
    for (int i = 2; i <= 4; ++i) level_water_reabsorbed[i] = flow[4 + i] - flow[3 + i];
    // The concentrations below divide by every level flow.
    for (int i = 1; i <= 4; ++i) {
      if (level_inflow[i] == 0.0f || level_outflow[i] == 0.0f) {
        failure_code = 1.0f;
        return;
      }
    }

    level_solute_in[1] = level_inflow[1] * duct_entry_nonurea_osmolality;
    level_urea_in[1] = level_inflow[1] * duct_entry_urea;
    for (int i = 1; i <= 4; ++i) {
      // Diffusion down the gradient, solute carried along with the water, and the constant pump.
      // It reads the duct concentration of the previous pass, so the new mean may be stored only
      // after this.
      level_solute_reabsorbed[i] =
          (levels.duct_osmolality[i] - levels.interstitial_osmolality[i]) * medullary_nacl_permeability +
          level_water_reabsorbed[i] * levels.duct_osmolality[i] * (1.0f - medullary_nacl_reflection) + sodium_pump_rate;
      level_solute_out[i] = level_solute_in[i] - level_solute_reabsorbed[i];
      if (i < 4) level_solute_in[i + 1] = level_solute_out[i];
      level_entry_osmolality[i] = level_solute_in[i] / std::fabs(level_inflow[i]);
      level_exit_osmolality[i] = level_solute_out[i] / std::fabs(level_outflow[i]);
      levels.duct_osmolality[i] = (level_entry_osmolality[i] + level_exit_osmolality[i]) / 2.0f;

      level_urea_reabsorbed[i] = (levels.duct_urea[i] - levels.interstitial_urea[i]) * medullary_urea_permeability +
                                 level_water_reabsorbed[i] * levels.duct_urea[i] * (1.0f - medullary_urea_reflection);
      level_urea_out[i] = level_urea_in[i] - level_urea_reabsorbed[i];
      if (i < 4) level_urea_in[i + 1] = level_urea_out[i];
      level_entry_urea[i] = level_urea_in[i] / std::fabs(level_inflow[i]);
      level_exit_urea[i] = level_urea_out[i] / std::fabs(level_outflow[i]);
      levels.duct_urea[i] = (level_entry_urea[i] + level_exit_urea[i]) / 2.0f;
    }
    change = std::fabs(previous_urine_flow - level_outflow[4]);
    previous_urine_flow = level_outflow[4];
  }

  // Without urine the exit values become 0 and the duct profiles go back to their seeds.
  if (level_outflow[4] <= 0.0f) {
    level_exit_osmolality[4] = 0.0f;
    level_exit_urea[4] = 0.0f;
    level_outflow[4] = 0.0f;
    for (int i = 1; i <= 4; ++i) {
      const float above = static_cast<float>(i - 1);
      levels.duct_osmolality[i] = 320.0f + duct_osmolality_step * above;
      levels.duct_urea[i] = 50.0f + duct_urea_step * above;
    }
  }
  urine_nonurea_osmolality = level_exit_osmolality[4];
  urine_urea = level_exit_urea[4];
  urine_flow = level_outflow[4];

  medullary_potassium_reabsorption = 4000.0f / (sodium_pump_rate + 20.0f);
  if (urine_flow > 0.0f) {
    urine_potassium = (flow[4] * duct_entry_potassium - medullary_potassium_reabsorption) / urine_flow;
  }
  if (urine_flow < 0.0f) urine_potassium = 0.0f;
  if (urine_potassium < 0.0f) urine_potassium = 0.0f;
  // Half of the non-urea osmolality counts as sodium plus potassium, the other half as their
  // anions: 400 with 50 of potassium leaves 150 of sodium.
  urine_sodium = urine_nonurea_osmolality / 2.0f - urine_potassium;
  // Not clamped at 0, because classify_duct_failure recognises a duct without sodium by the
  // negative value.
  duct_entry_sodium = (duct_entry_osmolality - 2.0f * duct_entry_potassium - duct_entry_urea) / 2.0f;
  // Compares amounts per urine volume: an outflow of 10 with 100 of sodium and a urine flow of 4
  // allow 250, so a value of 300 is cut to 999 / 4 = 249.75.
  if (urine_flow > 0.0f && distal_outflow * duct_entry_sodium / urine_flow < urine_sodium) {
    // No more sodium may leave than entered the duct.
    urine_sodium = (distal_outflow * duct_entry_sodium - 1.0f) / urine_flow;
    urine_nonurea_osmolality = (urine_sodium + urine_potassium) * 2.0f;
  }
  // The cut can leave less than nothing: no concentration below 0.
  if (urine_nonurea_osmolality < 0.0f) urine_nonurea_osmolality = 0.0f;
  if (urine_sodium < 0.0f) {
    urine_sodium = 0.0f;
    urine_potassium = urine_nonurea_osmolality;
  }
  if (urine_potassium < 0.0f) urine_potassium = 0.0f;
  urine_osmolality = urine_nonurea_osmolality + urine_urea;
  kidney_urine_flow = urine_flow * whole_body_factor;
}

// Solves for flows 5 to 8 with flow 4 held fixed, in the same solver_matrix as the network. The
// coefficients do not change inside the loop, so each iteration halves the remaining distance to
// one solution.
void NephronModel::solve_collecting_duct() {
  auto& flow = flow_unknowns;
  auto& m = solver_matrix;
  duct_level_pressure_drop = flow[4] * distal_lumen_resistance / 5.0f;
  float previous_urine_flow = 0.0f;
  float change = 1.0f;
  float iterations = 0.0f;
  // Kept apart from failure_code, which may already be 1 from the network solve.
  duct_solve_failed_ = false;
  while (change > 0.05f) {
    const float wm = medullary_water_permeability;
    const float u = medullary_uptake_coefficient;
    const float rd = distal_lumen_resistance;
    const float d = duct_level_pressure_drop;
    const float po = oncotic_pressure;
    const auto& g = level_driving_pressure;
    // Each level holds a quarter of the water permeability, so its resistance is 4 / wm; rows 1 to
    // 3 each balance two neighbouring levels and so carry 8 / wm. The permeability must not be
    // zero.
    const float diagonal = u / 4.0f + 8.0f / wm + rd / 5.0f;
    m = {};
    m[1] = {0.0f, diagonal, -4.0f / wm, 0.0f, -u / 4.0f, g[1] - g[2] + d};
    m[2] = {0.0f, -4.0f / wm, diagonal, -4.0f / wm, -u / 4.0f, g[2] - g[3] + d};
    m[3] = {0.0f, 0.0f, -4.0f / wm, diagonal, -4.0f / wm - u / 4.0f, g[3] - g[4] + d};
    m[4] = {0.0f, -u / 4.0f, -u / 4.0f, -u / 4.0f - 4.0f / wm, 4.0f / wm + u + rd / 5.0f, g[4] + d + po};
    if (eliminate_solver_matrix()) {
      for (int j = 1; j <= 4; ++j) flow[4 + j] = flow[4 + j] + 0.5f * (m[j][5] - flow[4 + j]);
    }
    urine_flow = flow[4] - flow[8];
    change = std::fabs(previous_urine_flow - urine_flow);
    previous_urine_flow = urine_flow;
    iterations = iterations + 1.0f;
    ++counts.duct_iterations;
    // The limit is tested before the change, so a 26th iteration fails even if it has just
    // converged.
    if (iterations > options.iteration_limit || run_time_is_up()) {
      failure_code = 1.0f;
      duct_solve_failed_ = true;
      return;
    }
  }
}

}  // namespace nephron
