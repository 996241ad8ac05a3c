// The total-nephron model: the shared nephron model with tubuloglomerular
// feedback and the medullary collecting duct, driven by the five inputs of the
// parameter dialog. The parameter dialog writes the inputs and their factors;
// the main program calls init_model_constants, sets failure_code to 0,
// calls run_model and reads the results (members of NephronModel:
// kidney_plasma_flow, kidney_urine_flow, urine_sodium, urine_potassium,
// urine_urea, urine_osmolality, glomerular_pressure, oncotic_pressure,
// kidney_efferent_plasma_flow, peritubular_pressure, bowman_pressure,
// kidney_filtration_rate, proximal_outflow, proximal_reabsorption,
// kidney_proximal_outflow, diluting_osmolality, distal_outflow,
// duct_entry_sodium, duct_entry_potassium, duct_entry_urea,
// duct_entry_osmolality, plasma_potassium, plasma_urea, whole_body_factor;
// and, here, afferent_resistance_percent and efferent_resistance_percent).
#pragma once

#include <functional>

#include "simulations/nephron/duct_model.h"

namespace wholesim {

class WholesimModel : public nephron::DuctModel {
 public:
  // time_of_day: seconds since midnight with fractions (Machine::time_of_day
  // in the program, a fake clock in tests).
  explicit WholesimModel(std::function<double()> time_of_day);

  void init_model_constants();
  void set_model_parameters();
  void run_model();

  // --- inputs, as the parameter dialog leaves them (control 100 each);
  // arterial_pressure is the network's own input in NephronModel, the
  // aldosterone and ADH levels the collecting duct's in DuctModel.
  float nerve_activity_percent = 100.0f;
  float renin_percent = 100.0f;
  // --- factors derived by the dialog (control values)
  float nerve_factor = 1.0f;
  float renin_factor = 2.0f;

  // --- results of the driver
  float afferent_resistance_percent = 0;
  float efferent_resistance_percent = 0;
};

// The factors the model reads, from the dialog's inputs (percentages of
// control); the dialog derives them through these, and so does set_inputs.
float aldosterone_factor_of(float aldosterone_percent);  // 8 at control, 18.8 above 235 %
float nerve_factor_of(float nerve_activity_percent);     // 1 at control
float renin_factor_of(float renin_percent);              // 2 at control

// The inputs and their factors, as the parameter dialog leaves them; for
// tests, benchmarks and callers that set inputs directly.
void set_inputs(WholesimModel& model, float arterial_pressure, float aldosterone_percent, float adh_percent,
                float nerve_activity_percent, float renin_percent);

// A difference of two stored rows, rounded to the decimals of its operands
// (the finer of the two when they differ), so that 40.1 - 10.1 is stored as
// 30 and not 29.99999; a difference that is exact already stays as it is.
float round_difference(float first, float second, float decimals);

}  // namespace wholesim
