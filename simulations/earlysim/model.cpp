// The proximal tubular reabsorption model's set-up, driver and the split of
// the reabsorption along the tubule.
#include "simulations/earlysim/model.h"

#include <cmath>
#include <utility>

#include "simulations/nephron/constants.h"

namespace earlysim {
namespace {

using M = EarlysimModel;

// A tighter convergence limit of the network.
constexpr nephron::NephronOptions kOptions{.convergence_limit = 0.05f};

// What differs from the constants every nephron program sets: the protein
// and filtration coefficient of this preparation, the late reabsorption
// that a short bicarbonate length leaves at 0, and the hormone and nerve
// factors at control, which nothing here reads.
// clang-format off
constexpr nephron::ModelConstant<M> kEarlysimConstants[] = {
    {&M::water_reabsorbed_active_late, 0.0f}, {&M::bicarbonate_reabsorbed_late, 0.0f},
    {&M::chloride_reabsorbed_active_late, 0.0f},
    {&M::plasma_protein, 7.0f},               {&M::filtration_coefficient, 3.8f},
    {&M::aldosterone_factor, 8.0f},           {&M::adh_factor, 3.0f},
    {&M::nerve_factor, 1.0f},                 {&M::renin_factor, 2.0f},
};
// clang-format on

}  // namespace

EarlysimModel::EarlysimModel(std::function<double()> time_of_day)
    : nephron::NephronModel(kOptions, std::move(time_of_day)) {}

void EarlysimModel::init_model_constants() {
  nephron::set_control_constants(*this);
  nephron::set_constants<EarlysimModel>(*this, kEarlysimConstants);
  seed_medullary_levels();
}

void EarlysimModel::set_model_parameters() {
  nephron::set_plasma_terms(*this);
  whole_body_factor = 2.4f;
  distal_outflow = 0.0f;
  duct_entry_osmolality = 0.0f;
  duct_entry_potassium = 0.0f;
}

void EarlysimModel::run_model() {
  counts = {};
  run_start_time = clock_whole_seconds();
  mean_capillary_protein = plasma_protein;
  flow_unknowns[3] = feedback_target_flow;
  set_model_parameters();
  apply_feedback();
  kidney_plasma_flow = (1.0f - hematocrit) * flow_unknowns[1] * whole_body_factor;
  kidney_filtration_rate = flow_unknowns[2] * whole_body_factor;
  distribute_reabsorption();

  // A division that met a zero (a Na-H exchange rate that rounds to no
  // capacity, a flow that vanished) must not pass as a success and put an
  // infinity or a NaN on the screens: it is a failed run.
  if (failure_code == 0.0f) {
    const float results[] = {kidney_plasma_flow,
                             kidney_filtration_rate,
                             interstitial_pressure,
                             bowman_pressure,
                             bicarbonate_load,
                             chloride_load,
                             efferent_plasma_flow,
                             peritubular_oncotic_pressure,
                             bicarbonate_length,
                             water_reabsorbed_early,
                             water_reabsorbed_active_late,
                             water_reabsorbed_late,
                             bicarbonate_reabsorbed_early,
                             bicarbonate_reabsorbed_late,
                             chloride_reabsorbed_early,
                             chloride_reabsorbed_active_late,
                             chloride_reabsorbed_late,
                             bicarbonate_end_flow,
                             bicarbonate_end_chloride,
                             bicarbonate_end_concentration,
                             peritubular_flow_early,
                             peritubular_flow_end,
                             peritubular_oncotic_early,
                             peritubular_oncotic_end};
    if (!nephron::all_finite(results)) failure_code = 1.0f;
  }
  // Some accepted inputs leave the network in a state no nephron can be in:
  // more filtered than the plasma brings, or more water, chloride or
  // bicarbonate reabsorbed than was filtered, which would show negative
  // flows and concentrations as a result. Those runs failed too.
  const float f2 = flow_unknowns[2];
  const float water_left = f2 - (water_reabsorbed_early + water_reabsorbed_active_late + water_reabsorbed_late);
  const float chloride_left =
      chloride_load - (chloride_reabsorbed_early + chloride_reabsorbed_active_late + chloride_reabsorbed_late);
  const float bicarbonate_left = bicarbonate_load - (bicarbonate_reabsorbed_early + bicarbonate_reabsorbed_late);
  if (efferent_plasma_flow <= 0.0f || bicarbonate_end_flow <= 0.0f || water_left < 0.0f || chloride_left < 0.0f ||
      bicarbonate_left < 0.0f) {
    failure_code = 1.0f;
  }
}

void EarlysimModel::distribute_reabsorption() {
  const float f1 = flow_unknowns[1];
  const float f2 = flow_unknowns[2];
  const float na = na_h_exchange_capacity;
  const float cc = cotransport_capacity;
  const float tc = tubular_coefficient;

  bicarbonate_load = f2 * 24.0f;
  chloride_load = f2 * 105.0f;
  efferent_plasma_flow = (1.0f - hematocrit) * f1 - f2;
  const float protein_flow = (1.0f - hematocrit) * plasma_protein * f1;
  peritubular_oncotic_pressure = oncotic(protein_flow / efferent_plasma_flow);
  bicarbonate_length = bicarbonate_load / na * 0.9f;

  if (bicarbonate_length < 15.0f) {
    const float l = bicarbonate_length;
    const float e = l < 5.0f ? l : 5.0f;
    water_reabsorbed_early = (na / (tc * 150.0f) * e + cc / (tc * 150.0f) * e) * tc;
    bicarbonate_reabsorbed_early = e * na;
    chloride_reabsorbed_early = e * cc;
    if (l > 5.0f) {
      const float m = l - 5.0f;
      water_reabsorbed_active_late = (na / (tc * 150.0f) * m + cc / (tc * 150.0f) * m) * tc;
      bicarbonate_reabsorbed_late = m * na;
      chloride_reabsorbed_active_late = m * cc;
    }
    bicarbonate_end_flow = f2 - (water_reabsorbed_early + water_reabsorbed_active_late);
    const float rc = chloride_load - (chloride_reabsorbed_early + chloride_reabsorbed_active_late);
    bicarbonate_end_chloride = rc / bicarbonate_end_flow;
    const float rb = bicarbonate_load - (bicarbonate_reabsorbed_early + bicarbonate_reabsorbed_late);
    bicarbonate_end_concentration = rb / bicarbonate_end_flow;

    cotransport_drive = cc / (tc * 150.0f) * (15.0f - l);
    anion_drive = (chloride_reflection - bicarbonate_reflection) * 416.88f;
    const float wp = anion_drive * tc;
    water_reabsorbed_late = wp + cotransport_drive * tc;
    chloride_reabsorbed_late = (15.0f - l) * cc + wp * 105.0f;
  } else {
    water_reabsorbed_early = (na / (tc * 150.0f) * 5.0f + cc / (tc * 150.0f) * 5.0f) * tc;
    water_reabsorbed_active_late = 0.0f;
    bicarbonate_end_flow = f2 - water_reabsorbed_early;
    bicarbonate_reabsorbed_early = na * 5.0f;
    chloride_reabsorbed_early = cc * 5.0f;

    const float rc = chloride_load - chloride_reabsorbed_early;
    const float rb = bicarbonate_load - na * 5.0f;
    bicarbonate_end_concentration = rb / bicarbonate_end_flow;
    bicarbonate_end_chloride = rc / bicarbonate_end_flow;

    cotransport_drive = cc / (tc * 150.0f) * 10.0f;
    const float db = na / (tc * 150.0f) * 10.0f;
    const float wp = anion_drive > 0.0f ? anion_drive * tc : 0.0f;
    water_reabsorbed_late = wp + (db + cotransport_drive) * tc;
    bicarbonate_reabsorbed_late = na * 10.0f;
    chloride_reabsorbed_active_late = 0.0f;
    chloride_reabsorbed_late = cc * 10.0f + wp * 105.0f;
  }

  peritubular_flow_early = efferent_plasma_flow + water_reabsorbed_early;
  peritubular_flow_end = peritubular_flow_early + water_reabsorbed_active_late + water_reabsorbed_late;
  peritubular_oncotic_early = oncotic(protein_flow / peritubular_flow_early);
  peritubular_oncotic_end = oncotic(protein_flow / peritubular_flow_end);
}

float na_h_exchange_capacity_of(float na_h_exchange_percent) {
  return std::floor(na_h_exchange_percent * 400.0f / 100.0f + 0.5f);
}

void set_inputs(EarlysimModel& model, float arterial_pressure, float afferent_percent, float efferent_percent,
                float na_h_exchange_percent) {
  model.arterial_pressure = arterial_pressure;
  model.afferent_resistance = nephron::afferent_resistance_of(afferent_percent);
  model.efferent_resistance = nephron::efferent_resistance_of(efferent_percent);
  model.na_h_exchange_capacity = na_h_exchange_capacity_of(na_h_exchange_percent);
}

}  // namespace earlysim
