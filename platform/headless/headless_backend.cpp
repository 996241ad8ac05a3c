#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

namespace platform {

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::set_time_of_day(double seconds) {
  clock_base_ = seconds;
  ticks_since_set_ = 0;
}

void HeadlessBackend::set_mouse_present(bool present) { mouse_present_ = present; }

void HeadlessBackend::set_default_drive(int drive) { drive_ = drive; }

void HeadlessBackend::set_missing(std::string_view run_name, bool missing) {
  if (missing) {
    missing_.emplace(run_name);
  } else if (auto it = missing_.find(run_name); it != missing_.end()) {
    missing_.erase(it);
  }
}

void HeadlessBackend::key(std::string code) {
  if (code.empty()) return;
  Step step(StepKind::kKey);
  step.key = std::move(code);
  steps_.push_back(std::move(step));
}

void HeadlessBackend::type(std::string_view text) {
  for (char c : text) key(std::string(1, c));
}

void HeadlessBackend::move(int x, int y) { steps_.emplace_back(StepKind::kMove, x, y); }

void HeadlessBackend::press(int x, int y) { steps_.emplace_back(StepKind::kPress, x, y); }

void HeadlessBackend::release(int x, int y) { steps_.emplace_back(StepKind::kRelease, x, y); }

void HeadlessBackend::click(int x, int y) {
  press(x, y);
  release(x, y);
}

void HeadlessBackend::wait(double seconds) {
  Step step(StepKind::kWait);
  step.seconds = seconds;
  steps_.push_back(std::move(step));
}

void HeadlessBackend::at_next_wait(std::function<void(Machine&)> action) {
  Step step(StepKind::kAction);
  step.action = std::move(action);
  steps_.push_back(std::move(step));
}

double HeadlessBackend::time_of_day() {
  // Counted in whole steps from the last setting, so long runs do not drift.
  const double t = std::fmod(clock_base_ + static_cast<double>(ticks_since_set_) * kIdleStep, 86400.0);
  return t < 0 ? t + 86400.0 : t;
}

bool HeadlessBackend::program_present(std::string_view run_name) { return missing_.find(run_name) == missing_.end(); }

void HeadlessBackend::on_handover(std::string_view from, std::string_view to, bool chained) {
  if (handovers_.size() == kKeptHandovers) handovers_.erase(handovers_.begin());
  handovers_.push_back(HandoverRecord{std::string(from), std::string(to), chained});
  if (log_ != nullptr) {
    *log_ << "handover " << from << " -> " << to << (chained ? " chained" : " plain") << '\n';
  }
}

// Input arrives only through idle: a key read between idle steps sees only
// what an earlier idle step handed out.
void HeadlessBackend::pump(Machine&) {}

void HeadlessBackend::hand_out(Machine& machine, Step& step) {
  switch (step.kind) {
    case StepKind::kKey: machine.keyboard.push(std::move(step.key)); break;
    case StepKind::kMove:
      mouse_x_ = step.x;
      mouse_y_ = step.y;
      break;
    case StepKind::kPress:
    case StepKind::kRelease:
      mouse_x_ = step.x;
      mouse_y_ = step.y;
      mouse_left_ = step.kind == StepKind::kPress;
      break;
    case StepKind::kWait:
    case StepKind::kAction: break;
  }
}

void HeadlessBackend::idle(Machine& machine) {
  ++idle_steps_;
  ++ticks_since_set_;
  if (wait_left_ > 0) {
    wait_left_ -= kIdleStep;
    // Rounding: a wait of n steps ends after n idle steps, not n + 1.
    if (wait_left_ > kIdleStep * 1e-6) return;
    wait_left_ = 0;
  }
  stalled_for_ += kIdleStep;
  if (stalled_for_ > kStallSeconds) {
    // A program that waits for a click (a tutorial's click steps take no
    // key) while the script's next key stays unread is not stuck: it waits
    // for input the script does not give it.
    throw InputEnded{steps_.empty()               ? "stalled: the program ran on without asking for input"
                     : key_blocked_while_waiting_ ? "stalled: the program waited an hour for input other than the "
                                                    "script's next key"
                                                  : "stalled: the program took no input for an hour of virtual time",
                     true};
  }
  key_blocked_while_waiting_ = false;
  if (!machine.input_polled()) return;  // a delay or an animation, not a wait for input
  while (!steps_.empty()) {
    Step& step = steps_.front();
    if (step.kind == StepKind::kAction) {
      auto action = std::move(step.action);
      steps_.pop_front();
      stalled_for_ = 0;
      action(machine);
      continue;
    }
    if (step.kind == StepKind::kWait) {
      wait_left_ = step.seconds;
      steps_.pop_front();
      stalled_for_ = 0;
      if (wait_left_ > 0) return;
      continue;
    }
    // One scripted key in the buffer at a time, so that dropping a pending
    // key can never swallow a later one. Mouse steps do not wait for it: a
    // program that waits for a button to come up reads only the mouse.
    if (step.kind == StepKind::kKey && !machine.keyboard.empty()) {
      key_blocked_while_waiting_ = true;
      return;
    }
    hand_out(machine, step);
    steps_.pop_front();
    stalled_for_ = 0;
    return;
  }
  throw InputEnded{"script spent"};
}

}  // namespace platform
