// What the machine needs from a backend (SDL window or headless script).
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Machine;

class Backend {
 public:
  virtual ~Backend() = default;
  // One round of a busy wait: show the visible page (and the pointer), take
  // in input that has arrived (keys into machine.keyboard, mouse state), and
  // let time pass. A waiting program costs almost nothing here.
  virtual void idle(Machine& machine) = 0;
  // Take in input that has already arrived, without waiting or showing.
  virtual void pump(Machine& machine) = 0;
  virtual double time_of_day() = 0;  // seconds since local midnight
  virtual bool mouse_present() = 0;
  virtual int mouse_x() = 0;  // pixel 0..319
  virtual int mouse_y() = 0;  // pixel 0..199
  virtual bool mouse_left() = 0;
  virtual bool mouse_right() = 0;
  virtual int default_drive() = 0;  // 0 = A
  virtual bool program_present(std::string_view run_name) = 0;
  virtual void on_handover(std::string_view from, std::string_view to, bool chained) = 0;
  // A page of text lost this end because its box had no rows left for it. A
  // student sees nothing of it; the headless backend keeps it for the tests.
  virtual void on_text_cut(std::string_view lost) { (void)lost; }
};

}  // namespace platform
