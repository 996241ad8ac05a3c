#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  // An idle step of a program that polled the mouse (waiting for input).
  void waiting_idle() {
    machine.mouse_state();
    machine.idle();
  }

  HeadlessBackend backend;
  Machine machine{backend};
};

TEST_F(HeadlessTest, OneEventPerWaitingIdleAndNoSecondKeyBeforeTheFirstIsRead) {
  int actions = 0;
  backend.key("a");
  backend.at_next_wait([&](Machine&) { ++actions; });
  backend.key("b");
  backend.click(30, 40);
  machine.idle();  // not waiting for input (a delay): nothing is handed out
  EXPECT_TRUE(machine.keyboard.empty());
  waiting_idle();
  EXPECT_EQ(machine.keyboard.size(), 1u);
  EXPECT_EQ(actions, 0);
  waiting_idle();  // "a" is still unread: the action may run, "b" must wait
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(machine.keyboard.size(), 1u);
  EXPECT_EQ(machine.inkey(), "a");
  machine.idle();  // a key was taken: the program is busy, not waiting
  EXPECT_TRUE(machine.keyboard.empty());
  waiting_idle();
  EXPECT_EQ(machine.inkey(), "b");
  machine.idle();
  waiting_idle();
  EXPECT_TRUE(backend.mouse_left());
  EXPECT_EQ(backend.mouse_x(), 30);
  waiting_idle();  // this poll sees the button go down: busy, the release waits
  EXPECT_TRUE(backend.mouse_left());
  waiting_idle();
  EXPECT_FALSE(backend.mouse_left());
  EXPECT_TRUE(backend.script_spent());
  waiting_idle();  // the poll that sees the release is busy with it too
  EXPECT_THROW(waiting_idle(), InputEnded);
}

// A program waiting for the button to come up reads only the mouse: a key
// typed meanwhile stays in the buffer and the release still arrives.
TEST_F(HeadlessTest, AReleaseArrivesWhileAKeyTypedDuringTheHoldIsUnread) {
  backend.press(30, 40);
  backend.key("k");
  backend.release(30, 40);
  waiting_idle();
  waiting_idle();  // sees the button go down: busy
  EXPECT_TRUE(backend.mouse_left());
  waiting_idle();
  EXPECT_EQ(machine.keyboard.size(), 1u);
  waiting_idle();
  EXPECT_FALSE(backend.mouse_left());
  EXPECT_EQ(machine.inkey(), "k");
}

TEST_F(HeadlessTest, WaitHoldsLaterStepsForItsVirtualTime) {
  backend.set_time_of_day(1000);
  backend.wait(2.5);
  backend.key("k");
  const double start = machine.time_of_day();
  while (machine.inkey().empty()) machine.idle();
  EXPECT_NEAR(machine.time_of_day() - start, 2.5 + HeadlessBackend::kIdleStep, 1e-6);
  EXPECT_EQ(backend.idle_steps(), 251);
}

TEST_F(HeadlessTest, ADelayCostsNoRealTimeAndReleasesNoInput) {
  backend.key("k");
  machine.delay(600);  // ten minutes of virtual time
  EXPECT_TRUE(machine.keyboard.empty());
  EXPECT_NEAR(machine.time_of_day(), 43200 + 600, 0.02);
  EXPECT_EQ(machine.wait_key(), "k");
}

// A click taken on the release, then an animation (busy waits on the clock),
// then "drop one pending key": the key after the click must come only once
// the program waits again, and a screen after the click shows the picture
// the animation left.
TEST_F(HeadlessTest, AnAnimationAfterAClickReleasesNothingUntilTheProgramWaitsAgain) {
  backend.click(30, 40);
  double shown_at = -1;
  backend.at_next_wait([&](Machine& m) { shown_at = m.time_of_day(); });
  backend.key("k");
  MousePoll poll = machine.toolkit.poll_mouse();
  while (!poll.left) {
    machine.idle();
    poll = machine.toolkit.poll_mouse();
  }
  while (poll.left) {
    machine.idle();
    poll = machine.toolkit.poll_mouse();
  }
  const double released_at = machine.time_of_day();
  machine.delay(2.0);
  EXPECT_EQ(shown_at, -1.0);
  EXPECT_TRUE(machine.keyboard.empty());
  machine.inkey();  // drops nothing: no key has been handed out yet
  EXPECT_EQ(machine.wait_key(), "k");
  EXPECT_GE(shown_at, released_at + 2.0);
}

// Reading a key, then polling the mouse before acting on the key, still
// counts as busy: the next event waits for the next round.
TEST_F(HeadlessTest, ARoundThatReadAKeyIsNotAWaitEvenWithALaterPoll) {
  backend.key("a");
  backend.key("b");
  EXPECT_EQ(machine.wait_key(), "a");
  machine.mouse_state();
  machine.delay(1.0);
  EXPECT_TRUE(machine.keyboard.empty());
  machine.inkey();
  EXPECT_EQ(machine.wait_key(), "b");
}

// However many hand-overs a run makes, the record keeps only the last ones,
// in order, and its memory does not grow.
TEST_F(HeadlessTest, TheRecordOfHandOversKeepsTheLastFewOnly) {
  for (int i = 0; i < 100000; ++i) backend.on_handover(i % 2 == 0 ? "a" : "b", std::to_string(i), i % 3 == 0);
  const auto& kept = backend.handovers();
  ASSERT_EQ(kept.size(), HeadlessBackend::kKeptHandovers);
  EXPECT_LE(kept.capacity(), 2 * HeadlessBackend::kKeptHandovers);
  EXPECT_EQ(kept.back(), (HandoverRecord{"b", "99999", true}));
  EXPECT_EQ(kept.front().to, std::to_string(100000 - HeadlessBackend::kKeptHandovers));
}

}  // namespace
}  // namespace platform
