// Printing a result screen's values and labels into text cells. A value is
// printed before its label, so a label that ends on the value's first column
// covers the sign position and stands directly before the digits. Three
// rules keep every value readable whatever the numbers:
// - A label never covers a value's sign or digits: where a label would stand
//   on a minus sign, the label moves left by one cell when that cell is
//   empty on the screen, or else the value moves right by one cell.
// - Where a later text would cover the digits of a value printed earlier on
//   the same screen (a long value, or one with decimals, running into the
//   next cell), the later text and the texts printed with it move right so
//   that they start one blank cell after those digits; at the values the
//   layouts are drawn for nothing moves.
// - A value keeps its row: where it would pass column 40 (or the edge of the
//   box it stands in) it loses its trailing blank, then decimals, rounded
//   half to even as the platform rounds, never cut through its digits.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace dialogs {

// The text forms a value is shown in are the platform's number forms.
using platform::value_text;
using platform::ValueForm;

// The value's text in `form` in at most `width` cells: as value_text gives
// it where that fits; otherwise without its trailing blank, then with fewer
// decimals, rounded half to even from the single's exact value (as the
// platform's number text rounds), and never ending on a bare point. A whole
// number wider than `width` has nothing to lose and comes back whole, and
// so does a value in exponent form or one that is not finite.
std::string fitted_value_text(float value, ValueForm form, int width);

// A value to show: its number and form, or a fixed text standing in for it
// (which is never rounded).
class CellValue {
 public:
  CellValue(float number, ValueForm form = ValueForm::kValue) : number_(number), form_(form), fixed_(false) {}
  explicit CellValue(std::string text) : text_(std::move(text)), fixed_(true) {}

  std::string text() const { return fixed_ ? text_ : value_text(number_, form_); }
  // The text in at most `width` cells (a fixed text as it is).
  std::string fitted(int width) const { return fixed_ ? text_ : fitted_value_text(number_, form_, width); }

 private:
  float number_ = 0;
  ValueForm form_ = ValueForm::kValue;
  std::string text_;
  bool fixed_;
};

struct CellText {
  int row;
  int column;
  std::string text;
};

// What a group of texts does when moving off earlier digits would carry it
// past column 40: it keeps its place (and covers the digits it meets), or
// it moves and loses what passes column 40, so that no digits are covered.
enum class RowEnd { kKeepPlace, kCut };

class CellWriter {
 public:
  explicit CellWriter(platform::Screen& screen, RowEnd row_end = RowEnd::kKeepPlace)
      : screen_(screen), row_end_(row_end) {}

  // A new screen: nothing printed yet.
  void reset() { digits_.clear(); }

  // A text that is no value (a label, a heading).
  void text(int row, int column, std::string_view text);
  // A value and then its labels, moved as one. The value ends by
  // `last_column` (the edge of its box, or the screen's).
  void value(int row, int column, const CellValue& value, std::initializer_list<CellText> labels = {},
             int last_column = platform::kTextColumns);
  // A label and then the value directly behind it, then a new line.
  void label_then_value(int row, int column, std::string_view label, const CellValue& value);
  // Where a value printed at the cell would start after the move: for a
  // caller that erases the value's area before printing it.
  int column_for(int row, int column, const CellValue& value) const;

 private:
  struct Span {
    int row, first, last;
  };
  // How far the texts must move right so that none covers earlier digits.
  int shift_for(const std::vector<CellText>& texts) const;
  // Moves the labels on the value's row off its sign and digits: left when
  // the cells they move onto are empty, else the value right. Returns the
  // value's column.
  int uncover(int row, int column, std::string_view value_text, std::vector<CellText>& labels) const;
  bool cells_empty(int row, int first, int last) const;
  // Prints at the cell, never past column 40, and returns where the text went.
  Span put(int row, int column, std::string_view text);
  void remember_digits(const Span& where, std::string_view text);

  platform::Screen& screen_;
  RowEnd row_end_;
  std::vector<Span> digits_;
};

}  // namespace dialogs
