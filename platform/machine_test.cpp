#include "platform/machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless_backend.h"
#include "platform/readback.h"

namespace platform {
namespace {

class MachineTest : public ::testing::Test {
 protected:
  // One idle step in which the program is waiting for input: the backend
  // hands out the next scripted event.
  void waiting_step() {
    machine.mouse_state();
    machine.idle();
  }

  HeadlessBackend backend;
  Machine machine{backend};
};

TEST_F(MachineTest, KeysComeInOrderOnePerIdleStepAndADroppedReadSwallowsNone) {
  backend.key("a");
  backend.key(std::string("\0H", 2));
  backend.key("\r");
  backend.key(std::string("\0;", 2));
  // "Read one pending key and drop it" before anything was handed out.
  EXPECT_EQ(machine.inkey(), "");
  EXPECT_EQ(machine.wait_key(), "a");
  EXPECT_EQ(machine.inkey(), "");  // the next key comes only with an idle step
  machine.idle();                  // ... and not in the round that took "a": it is busy with it
  EXPECT_TRUE(machine.keyboard.empty());
  EXPECT_EQ(machine.inkey(), "");
  machine.idle();
  const std::string up = machine.inkey();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], 'H');
  EXPECT_EQ(machine.wait_key(), "\r");
  EXPECT_EQ(machine.wait_key(), std::string("\0;", 2));
  EXPECT_THROW(machine.wait_key(), InputEnded);
}

TEST_F(MachineTest, KeysPushedByABackendQueueInOrder) {
  machine.keyboard.push("x");
  machine.keyboard.push(std::string("\0P", 2));
  machine.keyboard.push("");  // not a key
  EXPECT_EQ(machine.keyboard.size(), 2u);
  EXPECT_EQ(machine.inkey(), "x");
  EXPECT_EQ(machine.inkey(), std::string("\0P", 2));
  EXPECT_EQ(machine.inkey(), "");
}

TEST_F(MachineTest, MousePositionIsInVirtualUnitsAndTextCells) {
  struct Case {
    int x, y;
    int column, row;
  };
  // clang-format off
  const Case cases[] = {{0, 0, 1, 1},     {3, 7, 1, 1},       {4, 8, 2, 2},   {147, 100, 37, 13},
                        {148, 100, 38, 13}, {216, 199, 55, 25}, {319, 199, 80, 25}};
  // clang-format on
  machine.toolkit.init_menus();
  for (const Case& c : cases) {
    backend.move(c.x, c.y);
    waiting_step();
    EXPECT_EQ(machine.mouse_state().x, 2 * c.x);
    EXPECT_EQ(machine.mouse_state().y, c.y);
    const MousePoll poll = machine.toolkit.poll_mouse();
    EXPECT_EQ(poll.column, c.column) << c.x;
    EXPECT_EQ(poll.row, c.row) << c.y;
  }
  backend.press(10, 10);
  waiting_step();
  EXPECT_TRUE(machine.toolkit.poll_mouse().left);
  machine.idle();  // the round that saw the button go down is busy with it
  backend.release(20, 10);
  waiting_step();
  EXPECT_FALSE(machine.toolkit.poll_mouse().left);
  EXPECT_EQ(machine.toolkit.poll_mouse().column, 6);
}

TEST_F(MachineTest, WithoutADriverNoButtonAndShowHideDoNothing) {
  backend.set_mouse_present(false);
  EXPECT_FALSE(machine.mouse_reset());
  backend.press(100, 100);
  waiting_step();
  const MousePoll poll = machine.toolkit.poll_mouse();
  EXPECT_FALSE(poll.left);
  EXPECT_FALSE(poll.right);
  machine.toolkit.show_mouse();
  EXPECT_FALSE(machine.mouse_shown());
  Registers r;
  r.ax = 0x1D;
  r.bx = 3;
  machine.call_interrupt(0x33, r);
  EXPECT_EQ(machine.mouse_page(), 0);
}

