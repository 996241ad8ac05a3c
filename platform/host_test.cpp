/*
 * Checks the suite's run loop by giving it programs whose bodies are lambdas written in each test.
 * The fixture keeps a name-to-factory table; run_suite looks a name up, constructs a program from
 * it and follows the hand-over that its body throws. Locals captured by reference carry
 * observations from one start to the next and back to the test, while the machine carries the
 * state whose survival is being checked. Missing programs are made either through the backend or
 * by leaving a name out of the table.
 */
#include "platform/host.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless_backend.h"
#include "platform/readback.h"

namespace platform {
namespace {

// A program whose body is the test's: each start constructs a fresh one.
class Scripted : public Program {
 public:
  Scripted(Machine& machine, std::function<void(Machine&, int&)> body) : machine_(machine), body_(std::move(body)) {}
  void main() override { body_(machine_, own_counter_); }

 private:
  Machine& machine_;
  std::function<void(Machine&, int&)> body_;
  // Belongs to the instance, so a body that increments it reads 1 only when the program was
  // constructed anew.
  int own_counter_ = 0;
};

class HostTest : public ::testing::Test {
 protected:
  void add(const std::string& name, std::function<void(Machine&, int&)> body) {
    // The factory holds its own copy of body, so the lambda passed to add may be a temporary.
    // Anything the body captured by reference must outlive run_suite.
    table[name] = [body](Machine& m) { return std::make_unique<Scripted>(m, body); };
  }

  // Must stay declared before machine, whose constructor keeps a reference to the backend and
  // already asks it about the mouse.
  HeadlessBackend backend;
  Machine machine{backend};
  ProgramTable table;
};

TEST_F(HostTest, PlainRunsZeroTheCommonBlockChainsKeepItTheRestStays) {
  int visits = 0;
  add("first", [&](Machine& m, int& counter) {
    ++counter;
    ++visits;
    EXPECT_EQ(counter, 1);  // a fresh instance every time
    // Only the first visit enters here, and chain_program leaves by throwing, so the checks below
    // run on the second visit alone, after the plain run has replaced the common block.
    if (visits == 1) {
      m.common.returning_from_tutorial = 1;
      m.common.box_frame_x1 = 21;
      m.common.box_frame_y2 = 123;
      m.common.question_text = "Which?";
      m.common.last_fluid_level = 77;
      m.common.concentration_entry_status = 2;
      // Different active and visible pages show that both survive separately; the text then lands
      // on page 1.
      m.screen.set_pages(1, 2);
      m.screen.locate(4, 4);
      m.screen.print("kept");
      m.keyboard.push("k");
      // The reset has to come first, since it hides the pointer and puts it back on page 0.
      m.mouse_reset();
      m.mouse_show();
      m.set_mouse_page(2);
      m.chain_program("second");
    }
    EXPECT_EQ(m.common.returning_from_tutorial, 0);
    EXPECT_EQ(m.common.question_text, "");
    EXPECT_EQ(m.common.concentration_entry_status, 0);
    m.end_suite();
  });
  add("second", [&](Machine& m, int&) {
    EXPECT_EQ(m.common.returning_from_tutorial, 1);
    EXPECT_EQ(m.common.box_frame_x1, 21);
    EXPECT_EQ(m.common.box_frame_y2, 123);
    EXPECT_EQ(m.common.question_text, "Which?");
    EXPECT_EQ(m.common.last_fluid_level, 77);
    EXPECT_EQ(m.common.concentration_entry_status, 2);
    EXPECT_EQ(m.screen.active_page(), 1);
    EXPECT_EQ(m.screen.visible_page(), 2);
    EXPECT_EQ(read_text(m.screen, 1, 4, 4, 4), "kept");
    EXPECT_EQ(m.inkey(), "k");
    EXPECT_TRUE(m.mouse_shown());
    EXPECT_EQ(m.mouse_page(), 2);
    EXPECT_EQ(m.program_name(), "second");
    m.run_program("first");
  });
  SuiteEnd end;
  EXPECT_EQ(run_suite(machine, backend, table, "first", &end), 0);
  EXPECT_EQ(end.reason, "suite ended");
  EXPECT_EQ(visits, 2);
  // Three hand-overs are thrown but two recorded: the empty name from end_suite returns before the
  // backend is told.
  EXPECT_EQ(backend.handovers(), (std::vector<HandoverRecord>{{"first", "second", true}, {"second", "first", false}}));
}

TEST_F(HostTest, MissingProgramRaises53AtTheCallerAndATrapCanRetryAfterItAppears) {
  backend.set_missing("target", true);
  int failures = 0;
  add("menu", [&](Machine& m, int&) {
    // The first attempt throws RunError 53 and the handler's true repeats the body; the second
    // throws HandOver, which the trap does not catch, so it reaches run_suite.
    with_error_trap([&] { m.run_program("target"); },
                    [&](const RunError& error) {
                      EXPECT_EQ(error.number, 53);
                      EXPECT_EQ(m.program_name(), "menu");  // raised where the run was asked for
                      ++failures;
                      backend.set_missing("target", false);  // the student puts the disk in
                      return true;
                    });
  });
  add("target", [](Machine& m, int&) { m.end_suite(); });
  EXPECT_EQ(run_suite(machine, backend, table, "menu"), 0);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(backend.handovers(), (std::vector<HandoverRecord>{{"menu", "target", false}}));
}

TEST_F(HostTest, ARunNameOutsideTheTableIsMissingToo) {
  add("menu", [](Machine& m, int&) {
    // The catalogue made from the table rejects the name before the backend is asked.
    EXPECT_FALSE(m.program_present("unbuilt"));
    try {
      m.chain_program("unbuilt");
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, 53);
    }
    m.end_suite();
  });
  EXPECT_EQ(run_suite(machine, backend, table, "menu"), 0);
}

TEST_F(HostTest, UntrappedErrorIsShownWaitsForAKeyAndEndsNonZero) {
  add("menu", [](Machine& m, int&) {
    m.screen.color(15, 1);
    m.screen.locate(25, 1);
    m.screen.print("old text on the last rows");
    m.run_program("gone");
  });
  backend.set_missing("gone", true);
  bool seen = false;
  backend.at_next_wait([&](Machine& m) {
    seen = true;
    // 14 letters and 26 blanks make 40 columns.
    EXPECT_EQ(read_row(m.screen, 0, 24), "File not found" + std::string(26, ' '));
    EXPECT_EQ(read_text(m.screen, 0, 25, 1, 26), "Press any key to continue ");
  });
  // Queued before the run, because the error display loops until a key arrives.
  backend.key("x");
  ::testing::internal::CaptureStderr();
  SuiteEnd end;
  EXPECT_EQ(run_suite(machine, backend, table, "menu", &end), 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(backend.script_spent());  // the key ended the message
  EXPECT_EQ(end.reason, "error 53: File not found");
  EXPECT_NE(err.find("File not found (error 53)"), std::string::npos) << err;
}

TEST_F(HostTest, AProgramThatReturnsEndsTheSuite) {
  add("menu", [](Machine&, int&) {});
  EXPECT_EQ(run_suite(machine, backend, table, "menu"), 0);
}

}  // namespace
}  // namespace platform
