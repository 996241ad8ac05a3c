// Test support for the screen dialogues and the programs that use them: a
// machine on the headless backend, a script of keys and clicks by text cell,
// and the screen read back from its pixels, also at the moment the program
// waits for a given input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/readback.h"
#include "platform/screen.h"

namespace dialog_rig {

// The keys as the scripts type them (platform/keys.h spells them).
inline const std::string kEnter{platform::keys::kEnter};
inline const std::string kBackspace{platform::keys::kBackspace};
inline const std::string kEsc{platform::keys::kEsc};
inline const std::string kTab{platform::keys::kTab};
inline const std::string kUp{platform::keys::kUp};
inline const std::string kDown{platform::keys::kDown};
inline const std::string kLeft{platform::keys::kLeft};
inline const std::string kRight{platform::keys::kRight};
inline const std::string kF1{platform::keys::kF1};

struct Input {
  enum class Kind { kKey, kPress, kRelease, kClick, kSnapshot };
  Kind kind = Kind::kKey;
  std::string key;
  int row = 0, column = 0;  // text cell of a mouse event
};

inline Input Key(std::string key) { return {Input::Kind::kKey, std::move(key), 0, 0}; }
inline Input Press(int row, int column = 20) { return {Input::Kind::kPress, {}, row, column}; }
inline Input Release(int row, int column = 20) { return {Input::Kind::kRelease, {}, row, column}; }
inline Input Click(int row, int column = 20) { return {Input::Kind::kClick, {}, row, column}; }
// Keeps a copy of the screen as the program waits for the input after it.
inline Input Snapshot() { return {Input::Kind::kSnapshot, {}, 0, 0}; }
inline std::vector<Input> Type(std::string_view text) {
  std::vector<Input> keys;
  for (char c : text) keys.push_back(Key(std::string(1, c)));
  return keys;
}

// Script building for the programs' tests.
inline std::vector<Input> repeat(const std::string& key, int times) { return std::vector<Input>(times, Key(key)); }
// The item-th entry of a picker: Down to it, then Enter.
inline std::vector<Input> pick(int item) {
  std::vector<Input> keys = repeat(kDown, item - 1);
  keys.push_back(Key(kEnter));
  return keys;
}
// A number typed into a field, then Enter.
inline std::vector<Input> entry(std::string_view typed) {
  std::vector<Input> keys = Type(typed);
  keys.push_back(Key(kEnter));
  return keys;
}
inline void append(std::vector<Input>& to, const std::vector<Input>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
// Inputs joined with +: Script{} + kIntroduction + entry("120") + Snapshot().
struct Script {
  std::vector<Input> inputs;
  Script& operator+(const std::vector<Input>& more) {
    append(inputs, more);
    return *this;
  }
  Script& operator+(const Input& one) {
    inputs.push_back(one);
    return *this;
  }
};

// Text read back from a screen's visible page.
struct ScreenText {
  const platform::Screen& screen;
  std::string row(int r) const { return platform::read_row(screen, screen.visible_page(), r); }
  std::string text(int r, int c, int n) const { return platform::read_text(screen, screen.visible_page(), r, c, n); }
  std::optional<platform::CellColours> colours(int r, int c) const {
    return platform::cell_colours(screen, screen.visible_page(), r, c);
  }
  // Rows first..last joined by newlines, trailing blanks cut.
  std::string rows(int first, int last) const {
    std::string out;
    for (int r = first; r <= last; ++r) {
      std::string line = row(r);
      line.erase(line.find_last_not_of(' ') + 1);
      out += line + "\n";
    }
    return out;
  }
};

class Rig {
 public:
  explicit Rig(bool mouse = true) : machine_((backend_.set_mouse_present(mouse), backend_)) {
    machine_.set_text_cut_observer([this](std::string_view lost) { cut_texts_.emplace_back(lost); });
    machine_.screen.set_mode(platform::ScreenMode::kSixteenColour);
    machine_.screen.color(15, 1);
    machine_.screen.cls();
  }

  // Every test on a rig checks that no page it showed lost the end of its
  // text; a test that means a page to be cut says so with accept_cut_texts.
  ~Rig() {
    if (accept_cut_texts_) return;
    for (const std::string& lost : cut_texts_) ADD_FAILURE() << "a page lost the end of its text: " << lost;
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  void accept_cut_texts() { accept_cut_texts_ = true; }
  // The ends of texts that pages could not show, in order.
  const std::vector<std::string>& cut_texts() const { return cut_texts_; }

  platform::Machine& machine() { return machine_; }
  platform::HeadlessBackend& backend() { return backend_; }

  void script(const std::vector<Input>& inputs) {
    for (const Input& input : inputs) add(input);
  }
  void add(const Input& input) {
    const int x = 8 * (input.column - 1) + 4;
    const int y = 8 * (input.row - 1) + 4;
    switch (input.kind) {
      case Input::Kind::kKey: backend_.key(input.key); break;
      case Input::Kind::kPress: backend_.press(x, y); break;
      case Input::Kind::kRelease: backend_.release(x, y); break;
      case Input::Kind::kClick: backend_.click(x, y); break;
      case Input::Kind::kSnapshot:
        backend_.at_next_wait([this](platform::Machine& m) { snapshots_.push_back(m.screen); });
        break;
    }
  }
  bool script_left() const { return !backend_.script_spent(); }

  // The screen now, and the screens kept by Snapshot inputs, in order.
  ScreenText now() const { return {machine_.screen}; }
  ScreenText snapshot(std::size_t i) const { return {snapshots_.at(i)}; }
  std::size_t snapshot_count() const { return snapshots_.size(); }

  std::string row(int r) const { return now().row(r); }
  std::string text(int r, int c, int n) const { return now().text(r, c, n); }
  std::optional<platform::CellColours> colours(int r, int c) const { return now().colours(r, c); }

 private:
  platform::HeadlessBackend backend_;
  platform::Machine machine_;
  std::vector<platform::Screen> snapshots_;
  std::vector<std::string> cut_texts_;
  bool accept_cut_texts_ = false;
};

// Runs a program's main() until the hand-over it ends with.
template <class Program>
platform::HandOver run_to_handover(Program& program) {
  try {
    program.main();
  } catch (const platform::HandOver& handover) {
    return handover;
  }
  ADD_FAILURE() << "main returned";
  return {};
}

// Runs a program's main() until it hands over (the hand-over) or the script
// is spent first (nothing), for tests that follow a program part of the way.
template <class Program>
std::optional<platform::HandOver> run_until_spent(Program& program) {
  try {
    program.main();
  } catch (const platform::HandOver& handover) {
    return handover;
  } catch (const platform::InputEnded&) {
  }
  return std::nullopt;
}

// A simulation with its model replaced: each run calls `results` with the
// run's number (1 for the first), which sets the model's outputs and its
// failure code in place of the model's set-up and run. Without `results`
// the real model runs.
template <class Program, class Model>
class ModelReplaced : public Program {
 public:
  using Program::Program;
  std::function<void(Model&, int)> results;
  // Called at every run before the model, with the run step's screen drawn.
  std::function<void()> before_run;
  int runs = 0;
  int inits = 0;

 protected:
  void init_model_constants() override {
    ++inits;
    if (!results) Program::init_model_constants();
  }
  void run_model() override {
    ++runs;
    if (before_run) before_run();
    if (results) {
      results(this->model(), runs);
    } else {
      Program::run_model();
    }
  }
};

}  // namespace dialog_rig
