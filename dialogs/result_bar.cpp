// The "<MORE DATA>" prompt and the "<PREVIOUS SCREEN>" / "<CONTINUE>" bar of
// the result pages.
#include "dialogs/dialogs.h"
#include "platform/keys.h"

namespace dialogs {
namespace {

constexpr char kBack = platform::keys::kBackspaceCode;
constexpr char kGoOn = 'x';
constexpr char kEnter = platform::keys::kEnterCode;

void show_bar(platform::Screen& screen, float bar_selection) {
  screen.color(bar_selection == 0 ? 7 : 15, 1);
  screen.locate(24, 3);
  screen.print("<PREVIOUS SCREEN>");
  screen.color(bar_selection == 0 ? 15 : 7, 1);
  screen.locate(24, 27);
  screen.print("<CONTINUE>");
  screen.color(15, 1);
}

}  // namespace

void more_data_prompt(platform::Machine& machine) {
  platform::Screen& screen = machine.screen;
  screen.locate(25, 14);
  screen.color(7, 1);
  screen.print("<MORE DATA>");
  screen.color(15, 1);
  machine.toolkit.show_mouse();
  bool ended = false;
  while (!ended) {
    ended = !machine.inkey().empty();
    platform::MousePoll poll = machine.toolkit.poll_mouse();
    if (poll.left) {
      ended = true;
      while (poll.left) {
        machine.idle();
        poll = machine.toolkit.poll_mouse();
      }
    }
    if (!ended) machine.idle();
  }
  machine.toolkit.hide_mouse();
}

bool previous_continue_bar(platform::Machine& machine) {
  platform::Screen& screen = machine.screen;
  float bar_selection = 1;
  show_bar(screen, bar_selection);
  machine.toolkit.show_mouse();
  // What the wait ends with: a key as read, or what a press in a zone stands for.
  char command = 0;
  for (;;) {
    std::string key;
    command = 0;
    int press_row = 0;
    int press_column = 0;
    while (key.empty() && command == 0) {
      key = machine.inkey();
      platform::MousePoll poll = machine.toolkit.poll_mouse();
      if (poll.left) {
        press_row = poll.row;
        press_column = poll.column;
        while (poll.left) {
          machine.idle();
          poll = machine.toolkit.poll_mouse();
        }
      }
      if (key.empty() && press_row > 23) {
        if (press_column > 54) command = kGoOn;
        if (press_column < 38) command = kBack;
      }
      if (key.empty() && command == 0) machine.idle();
    }
    if (key == platform::keys::kLeft) {
      bar_selection = 0;
      show_bar(screen, bar_selection);
    } else if (key == platform::keys::kRight) {
      bar_selection = 1;
      show_bar(screen, bar_selection);
    } else if (key.size() == 1) {
      command = key[0];
    }
    if (command == kGoOn || command == kBack || command == kEnter) break;
  }
  if (command == kEnter) command = bar_selection == 0 ? kBack : kGoOn;
  machine.toolkit.hide_mouse();
  return command == kBack;
}

}  // namespace dialogs
