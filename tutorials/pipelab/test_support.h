// What the tests of "pipelab" share: a rig with the program's page kit, and
// the inputs that drive a collection run.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "simulations/dialogs/test_rig.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/pipelab/lab.h"

namespace pipelab::testing {

using namespace dialogs::testing_rig;

struct Bench {
  explicit Bench(bool mouse = true) : rig(mouse) {}
  Rig rig;
  tutorials::PageKit kit{rig.machine(), tutorials::pipelab_answers, tutorials::EscapeRule::kLeavesForMenu};
  platform::Registers registers{};
  Lab lab{rig.machine(), kit, registers};

  platform::Machine& machine() { return rig.machine(); }
  platform::Screen& screen() { return rig.machine().screen; }
};

// The start click of a collection (anywhere counts), and the continue
// button after its read-out.
inline const Input kStartClick = Click(24, 10);
inline const Input kContinue = Key(" ");

// An overflowed run: its continue button, a new time typed, and the start
// click of the run that follows.
inline std::vector<Input> after_overflow(std::string_view time) {
  std::vector<Input> inputs{kContinue};
  append(inputs, entry(time));
  return inputs;
}

// Runs a chapter on the inputs until it returns or they are spent.
template <typename Chapter>
void run_chapter(Bench& bench, const std::vector<Input>& inputs) {
  bench.rig.script(inputs);
  try {
    Chapter(bench.lab).run();
  } catch (const platform::InputEnded&) {
  }
}

}  // namespace pipelab::testing
