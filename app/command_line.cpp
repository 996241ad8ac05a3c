/*
 * Turns the words a process was started with into one Command, and builds the text that answers
 * --help. The starting name is looked at first, then the first argument, then any surplus words,
 * and the first thing that settles the matter ends the reading. A mistake comes back as a
 * kBadArgument command carrying its message, so the caller does the printing and picks the exit
 * status. No state is kept between calls.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "suite/run_names.h"

namespace app {

namespace {

// An argument as a message quotes it: control bytes as \xHH, so a message
// stays one plain line whatever was typed.
std::string quoted(std::string_view argument) {
  std::string text = "'";
  for (const char c : argument) {
    // Where char is signed, bytes from 0x80 up would compare as negative, below 0x20, and the
    // letters of a UTF-8 name would be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text + "'";
}

Command bad(std::string problem) { return {Action::kBadArgument, std::move(problem)}; }

}  // namespace

std::string binary_name(std::span<const std::string_view> args) {
  // A path that ends in a slash has an empty filename, so it gets the default name too.
  const std::string name = args.empty() ? std::string() : std::filesystem::path(args[0]).filename().string();
  return name.empty() ? std::string("tavemont") : name;
}

Command read_command_line(std::span<const std::string_view> args,
                          const std::function<bool(std::string_view)>& is_run_name) {
  // A run-name link starts its program and reads nothing else.
  if (!args.empty()) {
    const std::string invoked = std::filesystem::path(args[0]).filename().string();
    if (is_run_name(invoked)) return {Action::kWindow, invoked};
  }
  // subspan(1) on an empty span is undefined, hence the test.
  const auto rest = args.empty() ? args : args.subspan(1);
  if (rest.empty()) return {Action::kWindow, std::string(suite::kFirstProgram)};
  const std::string_view first = rest[0];
  // How many arguments the first one's form takes, the first included.
  std::size_t taken = 1;
  // Stands as it is when the word is a run name; the other branches replace it or return.
  Command command{Action::kWindow, std::string(first)};
  if (first == "--help") {
    command = {Action::kHelp, {}};
  } else if (first == "--replay") {
    if (rest.size() < 2) return bad("--replay needs a script file, or - for standard input");
    command = {Action::kReplay, std::string(rest[1])};
    taken = 2;
  } else if (first.starts_with("-")) {
    return bad("unknown option " + quoted(first));
  } else if (!is_run_name(first)) {
    return bad("no program of the suite is called " + quoted(first));
  }
  // For "--replay a b" rest holds three words and taken is 2, so the message quotes rest[2], which
  // is b.
  if (rest.size() > taken) return bad("unexpected argument " + quoted(rest[taken]));
  return command;
}

std::string help_text(std::string_view binary, std::span<const ProgramEntry> programs) {
  const std::string name(binary);
  std::string text;
  text += "usage: " + name + "                 start the suite at its start program, " +
          std::string(suite::kFirstProgram) + "\n";
  text += "       " + name + " NAME            start one program of the suite, as its run-name link does\n";
  text += "       " + name + " --replay FILE   run a script without a window (FILE - reads standard input)\n";
  text += "       " + name + " --help          show this help\n";
  text += "\nThe programs, by run name:\n";
  std::size_t width = 0;
  for (const ProgramEntry& program : programs) width = std::max(width, program.run_name.size());
  for (const ProgramEntry& program : programs) {
    // With salutor (7 letters) and wholesim (8) width is 8, which gives 3 and 2 spaces. As width
    // is the maximum, the subtraction cannot wrap.
    text += "  " + std::string(program.run_name) + std::string(width + 2 - program.run_name.size(), ' ') +
            std::string(program.about) + "\n";
  }
  return text;
}

}  // namespace app
