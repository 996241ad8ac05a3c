// What sievelab's tests share: the student's inputs for the stretches of
// the script, written once, and the lines of a text box as the screen
// shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogs.h"
#include "tests/support/dialog_rig.h"

namespace sievelab::testing {

using namespace dialog_rig;

// A click on the left half of the drawing.
inline const Input kLeftSide = Click(5, 5);
// Any key at a "<CONTINUE>" button.
inline std::vector<Input> buttons(int count) { return repeat(" ", count); }

// One concentration run: the entry, the side click, the button after the
// run; then "Do you want to" answered (1 another run, 2 stop).
inline std::vector<Input> concentration_run(std::string_view typed, int then) {
  Script script;
  script + entry(typed) + kLeftSide + Key(" ") + pick(then);
  return script.inputs;
}

// One particle run: the substance, the page about the particle number, the
// side click and the button after the run.
inline std::vector<Input> particle_run(int substance) {
  Script script;
  script + pick(substance) + Key(" ") + kLeftSide + Key(" ");
  return script.inputs;
}

// A particle-size series that ends by itself: the three substances in turn.
inline std::vector<Input> particle_series() {
  Script script;
  script + particle_run(1) + pick(1) + particle_run(2) + pick(1) + particle_run(3) + Key(" ");
  return script.inputs;
}

// A concentration series of two runs, .01 and .03, then the stop.
inline std::vector<Input> concentration_series() {
  Script script;
  script + buttons(2) + concentration_run(".01", 1) + concentration_run(".03", 2);
  return script.inputs;
}

// The lines of a box whose text starts on row `first` at column `column`,
// `width` cells wide, `count` rows down, trailing blanks cut and trailing
// empty lines dropped.
inline std::vector<std::string> box_lines(const ScreenText& shown, int first = 18, int count = 6, int column = 5,
                                          int width = 33) {
  std::vector<std::string> lines;
  for (int r = first; r < first + count; ++r) {
    std::string line = shown.text(r, column, width);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The same lines as a box of that width would wrap them.
inline std::vector<std::string> wrapped(std::string_view text, int width = 33, int count = 6) {
  std::vector<std::string> lines = dialogs::wrap_text(text, width, count);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace sievelab::testing
