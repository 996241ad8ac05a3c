/*
 * Sets up a nephron run whose collecting duct depends on aldosterone and ADH, and sorts its
 * failures afterwards. duct_init_model_constants gives the start values;
 * set_transport_coefficients then turns the two hormone factors into the permeabilities, gradient
 * steps and pump rate that the NephronModel routines read. classify_duct_failure belongs after
 * compute_distal_nephron, because it judges the duct_entry_sodium and urine_flow written there.
 */
#include "simulations/nephron/duct_model.h"

#include <cmath>
#include <utility>

#include "simulations/nephron/constants.h"

namespace nephron {
namespace {

using M = DuctModel;

// clang-format off
constexpr ModelConstant<M> kDuctConstants[] = {
    {&M::plasma_protein, 6.5f},          {&M::plasma_bicarbonate, 0.0f},
    {&M::na_h_exchange_capacity, 400.0f}, {&M::cotransport_capacity, 85.0f},
    {&M::afferent_resistance, 0.1f},     {&M::efferent_resistance, 0.07f},
    {&M::filtration_rate, 56.0f},        {&M::filtration_coefficient, 3.8f},
};
// clang-format on

}  // namespace

DuctModel::DuctModel(NephronOptions options, std::function<double()> time_of_day)
    : NephronModel(options, std::move(time_of_day)) {}

void DuctModel::duct_init_model_constants() {
  set_control_constants(*this);
  set_constants<M>(*this, kDuctConstants);
  // Uses the steps as they stand here; when set_transport_coefficients changes them, the profiles
  // follow only at the next seeding, at the start of compute_distal_nephron.
  seed_medullary_levels();
  urine_nonurea_osmolality = 0.0f;
  urine_urea = 0.0f;
  urine_flow = 0.0f;
}

void DuctModel::set_transport_coefficients() {
  set_plasma_terms(*this);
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

  // At the control factor of 3 this gives 3 * 0.008 / 5 + 0.0005 = 0.0053; the floor of 0.001
  // takes over below a factor of 0.3125.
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

void DuctModel::classify_duct_failure() {
  if (duct_entry_sodium < 0.0f) {
    if (aldosterone_percent > 100.0f) failure_code = 3.0f;
    // Tested after code 3, so 5 wins when aldosterone is high and ADH is low.
    if (adh_percent < 100.0f) failure_code = 5.0f;
    if (!(aldosterone_percent > 100.0f) && !(adh_percent < 100.0f)) failure_code = 6.0f;
  }
  if (urine_flow <= 0.0f) failure_code = 4.0f;
}

float adh_factor_of(float adh_percent) {
  float factor = adh_percent * 3.0f / 100.0f;
  if (factor > 3.6f) factor = 3.6f;
  return factor;
}

}  // namespace nephron
