// The total nephron's set-up and driver.
#include "simulations/wholesim/model.h"

#include <cmath>
#include <utility>

#include "simulations/datasets/round_decimals.h"

namespace wholesim {

WholesimModel::WholesimModel(std::function<double()> time_of_day)
    : WholesimModel(nephron::wholesim_options(), std::move(time_of_day)) {}

WholesimModel::WholesimModel(nephron::NephronOptions options, std::function<double()> time_of_day)
    : nephron::NephronModel(options, std::move(time_of_day)) {}

void WholesimModel::wholesim_init_model_constants() {
  species = "human";
  flow_unknowns[1] = 500.0f;
  flow_unknowns[2] = 52.0f;
  flow_unknowns[3] = 18.0f;
  flow_unknowns[4] = 1.0f;
  age = 25.0f;
  oncotic_coefficient = 2.4f;
  oncotic_saturation = 0.046f;
  plasma_protein = 6.5f;
  plasma_bicarbonate = 0.0f;
  plasma_potassium = 4.0f;
  whole_body_factor = 2.4f;
  plasma_pco2 = 40.0f;
  plasma_urea = 3.0f;
  urea_entry_permeability = 0.06f;
  feedback_target_flow = 18.5f;
  feedback_gain = 5.0f;
  hematocrit = 0.45f;
  tubular_coefficient = 0.1f;
  peritubular_coefficient = 24.0f;
  medullary_water_permeability = 0.0004f;
  cortical_water_permeability = 0.0053f;
  plasma_ph = 7.4f;
  venous_resistance = 0.053f;
  distal_lumen_resistance = 2.0f;
  proximal_lumen_resistance = 0.5f;
  afferent_resistance_max = 0.2f;
  afferent_resistance_min = 0.05f;
  chloride_reflection = 0.96f;
  bicarbonate_reflection = 0.5f;
  medullary_urea_permeability = 0.00005f;
  na_h_exchange_capacity = 400.0f;
  cotransport_capacity = 85.0f;
  diluting_pump_capacity = 1000.0f;
  potassium_secretion_factor = 4.33f;
  sodium_pump_rate = 34.2f;
  tubular_coefficient_slope = 0.45f;
  tubular_coefficient_base = 14.6f;
  afferent_resistance = 0.1f;
  efferent_resistance = 0.07f;
  duct_osmolality_step = 25.0f;
  duct_urea_step = 50.0f;
  interstitial_urea_step = 84.0f;
  interstitial_osmolality_step = 48.0f;
  filtration_rate = 56.0f;
  filtration_coefficient = 3.8f;
  medullary_uptake_coefficient = 0.1f;
  medullary_nacl_reflection = 0.9f;
  medullary_urea_reflection = 0.5f;
  medullary_nacl_permeability = 0.00001f;
  seed_medullary_levels();
  urine_nonurea_osmolality = 0.0f;
  urine_urea = 0.0f;
  urine_flow = 0.0f;
}

void WholesimModel::set_transport_coefficients() {
  plasma_bicarbonate = 0.0301f * plasma_pco2 * std::exp((plasma_ph - 6.1f) * 2.30259f);
  oncotic_pressure = oncotic(plasma_protein);
  whole_body_factor = 2.4f;

  distal_outflow = 0.0f;
  urine_flow = 0.0f;
  duct_entry_osmolality = 0.0f;
  duct_entry_potassium = 0.0f;
  urine_urea = 0.0f;
  urine_nonurea_osmolality = 0.0f;
  urine_potassium = 0.0f;
  kidney_urine_flow = 0.0f;
  urine_sodium = 0.0f;
  urine_osmolality = 0.0f;

  cortical_water_permeability = adh_factor * 0.008f / 5.0f + 0.0005f;
  if (cortical_water_permeability > 0.008f) cortical_water_permeability = 0.008f;
  if (cortical_water_permeability < 0.001f) cortical_water_permeability = 0.001f;
  medullary_water_permeability = adh_factor * 0.0005f / 5.0f + 0.0001f;
  if (medullary_water_permeability > 0.0006f) medullary_water_permeability = 0.0006f;
  interstitial_osmolality_step = adh_factor * 30.0f / 5.0f + 30.0f;
  if (interstitial_osmolality_step > 60.0f) interstitial_osmolality_step = 60.0f;
  interstitial_urea_step = adh_factor * 100.0f / 5.0f + 24.0f;
  if (interstitial_urea_step > 150.0f) interstitial_urea_step = 150.0f;
  potassium_secretion_factor = aldosterone_factor * 4.0f / 9.6f + 1.0f;
  if (potassium_secretion_factor > 20.0f) potassium_secretion_factor = 20.0f;
  sodium_pump_rate = aldosterone_factor * 35.0f / 9.6f + 5.0f;
  if (sodium_pump_rate > 50.0f) sodium_pump_rate = 50.0f;
}

void WholesimModel::wholesim_set_model_parameters() {
  set_transport_coefficients();
  afferent_resistance = 0.1f;
  feedback_target_flow = 18.5f;
  if (nerve_factor > 1.0f) feedback_target_flow = feedback_target_flow - (nerve_factor - 1.0f);
  if (renin_factor > 5.0f) feedback_target_flow = feedback_target_flow - (renin_factor - 5.0f);
  if (feedback_target_flow < 1.0f) feedback_target_flow = 1.0f;
  efferent_resistance = renin_factor * 0.04f / 2.0f + 0.03f;
  if (efferent_resistance > 0.07f) efferent_resistance = 0.07f;
  na_h_exchange_capacity = nerve_factor * 300.0f + 100.0f;
  if (na_h_exchange_capacity > 700.0f) na_h_exchange_capacity = 700.0f;
}

namespace {

bool finite(float value) { return std::isfinite(value); }

}  // namespace

void WholesimModel::wholesim_run_model() {
  counts = {};
  run_start_time = clock_whole_seconds();
  mean_capillary_protein = plasma_protein;
  flow_unknowns[2] = filtration_rate;
  flow_unknowns[3] = feedback_target_flow;
  wholesim_set_model_parameters();
  autoregulate_afferent();

  kidney_plasma_flow = (1.0f - hematocrit) * flow_unknowns[1] * 2.4f;
  afferent_resistance_percent = afferent_resistance * 100.0f / 0.094f;
  if (afferent_resistance_percent > 97.5f && afferent_resistance_percent < 102.5f) {
    afferent_resistance_percent = 100.0f;
  }
  efferent_resistance_percent = efferent_resistance * 100.0f / 0.07f;
  if (efferent_resistance_percent > 97.5f && efferent_resistance_percent < 102.5f) {
    efferent_resistance_percent = 100.0f;
  }

  if (flow_unknowns[4] > 0.0f) compute_distal_nephron();

  duct_entry_sodium = (duct_entry_osmolality - 2.0f * duct_entry_potassium - duct_entry_urea) / 2.0f;
  if (duct_entry_sodium < 0.0f) {
    if (aldosterone_percent > 100.0f) failure_code = 3.0f;
    if (adh_percent < 100.0f) failure_code = 5.0f;
    if (!(aldosterone_percent > 100.0f) && !(adh_percent < 100.0f)) failure_code = 6.0f;
  }
  if (urine_flow <= 0.0f) failure_code = 4.0f;

  // A division that met a zero somewhere must not pass as a success. The
  // renal vein concentrations divide by the stored vein plasma flow, so that
  // flow rounding to 0 counts as well.
  if (failure_code == 0.0f) {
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
    for (float value : results) {
      if (!finite(value)) failure_code = 1.0f;
    }
    if (datasets::round_decimals(kidney_plasma_flow - kidney_urine_flow, 1.0f) == 0.0f) failure_code = 1.0f;
  }
}

void set_inputs(WholesimModel& model, float arterial_pressure, float aldosterone_percent, float adh_percent,
                float nerve_activity_percent, float renin_percent) {
  model.arterial_pressure = arterial_pressure;
  model.aldosterone_percent = aldosterone_percent;
  model.adh_percent = adh_percent;
  model.nerve_activity_percent = nerve_activity_percent;
  model.renin_percent = renin_percent;
  model.aldosterone_factor = aldosterone_percent * 8.0f / 100.0f;
  if (aldosterone_percent > 235.0f) model.aldosterone_factor = 18.8f;
  model.adh_factor = adh_percent * 3.0f / 100.0f;
  if (model.adh_factor > 3.6f) model.adh_factor = 3.6f;
  model.nerve_factor = nerve_activity_percent / 100.0f;
  model.renin_factor = renin_percent * 2.0f / 100.0f;
}

float round_difference(float first, float second, float decimals) {
  return datasets::round_decimals(first - second, decimals);
}

}  // namespace wholesim
