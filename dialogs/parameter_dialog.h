// The parameter dialogs of the nephron simulations: the inputs asked from a
// table of rows, all on one screen (the first dialog) or one alone with its
// current value (the change menu). A value out of its limits shows the
// row's message under the question, waits for the continue prompt, which
// clears the screen from the question's first row down, and is asked again;
// the input holds the refused value meanwhile, so that an empty entry tests
// it again. What the model reads is derived from an accepted value. The
// routine is written once; each program's folder holds its table.
#pragma once

#include <span>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "platform/numbers.h"

namespace dialogs {

// One side of an input's range: a value below `bound` (or above it, on the
// high side) is refused with `message`; `refuses_bound` refuses the bound
// itself too. No message: no limit on that side.
struct InputLimit {
  float bound = 0;
  std::span<const std::string_view> message{};
  bool refuses_bound = false;
};

// The number field a program's dialog uses: an empty entry keeps the value,
// or (the nonzero field) any entry worth 0 keeps it.
enum class NumberField { kEmptyKeeps, kZeroKeeps };

template <class Program>
struct InputRow {
  std::span<const std::string_view> prompt;  // the question, one text row each
  std::string_view hint;                     // in colour 7 on the row under the question
  int first_dialog_row;                      // the question's first row when all share the screen
  int entry_column;                          // on the question's last row
  float& (*value)(Program&);
  InputLimit low{};
  InputLimit high{};
  // The messages stand on the rows under the hint (the pressure's, which
  // the next question's rows follow), not from the row under the entry.
  bool messages_below_hint = false;
  // The hooks of the few inputs that differ. `tested`: the value the limits
  // test where it is not the one entered (a factor, a quotient), derived as
  // soon as a value is entered. `shown`: the current value shown when the
  // input is asked alone, where it is not the input. `accepted`: what an
  // accepted value sets or shows.
  float (*tested)(Program&) = nullptr;
  float (*shown)(Program&) = nullptr;
  void (*accepted)(Program&) = nullptr;
};

namespace parameter_dialog_detail {
bool refused_below(const InputLimit& limit, float value);
bool refused_above(const InputLimit& limit, float value);
// The question, its hint and (asked alone) the current value, for an entry
// on `entry_row`.
void show_question(platform::Screen& screen, std::span<const std::string_view> prompt, std::string_view hint, int top,
                   bool with_current_value, float current_value);
void show_message(platform::Machine& machine, std::span<const std::string_view> message, int first_row, int top);
}  // namespace parameter_dialog_detail

// Asks one input until it lies within its limits.
template <class Program>
void ask_input(platform::Machine& machine, Program& program, const InputRow<Program>& row, bool all_on_one_screen,
               NumberField field) {
  namespace detail = parameter_dialog_detail;
  const int top = all_on_one_screen ? row.first_dialog_row : 1;
  const int entry_row = top + static_cast<int>(row.prompt.size()) - 1;
  float& value = row.value(program);
  for (;;) {
    detail::show_question(machine.screen, row.prompt, row.hint, top, !all_on_one_screen,
                          row.shown != nullptr ? row.shown(program) : value);
    if (field == NumberField::kEmptyKeeps) {
      read_number_field(machine, entry_row, row.entry_column, value);
    } else {
      read_nonzero_number_field(machine, entry_row, row.entry_column, value);
    }
    const float tested = row.tested != nullptr ? row.tested(program) : value;
    std::span<const std::string_view> message;
    if (detail::refused_below(row.low, tested)) message = row.low.message;
    if (detail::refused_above(row.high, tested)) message = row.high.message;
    if (message.empty()) break;
    detail::show_message(machine, message, entry_row + (row.messages_below_hint ? 2 : 1), top);
  }
  if (row.accepted != nullptr) row.accepted(program);
}

// which 1: every row in turn on one cleared screen; k from 2: row k - 2
// alone. The screen is cleared at the end.
template <class Program>
void ask_parameters(platform::Machine& machine, Program& program, std::span<const InputRow<Program>> rows, float which,
                    NumberField field) {
  machine.screen.cls();
  const int asked = platform::round_half_even(which);
  if (asked == 1) {
    for (const InputRow<Program>& row : rows) ask_input(machine, program, row, true, field);
  } else if (asked >= 2 && asked - 2 < static_cast<int>(rows.size())) {
    ask_input(machine, program, rows[static_cast<std::size_t>(asked - 2)], false, field);
  }
  machine.screen.cls();
}

}  // namespace dialogs
