/*
 * Takes the keyboard before the mouse in each round, and on a press hands over to the release
 * wait, so that a click is judged only once both of its polls are known.
 */
#include "dialogs/input_wait.h"

namespace dialogs {

platform::MousePoll wait_release(platform::Machine& machine) {
  platform::MousePoll poll;
  do {
    machine.idle();
    poll = machine.toolkit.poll_mouse();
  } while (poll.left);
  return poll;
}

KeyOrClick wait_key_or_click(platform::Machine& machine, const ClickTaken& taken, WaitRule rule) {
  for (;;) {
    KeyOrClick input;
    if (rule.keys_end_the_wait) input.key = machine.inkey();
    if (!input.key.empty() && !rule.mouse_polled_with_a_key) return input;
    const platform::MousePoll poll = machine.toolkit.poll_mouse();
    if (poll.left) {
      input.click = {poll, wait_release(machine)};
      if (!input.key.empty() || !taken || taken(input.click)) return input;
      // No idle is needed here, because the release wait has already idled at least once.
      continue;
    }
    if (!input.key.empty()) return input;
    machine.idle();
  }
}

}  // namespace dialogs
