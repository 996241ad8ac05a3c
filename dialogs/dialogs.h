// The screen dialogues of the whole suite: the option picker, the framed
// text box, the continue prompt and the number fields. Each program passes
// its own table (picker kinds, title rule) as data; the routines are written
// once and name no program.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/machine.h"

namespace dialogs {

// ---------------------------------------------------------------- kinds
// A picker's kind: the number that one row of a program's table carries.
// Each program names its kinds by an enum class of its own, whose values are
// those numbers, so a row and a call both read as names; a kind that the
// table given has no row for is run-time error 5.
struct Kind {
  template <class Enum>
  requires std::is_enum_v<Enum>
  constexpr Kind(Enum kind) : number(static_cast<int>(kind)) {}  // implicit: a call names the kind alone
  int number;
};

// The row of `kind` in a program's table (any rows with a `kind`); a kind
// the table has no row for is run-time error 5, named for the routine
// that asked for it.
template <class Preset>
const Preset& preset_of(std::span<const Preset> presets, Kind kind, std::string_view routine) {
  for (const Preset& preset : presets) {
    if (preset.kind.number == kind.number) return preset;
  }
  throw platform::RunError{5, std::string(routine) + ": no picker of kind " + std::to_string(kind.number)};
}

// ---------------------------------------------------------------- option picker
struct PickerPreset {
  Kind kind;
  int rows;                      // number of items n
  int top, left, bottom, right;  // window interior in text cells
  std::string_view title;
  bool from_set_names;  // items come from data_set_names 1..n
};

struct PickerTable {
  std::span<const PickerPreset> presets;
  // The picker may be called while the four-colour mode is in force: it
  // selects the sixteen-colour mode (15 on 1) before it clears the screen.
  bool select_sixteen_colour_mode_first = false;
  // One key typed before the picker was shown is read and dropped.
  bool drop_pending_key = false;
};

// item_text and data_set_names are 1-based (index 0 unused).
using ItemTexts = std::array<std::string, 10>;

// Shows the picker of `kind` in `table` and returns the chosen item (1..n)
// in `choice`, a float because the programs compute with it (the change
// menu's item plus one is the parameter dialog's `which`).
void choose_option(platform::Machine& machine, float& choice, Kind kind, const PickerTable& table, ItemTexts& item_text,
                   const ItemTexts& data_set_names = {});

// The selection loop of every picker (choose_option here, the tutorials'
// question picker): lists item_text 1..rows in the open window 1 (item k on
// its row 2k, the first marked "<...>" in 7 on 1), then moves the marker with
// Up and Down (no wrapping) and confirms with Enter, a key that moves nothing
// after the first input, or a press on the marked item. A press counts
// by the screen row where the button went down: row_offset + 2k + 2 for item
// k; the column is never tested. Hides the pointer, closes window 1 (its
// frame and items stay on the screen), sets 15 on 1 and returns the item.
int select_item(platform::Machine& machine, const ItemTexts& item_text, int rows, int row_offset);

// ---------------------------------------------------------------- text box
struct BoxCoords {
  std::int16_t top = 0, left = 0, bottom = 0, right = 0;
};

// Where the title goes: the column that centres it over the box's interior
// (over the screen when it is wider than the box), rounded half to even,
// and then moved right by two cells, one, none, or one only when the title
// fits the box (the move added before rounding).
enum class TitleRule { kPlusTwo, kPlusOne, kPlusZero, kPlusOneWhenItFits };
// The title rule, and whether the frame's pixel rectangle is kept in the
// common block (box_frame), for the pages that erase the last box by it.
struct TextBoxStyle {
  TitleRule title_rule;
  bool store_box_frame;
};
inline constexpr TextBoxStyle kTitlePlusTwoBox{TitleRule::kPlusTwo, false};
inline constexpr TextBoxStyle kCentredTitleBox{TitleRule::kPlusZero, false};
inline constexpr TextBoxStyle kFrameKeepingBox{TitleRule::kPlusOne, true};
inline constexpr TextBoxStyle kTitlePlusOneWhenItFitsBox{TitleRule::kPlusOneWhenItFits, false};

// Double frame around `box`, the title (if any) on its top row in 14 on 1,
// and the text word-wrapped from (top + 2, left + 2) down to the bottom row.
// A word wider than the box is broken at the width; a title wider than the
// screen is cut to end at column 40. Returns the part of the text that found
// no row in the box (empty when all of it is shown), so that callers and
// their tests can tell a page that lost its end.
std::string show_text_box(platform::Machine& machine, std::string_view text, const BoxCoords& box,
                          std::string_view title, const TextBoxStyle& style);

// The parts of show_text_box, for callers that lay out by the same rules.
// The text column where a title of this length starts (before any cut).
int title_column(const BoxCoords& box, int title_length, TitleRule rule);
// Where a title is printed: on the box's top row, cut to end by column 40.
struct TitleCells {
  int row = 0, column = 0;
  std::string text;
};
TitleCells title_cells(const BoxCoords& box, std::string_view title, TitleRule rule);
// The lines of `text` in a box `width` wide, at most `max_lines` of them;
// what did not fit goes to `rest` when given.
std::vector<std::string> wrap_text(std::string_view text, int width, int max_lines, std::string* rest = nullptr);

// ---------------------------------------------------------------- continue prompt
// "<CONTINUE>" at (25, 14), in 7 on 1 (then 15 on 1) or in the colours in
// force; waits for any key or a left click (taken on release), then clears
// from the top of `row` (and the pixel row above it) down and puts the
// cursor at (row, 1).
enum class ContinueStyle { kGreyLabel, kLabelInColoursInForce };
void wait_continue_click(platform::Machine& machine, int row, ContinueStyle style = ContinueStyle::kGreyLabel);

// ---------------------------------------------------------------- result pages
// "<MORE DATA>" at (25, 14) in 7 on 1: waits for any key or a left click
// anywhere (taken on release).
void more_data_prompt(platform::Machine& machine);
// "<PREVIOUS SCREEN>" at (24, 3) and "<CONTINUE>" at (24, 27), the selected
// one in 7; the arrows move the selection, Enter takes it, Backspace goes back
// and a lower-case "x" goes on at once; a left click on rows 24-25 left of
// mouse column 38 goes back, right of 54 goes on. True: back.
bool previous_continue_bar(platform::Machine& machine);

// ---------------------------------------------------------------- failure page
// The page of a failed model run's code, from row 3 at column 6 inside a
// double frame, closed by the continue prompt (which clears the screen).
// The code is the model's own single, taken to the nearest page (1 to 6);
// any other code shows the frame alone.
void show_failure_page(platform::Machine& machine, float failure_code);

// ---------------------------------------------------------------- number fields
// Key-by-key entry at (row, column): digits and the point (and the minus sign
// with accept_minus), Backspace, Enter. The echo never goes past
// column 40: keys that would go further are ignored. An empty entry keeps
// `value`; the nonzero variant also keeps it for any entry worth 0.
void read_number_field(platform::Machine& machine, int row, int column, float& value, bool accept_minus = false);
void read_nonzero_number_field(platform::Machine& machine, int row, int column, float& value);

// Prints one line of a parameter dialog's range message at the cursor and
// blanks the rest of its row. A message stands over the question's hint or
// its current value, and a longer text there (a value typed with many
// digits) must not leave its tail beside the message. A line that does not
// fit the rest of the cursor's row starts on the next row. The cursor stays
// after the message.
void print_message(platform::Screen& screen, std::string_view line);

}  // namespace dialogs
