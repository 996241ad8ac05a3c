// Small programs for the runtime's own tests and benchmarks; they are never
// registered in the shipped binary.
#pragma once

#include <string>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/numbers.h"

namespace platform::testing {

// Shows its name on row 1 and what it receives on row 3 (keys) and row 4
// (the mouse), until a key asks it to hand over or fail:
//   q ends the suite, p runs "other" plainly, c chains to "other",
//   e fails with error 5, t shows the whole-second time on row 5,
//   l reads a typed line at row 6 and shows it on row 7,
//   z runs on for ever without asking for input,
//   w opens a framed window titled "WIN" over rows 9 to 12, columns 4 to 13.
class Probe : public Program {
 public:
  explicit Probe(Machine& machine) : machine_(machine) {}

  void main() override {
    machine_.toolkit.init_menus();
    machine_.toolkit.init_windows();
    machine_.screen.cls();
    show(1, machine_.program_name() + " " + std::to_string(++starts_));
    machine_.toolkit.show_mouse();
    bool was_down = false;
    for (;;) {
      const std::string key = machine_.inkey();
      if (!key.empty()) take(key);
      const MousePoll poll = machine_.toolkit.poll_mouse();
      if (poll.left != was_down) {
        was_down = poll.left;
        show(4,
             std::string(poll.left ? "down " : "up ") + std::to_string(poll.row) + " " + std::to_string(poll.column));
      }
      machine_.idle();
    }
  }

 private:
  void show(int row, const std::string& text) {
    machine_.screen.locate(row, 1);
    std::string line = text;
    line.resize(kTextColumns - 1, ' ');
    machine_.screen.print(line);
  }

  void take(const std::string& key) {
    const auto code = static_cast<unsigned char>(key[0]);
    if (key.size() == 2) {
      show(3, "ext " + key.substr(1));
    } else {
      show(3, "key " + std::to_string(code));
    }
    if (key == "q") machine_.end_suite();
    if (key == "p") machine_.run_program("other");
    if (key == "c") machine_.chain_program("other");
    if (key == "e") throw RunError{5, "probe"};
    if (key == "t") show(5, "time " + std::to_string(machine_.time_of_day_whole()));
    if (key == "w") {
      WindowSpec window;
      window.top = 10;
      window.left = 5;
      window.bottom = 11;
      window.right = 12;
      window.title = "WIN";
      machine_.toolkit.open_window(1, window);
    }
    if (key == "z") {
      for (;;) machine_.idle();
    }
    if (key == "l") {
      machine_.screen.locate(6, 1);
      show(7, "line " + machine_.input_line());
    }
  }

  Machine& machine_;
  int starts_ = 0;
};

inline ProgramTable probe_table() {
  return ProgramTable{
      {"other", make_program<Probe>},
      {"probe", make_program<Probe>},
  };
}

}  // namespace platform::testing
