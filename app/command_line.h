// What the tavemont binary is asked to do: read from the name it was started
// by and from its arguments.
//
//   tavemont                  the suite, at its start program
//   tavemont NAME             one program, as its run-name link starts it
//   tavemont --replay FILE|-  a script replayed without a window
//   tavemont --help           the forms and the programs
//
// Started under a run name (through its link) it runs that program and reads
// nothing else; under any other name (tavemont-1.0, say) it is the suite
// itself and takes the forms above.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/programs.h"

namespace app {

enum class Action { kWindow, kReplay, kHelp, kBadArgument };

struct Command {
  Action action;
  // The program to start (kWindow), the script (kReplay), or what is wrong
  // with the command line, naming the argument (kBadArgument).
  std::string argument;
};

// args: argv as given, args[0] the name the binary was started by.
Command read_command_line(std::span<const std::string_view> args,
                          const std::function<bool(std::string_view)>& is_run_name);

// The name the binary was started by, for messages: "tavemont" when there is none.
std::string binary_name(std::span<const std::string_view> args);

// What --help prints: the forms, and every program with a word on it.
std::string help_text(std::string_view binary, std::span<const ProgramEntry> programs);

}  // namespace app
