// The suite without a window: the same screen in memory, a virtual clock and
// a script of input events. Tests and the replay tool drive programs with it.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/machine.h"

namespace platform {

struct HandoverRecord {
  std::string from;
  std::string to;
  bool chained = false;
  bool operator==(const HandoverRecord&) const = default;
};

class HeadlessBackend : public Backend {
 public:
  // Every idle step lets this much virtual time pass: fine enough for the
  // tutorials' waits of fractions of a second, coarse enough that a 90-second
  // limit is only 9,000 steps.
  static constexpr double kIdleStep = 0.01;
  // A program that takes no scripted input for this much virtual time (while
  // input is waiting for it) is stuck; the run ends as a failure.
  static constexpr double kStallSeconds = 3600.0;

  HeadlessBackend();

  // --- settings (take effect at once) ---
  void set_time_of_day(double seconds);  // starts at 12:00:00
  void set_mouse_present(bool present);  // a driver is present by default
  void set_default_drive(int drive);     // 0 = A; C by default
  void set_missing(std::string_view run_name, bool missing);
  // Hand-overs are also written here, one line each, when set.
  void set_handover_log(std::ostream* log) { log_ = log; }

  // --- the script: steps are handed out in order; each input event on an
  // idle step of its own, and only when the program has just polled an empty
  // keyboard ---
  void key(std::string code);        // one key: a character or "\0" + scan character
  void type(std::string_view text);  // one key per character
  void move(int x, int y);           // the pointer to pixel (x, y)
  void press(int x, int y);          // ... with the left button going down
  void release(int x, int y);        // ... with the left button coming up
  void click(int x, int y);          // press, then release
  void wait(double seconds);         // hold the steps after it for this long
  // Runs when the program next waits for input after the steps before it.
  void at_next_wait(std::function<void(Machine&)> action);
  bool script_spent() const { return steps_.empty(); }

  // The last hand-overs, oldest first: at most kKeptHandovers, so that a
  // run through any number of them keeps its memory (the replay tool writes
  // each one out as it happens).
  static constexpr std::size_t kKeptHandovers = 16;
  const std::vector<HandoverRecord>& handovers() const { return handovers_; }
  // The ends of texts that pages could not show, in order.
  const std::vector<std::string>& cut_texts() const { return cut_texts_; }
  long long idle_steps() const { return idle_steps_; }

  // --- Backend ---
  void idle(Machine& machine) override;
  void pump(Machine& machine) override;
  double time_of_day() override;
  bool mouse_present() override { return mouse_present_; }
  int mouse_x() override { return mouse_x_; }
  int mouse_y() override { return mouse_y_; }
  bool mouse_left() override { return mouse_left_; }
  bool mouse_right() override { return false; }
  int default_drive() override { return drive_; }
  bool program_present(std::string_view run_name) override;
  void on_handover(std::string_view from, std::string_view to, bool chained) override;
  void on_text_cut(std::string_view lost) override { cut_texts_.emplace_back(lost); }

 private:
  enum class StepKind { kKey, kMove, kPress, kRelease, kWait, kAction };
  struct Step {
    explicit Step(StepKind k) : kind(k) {}
    Step(StepKind k, int px, int py) : kind(k), x(px), y(py) {}
    StepKind kind;
    std::string key;
    int x = 0, y = 0;
    double seconds = 0;
    std::function<void(Machine&)> action;
  };

  void hand_out(Machine& machine, Step& step);

  std::deque<Step> steps_;
  double clock_base_ = 43200.0;  // time of day when the clock was last set
  long long ticks_since_set_ = 0;
  long long idle_steps_ = 0;
  double wait_left_ = 0;
  double stalled_for_ = 0;
  bool key_blocked_while_waiting_ = false;  // the program polled, and the next key could not be handed out
  bool mouse_present_ = true;
  int mouse_x_ = 0, mouse_y_ = 0;
  bool mouse_left_ = false;
  int drive_ = 2;
  std::set<std::string, std::less<>> missing_;
  std::vector<HandoverRecord> handovers_;
  std::vector<std::string> cut_texts_;
  std::ostream* log_ = nullptr;
};

}  // namespace platform
