// The model constants of the nephron programs as tables: each row a model
// variable and the value it takes before every run. What every program sets
// alike (the subject, the flow network, the tubule and the medulla at
// control) is one table here; a program's own table holds only its
// differences and is applied after it.
#pragma once

#include <span>

#include "simulations/nephron/nephron_model.h"

namespace nephron {

template <class Model>
struct ModelConstant {
  float Model::*member;
  float value;
};

// Sets every row of `table`, in its order.
template <class Model>
void set_constants(Model& model, std::span<const ModelConstant<Model>> table) {
  for (const ModelConstant<Model>& row : table) model.*(row.member) = row.value;
}

// The subject (a human of 25), the start flows 500, 52, 18 and 1 and the
// constants that all four programs give the same values. The medullary
// profiles are not seeded: a program seeds them after its own table.
void set_control_constants(NephronModel& model);

// The first two steps of every program's set-up: the plasma bicarbonate
// from the PCO2 and pH (about 24 at control), and the oncotic pressure of
// the plasma protein.
void set_plasma_terms(NephronModel& model);

// Whether every value is finite: a division that met a zero somewhere must
// not pass as a successful run.
bool all_finite(std::span<const float> values);

// The one nephron's arteriolar resistances from the percentages of control
// that the dialogs ask for.
float afferent_resistance_of(float afferent_percent);
float efferent_resistance_of(float efferent_percent);

}  // namespace nephron
