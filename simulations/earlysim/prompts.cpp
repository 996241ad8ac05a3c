/*
 * Two prompts on the bottom screen rows that hold the program until a key or a mouse click
 * answers. Both poll keyboard and mouse in turn, idle when nothing came, and wait for a pressed
 * button to be released, so that one click cannot also answer the next screen. The first takes any
 * input, while the second turns clicks into key strings and derives a back-or-continue result from
 * them.
 */
#include "simulations/earlysim/prompts.h"

#include <string>

namespace earlysim {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;

void show_bar(platform::Screen& screen, bool continue_selected) {
  screen.locate(24, 3);
  screen.color(continue_selected ? 15 : 7, 1);
  screen.print("<PREVIOUS SCREEN>");
  screen.locate(24, 27);
  screen.color(continue_selected ? 7 : 15, 1);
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
  std::string key;
  while (key.empty()) {
    key = machine.inkey();
    platform::MousePoll poll = machine.toolkit.poll_mouse();
    if (poll.left) {
      key = "A";
      while (poll.left) {
        machine.idle();
        poll = machine.toolkit.poll_mouse();
      }
    }
    if (key.empty()) machine.idle();
  }
  machine.toolkit.hide_mouse();
}

BarResult previous_continue_bar(platform::Machine& machine) {
  platform::Screen& screen = machine.screen;
  show_bar(screen, true);
  float bar_selection = 1;
  machine.toolkit.show_mouse();
  std::string key;
  for (;;) {
    key.clear();
    int press_row = 0;
    int press_column = 0;
    while (key.empty()) {
      key = machine.inkey();
      platform::MousePoll poll = machine.toolkit.poll_mouse();
      if (poll.left) {
        // The place of the press counts, not that of the release, because the loop below
        // overwrites poll.
        press_row = poll.row;
        press_column = poll.column;
        while (poll.left) {
          machine.idle();
          poll = machine.toolkit.poll_mouse();
        }
      }
      // The press position stays until the next round, so a press outside
      // both zones does nothing more.
      if (key.empty() && press_row > 23) {
        // Columns 38 to 54 belong to neither zone. A key read in the same round wins over the
        // click.
        if (press_column > 54) key = "x";
        if (press_column < 38) key = std::string(1, kBackspace);
      }
      if (key.empty()) machine.idle();
    }
    // The explicit length is needed because the string begins with a zero character, where a plain
    // literal would end.
    if (key == std::string("\0K", 2)) {
      show_bar(screen, false);
      bar_selection = 0;
    } else if (key == std::string("\0M", 2)) {
      show_bar(screen, true);
      bar_selection = 1;
    }
    if (key == "x" || key[0] == kBackspace || key[0] == kEnter) break;
  }
  // Enter stands for the highlighted choice, so it becomes that choice's key before the result is
  // derived.
  if (key[0] == kEnter) key = bar_selection == 0 ? std::string(1, kBackspace) : "x";
  machine.toolkit.hide_mouse();
  return key == "x" ? BarResult::kOn : BarResult::kBack;
}

}  // namespace earlysim
