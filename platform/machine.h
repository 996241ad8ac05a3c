// Everything a program talks to: the screen, the keyboard, the mouse driver,
// the text-window toolkit, the clock, the random numbers, data files, the
// software interrupt and the hand-over to the next program. One Machine lives
// for the whole suite; programs are constructed anew on it at every start.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "platform/toolkit.h"

namespace platform {

class Backend;

// A run-time error of the original machine, with its number (53 "File not
// found"). Programs that trap errors catch it; anything else reaches the host.
struct RunError {
  int number;
  std::string detail;  // what was being done, for standard error
};
std::string run_error_message(int number);  // "File not found" for 53, ...

// The run-time error trap: runs body; on a RunError asks handler, which
// returns true to run body again (resume at the failed statement) or false to
// give up (the error goes on to the host). Hand-overs pass through untouched.
void with_error_trap(const std::function<void()>& body, const std::function<bool(const RunError&)>& handler);

// The suite's program folder: where the data files the programs read and
// the run-name links (the programs' "files") live. An installed suite keeps
// them in a private folder of its own, private_dir relative to the
// executable's folder (the install's layout, such as "../lib/tavemont");
// where there is no such folder (the build tree, or a binary copied alone),
// they stand beside the executable.
std::string program_dir_for(const std::filesystem::path& executable, std::string_view private_dir);
// The same for the running executable (/proc/self/exe), with the layout the
// build installs.
std::string suite_program_dir();

// Thrown by run_program / chain_program / end_suite; only the host catches it.
struct HandOver {
  std::string to;  // empty: the suite ends
  bool chained;
};

// Thrown by a backend that has no more input to give (a spent script); only
// the host and the replay tool catch it.
struct InputEnded {
  std::string reason;
  bool failed = false;  // the program stopped taking the input it was given
};

// The variables a chained run keeps (the water-movement family's block).
struct CommonBlock {
  float returning_from_tutorial = 0;
  float box_frame_x1 = 0, box_frame_x2 = 0, box_frame_y1 = 0, box_frame_y2 = 0;
  std::string question_text;
  float last_fluid_level = 0;
  float concentration_entry_status = 0;
};

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
};

struct MouseState {
  int x = 0;  // 640x200 virtual units: 2 * pixel x
  int y = 0;
  bool left = false;
  bool right = false;
};

class Keyboard {
 public:
  // "" when no key, one character, or "\0" + scan character for extended keys.
  std::string inkey();
  void push(std::string key);  // backends: append one key
  bool empty() const;
  void clear();
  std::size_t size() const;

 private:
  std::deque<std::string> keys_;
};

class Machine {
 public:
  explicit Machine(Backend& backend);
  ~Machine();

  Screen screen;
  Keyboard keyboard;
  CommonBlock common;
  Toolkit toolkit;  // windows and the mouse pointer as the toolkit sees them

  // --- the host ---
  // A program starts: its run name, and the random sequence from its start.
  void begin_program(std::string run_name);
  const std::string& program_name() const { return program_name_; }
  // The host's list of programs it can start; a name outside it is missing.
  void set_program_catalogue(std::function<bool(std::string_view)> registered);
  // Whether the program is waiting for input at this idle step: it asked
  // (an empty key read or a mouse poll) and got nothing since the last idle
  // step. A round in which a key was read or a button went down or up is
  // busy, not waiting, even when another poll followed it: what the program
  // does with that input (a redraw, an animation with delays) comes first.
  // Backends hand out scripted input only to a waiting program.
  bool input_polled() const { return input_polled_ && !input_received_; }
  // Whether the program read the clock since the last idle step: a timed
  // wait, an animation or a computation that must go on in time. A program
  // that reads none waits only for input, so a backend may sleep until
  // input comes.
  bool clock_read() const { return clock_read_; }

  // --- keys ---
  std::string inkey();     // a non-waiting read: takes what the backend has already received
  std::string wait_key();  // polls inkey, idling, until a key comes
  // Line input at the cursor: echo, Backspace edits, Enter ends and moves to
  // the next row; keys past the end of the row are ignored, so the
  // line holds exactly what it shows.
  std::string input_line();
  float input_single();
  std::int32_t input_long();

  // --- mouse driver ---
  bool mouse_reset();  // detect and reset; false when no driver
  bool mouse_present() const;
  void mouse_show();
  void mouse_hide();
  bool mouse_shown() const;
  MouseState mouse_state();  // polls the backend first
  void set_mouse_page(int page);
  int mouse_page() const;

  // --- software interrupt: mouse function 1Dh (33h) and DOS 19h (21h) ---
  void call_interrupt(int number, Registers& registers);

  // --- time ---
  // Seconds since local midnight, with fractions. A model run reads it on
  // every step, so the backend also shows here what the program has drawn.
  double time_of_day();
  std::int32_t time_of_day_whole();    // rounded half to even
  double seconds_since(double start);  // midnight-safe elapsed time
  void idle();                         // every busy wait calls this once per round
  void delay(double seconds);          // busy wait on the time-of-day clock
  float rnd();                         // uniform in [0,1), same sequence every start

  // --- files ---
  // The bytes of a data file in the program folder; RunError 53 when it is
  // missing, 75 when it is there but may not be read (57 when reading it
  // fails otherwise), with the system's reason in the error's detail.
  std::vector<std::uint8_t> load_data_file(std::string_view name);
  // Where data files and program links live: suite_program_dir() unless set.
  void set_program_dir(std::string dir);
  std::string program_dir() const;

  // --- hand-over (never return) ---
  bool program_present(std::string_view run_name);
  [[noreturn]] void run_program(std::string_view run_name);    // zeroed common block
  [[noreturn]] void chain_program(std::string_view run_name);  // keeps the common block
  [[noreturn]] void end_suite();

  // A page that could not show all of its text reports what it lost. A
  // student sees nothing of it; tests and the replay tool attach an
  // observer to hear of it (none is attached by default).
  void report_text_cut(std::string_view lost);
  void set_text_cut_observer(std::function<void(std::string_view lost)> observer);

  Backend& backend() { return backend_; }

 private:
  Backend& backend_;
  bool mouse_present_ = false;
  int mouse_show_count_ = -1;
  int mouse_page_ = 0;
  std::uint32_t rnd_state_ = 0;
  bool input_polled_ = false;
  bool input_received_ = false;
  bool clock_read_ = false;
  MouseState last_mouse_;  // the buttons the program saw last, to tell news from no change
  std::string program_name_;
  std::string program_dir_;
  std::function<bool(std::string_view)> registered_;
  std::function<void(std::string_view)> text_cut_observer_;
};

}  // namespace platform
