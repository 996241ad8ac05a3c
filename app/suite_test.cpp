// The shipped binary: its command line and the replay tool behind it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/shell_command.h"

namespace {

using shell_command::bin_dir;
using shell_command::Outcome;
using shell_command::run;

TEST(Suite, ReplayFromStandardInputReportsAMissingStartProgramAsError53) {
  const Outcome outcome =
      run("printf 'missing wholesim\\nstart wholesim\\nscreen\\n' | " + bin_dir() + "/tavemont --replay - 2>/dev/null");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("File not found"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("end: error 53: File not found\n"), std::string::npos) << outcome.output;
  // A name the suite has no program for is a bad line of the script.
  const Outcome unknown = run("printf 'start nosuchprogram\\n' | " + bin_dir() + "/tavemont --replay - 2>&1");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.output.find("replay: line 1: no program of the suite is called 'nosuchprogram'"), std::string::npos)
      << unknown.output;
}

TEST(Suite, BadScriptLineAndBadUsageFail) {
  const std::string script = ::testing::TempDir() + "suite_bad.txt";
  std::ofstream(script) << "# fine\n\nkye Enter\n";
  const Outcome bad = run(bin_dir() + "/tavemont --replay " + script + " 2>&1");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("line 3"), std::string::npos) << bad.output;
  EXPECT_EQ(run(bin_dir() + "/tavemont --replay 2>/dev/null").status, 2);
}

// The forms of the command line as a shell gives them to the binary. The
// window forms run where no window can open, so they end at once, having
// tried to start a program. The renamed binary stands in a folder of the
// test's own: another build's run of the test may be making its own.
TEST(Suite, TheCommandLineAnswersEachForm) {
  const std::filesystem::path folder = ::testing::TempDir() + "suite_test_" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string renamed = (folder / "tavemont-1.0").string();
  std::filesystem::create_symlink(bin_dir() + "/tavemont", renamed);
  const std::string tavemont = bin_dir() + "/tavemont";
  const std::string no_window = "env SDL_VIDEODRIVER=nosuch ";
  const std::string road = " --replay " + std::string(TAVEMONT_SOURCE_DIR) + "/tests/replays/rillpick_road.txt";
  struct Case {
    std::string command;
    int status;
    std::string shown;  // a part of what it printed, standard error included
  };
  const Case cases[] = {
      {tavemont + " --help", 0, "usage: tavemont  "},
      {tavemont + " --help", 0, "\n  bufsim    simulation: acid-base balance"},
      {renamed + " --help", 0, "usage: tavemont-1.0  "},
      {"(" + tavemont + " --help > /dev/full)", 1, "tavemont: the help could not be written\n"},
      {renamed + road, 0, "handover waypick -> rillpick plain\n"},
      {no_window + tavemont, 1, "tavemont: cannot open the window"},
      {no_window + tavemont + " wholesim", 1, "tavemont: cannot open the window"},
      {no_window + renamed, 1, "tavemont: cannot open the window"},
      {tavemont + " --bogus", 2, "tavemont: unknown option '--bogus' (tavemont --help lists what it takes)\n"},
      {tavemont + " nosuchprogram", 2, "no program of the suite is called 'nosuchprogram' (tavemont --help"},
      {tavemont + " wholesim extra", 2, "unexpected argument 'extra'"},
      {renamed + " --bogus", 2, "tavemont-1.0: unknown option '--bogus' (tavemont-1.0 --help lists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const Outcome outcome = run(c.command + " 2>&1");
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_NE(outcome.output.find(c.shown), std::string::npos) << outcome.output;
  }
  // Through the renamed binary a road replays as through the binary itself.
  EXPECT_EQ(run(renamed + road).output, run(tavemont + road).output);
  std::filesystem::remove_all(folder);
}

TEST(Suite, WithoutADisplayTheLastWordSaysWhyAndWhatToDo) {
  // Whatever SDL or its libraries print first, the suite's own message comes
  // last, says why no window opened and names the way out.
  const std::string advice =
      "\nStart the suite from a desktop session, or run a script without a window: "
      "tavemont --replay FILE\n";
  const std::string no_display = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ";
  struct Case {
    std::string environment;
    std::string why;
  };
  const Case cases[] = {
      {no_display + "-u SDL_VIDEODRIVER", "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      // An empty driver name is none: SDL chooses, and no window nobody sees.
      {no_display + "SDL_VIDEODRIVER=", "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {no_display + "-u SDL_VIDEODRIVER DISPLAY=:1999", "the display \":1999\" (DISPLAY) cannot be opened"},
      // A driver asked for by name that does not start is the reason, not the display.
      {"env DISPLAY=:0 SDL_VIDEODRIVER=nosuch", "SDL_Init: nosuch not available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    const Outcome outcome = run(c.environment + " timeout 20 " + bin_dir() + "/wholesim 2>&1 >/dev/null");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.output.ends_with("tavemont: cannot open the window: " + c.why + advice)) << outcome.output;
  }
}

TEST(Suite, EveryRegisteredRunNameHasItsLinkBesideTheBinary) {
  std::istringstream names(TAVEMONT_RUN_NAME_LIST);
  for (std::string name; std::getline(names, name, ',');) {
    const std::filesystem::path link = std::filesystem::path(bin_dir()) / name;
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << name;
    EXPECT_EQ(std::filesystem::read_symlink(link), "tavemont") << name;
  }
}

}  // namespace
