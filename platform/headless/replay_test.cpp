#include "platform/headless/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <new>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/headless/picture.h"
#include "platform/headless/test_programs.h"

namespace platform {
namespace {

// The program a script without `start` starts: the suite passes its first.
constexpr std::string_view kDefaultStart = "probe";

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result run_script(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = replay(in, out, err, testing::probe_table(), kDefaultStart);
  return {status, out.str(), err.str()};
}

// The screen block the replay prints for a probe, rows 1 to 7 given, the rest blank.
std::string screen_block(const std::string& name, std::initializer_list<std::string> rows) {
  std::string text = "--- screen " + name + " ---\n";
  int n = 0;
  for (const auto& row : rows) {
    text += row + "\n";
    ++n;
  }
  for (; n < kTextRows; ++n) text += "\n";
  return text + "---\n";
}

TEST(Replay, KeysClicksScreensAndHandOversInOrder) {
  const Result r = run_script(
      "# a comment, then a blank line\n"
      "\n"
      "start probe\n"
      "key Up\n"
      "screen\n"
      "click 147 199\n"
      "screen\n"
      "type ab\n"
      "key c\n"
      "key F10\n"
      "screen\n"
      "key p\n"
      "key q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, screen_block("probe", {"probe 1", "", "ext H"}) +
                       screen_block("probe", {"probe 1", "", "ext H", "up 25 37"}) +
                       "handover probe -> other chained\n" + screen_block("other", {"other 1", "", "ext D"}) +
                       "handover other -> other plain\n"
                       "end: suite ended\n");
}

TEST(Replay, WithoutStartTheFirstProgramGivenRuns) {
  EXPECT_EQ(run_script("key w\nscreen\n").out, run_script("start probe\nkey w\nscreen\n").out);
  std::istringstream in("key w\nscreen\n");
  std::ostringstream out, err;
  replay(in, out, err, testing::probe_table(), "other");
  EXPECT_NE(out.str().find("--- screen other ---"), std::string::npos) << out.str();
}

TEST(Replay, ScreenRowsAreUtf8) {
  const Result r = run_script("start probe\nkey w\nscreen\n");
  EXPECT_NE(r.out.find("\nkey 119\n\n\n\n\n\n   ╔══WIN═══╗\n   ║        ║\n   ║        ║\n   ╚════════╝\n"),
            std::string::npos)
      << r.out;
}

TEST(Replay, EveryNamedKeyHasTheOriginalCode) {
  const std::pair<const char*, std::string> keys[] = {
      {"Enter", "\r"},     {"Esc", "\x1b"},      {"Backspace", "\b"},  {"Tab", "\t"},         {"Space", " "},
      {"Up", {"\0H", 2}},  {"Down", {"\0P", 2}}, {"Left", {"\0K", 2}}, {"Right", {"\0M", 2}}, {"Home", {"\0G", 2}},
      {"End", {"\0O", 2}}, {"PgUp", {"\0I", 2}}, {"PgDn", {"\0Q", 2}}, {"Ins", {"\0R", 2}},   {"Del", {"\0S", 2}},
      {"F1", {"\0;", 2}},  {"F2", {"\0<", 2}},   {"F9", {"\0C", 2}},   {"F10", {"\0D", 2}},   {"a", "a"},
      {"#", "#"},          {"7", "7"},
  };
  for (const auto& [name, code] : keys) EXPECT_EQ(script_key_code(name), code) << name;
  for (const char* bad : {"enter", "F11", "F0", "F02", "F-2", "ab", "", "\x01"})
    EXPECT_EQ(script_key_code(bad), "") << bad;
}

// A script whose line `line` is bad: it ends at once with status 2, the end
// line and one line on standard error that names the line, and none of the
// lines after it runs.
TEST(Replay, BadScriptsEndAtOnceNamingTheirLine) {
  struct Case {
    std::string script;
    int line;
    std::string message;  // a part of the message on standard error
  };
  const std::string bad = "start probe\n\n";  // the bad line is line 3
  const std::string long_word(200, 'x');
  const Case cases[] = {
      {bad + "kye a", 3, "unknown command 'kye'"},
      {bad + "key", 3, "'key' takes 1 argument"},
      {bad + "key Enter Esc", 3, "takes 1 argument"},
      {bad + "key enter", 3, "unknown key 'enter'"},
      {bad + "move 320 0", 3, "bad pixel '320 0'"},
      {bad + "click 0 200", 3, "bad pixel"},
      {bad + "press -1 5", 3, "bad pixel"},
      {bad + "move 1", 3, "takes 2 arguments"},
      {bad + "wait -1", 3, "bad number of seconds '-1'"},
      {bad + "wait soon", 3, "bad number of seconds 'soon'"},
      {bad + "time 86400", 3, "bad number of seconds"},
      {bad + "mouse maybe", 3, "mouse takes on or off"},
      {bad + "drive 3", 3, "bad drive letter '3'"},
      {bad + "drive AB", 3, "bad drive letter 'AB'"},
      {bad + "type", 3, "'type' needs text"},
      {bad + "png", 3, "'png' needs a file name"},
      {bad + "screen now", 3, "takes 0 arguments"},
      {bad + "missing", 3, "takes 1 argument"},
      {"start probe\nkey a\nstart other", 3, "'start' must come before any input"},
      // Waits the virtual clock could not count down in reasonable time, or
      // at all.
      {bad + "wait 1e30", 3, "wait '1e30' is longer than a week"},
      {bad + "wait 1e9", 3, "longer than a week"},
      {bad + "wait 604800.5", 3, "longer than a week"},
      {bad + "wait nan", 3, "bad number of seconds 'nan'"},
      {bad + "wait inf", 3, "bad number of seconds 'inf'"},
      {bad + "wait 1e400", 3, "bad number of seconds"},
      // A program the suite does not have.
      {"start nosuch\nkey q", 1, "no program of the suite is called 'nosuch'"},
      {"# first\nstart ../probe", 2, "no program of the suite is called '../probe'"},
      // A line too long to be a script's, wherever it is.
      {bad + "type " + std::string(70000, '7'), 3, "longer than 65536 bytes"},
      {bad + "# " + std::string(70000, '#'), 3, "longer than 65536 bytes"},
      // What a message quotes: control bytes, NUL and byte-order marks
      // escaped, at most 60 characters.
      {bad + std::string("kye\x01\x00\x1b[2J", 9), 3, "unknown command 'kye\\x01\\x00\\x1b[2J'"},
      {bad + "\xEF\xBB\xBFkey a", 3, "unknown command '\\xef\\xbb\\xbfkey'"},
      {bad + "key \xC3\xA9", 3, "unknown key '\xC3\xA9'"},
      {bad + "key \xFF", 3, "unknown key '\\xff'"},
      {bad + long_word, 3, "unknown command '" + std::string(60, 'x') + "...'"},
      // A picture that cannot be written stops the run where it was asked.
      {bad + "png /nonexistent-directory/x.png\nkey q", 3,
       "cannot write the picture to '/nonexistent-directory/x.png'"},
      // ... also where only the flush at the close finds the disk full.
      {bad + "png /dev/full\nkey q", 3, "cannot write the picture to '/dev/full'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.substr(0, 80));
    const Result r = run_script(c.script + "\nkey p\nkey q\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "end: bad script line " + std::to_string(c.line) + "\n");
    EXPECT_TRUE(r.err.starts_with("replay: line " + std::to_string(c.line) + ": ")) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_LE(r.err.size(), 200u) << r.err;
  }
}

TEST(Replay, BlanksAndAByteOrderMarkAtTheStartAreNoProblem) {
  // A tab is a blank like a space; an editor's byte-order mark before the
  // first line is skipped.
  const Result r = run_script("\xEF\xBB\xBFstart\tprobe\nkey\tx\ntype\tab\nscreen\t\nkey q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, screen_block("probe", {"probe 1", "", "key 98"}) + "end: suite ended\n");
}

// A program of the table that runs out of memory at once.
class Greedy : public Program {
 public:
  explicit Greedy(Machine&) {}
  void main() override { throw std::bad_alloc(); }
};

TEST(Replay, RunningOutOfMemoryEndsTheRunWithItsEndLine) {
  std::istringstream in("start greedy\n");
  std::ostringstream out, err;
  const int status = replay(in, out, err, ProgramTable{{"greedy", make_program<Greedy>}}, kDefaultStart);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out.str(), "end: out of memory\n");
}

TEST(Replay, EndsWhenTheScriptIsSpent) {
  const Result r = run_script("start probe\nkey x\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "end: script spent\n");
}

TEST(Replay, UntrappedErrorIsShownAndFails) {
  const Result r = run_script("start probe\nkey e\nscreen\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Illegal function call\nPress any key to continue\n---\n"), std::string::npos) << r.out;
  EXPECT_TRUE(r.out.ends_with("end: error 5: Illegal function call\n")) << r.out;
  // A key at the message ends the suite the same way.
  const Result keyed = run_script("start probe\nkey e\nkey x\nkey q\n");
  EXPECT_EQ(keyed.status, 1);
  EXPECT_EQ(keyed.out, "end: error 5: Illegal function call\n");
}

TEST(Replay, SettingsTakeEffectAtTheNextWaitForInput) {
  // The head settings hold from the start; "missing" later only after the key before it.
  const Result r = run_script("start probe\ntime 86395\nkey t\nscreen\nwait 10\nkey t\nscreen\nmissing other\nkey p\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("time 86395\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("time 5\n"), std::string::npos) << r.out;  // ten seconds on, through midnight
  EXPECT_TRUE(r.out.ends_with("end: error 53: File not found\n")) << r.out;

  const Result present = run_script("start probe\nmissing other\npresent other\nkey p\nkey q\n");
  EXPECT_EQ(present.out, "handover probe -> other plain\nend: suite ended\n");
}

TEST(Replay, WithoutAMouseClicksDoNothing) {
  const Result r = run_script("start probe\nmouse off\nclick 10 10\nscreen\n");
  EXPECT_EQ(r.out, screen_block("probe", {"probe 1"}) + "end: script spent\n");
  // Switched off later, the driver is gone from that point on.
  const Result later = run_script("start probe\nclick 10 10\nmouse off\npress 10 10\nscreen\n");
  EXPECT_EQ(later.out, screen_block("probe", {"probe 1", "", "", "up 2 3"}) + "end: script spent\n");
}

TEST(Replay, AProgramThatStopsAskingForInputEndsAsAFailure) {
  const Result r = run_script("start probe\nkey z\nkey q\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "end: stalled: the program took no input for an hour of virtual time\n");
}

// Waits for a left click and reads no key, as a tutorial's click steps do.
class ClickOnly : public Program {
 public:
  explicit ClickOnly(Machine& machine) : machine_(machine) {}
  void main() override {
    machine_.mouse_reset();
    while (!machine_.mouse_state().left) machine_.idle();
    machine_.end_suite();
  }

 private:
  Machine& machine_;
};

TEST(Replay, AProgramWaitingForAClickWhileKeysComeIsToldApart) {
  // The first key waits unread in the buffer, and the script's next one
  // behind it: the program waits for input the script does not give it.
  std::istringstream in("start clicks\nkey a\nkey b\nclick 5 5\n");
  std::ostringstream out, err;
  const ProgramTable table{{"clicks", make_program<ClickOnly>}};
  EXPECT_EQ(replay(in, out, err, table, kDefaultStart), 1);
  EXPECT_EQ(out.str(), "end: stalled: the program waited an hour for input other than the script's next key\n");
  // Given the click, it goes on.
  std::istringstream clicked("start clicks\nkey a\nclick 5 5\nkey b\n");
  std::ostringstream out2;
  EXPECT_EQ(replay(clicked, out2, err, table, kDefaultStart), 0);
  EXPECT_EQ(out2.str(), "end: suite ended\n");
}

TEST(Replay, TypedLineKeepsItsBlanks) {
  const Result r = run_script("start probe\nkey l\ntype a b  \nkey Enter\nscreen\n");
  EXPECT_EQ(r.out,
            screen_block("probe", {"probe 1", "", "key 108", "", "", "a b", "line a b"}) + "end: script spent\n");
}

TEST(Replay, PngIsWritten) {
  const std::string file = ::testing::TempDir() + "replay_test.png";
  std::remove(file.c_str());
  const Result r = run_script("start probe\nmove 100 100\npng " + file + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream in(file, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
}

TEST(Replay, PngShowsThePointerOnlyWhileItIsShownOnTheVisiblePage) {
  HeadlessBackend backend;
  Machine machine(backend);
  const std::string file = ::testing::TempDir() + "replay_pointer.png";
  auto saved = [&] {
    EXPECT_TRUE(save_visible_png(machine, 50, 60, file));
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::vector<std::uint8_t> plain = page_png(machine.screen, 0);
  EXPECT_EQ(saved(), plain);
  machine.mouse_reset();
  machine.mouse_show();
  EXPECT_NE(saved(), plain);
  machine.set_mouse_page(1);
  EXPECT_EQ(saved(), plain);
}

// Output that cannot be written (a full disk): the run fails and says so.
TEST(Replay, OutputThatCannotBeWrittenIsAFailure) {
  struct Refusing : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } refusing;
  std::ostream out(&refusing);
  std::istringstream script("start probe\nkey w\nscreen\nkey q\n");
  std::ostringstream err;
  EXPECT_EQ(replay(script, out, err, testing::probe_table(), kDefaultStart), 1);
  EXPECT_EQ(err.str(), "replay: the output could not be written\n");
  // A bad line keeps its own status.
  std::istringstream bad("kye\n");
  std::ostream out2(&refusing);
  EXPECT_EQ(replay(bad, out2, err, testing::probe_table(), kDefaultStart), 2);
}

TEST(Replay, FileAndStandardInputNames) {
  // A directory is no script.
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(replay_file(::testing::TempDir(), testing::probe_table(), kDefaultStart), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "end: cannot read the script\n");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("it is a directory"), std::string::npos);

  const std::string file = ::testing::TempDir() + "replay_test_script.txt";
  std::ofstream(file) << "start probe\r\nkey q\r\n";
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(replay_file(file, testing::probe_table(), kDefaultStart), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "end: suite ended\n");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(replay_file(file + ".none", testing::probe_table(), kDefaultStart), 2);
  ::testing::internal::GetCapturedStdout();
}

}  // namespace
}  // namespace platform
