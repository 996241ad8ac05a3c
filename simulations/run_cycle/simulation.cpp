#include "simulations/run_cycle/simulation.h"

namespace run_cycle {

void Simulation::main() {
  start_up();
  show_introduction();
  after_introduction();
  float which = kAllInputs;
  ask_parameters(which);
  for (;;) {
    if (run()) {
      show_results();
      options_menu();
    } else {
      // The change menu is the only way on: no screen, save or comparison
      // can show a failed run.
      options_choice_ = change_item_;
    }
    for (;;) {
      dispatch();
      if (options_choice_ == change_item_) break;
      options_menu();
    }
  }
}

}  // namespace run_cycle
