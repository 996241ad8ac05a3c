// The total nephron's set-up and driver.
#include "simulations/wholesim/model.h"

#include <cmath>
#include <utility>

#include "simulations/datasets/round_decimals.h"
#include "simulations/nephron/constants.h"

namespace wholesim {
namespace {

// Only the total nephron shows the efferent plasma flow and the scaled
// proximal outflow.
constexpr nephron::NephronOptions kOptions{.writes_efferent_and_proximal_flows = true};

}  // namespace

WholesimModel::WholesimModel(std::function<double()> time_of_day)
    : nephron::DuctModel(kOptions, std::move(time_of_day)) {}

void WholesimModel::init_model_constants() { duct_init_model_constants(); }

// Derives the run's parameters from nerve_factor and renin_factor, so both must be current before
// run_model calls it.
void WholesimModel::set_model_parameters() {
  set_transport_coefficients();
  // Every run starts from this resistance; otherwise the feedback would begin where the previous
  // run ended.
  afferent_resistance = 0.1f;
  feedback_target_flow = 18.5f;
  // Only activity above control lowers the target: 300 % gives factor 3 and 18.5 - 2 = 16.5.
  if (nerve_factor > 1.0f) feedback_target_flow = feedback_target_flow - (nerve_factor - 1.0f);
  // Factor 5 corresponds to 250 % renin. At 400 % the factor is 8 and takes off another 3.
  if (renin_factor > 5.0f) feedback_target_flow = feedback_target_flow - (renin_factor - 5.0f);
  // Nerve activity at 700 % and renin at 1000 % together would give 18.5 - 6 - 15 = -2.5, which
  // becomes 1.
  if (feedback_target_flow < 1.0f) feedback_target_flow = 1.0f;
  // Control renin, factor 2, already gives 0.04 + 0.03 = 0.07, the cap, so only renin below
  // control changes this value; 50 % gives 0.05.
  efferent_resistance = renin_factor * 0.04f / 2.0f + 0.03f;
  if (efferent_resistance > 0.07f) efferent_resistance = 0.07f;
  // The cap is reached at factor 2, that is 200 % nerve activity; control gives 400.
  na_h_exchange_capacity = nerve_factor * 300.0f + 100.0f;
  if (na_h_exchange_capacity > 700.0f) na_h_exchange_capacity = 700.0f;
}

// failure_code is not reset here. The caller must set it to 0 first, because a code left over
// could keep the result check at the end from running.
void WholesimModel::run_model() {
  counts = {};
  // The time limit counts from here, so the start is taken before any solving.
  run_start_time = clock_whole_seconds();
  mean_capillary_protein = plasma_protein;
  flow_unknowns[2] = filtration_rate;
  flow_unknowns[3] = feedback_target_flow;
  // Must precede autoregulate_afferent, which works with the target flow and resistances set here.
  set_model_parameters();
  autoregulate_afferent();

  kidney_plasma_flow = (1.0f - hematocrit) * flow_unknowns[1] * 2.4f;
  afferent_resistance_percent = afferent_resistance * 100.0f / 0.094f;
  // Values close to control are shown as exactly 100: a resistance of 0.095 gives about 101.1 and
  // becomes 100, while 0.1 gives about 106.4 and stays.
  if (afferent_resistance_percent > 97.5f && afferent_resistance_percent < 102.5f) {
    afferent_resistance_percent = 100.0f;
  }
  efferent_resistance_percent = efferent_resistance * 100.0f / 0.07f;
  if (efferent_resistance_percent > 97.5f && efferent_resistance_percent < 102.5f) {
    efferent_resistance_percent = 100.0f;
  }

  // The duct entry urea is worked out by dividing by this flow, so a zero or negative flow skips
  // the distal nephron.
  if (flow_unknowns[4] > 0.0f) compute_distal_nephron();

  // Sodium is what remains of the osmolality after potassium and urea, halved because each cation
  // is counted with an anion: 300 with potassium 10 and urea 80 gives (300 - 20 - 80) / 2 = 100.
  duct_entry_sodium = (duct_entry_osmolality - 2.0f * duct_entry_potassium - duct_entry_urea) / 2.0f;
  // This can replace an earlier failure code, so the check for a zero code has to follow it.
  classify_duct_failure();

  // A division that met a zero somewhere must not pass as a success. The
  // renal vein concentrations divide by the stored vein plasma flow, so that
  // flow rounding to 0 counts as well.
  if (failure_code == 0.0f) {
    // A result added to the displays needs an entry here too, or a NaN or infinity in it would go
    // unnoticed.
    const float results[] = {kidney_plasma_flow,
                             kidney_urine_flow,
                             urine_sodium,
                             urine_potassium,
                             urine_urea,
                             urine_osmolality,
                             afferent_resistance_percent,
                             efferent_resistance_percent,
                             glomerular_pressure,
                             oncotic_pressure,
                             kidney_efferent_plasma_flow,
                             peritubular_pressure,
                             bowman_pressure,
                             kidney_filtration_rate,
                             proximal_outflow,
                             proximal_reabsorption,
                             kidney_proximal_outflow,
                             diluting_osmolality,
                             distal_outflow,
                             duct_entry_sodium,
                             duct_entry_potassium,
                             duct_entry_urea,
                             duct_entry_osmolality};
    if (!nephron::all_finite(results)) failure_code = 1.0f;
    // A difference of 0.04 is not zero but rounds to 0.0 at one decimal, and so counts as a
    // failure.
    if (datasets::round_decimals(kidney_plasma_flow - kidney_urine_flow, 1.0f) == 0.0f) failure_code = 1.0f;
  }
}

float aldosterone_factor_of(float aldosterone_percent) {
  // The cap tests the percentage, not the product.
  if (aldosterone_percent > 235.0f) return 18.8f;
  // At 235 % this gives 18.8, the capped value, so the factor does not jump at the limit.
  return aldosterone_percent * 8.0f / 100.0f;
}

float nerve_factor_of(float nerve_activity_percent) { return nerve_activity_percent / 100.0f; }

float renin_factor_of(float renin_percent) { return renin_percent * 2.0f / 100.0f; }

// Writes each percentage together with its factor. Changing nerve_activity_percent or
// renin_percent alone would not reach set_model_parameters, which reads only the factors. The
// constants and failure_code are left to the caller.
void set_inputs(WholesimModel& model, float arterial_pressure, float aldosterone_percent, float adh_percent,
                float nerve_activity_percent, float renin_percent) {
  model.arterial_pressure = arterial_pressure;
  model.aldosterone_percent = aldosterone_percent;
  model.adh_percent = adh_percent;
  model.nerve_activity_percent = nerve_activity_percent;
  model.renin_percent = renin_percent;
  model.aldosterone_factor = aldosterone_factor_of(aldosterone_percent);
  model.adh_factor = nephron::adh_factor_of(adh_percent);
  model.nerve_factor = nerve_factor_of(nerve_activity_percent);
  model.renin_factor = renin_factor_of(renin_percent);
}

float round_difference(float first, float second, float decimals) {
  return datasets::round_decimals(first - second, decimals);
}

}  // namespace wholesim
