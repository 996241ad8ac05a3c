// The proximal tubular reabsorption model: the shared nephron network solved
// once, then the proximal reabsorption of bicarbonate, chloride and water
// split over the first 5 mm and the 5 to 15 mm of the tubule, with the
// peritubular capillary plasma followed along the way. The parameter dialog
// writes the inputs (arterial_pressure, afferent_resistance,
// efferent_resistance, na_h_exchange_capacity, cotransport_capacity); the main
// program calls init_model_constants, sets failure_code to 0, calls
// run_model and reads kidney_plasma_flow, kidney_filtration_rate,
// whole_body_factor, interstitial_pressure, bowman_pressure and the results
// of distribute_reabsorption.
#pragma once

#include <functional>

#include "simulations/nephron/nephron_model.h"

namespace earlysim {

class EarlysimModel : public nephron::NephronModel {
 public:
  // time_of_day: seconds since midnight with fractions.
  explicit EarlysimModel(std::function<double()> time_of_day);

  void init_model_constants();
  void set_model_parameters();
  void run_model();
  void distribute_reabsorption();

  // Nothing sets it; the main program stores it as an input row.
  float feedback_mode = 0;
  // Factors of the other simulations, at control; nothing here reads them.
  float aldosterone_factor = 0, adh_factor = 0, nerve_factor = 0, renin_factor = 0;

  // --- results of distribute_reabsorption
  float bicarbonate_load = 0;
  float chloride_load = 0;
  float efferent_plasma_flow = 0;
  float peritubular_oncotic_pressure = 0;
  float bicarbonate_length = 0;
  float water_reabsorbed_early = 0;
  float water_reabsorbed_active_late = 0;
  float water_reabsorbed_late = 0;
  float bicarbonate_reabsorbed_early = 0;
  float bicarbonate_reabsorbed_late = 0;
  float chloride_reabsorbed_early = 0;
  float chloride_reabsorbed_active_late = 0;
  float chloride_reabsorbed_late = 0;
  float bicarbonate_end_flow = 0;
  float bicarbonate_end_chloride = 0;
  float bicarbonate_end_concentration = 0;
  float peritubular_flow_early = 0;
  float peritubular_flow_end = 0;
  float peritubular_oncotic_early = 0;
  float peritubular_oncotic_end = 0;
};

// The Na-H exchange capacity from the dialog's rate (% of control), rounded
// to a whole number.
float na_h_exchange_capacity_of(float na_h_exchange_percent);

// The model values of the dialog's four inputs (percentages of control).
void set_inputs(EarlysimModel& model, float arterial_pressure, float afferent_percent, float efferent_percent,
                float na_h_exchange_percent);

}  // namespace earlysim