TEST_F(MachineTest, ShowHideCounter) {
  ASSERT_TRUE(machine.mouse_reset());
  EXPECT_FALSE(machine.mouse_shown());  // a reset hides the pointer
  machine.mouse_show();
  EXPECT_TRUE(machine.mouse_shown());
  machine.mouse_hide();
  machine.mouse_hide();
  machine.mouse_show();
  EXPECT_FALSE(machine.mouse_shown());  // two hides need two shows
  machine.mouse_show();
  EXPECT_TRUE(machine.mouse_shown());
  machine.mouse_show();
  machine.mouse_show();
  machine.mouse_hide();
  EXPECT_FALSE(machine.mouse_shown());  // showing never counts above "shown"
  machine.mouse_show();
  machine.mouse_reset();
  EXPECT_FALSE(machine.mouse_shown());
}

TEST_F(MachineTest, InterruptsGiveTheDriveAndSetThePointerPage) {
  Registers r;
  r.ax = 0x1900;
  machine.call_interrupt(0x21, r);
  EXPECT_EQ(r.ax, 0x1902);  // C
  backend.set_default_drive(0);
  r.ax = 0x1977;
  machine.call_interrupt(0x21, r);
  EXPECT_EQ(r.ax, 0x1900);  // A
  r.ax = 0x1D;
  r.bx = 2;
  machine.call_interrupt(0x33, r);
  EXPECT_EQ(machine.mouse_page(), 2);
  // A reset of the driver (every program's start-up) puts the pointer back
  // on page 0, so a program after one that drew on page 2 still sees it.
  machine.mouse_reset();
  EXPECT_EQ(machine.mouse_page(), 0);
}

TEST_F(MachineTest, LineInputEchoesEditsAndEndsOnTheNextRow) {
  machine.screen.locate(5, 10);
  backend.type("12x");
  backend.key("\b");
  backend.key(std::string("\0K", 2));  // extended keys do nothing in a line
  backend.key("\x1b");
  backend.type("5");
  backend.key("\r");
  EXPECT_EQ(machine.input_line(), "125");
  EXPECT_EQ(read_text(machine.screen, 0, 5, 9, 6), " 125  ");
  EXPECT_EQ(machine.screen.cursor_row(), 6);
  EXPECT_EQ(machine.screen.cursor_column(), 1);
}

// Keys past the end of the row are ignored, so the line holds what it shows.
TEST_F(MachineTest, LineEchoStopsAtTheEndOfTheRow) {
  machine.screen.locate(5, 38);
  backend.type("abcdef");
  backend.key("\b");
  backend.type("xy");
  backend.key("\r");
  EXPECT_EQ(machine.input_line(), "abx");
  EXPECT_EQ(read_text(machine.screen, 0, 5, 37, 4), " abx");
  EXPECT_EQ(read_row(machine.screen, 0, 6), std::string(40, ' '));
  EXPECT_EQ(machine.screen.cursor_row(), 6);
}

TEST_F(MachineTest, LineConversions) {
  struct Case {
    const char* typed;
    float single;
    std::int32_t whole;
  };
  // clang-format off
  const Case cases[] = {
      {"3.25", 3.25f, 3},          {"2.5", 2.5f, 2},  {"3.5", 3.5f, 4}, {"-2.5", -2.5f, -2}, {" 7x", 7.0f, 7},
      {"", 0.0f, 0},               {"abc", 0.0f, 0},  {"1e12", 1e12f, 2147483647},
      {"-1e12", -1e12f, -2147483647 - 1},
      // A whole number keeps every digit a 32-bit number holds, past the
      // seven that a single keeps.
      {"16777217", 16777216.0f, 16777217}, {"2147483647", 2147483648.0f, 2147483647},
      {"-2147483648", -2147483648.0f, -2147483647 - 1}, {"123456789.5", 123456792.0f, 123456790},
  };
  // clang-format on
  for (const Case& c : cases) {
    backend.type(c.typed);
    backend.key("\r");
    EXPECT_EQ(machine.input_single(), c.single) << c.typed;
    backend.type(c.typed);
    backend.key("\r");
    EXPECT_EQ(machine.input_long(), c.whole) << c.typed;
  }
}

