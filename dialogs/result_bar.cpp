// The "<MORE DATA>" prompt and the "<PREVIOUS SCREEN>" / "<CONTINUE>" bar of
// the result pages.
#include "dialogs/dialogs.h"
#include "dialogs/input_wait.h"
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

// The mouse is polled in the round a key comes too, and a button down then
// is held to its release before the key is taken.
constexpr WaitRule kHoldingKeyRound{.mouse_polled_with_a_key = true};

// A press on rows 24-25 left of mouse column 38 goes back, right of 54 goes
// on; anywhere else it stands for nothing.
char zone_command(const platform::MousePoll& pressed) {
  if (pressed.row <= 23) return 0;
  if (pressed.column > 54) return kGoOn;
  if (pressed.column < 38) return kBack;
  return 0;
}

}  // namespace

void more_data_prompt(platform::Machine& machine) {
  platform::Screen& screen = machine.screen;
  screen.locate(25, 14);
  screen.color(7, 1);
  screen.print("<MORE DATA>");
  screen.color(15, 1);
  machine.toolkit.show_mouse();
  wait_key_or_click(machine, {}, kHoldingKeyRound);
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
    const KeyOrClick input = wait_key_or_click(
        machine, [](const Click& click) { return zone_command(click.pressed) != 0; }, kHoldingKeyRound);
    const std::string& key = input.key;
    command = input.clicked() ? zone_command(input.click.pressed) : 0;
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
