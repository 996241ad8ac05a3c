// The "<CONTINUE>" button that closes every page of the water-movement
// family, and the tutorials' way back to the menu.
#include "dialogs/input_wait.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "suite/run_names.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

namespace {

// The button's cells: the label at row 25, columns 14 to 23, and one cell
// round it, judged by where the button comes up.
bool on_button(int row, int column) { return column >= 13 && column <= 24 && row >= 24 && row <= 26; }

// A key, or a click released on the button, which stands for a key that
// is not ESC; a click elsewhere is ignored and the wait goes on.
std::string wait_for_key_or_button(platform::Machine& machine) {
  const dialogs::KeyOrClick input = dialogs::wait_key_or_click(machine, [](const dialogs::Click& click) {
    return on_button(click.released.row, text_column_of(click.released.column));
  });
  return input.clicked() ? " " : input.key;
}

}  // namespace

int text_column_of(int mouse_column) { return platform::round_half_even(mouse_column / 2.0); }

void wait_continue_button(platform::Machine& machine, int row, ContinueMode mode, const dialogs::BoxCoords& box_coords,
                          EscapeRule escape) {
  platform::Screen& screen = machine.screen;
  screen.locate(25, 14);
  screen.color(7, 1);
  screen.print("<CONTINUE>");
  screen.color(15, 1);
  machine.inkey();  // a key typed before the button was shown does not answer it

  machine.toolkit.show_mouse();
  const std::string key = wait_for_key_or_button(machine);
  machine.toolkit.hide_mouse();

  if (escape == EscapeRule::kLeavesForMenu && platform::keys::first_code(key) == platform::keys::kEscCode) {
    machine.common.returning_from_tutorial = 1;
    screen.cls();
    // The menu draws on page 0 and shows it without clearing it: a tutorial
    // left while another page was in use (a collection's overflow is shown
    // on page 2) clears page 0 as well, so the menu does not come up over
    // an old drawing.
    if (screen.active_page() != 0 || screen.visible_page() != 0) {
      for (const int page : {screen.visible_page(), 0}) {
        screen.set_pages(page, page);
        screen.cls();
      }
    }
    machine.chain_program(suite::kRillpick);
  }

  switch (mode) {
    case ContinueMode::kClearFromRow:
      screen.fill_box(0, 8 * (row - 1) - 1, platform::kScreenWidth, platform::kScreenHeight, 0);
      screen.locate(row, 1);
      break;
    case ContinueMode::kEraseBox: {
      platform::CommonBlock& block = machine.common;
      block.box_frame_x1 = static_cast<float>(8 * box_coords.left - 5);
      block.box_frame_x2 = static_cast<float>(8 * box_coords.right + 5);
      block.box_frame_y1 = static_cast<float>(8 * box_coords.top - 5);
      block.box_frame_y2 = static_cast<float>(8 * box_coords.bottom + 5);
      screen.fill_box(static_cast<int>(block.box_frame_x1), static_cast<int>(block.box_frame_y1),
                      static_cast<int>(block.box_frame_x2), static_cast<int>(block.box_frame_y2), 0);
      break;
    }
    case ContinueMode::kEraseLabel:
      screen.locate(25, 14);
      screen.print("          ");
      break;
    case ContinueMode::kClearNothing: break;
  }
}

}  // namespace tutorials