TEST_F(MachineTest, ClockAcrossMidnight) {
  backend.set_time_of_day(86399.5);
  EXPECT_EQ(machine.time_of_day_whole(), 86400);  // half to even
  backend.set_time_of_day(86398.5);
  EXPECT_EQ(machine.time_of_day_whole(), 86398);
  // A 90-second limit started at 23:59:50 still stops.
  backend.set_time_of_day(86390.0);
  const double start = machine.time_of_day();
  const std::int32_t start_whole = machine.time_of_day_whole();
  long long rounds = 0;
  while (machine.seconds_since(start) < 90.0) {
    machine.idle();
    ++rounds;
  }
  EXPECT_NEAR(static_cast<double>(rounds) * HeadlessBackend::kIdleStep, 90.0, 0.02);
  EXPECT_NEAR(machine.time_of_day(), 80.0, 0.02);
  EXPECT_NEAR(machine.seconds_since(start_whole), 90.0, 0.02);
  // A whole-second start rounded up past the reading is no time at all.
  backend.set_time_of_day(100.4);
  EXPECT_EQ(machine.seconds_since(100.9), 0.0);
  machine.delay(10);
  EXPECT_NEAR(machine.time_of_day(), 110.4, 0.02);
}

TEST_F(MachineTest, RndIsTheSameSequenceAtEveryProgramStart) {
  machine.begin_program("first");
  std::vector<float> first;
  for (int i = 0; i < 1000; ++i) {
    const float r = machine.rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    first.push_back(r);
  }
  EXPECT_NE(first[0], first[1]);
  machine.begin_program("second");
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(machine.rnd(), first[static_cast<std::size_t>(i)]) << i;
}

TEST_F(MachineTest, DataFilesBesideTheProgramAndError53) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "machine_test_data";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "glyf_set.dat", std::ios::binary) << std::string("\x01\x02\x00\xff", 4);
  machine.set_program_dir(dir.string());
  EXPECT_EQ(machine.load_data_file("GLYF_SET.DAT"), (std::vector<std::uint8_t>{1, 2, 0, 255}));
  try {
    machine.load_data_file("NONE.DAT");
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, 53);
    EXPECT_EQ(run_error_message(error.number), "File not found");
  }
}

// An installed binary finds its private folder relative to itself, wherever
// the tree stands; without one (the build tree) the folder is its own.
TEST(ProgramDir, ThePrivateFolderBesideTheBinaryOrTheBinarysOwn) {
  const auto root = std::filesystem::path(::testing::TempDir()) / ("machine_test_tree_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "bin");
  const auto binary = root / "bin" / "tavemont";
  EXPECT_EQ(program_dir_for(binary, "../lib/tavemont"), (root / "bin").string());
  std::filesystem::create_directories(root / "lib" / "tavemont");
  EXPECT_EQ(program_dir_for(binary, "../lib/tavemont"), (root / "lib" / "tavemont").string());
  EXPECT_EQ(program_dir_for(binary, "../lib/x86_64-linux-gnu/tavemont"), (root / "bin").string());
  std::filesystem::remove_all(root);
}

// A data file that is there but may not be read: mode 000, or for a user
// whom no mode stops (root), a file the system lets nobody read.
TEST_F(MachineTest, ADataFileThatCannotBeReadSaysSoAndWhy) {
  const auto dir =
      std::filesystem::path(::testing::TempDir()) / ("machine_test_unreadable_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "GLYF_SET.DAT";
  std::ofstream(file) << "x";
  std::filesystem::permissions(file, std::filesystem::perms::none);
  if (std::ifstream(file).good()) {
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/proc/sys/vm/drop_caches", file);
    if (std::ifstream(file).good() || !std::filesystem::exists(file)) GTEST_SKIP() << "no unreadable file to be had";
  }
  machine.set_program_dir(dir.string());
  try {
    machine.load_data_file("GLYF_SET.DAT");
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, 75);
    EXPECT_EQ(run_error_message(error.number), "Path/File access error");
    EXPECT_NE(error.detail.find("GLYF_SET.DAT: it cannot be read: Permission denied"), std::string::npos)
        << error.detail;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(MachineTest, ErrorTrapRetriesOrGivesUp) {
  int tries = 0;
  with_error_trap(
      [&] {
        if (++tries < 3) throw RunError{53, ""};
      },
      [](const RunError& e) { return e.number == 53; });
  EXPECT_EQ(tries, 3);
  EXPECT_THROW(with_error_trap([] { throw RunError{5, ""}; }, [](const RunError&) { return false; }), RunError);
  EXPECT_THROW(with_error_trap([&] { machine.end_suite(); }, [](const RunError&) { return true; }), HandOver);
}

}  // namespace
}  // namespace platform
