// What tuftsim's tests share: the program with its model replaced, and
// scripts of keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulations/tuftsim/tuftsim.h"
#include "tests/support/dialog_rig.h"

namespace tuftsim::testing {

using namespace dialog_rig;

using ScriptedTuftsim = ModelReplaced<Tuftsim, TuftsimModel>;

inline const std::vector<Input> kIntroduction = repeat(" ", 5);
inline const std::vector<Input> kKeepInputs = repeat(kEnter, 4);

}  // namespace tuftsim::testing
