// The distal nephron's set-up and driver.
#include "simulations/tailsim/model.h"

#include <cmath>
#include <utility>

#include "simulations/nephron/constants.h"

namespace tailsim {
namespace {

// The network is driven by the pressure that ADH shifts, and the duct drops
// the run on any failure before it.
constexpr nephron::NephronOptions kOptions{.uses_perfusion_pressure = true, .duct_leaves_on_failure_code = true};

}  // namespace

TailsimModel::TailsimModel(std::function<double()> time_of_day)
    : nephron::DuctModel(kOptions, std::move(time_of_day)) {}

void TailsimModel::init_model_constants() {
  // The total nephron's table with a lower afferent resistance; nothing in
  // the table reads the resistance, so setting it afterwards is the same as
  // setting it in its place.
  duct_init_model_constants();
  afferent_resistance = 0.093f;
}

void TailsimModel::set_model_parameters() {
  // The resistances, the feedback set point and the Na-H exchange capacity
  // keep their initial values.
  set_transport_coefficients();
}

float adh_pressure_offset(float adh_percent) {
  const float a = adh_percent;
  if (a >= 73.0f) {
    if (a > 120.0f) return -3.0f;
    return 3.0f - (a - 80.0f) * 0.15f;
  }
  if (a >= 47.0f) return 12.0f - (a - 50.0f) * 0.3f;
  return 32.0f - (a - 20.0f) * 0.7f;
}

void TailsimModel::run_model() {
  counts = {};
  run_start_time = clock_whole_seconds();
  mean_capillary_protein = plasma_protein;
  flow_unknowns[2] = filtration_rate;
  flow_unknowns[3] = feedback_target_flow;
  perfusion_pressure = arterial_pressure + adh_pressure_offset(adh_percent);
  set_model_parameters();
  solve_hemodynamics();
  if (flow_unknowns[4] > 0.0f) compute_distal_nephron();
  if (failure_code == 1.0f) return;

  classify_duct_failure();

  // A division that met a zero somewhere must not pass as a success: an
  // infinite or undefined result of a run counts as a calculation failure.
  if (failure_code == 0.0f) {
    const float results[] = {proximal_outflow,  diluting_osmolality,   plasma_potassium,  distal_urea,
                             distal_osmolality, distal_outflow,        duct_entry_sodium, duct_entry_potassium,
                             duct_entry_urea,   duct_entry_osmolality, urine_osmolality,  kidney_urine_flow,
                             urine_sodium,      urine_potassium,       urine_urea};
    if (!nephron::all_finite(results)) failure_code = 1.0f;
    for (int level = 1; level <= 4; ++level) {
      const auto& m = medullary_levels;
      const float shown[] = {m.duct_osmolality[level] + m.duct_urea[level],
                             m.interstitial_osmolality[level] + m.interstitial_urea[level]};
      if (!nephron::all_finite(shown)) failure_code = 1.0f;
    }
  }
}

float aldosterone_factor_of(float aldosterone_percent) {
  // The cap tests the percentage, not the product.
  if (aldosterone_percent > 240.0f) return 19.2f;
  return aldosterone_percent * 8.0f / 100.0f;
}

void set_inputs(TailsimModel& model, float arterial_pressure, float aldosterone_percent, float adh_percent) {
  model.arterial_pressure = arterial_pressure;
  model.aldosterone_percent = aldosterone_percent;
  model.adh_percent = adh_percent;
  model.aldosterone_factor = aldosterone_factor_of(aldosterone_percent);
  model.adh_factor = nephron::adh_factor_of(adh_percent);
}

}  // namespace tailsim
