// The "<MORE DATA>" prompt between the first and the second half of a
// result screen.
#include "simulations/dialogs/dialogs.h"

namespace dialogs {

void more_data_prompt(platform::Machine& machine) {
  platform::Screen& screen = machine.screen;
  screen.locate(25, 14);
  screen.color(7, 1);
  screen.print("<MORE DATA>");
  screen.color(15, 1);
  machine.toolkit.show_mouse();
  for (;;) {
    if (!machine.inkey().empty()) break;
    platform::MousePoll poll = machine.toolkit.poll_mouse();
    if (poll.left) {
      while (poll.left) {
        machine.idle();
        poll = machine.toolkit.poll_mouse();
      }
      break;
    }
    machine.idle();
  }
  machine.toolkit.hide_mouse();
}

}  // namespace dialogs
