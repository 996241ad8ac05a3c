#include "platform/headless/replay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/headless/picture.h"
#include "platform/headless/test_programs.h"

namespace platform {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result run_script(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = replay(in, out, err, testing::probe_table());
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
  for (const char* bad : {"enter", "F11", "F0", "ab", "", "\x01"}) EXPECT_EQ(script_key_code(bad), "") << bad;
}

TEST(Replay, BadLinesAreReportedWithTheirNumber) {
  const char* bad_lines[] = {
      "kye a",      "key",      "key Enter Esc", "key enter", "move 320 0", "click 0 200",
      "press -1 5", "move 1",   "wait -1",       "wait soon", "time 86400", "mouse maybe",
      "drive 3",    "drive AB", "type",          "png",       "screen now", "missing",
  };
  for (const char* line : bad_lines) {
    const Result r = run_script("start probe\n\n" + std::string(line) + "\nkey q\n");
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out, "end: bad script line 3\n") << line;
    EXPECT_NE(r.err.find("line 3:"), std::string::npos) << line;
  }
  const Result late = run_script("start probe\nkey a\nstart other\n");
  EXPECT_EQ(late.status, 2);
  EXPECT_EQ(late.out, "end: bad script line 3\n");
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
  EXPECT_TRUE(r.out.starts_with("end: stalled")) << r.out;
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

TEST(Replay, FileAndStandardInputNames) {
  const std::string file = ::testing::TempDir() + "replay_test_script.txt";
  std::ofstream(file) << "start probe\r\nkey q\r\n";
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(replay_file(file, testing::probe_table()), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "end: suite ended\n");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(replay_file(file + ".none", testing::probe_table()), 2);
  ::testing::internal::GetCapturedStdout();
}

}  // namespace
}  // namespace platform
