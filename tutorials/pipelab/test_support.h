// What the tests of "pipelab" share: a rig with the program's page kit, and
// the inputs that drive a collection run.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "tests/support/dialog_rig.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/lab.h"

namespace pipelab::testing {

using namespace dialogs::testing_rig;

struct Bench {
  explicit Bench(bool mouse = true) : rig(mouse) {}
  Rig rig;
  tutorials::PageKit kit{rig.machine(), pipelab::kAnswers, tutorials::EscapeRule::kLeavesForMenu};
  platform::Registers registers{};
  Lab lab{rig.machine(), kit, registers};

  platform::Machine& machine() { return rig.machine(); }
  platform::Screen& screen() { return rig.machine().screen; }
};

// The start click of a collection (anywhere counts: this one is far from
// its prompt), and the continue button after its read-out.
inline const Input kStartClick = Click(12, 38);
inline const Input kContinue = Key(" ");

// An overflowed run: its continue button, a new time typed, and the start
// click of the run that follows.
inline std::vector<Input> after_overflow(std::string_view time) {
  std::vector<Input> inputs{kContinue};
  append(inputs, entry(time));
  return inputs;
}

// One whole pass through the chapter on flow through pipes, every answer
// right the first time (50 and 20 mmHg, 10 s).
inline std::vector<Input> flow_chapter_road() {
  Script s;
  s + kContinue + kContinue + entry("50") + entry("20") + pick(1) + Click(6, 33) + kContinue + pick(2) + kContinue +
      kContinue + entry("10") + kStartClick + kContinue;
  s + pick(1) + kContinue + Click(6, 30) + kContinue;  // "Was your prediction right?", the lowest flow
  for (int i = 0; i < 4 + 3; ++i) s + kContinue;       // the flows, why
  s + Click(6, 30) + kContinue;                        // the wall
  for (int i = 0; i < 7 + 3; ++i) s + kContinue;       // resistance, the same flow
  s + Click(15, 30) + kContinue + kContinue;           // the least inlet pressure, the review
  return s.inputs;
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
