// Printing a result screen's values and labels into text cells. A value is
// printed before its label, so a label that ends on the value's first column
// covers the sign position and stands directly before the digits. Where a
// later text would cover the digits of a value printed earlier on the same
// screen (a long value, or one with decimals, running into the next cell),
// the later text and the texts printed with it move right so that they start
// one blank cell after those digits; at the values the layouts are drawn for
// nothing moves.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace dialogs {

// The text forms a value is shown in.
enum class ValueForm {
  kValue,                 // number text and one blank
  kWithoutSign,           // number text without its sign position, no blank
  kWithoutLeadingBlanks,  // number text without leading blanks (a minus stays)
};

std::string value_text(float value, ValueForm form);

struct CellText {
  int row;
  int column;
  std::string text;
};

// What happens at column 40 to a text that its move would carry past it:
// the group keeps its place (and covers the digits it meets), or it moves
// and what runs past column 40 is cut, so that no text ever continues on the
// next row and no digits are covered.
enum class RowEnd { kKeepPlace, kCut };

class CellWriter {
 public:
  explicit CellWriter(platform::Screen& screen, RowEnd row_end = RowEnd::kKeepPlace)
      : screen_(screen), row_end_(row_end) {}

  // A new screen: nothing printed yet.
  void reset() { digits_.clear(); }

  // A text that is no value (a label, a heading).
  void text(int row, int column, std::string_view text);
  // A value (already in its text form) and then its labels, moved as one.
  void value(int row, int column, std::string_view value_text, std::initializer_list<CellText> labels = {});
  // A label and then the value directly behind it, then a new line.
  void label_then_value(int row, int column, std::string_view label, std::string_view value_text);
  // Where a value printed at the cell would start after the move: for a
  // caller that erases the value's area before printing it.
  int column_for(int row, int column, std::string_view value_text) const;

 private:
  struct Span {
    int row, first, last;
  };
  // How far the texts must move right so that none covers earlier digits.
  int shift_for(const std::vector<CellText>& texts) const;
  // Prints at the cell and returns where the text went (a text that does not
  // fit the rest of the row starts on the next one).
  Span put(int row, int column, std::string_view text);
  void remember_digits(const Span& where, std::string_view text);

  platform::Screen& screen_;
  RowEnd row_end_;
  std::vector<Span> digits_;
};

}  // namespace dialogs
