// The tutorials' small input routines: a click in a region of the screen,
// a number typed key by key, and the page the mouse pointer is drawn on.
#include <algorithm>

#include "dialogs/input_wait.h"
#include "platform/keys.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

namespace {

constexpr int kMouseInterrupt = 0x33;
constexpr std::uint16_t kSetPointerPage = 0x1D;

// A plain decimal number: digits with at most one point, and not the point
// alone.
bool is_plain_number(const std::string& entry) {
  if (entry.empty() || entry == ".") return false;
  bool point_seen = false;
  for (char c : entry) {
    if (c >= '0' && c <= '9') continue;
    if (c == '.' && !point_seen) {
      point_seen = true;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

RegionClick wait_click_in_region(platform::Machine& machine, std::int16_t left, std::int16_t top, std::int16_t right,
                                 std::int16_t bottom) {
  platform::Toolkit& toolkit = machine.toolkit;
  toolkit.show_mouse();
  // Keys stay in the buffer; the cell is the one where the button came up.
  const dialogs::KeyOrClick input = dialogs::wait_key_or_click(machine, {}, {.keys_end_the_wait = false});
  RegionClick click;
  click.column = static_cast<std::int16_t>(text_column_of(input.click.released.column));
  click.row = static_cast<std::int16_t>(input.click.released.row);
  click.hit = left <= click.column && click.column <= right && top <= click.row && click.row <= bottom;
  toolkit.hide_mouse();
  return click;
}

NumberEntry read_number_entry(platform::Machine& machine) {
  platform::Screen& screen = machine.screen;
  NumberEntry result;
  std::string& entry = result.text;
  const int row = screen.cursor_row();
  const int start_column = screen.cursor_column();
  auto echo_column = [&] { return start_column + static_cast<int>(entry.size()); };
  for (;;) {
    const std::string key = machine.wait_key();
    if (platform::keys::is_extended(key)) {
      result.status = EntryStatus::kExtendedKey;
      return result;
    }
    const char code = platform::keys::first_code(key);
    if (code == platform::keys::kEnterCode) break;
    if (code == platform::keys::kBackspaceCode) {
      // Positions come from the entry, not the cursor, which reads column 40
      // both before and after a character has gone into the last column.
      const int column = entry.empty() ? screen.cursor_column() : (entry.pop_back(), echo_column());
      screen.locate(row, column);
      screen.print(" ");
      screen.locate(row, column);
      continue;
    }
    // The entry is meant for a short number on one row: once its echo has
    // reached column 40 further keys are ignored, so it never wraps onto the
    // next row, which Backspace could not reach.
    if (echo_column() > platform::kTextColumns) continue;
    screen.locate(row, echo_column());
    entry.push_back(code);
    screen.print(key);
  }
  screen.locate(row, std::min(echo_column(), platform::kTextColumns));
  screen.print_line();

  result.status = is_plain_number(entry) ? EntryStatus::kPlainNumber : EntryStatus::kNotANumber;
  if (result.status == EntryStatus::kNotANumber) {
    const int r = std::max(screen.cursor_row() - 1, 1);
    screen.fill_box(0, 8 * r, platform::kScreenWidth, platform::kScreenHeight, 0);
  }
  return result;
}

void set_mouse_page(platform::Machine& machine, platform::Registers& registers, std::int16_t page) {
  registers.ax = kSetPointerPage;
  registers.bx = static_cast<std::uint16_t>(page);
  machine.call_interrupt(kMouseInterrupt, registers);
}

}  // namespace tutorials
