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
  // let time pass. A waiting program costs almost nothing here: one that read
  // no clock since its last step (machine.clock_read()) waits only for input,
  // and may sleep until input comes.
  virtual void idle(Machine& machine) = 0;
  // Take in input that has already arrived, without waiting or showing.
  virtual void pump(Machine& machine) = 0;
  // One poll of the mouse by the program: take in input as pump does, then
  // move on to the next button change. Every press and release reaches the
  // program in order, one per poll, so a press and its release that arrived
  // together (a quick click, a tap on a touchpad) are seen as down at one
  // poll and up at a later one. mouse_x() to mouse_right() then give what
  // this poll sees.
  virtual void poll_mouse(Machine& machine) { pump(machine); }
  // The program is working without waiting (it read the clock, as a model
  // run does on every step): what it has drawn reaches the screen here when
  // it is due, so a progress text shows while the work goes on. Never waits
  // and takes no time worth counting.
  virtual void computing(Machine& machine) { (void)machine; }
  virtual double time_of_day() = 0;  // seconds since local midnight
  virtual bool mouse_present() = 0;
  virtual int mouse_x() = 0;  // pixel 0..319
  virtual int mouse_y() = 0;  // pixel 0..199
  virtual bool mouse_left() = 0;
  virtual bool mouse_right() = 0;
  virtual int default_drive() = 0;  // 0 = A
  virtual bool program_present(std::string_view run_name) = 0;
  virtual void on_handover(std::string_view from, std::string_view to, bool chained) = 0;
};

}  // namespace platform
