// The dialogue routines of the water-movement family (its menu and the four
// tutorials): the "<CONTINUE>" button with its escape to the
// menu, the question picker, the click in a region of the screen, the
// key-by-key number entry, the pointer's display page, and the small screen
// and clock steps the scripts share. Each program passes its own table
// (question picker kinds) as data; the routines are written once. The family's shared
// block is platform::CommonBlock (machine.common): the flag, the last text
// box's frame, question_text and the last fluid level.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "platform/toolkit.h"

namespace tutorials {

// ---------------------------------------------------------------- mouse columns
// The mouse reports columns in 80-column units; text columns are half of
// that, rounded half to even (1 -> 0, 3 -> 2, 5 -> 2, 7 -> 4).
int text_column_of(int mouse_column);

// ---------------------------------------------------------------- continue button
// What ESC does at the button: in a tutorial it leaves for the menu at once;
// in the menu itself it is a key like any other.
enum class EscapeRule { kLeavesForMenu, kIsAKey };

// What the button clears once it is answered: the three things a page
// may clear, or nothing.
enum class ContinueMode {
  kClearFromRow,  // from pixel row 8 (row - 1) - 1 down (row 1: the whole
                  // screen), and the cursor at (row, 1)
  kEraseBox,      // the last text box: box_frame becomes the frame of
                  // box_coords widened by 5 pixels, filled with colour 0
  kEraseLabel,    // only the label: ten blanks at (25, 14)
  kClearNothing,
};

// "<CONTINUE>" at (25, 14) in 7 on 1 (then 15 on 1); one key typed ahead is
// dropped. Waits for a key, or for a left click released on the button (text
// columns 13 to 24, rows 24 to 26, judged by the release cell); a button held
// when the wait starts counts at its release. In a tutorial ESC sets
// returning_from_tutorial to 1, clears the screen and chains to the menu: it
// does not return. Then it clears what `mode` says.
void wait_continue_button(platform::Machine& machine, int row, ContinueMode mode, const dialogs::BoxCoords& box_coords,
                          EscapeRule escape);

// ---------------------------------------------------------------- question picker
// One line printed above a picker's window, at a screen position; either a
// fixed text or, with from_question_text, whatever question_text holds.
struct QuestionLine {
  int row = 0, column = 0;
  std::string_view text;
  bool from_question_text = false;
};

// A kind of question picker: item rows n, the row offset of the item rows
// (the window sits low, under a drawing), the window interior, its border
// and title, the question lines, whether the screen is cleared first, and
// whether an empty text box titled "TOPICS" is drawn round it at box_coords.
// Each program names its kinds by an enum class of its own (dialogs::Kind).
struct AnswerPreset {
  dialogs::Kind kind;
  int rows;
  int offset;
  int top, left, bottom, right;
  platform::WindowBorder border;
  std::string_view title;
  std::array<QuestionLine, 2> lines;
  bool clears_screen;
  bool topics_box;
};

struct AnswerTable {
  std::span<const AnswerPreset> presets;
};

// A question line at a screen position that prints whatever question_text
// holds, and one of a fixed text.
constexpr QuestionLine question_at(int row, int column) { return {row, column, {}, true}; }
constexpr QuestionLine fixed_line(int row, int column, std::string_view text) { return {row, column, text, false}; }

// Shows the picker of `kind` and returns the chosen item (1..n).
// The question lines are printed after the window opens, in the current
// colours; the window's frame and items stay on the screen afterwards. A
// press on screen row offset + 2k + 2 picks item k. An unknown kind is
// run-time error 5.
float choose_answer(platform::Machine& machine, dialogs::Kind kind, const AnswerTable& table,
                    const dialogs::ItemTexts& item_text, const dialogs::BoxCoords& box_coords);

// ---------------------------------------------------------------- click region
// What one click in a region gave: the cell where the button came up
// (column halved) and whether it lies in the inclusive rectangle.
struct RegionClick {
  bool hit = false;
  std::int16_t column = 0, row = 0;
  // The scripts judge a click as an answer: 1 inside, 0 outside.
  float answer() const { return hit ? 1.0f : 0.0f; }
};
// Waits for one left click (a button already held counts at its release).
// There is no keyboard way out.
RegionClick wait_click_in_region(platform::Machine& machine, std::int16_t left, std::int16_t top, std::int16_t right,
                                 std::int16_t bottom);

// ---------------------------------------------------------------- number entry
// What a number entry ended with; the values are the statuses a program
// keeps (the shared block has a place for the last one).
enum class EntryStatus {
  kPlainNumber = 0,  // digits and at most one point, not "." alone
  kNotANumber = 1,   // anything else: the rows below the entry are erased
  kExtendedKey = 2,  // an extended key came, which ends the entry at once and erases nothing
};
struct NumberEntry {
  std::string text;  // what was typed
  EntryStatus status = EntryStatus::kPlainNumber;
};
// Reads a number key by key at the cursor until Enter (echoed as a newline)
// or an extended key. Backspace takes back the last character (on an empty
// entry it blanks the cell under the cursor). Other keys are shown as their
// glyphs and judged only at the end. Keys that would go past column 40 are
// ignored.
NumberEntry read_number_entry(platform::Machine& machine);

// ---------------------------------------------------------------- mouse page
// Tells the mouse driver (function 1Dh of interrupt 33h) on which display page
// to draw the pointer; the driver's answer is not used.
void set_mouse_page(platform::Machine& machine, platform::Registers& registers, std::int16_t page);

// ---------------------------------------------------------------- screen steps
// A filled box in colour 0 from pixel (x, y) to the lower right corner.
void clear_to_corner(platform::Screen& screen, float x, float y);
// A filled box in colour 0 from the top left corner down to pixel row y.
void erase_to(platform::Screen& screen, float y);

// ---------------------------------------------------------------- clock
// Waits until at least `seconds` of the time-of-day clock have passed (a
// wait through midnight still ends).
void delay_seconds(platform::Machine& machine, float seconds);
// Whole seconds since `start`, a whole-second reading of the clock: the
// whole-second reading now minus the start, counted through midnight.
std::int64_t whole_seconds_since(platform::Machine& machine, std::int32_t start);
// Waits until the whole-second reading has moved on by at least `seconds`
// from its value at the start of the wait. Readings round half to even, so a
// one-second wait started anywhere in a second lasts between 0 and 1 s; a
// second one right after it lasts 1 s.
void wait_whole_seconds(platform::Machine& machine, std::int64_t seconds);

}  // namespace tutorials
