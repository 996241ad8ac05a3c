// The main program every simulation runs: start-up, introduction, the first
// dialog, and then, run after run, the run, its results and the options
// menu with its handlers, until a handler has changed the inputs (the next
// run follows) or "QUIT" hands over to the program menu. A run that fails
// goes straight to the change menu. A program supplies the steps; the cycle
// is written once.
#pragma once

#include "platform/program.h"

namespace run_cycle {

// The parameter dialog's `which` that resets the inputs and asks them all;
// from 2 on, `which` asks one input alone.
inline constexpr int kAllInputs = 1;

class Simulation : public platform::Program {
 public:
  void main() override;

  // The start steps before the introduction.
  virtual void start_up() = 0;

 protected:
  // change_item: the options menu's "CHANGE parameter VALUES", whose handler
  // is the change menu and after which the next run follows.
  explicit Simulation(float change_item) : change_item_(change_item) {}

  // The program's steps, in the order the cycle takes them.
  virtual void show_introduction() = 0;
  virtual void after_introduction() {}
  // which: kAllInputs, or from 2 on one input alone; a single, as the change
  // menu's item plus one gives it.
  virtual void ask_parameters(float which) = 0;
  // One run of the model, with whatever the program shows of a failure;
  // true when the run succeeded and its results are kept.
  virtual bool run() = 0;
  // The results of a successful run, up to the options menu.
  virtual void show_results() = 0;
  // The options menu, choosing into options_choice_; returns only when an
  // item other than "QUIT" is chosen.
  virtual void options_menu() = 0;
  // The handler of the item in options_choice_.
  virtual void dispatch() = 0;

  float options_choice_ = 0;

 private:
  float change_item_;
};

}  // namespace run_cycle
