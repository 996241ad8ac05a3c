// The glomerular capillary model: the shared nephron network solved once,
// then the plasma followed along the capillary in ten equal segments. The
// parameter dialog writes arterial_pressure, afferent_resistance,
// efferent_resistance and filtration_coefficient (one nephron); the main
// program calls init_model_constants, sets failure_code to 0, calls
// run_model and reads kidney_plasma_flow, kidney_efferent_plasma_flow,
// glomerular_pressure, bowman_pressure, peritubular_pressure,
// kidney_filtration_rate, oncotic_pressure and the three profile arrays.
#pragma once

#include <array>
#include <functional>

#include "simulations/nephron/nephron_model.h"

namespace tuftsim {

inline constexpr int kSegments = 10;

class TuftsimModel : public nephron::NephronModel {
 public:
  // time_of_day: seconds since midnight with fractions.
  explicit TuftsimModel(std::function<double()> time_of_day);

  void init_model_constants();
  void set_model_parameters();
  void compute_capillary_profile();
  void run_model();

  // Element 0 the plasma flow entering the capillary, element s the flow
  // leaving segment s (nl/min of one nephron).
  std::array<float, kSegments + 1> segment_plasma_flow{};
  std::array<float, kSegments + 1> segment_oncotic_pressure{};  // 1..10, mmHg
  std::array<float, kSegments + 1> segment_filtration{};        // 1..10, nl/min

  // Constants of the total nephron's set-up that nothing here reads; set
  // for the same subject all the same.
  float aldosterone_factor = 0;
  float adh_factor = 0;
  float nerve_factor = 0;
  float renin_factor = 0;
};

// The one nephron's filtration coefficient from the whole kidney's the
// dialog asks for.
float filtration_coefficient_of(float kidney_filtration_coefficient);

// The dialog's model coefficients for one set of inputs, for tests and
// callers that set inputs directly.
void set_inputs(TuftsimModel& model, float arterial_pressure, float afferent_resistance_percent,
                float efferent_resistance_percent, float kidney_filtration_coefficient);

}  // namespace tuftsim
