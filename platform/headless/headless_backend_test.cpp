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

TEST_F(HeadlessTest, OneEventPerWaitingIdleAndNoneBeforeTheLastKeyIsRead) {
  int actions = 0;
  backend.key("a");
  backend.at_next_wait([&](Machine&) { ++actions; });
  backend.click(30, 40);
  machine.idle();  // not waiting for input (a delay): nothing is handed out
  EXPECT_TRUE(machine.keyboard.empty());
  waiting_idle();
  EXPECT_EQ(machine.keyboard.size(), 1u);
  EXPECT_EQ(actions, 0);
  waiting_idle();  // the key is still unread: the action may run, the press must wait
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(backend.mouse_left());
  EXPECT_EQ(machine.inkey(), "a");
  machine.idle();  // a key was taken: the program is busy, not waiting
  EXPECT_FALSE(backend.mouse_left());
  waiting_idle();
  EXPECT_TRUE(backend.mouse_left());
  EXPECT_EQ(backend.mouse_x(), 30);
  waiting_idle();
  EXPECT_FALSE(backend.mouse_left());
  EXPECT_TRUE(backend.script_spent());
  EXPECT_THROW(waiting_idle(), InputEnded);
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

}  // namespace
}  // namespace platform
