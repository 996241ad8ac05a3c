// The option picker: a framed window of items, a marker moved by the arrow
// keys or the mouse, and the number of the chosen item.
#include <algorithm>
#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/input_wait.h"
#include "platform/keys.h"

namespace dialogs {
namespace {

// One input of the selection loop: a key, or the screen row at which the
// left button went down (taken once it is released).
struct PickerInput {
  std::string key;
  int pressed_row = 0;
};

// A press elsewhere than on an item row is dropped and the wait goes on;
// the row counts where the button went down, not where it came up. Item k
// stands on screen row row_offset + 2k + 2.
PickerInput wait_for_input(platform::Machine& machine, int rows, int row_offset) {
  auto item_row = [row_offset](const Click& click) { return click.pressed.row - row_offset; };
  const KeyOrClick input = wait_key_or_click(machine, [&](const Click& click) {
    const int row = item_row(click);
    return row >= 4 && row <= 2 * rows + 2 && row % 2 == 0;
  });
  if (input.clicked()) return {{}, item_row(input.click)};
  return {input.key, 0};
}

// An item between two marks. Built by appending: GCC 12 takes a character
// put in front of a string for an overlapping copy and warns.
std::string between(char left, std::string_view text, char right) {
  std::string item;
  item.reserve(text.size() + 2);
  item += left;
  item += text;
  item += right;
  return item;
}

void print_item(platform::Toolkit& toolkit, int window_row, std::string_view text, bool marked) {
  toolkit.locate_in_window(window_row, 3);
  if (marked) {
    toolkit.set_window_text_colors(7, 1);
    toolkit.print_in_window(between('<', text, '>'), 1);
  } else {
    toolkit.set_window_text_colors(15, 1);
    toolkit.print_in_window(between(' ', text, ' '), 1);
  }
}

}  // namespace

void choose_option(platform::Machine& machine, float& choice, Kind kind, const PickerTable& table, ItemTexts& item_text,
                   const ItemTexts& data_set_names) {
  platform::Screen& screen = machine.screen;
  platform::Toolkit& toolkit = machine.toolkit;

  if (table.select_sixteen_colour_mode_first) {
    screen.set_mode(platform::ScreenMode::kSixteenColour);
    screen.color(15, 1);
  }
  screen.cls();
  if (table.drop_pending_key) machine.inkey();

  toolkit.show_mouse();
  screen.locate(1, 1);

  const PickerPreset& preset = preset_of(table.presets, kind, "choose_option");
  const int rows = preset.rows;
  if (preset.from_set_names) {
    for (int k = 1; k <= rows; ++k) item_text[k] = data_set_names[k];
  }
  toolkit.open_window(1, {.top = preset.top,
                          .left = preset.left,
                          .bottom = preset.bottom,
                          .right = preset.right,
                          .title = std::string(preset.title)});

  choice = static_cast<float>(select_item(machine, item_text, rows, 0));
}

int select_item(platform::Machine& machine, const ItemTexts& item_text, int rows, int row_offset) {
  platform::Toolkit& toolkit = machine.toolkit;
  toolkit.locate_in_window(2, 3);
  toolkit.set_window_text_colors(7, 1);
  toolkit.print_in_window(between('<', item_text[1], '>'), 1);
  toolkit.set_window_text_colors(15, 1);
  for (int k = 2; k <= rows; ++k) {
    toolkit.locate_in_window(2 * k, 4);
    toolkit.print_in_window(item_text[k], 1);
  }

  int highlight_row = 2;
  int marker_row = 2;
  int pending_row = 0;
  // pending_row keeps its value from one input to the next, so a key that
  // moves nothing confirms the marked item except on the very first input.
  bool confirmed = false;
  while (!confirmed) {
    const PickerInput input = wait_for_input(machine, rows, row_offset);
    if (input.pressed_row != 0) {
      pending_row = input.pressed_row - 2;
    } else if (input.key == platform::keys::kDown) {
      pending_row = highlight_row + 2;
    } else if (input.key == platform::keys::kUp) {
      pending_row = highlight_row - 2;
    }
    if (pending_row == marker_row) confirmed = true;
    if (input.key == platform::keys::kEnter) confirmed = true;
    pending_row = std::clamp(pending_row, 2, 2 * rows);
    print_item(toolkit, highlight_row, item_text[highlight_row / 2], false);
    print_item(toolkit, pending_row, item_text[pending_row / 2], true);
    highlight_row = pending_row;
    marker_row = pending_row;
  }

  toolkit.set_window_text_colors(15, 1);
  toolkit.hide_mouse();
  toolkit.close_window(1);
  machine.screen.color(15, 1);
  return pending_row / 2;
}

}  // namespace dialogs
