// The replay tool: runs the suite headless from a script and prints the
// screens and hand-overs it was asked for.
//
//   start NAME        the program to start (default: the suite's first)
//   time SECONDS      time of day          mouse on|off     drive LETTER
//   missing NAME      present NAME
//   key K             one printable character or Enter, Esc, Backspace, Tab,
//                     Space, Up, Down, Left, Right, Home, End, PgUp, PgDn,
//                     Ins, Del, F1..F10
//   type TEXT         the rest of the line, one key per character
//   move X Y, press X Y, release X Y, click X Y   pixel of the 320x200 screen
//   wait SECONDS      let the program run that long on the virtual clock
//   screen            the visible page's 25 text rows, read back from pixels
//   png FILE          the visible page (with the pointer) as a PNG
//   # comment, blank lines
//
// Settings, screen and png take effect when the program next waits for input
// after the lines before them; those before the first other line, at start.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/host.h"

namespace platform {

// The key code of a script key name ("Enter" -> "\r", "Up" -> "\0H", "a" -> "a"); empty when unknown.
std::string script_key_code(std::string_view name);

// Runs the script on the programs of `table`, starting at `first_program`
// unless the script says `start`; the screens, hand-overs and the closing
// "end: REASON" go to out, problems with the script to err. Returns the exit
// status: 0, 1 for an untrapped run-time error (or a stalled run), 2 for a
// bad script line.
int replay(std::istream& script, std::ostream& out, std::ostream& err, const ProgramTable& table,
           std::string_view first_program);

// `tavemont --replay FILE` ("-": standard input).
int replay_file(const std::string& path, const ProgramTable& table, std::string_view first_program);

}  // namespace platform
