#include "dialogs/parameter_dialog.h"

namespace dialogs::parameter_dialog_detail {

bool refused_below(const InputLimit& limit, float value) {
  if (limit.message.empty()) return false;
  return value < limit.bound || (limit.refuses_bound && value == limit.bound);
}

bool refused_above(const InputLimit& limit, float value) {
  if (limit.message.empty()) return false;
  return value > limit.bound || (limit.refuses_bound && value == limit.bound);
}

void show_question(platform::Screen& screen, std::span<const std::string_view> prompt, std::string_view hint, int top,
                   bool with_current_value, float current_value) {
  const int entry_row = top + static_cast<int>(prompt.size()) - 1;
  screen.color(15, 1);
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    screen.locate(top + static_cast<int>(i), 1);
    screen.print(prompt[i]);
  }
  screen.color(7, 1);
  screen.locate(entry_row + 1, 1);
  screen.print(hint);
  if (with_current_value) {
    screen.locate(entry_row + 2, 1);
    screen.print("(Current value: ");
    screen.print_number(current_value);
    screen.print(")");
  }
  screen.color(15, 1);
}

void show_message(platform::Machine& machine, std::span<const std::string_view> message, int first_row, int top) {
  // Each line on a row of its own from column 1: a message stands over the
  // question's hint or its current value, and blanks what it leaves of them.
  int row = first_row;
  for (std::string_view line : message) {
    machine.screen.locate(row++, 1);
    print_message(machine.screen, line);
  }
  wait_continue_click(machine, top);
}

}  // namespace dialogs::parameter_dialog_detail
