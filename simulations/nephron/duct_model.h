// The nephron model with its medullary collecting duct, driven by the
// plasma aldosterone and ADH levels: what the total and the distal nephron
// simulations share. Each of them derives its own model from it (the total
// nephron adds the feedback, the renal nerve and renin; the distal nephron
// shifts the network's pressure by ADH).
#pragma once

#include <functional>

#include "simulations/nephron/nephron_model.h"

namespace nephron {

class DuctModel : public NephronModel {
 public:
  // time_of_day: seconds since midnight with fractions.
  DuctModel(NephronOptions options, std::function<double()> time_of_day);

  // Every constant and start value of a run, then the medullary profiles
  // seeded with the control steps and the urine cleared.
  void duct_init_model_constants();
  // The part of the set-up that depends on the two hormones: bicarbonate,
  // oncotic pressure, the body factor, the previous run's outputs cleared,
  // the four ADH-dependent and the two aldosterone-dependent coefficients.
  void set_transport_coefficients();
  // The failure codes of the collecting duct: 3, 5 or 6 when all the
  // filtered sodium was reabsorbed before the duct (by the hormone levels),
  // then 4 when no urine is formed, which wins over every other code.
  void classify_duct_failure();

  // --- inputs, as the parameter dialog leaves them (control 100 each)
  float aldosterone_percent = 100.0f;
  float adh_percent = 100.0f;
  // --- factors derived by the dialog (control values)
  float aldosterone_factor = 8.0f;
  float adh_factor = 3.0f;
};

// The dialog's ADH factor: three per cent of the level, at most 3.6.
float adh_factor_of(float adh_percent);

}  // namespace nephron
