// What tuftsim's tests share: the program with its model replaced, and
// scripts of keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulations/dialogs/test_rig.h"
#include "simulations/tuftsim/tuftsim.h"

namespace tuftsim::testing {

using namespace dialogs::testing_rig;

// tuftsim with its model replaced: each run calls `results` with the run's
// number, which sets the outputs and the failure code. Without `results`
// the real model runs.
class ScriptedTuftsim : public Tuftsim {
 public:
  using Tuftsim::Tuftsim;
  std::function<void(TuftsimModel&, int)> results;
  int runs = 0;

 protected:
  void init_model_constants() override {
    if (!results) Tuftsim::init_model_constants();
  }
  void run_model() override {
    ++runs;
    if (results) {
      results(model(), runs);
    } else {
      Tuftsim::run_model();
    }
  }
};

inline std::vector<Input> repeat(const std::string& key, int times) {
  return std::vector<Input>(static_cast<std::size_t>(times), Key(key));
}
inline const std::vector<Input> kIntroduction = repeat(" ", 5);
inline const std::vector<Input> kKeepInputs = repeat(kEnter, 4);

// Runs main() until the hand-over it ends with.
inline platform::HandOver run_to_handover(Tuftsim& program) {
  try {
    program.main();
  } catch (const platform::HandOver& handover) {
    return handover;
  }
  ADD_FAILURE() << "main returned";
  return {};
}

}  // namespace tuftsim::testing
