// The glomerular capillary model's set-up, profile and driver.
#include "simulations/tuftsim/model.h"

#include <cmath>
#include <utility>

#include "simulations/nephron/constants.h"

namespace tuftsim {
namespace {

using M = TuftsimModel;

// A network without a unique solution fails the run without a message.
constexpr nephron::NephronOptions kOptions{.no_unique_solution_fails = true};

// What differs from the constants every nephron program sets: the protein,
// the two proximal transport capacities, and the hormone and nerve factors
// at control, which nothing here reads.
// clang-format off
constexpr nephron::ModelConstant<M> kTuftsimConstants[] = {
    {&M::plasma_protein, 7.0f},
    {&M::na_h_exchange_capacity, 400.0f}, {&M::cotransport_capacity, 85.0f},
    {&M::aldosterone_factor, 8.0f},       {&M::adh_factor, 3.0f},
    {&M::nerve_factor, 1.0f},             {&M::renin_factor, 2.0f},
};
// clang-format on

}  // namespace

TuftsimModel::TuftsimModel(std::function<double()> time_of_day)
    : nephron::NephronModel(kOptions, std::move(time_of_day)) {}

void TuftsimModel::init_model_constants() {
  // The four network inputs (pressure, the two arteriolar resistances and
  // the filtration coefficient) belong to the dialog and are kept.
  nephron::set_control_constants(*this);
  nephron::set_constants<TuftsimModel>(*this, kTuftsimConstants);
  seed_medullary_levels();
}

void TuftsimModel::set_model_parameters() {
  nephron::set_plasma_terms(*this);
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

void TuftsimModel::run_model() {
  counts = {};
  run_start_time = clock_whole_seconds();
  mean_capillary_protein = plasma_protein;
  flow_unknowns[3] = feedback_target_flow;
  set_model_parameters();
  network_results_written = false;
  solve_hemodynamics();
  compute_capillary_profile();
  // A network that does not settle writes no results: its Bowman's pressure
  // is the last run's, and a run's outcome depends only on its own inputs.
  if (network_results_written && bowman_pressure < 0.0f) failure_code = 2.0f;
  // More filtered than the plasma brings (a filtration fraction of 1 or
  // more) leaves no plasma for the efferent arteriole: the flows do not
  // hold together. Tested after Bowman's pressure, so that a code 2 stays.
  if (failure_code == 0.0f && !(kidney_efferent_plasma_flow > 0.0f)) failure_code = 1.0f;

  // A capillary that has filtered away all its plasma cannot go on: the
  // next segment would divide by a flow of 0 or take a negative one for a
  // protein concentration. Within the dialog's limits the flow leaving the
  // capillary stays above 50 nl/min; beyond them such a run, like one whose
  // values are not finite, is a run that failed, not a result to show.
  if (failure_code == 0.0f) {
    for (int s = 0; s <= kSegments; ++s) {
      if (!(segment_plasma_flow[s] > 0.0f)) failure_code = 1.0f;
    }
    const float results[] = {glomerular_pressure,   peritubular_pressure,        oncotic_pressure,
                             kidney_plasma_flow,    kidney_efferent_plasma_flow, bowman_pressure,
                             kidney_filtration_rate};
    if (!nephron::all_finite(results) || !nephron::all_finite(segment_oncotic_pressure) ||
        !nephron::all_finite(segment_filtration)) {
      failure_code = 1.0f;
    }
  }
}

float filtration_coefficient_of(float kidney_filtration_coefficient) { return kidney_filtration_coefficient / 2.4f; }

void set_inputs(TuftsimModel& model, float arterial_pressure, float afferent_resistance_percent,
                float efferent_resistance_percent, float kidney_filtration_coefficient) {
  model.arterial_pressure = arterial_pressure;
  model.afferent_resistance = nephron::afferent_resistance_of(afferent_resistance_percent);
  model.efferent_resistance = nephron::efferent_resistance_of(efferent_resistance_percent);
  model.filtration_coefficient = filtration_coefficient_of(kidney_filtration_coefficient);
}

}  // namespace tuftsim
