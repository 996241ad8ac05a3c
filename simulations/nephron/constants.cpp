/*
 * Supplies the common starting state of a run and a few small conversions around it. The control
 * table is written first, since the plasma terms are computed from values it sets, and a program's
 * own rows may replace some in between. The finiteness check reads finished values and touches no
 * model.
 */
#include "simulations/nephron/constants.h"

#include <cmath>

namespace nephron {
namespace {

using M = NephronModel;

// clang-format off
constexpr ModelConstant<M> kControlConstants[] = {
    {&M::oncotic_coefficient, 2.4f},          {&M::oncotic_saturation, 0.046f},
    {&M::plasma_potassium, 4.0f},             {&M::whole_body_factor, 2.4f},
    {&M::plasma_pco2, 40.0f},                 {&M::plasma_urea, 3.0f},
    {&M::urea_entry_permeability, 0.06f},     {&M::feedback_target_flow, 18.5f},
    {&M::feedback_gain, 5.0f},                {&M::hematocrit, 0.45f},
    {&M::tubular_coefficient, 0.1f},          {&M::peritubular_coefficient, 24.0f},
    {&M::medullary_water_permeability, 0.0004f},
    {&M::cortical_water_permeability, 0.0053f},
    {&M::plasma_ph, 7.4f},                    {&M::venous_resistance, 0.053f},
    {&M::distal_lumen_resistance, 2.0f},      {&M::proximal_lumen_resistance, 0.5f},
    {&M::afferent_resistance_max, 0.2f},      {&M::afferent_resistance_min, 0.05f},
    {&M::chloride_reflection, 0.96f},         {&M::bicarbonate_reflection, 0.5f},
    {&M::medullary_urea_permeability, 0.00005f},
    {&M::diluting_pump_capacity, 1000.0f},    {&M::potassium_secretion_factor, 4.33f},
    {&M::sodium_pump_rate, 34.2f},
    {&M::tubular_coefficient_slope, 0.45f},   {&M::tubular_coefficient_base, 14.6f},
    {&M::duct_osmolality_step, 25.0f},        {&M::duct_urea_step, 50.0f},
    // The diluting segment reads the interstitial urea at level 2: 134.
    {&M::interstitial_urea_step, 84.0f},      {&M::interstitial_osmolality_step, 48.0f},
    {&M::medullary_uptake_coefficient, 0.1f},
    {&M::medullary_nacl_reflection, 0.9f},    {&M::medullary_urea_reflection, 0.5f},
    {&M::medullary_nacl_permeability, 0.00001f},
};
// clang-format on

}  // namespace

void set_control_constants(NephronModel& model) {
  model.species = "human";
  model.age = 25.0f;
  // The solver moves each flow halfway from its present value towards the new solution, so these
  // are starting guesses; element 0 stays unused.
  model.flow_unknowns[1] = 500.0f;
  model.flow_unknowns[2] = 52.0f;
  model.flow_unknowns[3] = 18.0f;
  model.flow_unknowns[4] = 1.0f;
  // M is spelled out because a plain array cannot deduce the span's template argument.
  set_constants<M>(model, kControlConstants);
}

// Needs plasma_protein set beforehand, as the control table has no row for it.
void set_plasma_terms(NephronModel& model) {
  // 10^(pH - 6.1), computed as e^((pH - 6.1) x ln 10).
  model.plasma_bicarbonate = 0.0301f * model.plasma_pco2 * std::exp((model.plasma_ph - 6.1f) * 2.30259f);
  // A protein of 7 gives 2.4 x 7 / (1 - 0.046 x 7), about 24.8; the divisor reaches zero near
  // 21.7.
  model.oncotic_pressure = model.oncotic(model.plasma_protein);
}

// An empty span counts as finite.
bool all_finite(std::span<const float> values) {
  for (float value : values) {
    // Catches NaN (0/0) as well as both infinities.
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// 100 gives 0.09; the feedback limits 0.05 and 0.2 correspond to about 56 and 222 per cent.
float afferent_resistance_of(float afferent_percent) { return afferent_percent * 0.09f / 100.0f; }

// 100 gives 0.08, and 150 gives 0.12.
float efferent_resistance_of(float efferent_percent) { return efferent_percent * 0.08f / 100.0f; }

}  // namespace nephron
