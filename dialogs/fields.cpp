// The continue prompt and the key-by-key number fields.
#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/input_wait.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace dialogs {
namespace {

// The typed text of a number field; the echo never goes past column 40, so
// a long entry can neither run onto the next row nor move the cursor off it.
std::string read_field_text(platform::Machine& machine, int row, int column, bool accept_minus) {
  platform::Screen& screen = machine.screen;
  std::string text;
  screen.locate(row, column);
  for (;;) {
    const std::string key = machine.wait_key();
    const char c = key[0];
    if (c == platform::keys::kEnterCode) return text;
    if (c == platform::keys::kBackspaceCode) {
      if (!text.empty()) text.pop_back();
      const int at = column + static_cast<int>(text.size());
      if (at > platform::kTextColumns) continue;
      screen.locate(row, at);
      screen.print(" ");
      screen.locate(row, at);
      continue;
    }
    const bool wanted = c == '.' || (c >= '0' && c <= '9') || (accept_minus && c == '-');
    if (!wanted || key.size() != 1) continue;
    const int at = column + static_cast<int>(text.size());
    if (at > platform::kTextColumns) continue;
    screen.locate(row, at);
    screen.print(key);
    text += c;
  }
}

}  // namespace

void wait_continue_click(platform::Machine& machine, int row, ContinueStyle style) {
  platform::Screen& screen = machine.screen;
  screen.locate(25, 14);
  if (style == ContinueStyle::kGreyLabel) {
    screen.color(7, 1);
    screen.print("<CONTINUE>");
    screen.color(15, 1);
  } else {
    screen.print("<CONTINUE>");
  }

  machine.toolkit.show_mouse();
  wait_key_or_click(machine);  // any key, or a click anywhere
  machine.toolkit.hide_mouse();

  screen.fill_box(0, 8 * (row - 1) - 1, 320, 200, 0);
  screen.locate(row, 1);
}

void read_number_field(platform::Machine& machine, int row, int column, float& value, bool accept_minus) {
  const float old_value = value;
  const std::string text = read_field_text(machine, row, column, accept_minus);
  value = platform::text_value(text);
  if (value == 0.0f && text.empty()) value = old_value;
}

void read_nonzero_number_field(platform::Machine& machine, int row, int column, float& value) {
  const float old_value = value;
  const std::string text = read_field_text(machine, row, column, false);
  value = platform::text_value(text);
  if (value == 0.0f) value = old_value;
}

void print_message(platform::Screen& screen, std::string_view line) {
  // A line that does not fit the rest of the row starts on the next one, as
  // printing would put it; its row is blanked there.
  const int length = static_cast<int>(line.size());
  if (length <= platform::kTextColumns && screen.cursor_column() + length - 1 > platform::kTextColumns) {
    screen.print_line();
  }
  const int row = screen.cursor_row();
  const int end = screen.cursor_column() + static_cast<int>(line.size());  // first cell after it
  screen.print(line);
  if (end <= platform::kTextColumns) {
    screen.fill_box(8 * (end - 1), 8 * (row - 1), platform::kScreenWidth - 1, 8 * row - 1, 0);
  }
}

}  // namespace dialogs
