/*
 * Checks the reading of the command line and the help text against a few fixed names, without the
 * real program table and without starting a process. The first test walks a table of argument
 * lists and compares the action, then the whole argument, or a part of the message when the
 * command line is bad. The second builds the help for two entries and tries binary_name with a
 * path and with no name.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace app {
namespace {

// Takes the place of the program table's lookup. std::less<> lets find take a string_view without
// building a std::string, and the match is exact, so Wholesim is refused.
bool is_run_name(std::string_view name) {
  static const std::set<std::string, std::less<>> names = {"salutor", "wholesim", "tubelab"};
  return names.find(name) != names.end();
}

TEST(CommandLine, EveryFormAndEveryBadArgument) {
  struct Case {
    // The views point at string literals, which outlive the table.
    std::vector<std::string_view> args;
    Action action;
    std::string argument;  // for a bad argument: a part of the message
  };
  // clang-format off
  const Case cases[] = {
      {{"tavemont"},                          Action::kWindow, "salutor"},  // the suite at its start
      {{"/usr/bin/tavemont"},                 Action::kWindow, "salutor"},
      {{},                                    Action::kWindow, "salutor"},  // started with no name at all
      {{"tavemont", "wholesim"},              Action::kWindow, "wholesim"},
      {{"tavemont", "--replay", "road.txt"},  Action::kReplay, "road.txt"},
      {{"tavemont", "--replay", "-"},         Action::kReplay, "-"},
      {{"tavemont", "--replay", "--help"},    Action::kReplay, "--help"},  // a script may have any name
      {{"tavemont", "--help"},                Action::kHelp,   ""},
      // Under a name that is no run name, the binary is the suite.
      {{"tavemont-1.0"},                      Action::kWindow, "salutor"},
      {{"tavemont-1.0", "--replay", "road"},  Action::kReplay, "road"},
      {{"./tavemont-1.0", "tubelab"},         Action::kWindow, "tubelab"},
      // Under a run name, through its link, the program, whatever follows.
      {{"wholesim"},                          Action::kWindow, "wholesim"},
      {{"/opt/lib/tavemont/tubelab", "--help"}, Action::kWindow, "tubelab"},
      // Anything else is named.
      {{"tavemont", "--bogus"},               Action::kBadArgument, "unknown option '--bogus'"},
      {{"tavemont", "-h"},                    Action::kBadArgument, "unknown option '-h'"},
      {{"tavemont", "--replay=road"},         Action::kBadArgument, "unknown option '--replay=road'"},
      {{"tavemont", "nosuchprogram"},         Action::kBadArgument, "no program of the suite is called 'nosuchprogram'"},
      {{"tavemont", "Wholesim"},              Action::kBadArgument, "no program of the suite is called 'Wholesim'"},
      {{"tavemont", "tavemont"},              Action::kBadArgument, "no program of the suite is called 'tavemont'"},
      {{"tavemont", ""},                      Action::kBadArgument, "no program of the suite is called ''"},
      {{"tavemont", "bad\x1b[2J"},            Action::kBadArgument, "called 'bad\\x1b[2J'"},
      {{"tavemont", "--replay"},              Action::kBadArgument, "--replay needs a script file"},
      {{"tavemont", "--replay", "a", "b"},    Action::kBadArgument, "unexpected argument 'b'"},
      {{"tavemont", "wholesim", "tubelab"},   Action::kBadArgument, "unexpected argument 'tubelab'"},
      {{"tavemont", "--help", "wholesim"},    Action::kBadArgument, "unexpected argument 'wholesim'"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string trace;
    // The brackets keep an empty argument visible: tavemont followed by "" gives [tavemont][],
    // while a start with no name at all leaves the trace empty.
    for (std::string_view arg : c.args) trace += "[" + std::string(arg) + "]";
    SCOPED_TRACE(trace);
    const Command command = read_command_line(c.args, is_run_name);
    EXPECT_EQ(command.action, c.action);
    // A part of the message is enough, so the hint about standard input after --replay can be
    // reworded without touching the table.
    if (c.action == Action::kBadArgument) {
      EXPECT_NE(command.argument.find(c.argument), std::string::npos) << command.argument;
    } else {
      EXPECT_EQ(command.argument, c.argument);
    }
  }
}

TEST(CommandLine, TheHelpGivesTheFormsUnderTheBinarysNameAndEveryProgram) {
  // help_text does not read make, so a null pointer will do.
  const ProgramEntry programs[] = {{"salutor", nullptr, "the start program"}, {"wholesim", nullptr, "the whole"}};
  const std::string help = help_text("tavemont-1.0", programs);
  // The two spaces at the end of each form make sure that the padding follows the name or option
  // directly, with nothing else run into it.
  for (const char* form :
       {"usage: tavemont-1.0  ", "tavemont-1.0 NAME  ", "tavemont-1.0 --replay FILE  ", "tavemont-1.0 --help  "}) {
    EXPECT_NE(help.find(form), std::string::npos) << form << "\n" << help;
  }
  // Both descriptions start after 12 characters: 2 + 7 + 3 for salutor and 2 + 8 + 2 for wholesim.
  // ends_with also holds the entries to their given order, with nothing printed after them.
  EXPECT_TRUE(help.ends_with("  salutor   the start program\n  wholesim  the whole\n")) << help;
  // The temporary vector lives through the call, and the result is a string of its own.
  EXPECT_EQ(binary_name(std::vector<std::string_view>{"/opt/bin/tavemont-1.0"}), "tavemont-1.0");
  EXPECT_EQ(binary_name(std::vector<std::string_view>{}), "tavemont");
}

}  // namespace
}  // namespace app
