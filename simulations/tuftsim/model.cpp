// The glomerular capillary model's set-up, profile and driver.
#include "simulations/tuftsim/model.h"

#include <cmath>
#include <utility>

namespace tuftsim {

TuftsimModel::TuftsimModel(std::function<double()> time_of_day)
    : nephron::NephronModel(nephron::tuftsim_options(), std::move(time_of_day)) {}

void TuftsimModel::tuftsim_init_model_constants() {
  // The four network inputs (pressure, the two arteriolar resistances and
  // the filtration coefficient) belong to the dialog and are kept.
  species = "human";
  age = 25.0f;
  flow_unknowns[2] = 52.0f;
  flow_unknowns[3] = 18.0f;
  flow_unknowns[4] = 1.0f;
  flow_unknowns[1] = 500.0f;
  oncotic_coefficient = 2.4f;
  oncotic_saturation = 0.046f;
  plasma_protein = 7.0f;
  plasma_potassium = 4.0f;
  whole_body_factor = 2.4f;
  plasma_pco2 = 40.0f;
  plasma_urea = 3.0f;
  urea_entry_permeability = 0.06f;
  feedback_target_flow = 18.5f;
  hematocrit = 0.45f;
  tubular_coefficient = 0.1f;
  peritubular_coefficient = 24.0f;
  cortical_water_permeability = 0.0053f;
  plasma_ph = 7.4f;
  venous_resistance = 0.053f;
  distal_lumen_resistance = 2.0f;
  proximal_lumen_resistance = 0.5f;
  chloride_reflection = 0.96f;
  bicarbonate_reflection = 0.5f;
  na_h_exchange_capacity = 400.0f;
  cotransport_capacity = 85.0f;
  diluting_pump_capacity = 1000.0f;
  potassium_secretion_factor = 4.33f;
  tubular_coefficient_slope = 0.45f;
  tubular_coefficient_base = 14.6f;

  // The hormone and nerve factors at control, and the feedback and medullary
  // constants of the total nephron.
  aldosterone_factor = 8.0f;
  adh_factor = 3.0f;
  nerve_factor = 1.0f;
  renin_factor = 2.0f;
  feedback_gain = 5.0f;
  afferent_resistance_max = 0.2f;
  afferent_resistance_min = 0.05f;
  medullary_water_permeability = 0.0004f;
  medullary_urea_permeability = 0.00005f;
  sodium_pump_rate = 34.2f;
  medullary_uptake_coefficient = 0.1f;
  medullary_nacl_reflection = 0.9f;
  medullary_urea_reflection = 0.5f;
  medullary_nacl_permeability = 0.00001f;
  duct_osmolality_step = 25.0f;
  duct_urea_step = 50.0f;
  interstitial_osmolality_step = 48.0f;
  // The diluting segment reads interstitial_urea at level 2: 134.
  interstitial_urea_step = 84.0f;
  seed_medullary_levels();
}

void TuftsimModel::tuftsim_set_model_parameters() {
  plasma_bicarbonate = 0.0301f * plasma_pco2 * std::exp((plasma_ph - 6.1f) * 2.30259f);
  oncotic_pressure = oncotic(plasma_protein);
  distal_outflow = 0.0f;
  duct_entry_osmolality = 0.0f;
  duct_entry_potassium = 0.0f;
}

void TuftsimModel::compute_capillary_profile() {
  const float kf = filtration_coefficient;
  const float p = glomerular_pressure - bowman_pressure;
  segment_plasma_flow[0] = (1.0f - hematocrit) * flow_unknowns[1];
  kidney_plasma_flow = segment_plasma_flow[0] * whole_body_factor;
  for (int s = 1; s <= kSegments; ++s) {
    const float entering = segment_plasma_flow[s - 1];
    const float protein = segment_plasma_flow[0] / entering * plasma_protein;
    segment_oncotic_pressure[s] = protein / (1.0f - protein * oncotic_saturation) * oncotic_coefficient;
    segment_filtration[s] = (p - segment_oncotic_pressure[s]) * kf * 0.1f;
    segment_plasma_flow[s] = entering - segment_filtration[s];
  }
  kidney_efferent_plasma_flow = (segment_plasma_flow[0] - filtration_rate) * whole_body_factor;
}

void TuftsimModel::tuftsim_run_model() {
  counts = {};
  run_start_time = clock_whole_seconds();
  mean_capillary_protein = plasma_protein;
  flow_unknowns[3] = feedback_target_flow;
  tuftsim_set_model_parameters();
  solve_hemodynamics();
  compute_capillary_profile();
  if (bowman_pressure < 0.0f) failure_code = 2.0f;

  // A capillary that has filtered away all its plasma cannot go on: the
  // next segment would divide by a flow of 0 or take a negative one for a
  // protein concentration. Within the dialog's limits the flow leaving the
  // capillary stays above 50 nl/min; beyond them such a run, like one whose
  // values are not finite, is a run that failed, not a result to show.
  if (failure_code == 0.0f) {
    for (int s = 0; s <= kSegments; ++s) {
      if (!(segment_plasma_flow[s] > 0.0f)) failure_code = 1.0f;
    }
    bool finite = std::isfinite(glomerular_pressure) && std::isfinite(peritubular_pressure) &&
                  std::isfinite(oncotic_pressure) && std::isfinite(kidney_plasma_flow) &&
                  std::isfinite(kidney_efferent_plasma_flow) && std::isfinite(bowman_pressure) &&
                  std::isfinite(kidney_filtration_rate);
    for (int s = 1; s <= kSegments; ++s) {
      finite = finite && std::isfinite(segment_oncotic_pressure[s]) && std::isfinite(segment_filtration[s]);
    }
    if (!finite) failure_code = 1.0f;
  }
}

void set_inputs(TuftsimModel& model, float arterial_pressure, float afferent_resistance_percent,
                float efferent_resistance_percent, float kidney_filtration_coefficient) {
  model.arterial_pressure = arterial_pressure;
  model.afferent_resistance = afferent_resistance_percent * 0.09f / 100.0f;
  model.efferent_resistance = efferent_resistance_percent * 0.08f / 100.0f;
  model.filtration_coefficient = kidney_filtration_coefficient / 2.4f;
}

}  // namespace tuftsim
