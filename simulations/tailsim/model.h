// The distal-nephron model: the nephron model with its collecting duct
// (shared with the total nephron), without the tubuloglomerular feedback, the renal nerve and the renin input, driven
// by arterial pressure, aldosterone and ADH; the ADH level shifts the pressure that drives the flow network. The
// parameter dialog writes the three inputs and the aldosterone and ADH factors; the main program calls
// init_model_constants, sets failure_code to 0, calls
// run_model and reads the results it stores.
#pragma once

#include <functional>

#include "simulations/nephron/duct_model.h"

namespace tailsim {

class TailsimModel : public nephron::DuctModel {
 public:
  // time_of_day: seconds since midnight with fractions.
  explicit TailsimModel(std::function<double()> time_of_day);

  void init_model_constants();
  void set_model_parameters();
  void run_model();
};

// The offset that ADH adds to the arterial pressure to give the pressure that
// drives the network (0 at control).
float adh_pressure_offset(float adh_percent);

// The dialog's factors for one set of inputs (its own formulas), for tests and
// callers that set inputs directly.
float aldosterone_factor_of(float aldosterone_percent);
void set_inputs(TailsimModel& model, float arterial_pressure, float aldosterone_percent, float adh_percent);

}  // namespace tailsim
