// The rows of tuftsim's data sets, named for what the run cycle stores in
// them and the result screen reads back: the four inputs, stored before a
// run, then the results of a successful run, rounded as the screen shows
// them. Pressures are mmHg, flows ml/min, the filtration coefficient
// (ml/min)/mmHg; rows count from 1.
#pragma once

#include "simulations/tuftsim/model.h"

namespace tuftsim {

enum Row : int {
  kArterialPressureRow = 1,
  kGlomerularPressureRow,     // 2
  kPeritubularPressureRow,    // 3
  kOncoticPressureRow,        // 4, the mean along the capillary
  kAfferentResistanceRow,     // 5, % of control
  kEfferentResistanceRow,     // 6, % of control
  kPlasmaFlowRow,             // 7
  kEfferentFlowRow,           // 8, the efferent plasma flow
  kFiltrationCoefficientRow,  // 9
  kBowmanPressureRow,         // 10
  kFiltrationRateRow,         // 11
  // The oncotic pressure and the filtration in each of the capillary's
  // segments, segment s in the row s - 1 after the first.
  kFirstSegmentOncoticRow,                                           // 12 to 21
  kFirstSegmentFiltrationRow = kFirstSegmentOncoticRow + kSegments,  // 22 to 31
};

inline constexpr int kRows = kFirstSegmentFiltrationRow + kSegments - 1;

}  // namespace tuftsim
