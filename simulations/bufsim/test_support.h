// Test support: a bufsim on the headless machine, with the screen read back
// from pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/readback.h"
#include "simulations/bufsim/bufsim.h"

namespace bufsim::test_support {

inline const std::string kEnter{platform::keys::kEnter};
inline const std::string kDown{platform::keys::kDown};

// A bufsim whose model solve can be made to give up.
class TestBufsim : public Bufsim {
 public:
  using Bufsim::Bufsim;
  bool give_up = false;

 protected:
  BufferResults solve(const BufferInputs& inputs) override {
    if (give_up) return {};
    return Bufsim::solve(inputs);
  }
};

class BufsimTest : public ::testing::Test {
 protected:
  BufsimTest() {
    const char* bin = std::getenv("TAVEMONT_BIN");
    if (bin != nullptr) machine.set_program_dir(bin);
  }

  // Start-up without the introduction, ready for dialogs and runs.
  void start() {
    program.start_up();
    program.after_introduction();
  }

  // The first dialog with the given answers (each ended by Enter).
  void first_dialog(const std::string& hemoglobin, const std::string& fixed_acid, const std::string& pco2) {
    backend.type(hemoglobin + kEnter + fixed_acid + kEnter + pco2 + kEnter);
    float which = 1;
    program.ask_parameters(which);
  }

  // Down n times in a picker (each an extended key of its own), then Enter.
  void pick(int item) {
    for (int i = 1; i < item; ++i) backend.key(kDown);
    backend.key(kEnter);
  }

  std::string row(int r) const { return platform::read_row(machine.screen, machine.screen.visible_page(), r); }
  std::string text(int r, int column, int count) const {
    return platform::read_text(machine.screen, machine.screen.visible_page(), r, column, count);
  }
  // The screen's rows at the next wait for input, for checking a message
  // before the continue prompt clears it.
  void capture_at_next_wait(std::vector<std::string>& rows) {
    backend.at_next_wait([&rows, this](platform::Machine&) {
      captured_page = machine.screen.page(machine.screen.visible_page());
      rows.clear();
      for (int r = 1; r <= platform::kTextRows; ++r) rows.push_back(row(r));
    });
  }

  // The pixel colour (x, y) of the page at the last capture.
  int captured_point(int x, int y) const { return captured_page[y * platform::kScreenWidth + x]; }

  platform::Page captured_page{};
  platform::HeadlessBackend backend;
  platform::Machine machine{backend};
  TestBufsim program{machine};
};

// The string a row of glyph codes reads back as.
inline std::string codes(std::initializer_list<int> c) {
  std::string s;
  for (int code : c) s += code == 0 ? ' ' : static_cast<char>(code);
  return s;
}

}  // namespace bufsim::test_support
