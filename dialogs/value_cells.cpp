#include "dialogs/value_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/numbers.h"

namespace dialogs {
namespace {

int text_length(std::string_view text) { return static_cast<int>(text.size()); }

// The value with `decimals` decimals in the platform's number form: the
// sign position, no zero before the point, no trailing zeros or point. The
// single widens to a double exactly and printf rounds it correctly, halves
// to even.
std::string rounded_text(float value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(static_cast<double>(value)));
  std::string digits = buffer;
  if (digits.find('.') != std::string::npos) {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  if (digits == "0") return " 0";
  if (digits.starts_with("0.")) digits.erase(0, 1);
  return (value < 0 ? "-" : " ") + digits;
}

}  // namespace

std::string fitted_value_text(float value, ValueForm form, int width) {
  std::string text = value_text(value, form);
  if (text_length(text) <= width) return text;
  if (form == ValueForm::kValue || form == ValueForm::kDigitsAndBlank) {
    form = form == ValueForm::kValue ? ValueForm::kSignPosition : ValueForm::kWithoutSign;
    text.pop_back();
    if (text_length(text) <= width) return text;
  }
  const std::string number = platform::number_text(value);
  const auto point = number.find('.');
  if (!std::isfinite(value) || number.find('E') != std::string::npos || point == std::string::npos) return text;
  for (int decimals = static_cast<int>(number.size() - point) - 2; decimals >= 0; --decimals) {
    text = platform::text_in_form(rounded_text(value, decimals), form);
    if (text_length(text) <= width) return text;
  }
  return text;
}

int CellWriter::shift_for(const std::vector<CellText>& texts) const {
  // Where the group's first character (not its sign position) stands on a
  // row: the texts printed together move as one, so a label keeps standing
  // directly before its value, and one blank separates them from the digits.
  const auto group_start = [&](int row) {
    int start = platform::kTextColumns + 1;
    for (const CellText& t : texts) {
      const auto first = t.text.find_first_not_of(' ');
      if (t.row == row && first != std::string::npos) {
        start = std::min(start, t.column + static_cast<int>(first));
      }
    }
    return start;
  };
  int shift = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const CellText& t : texts) {
      if (t.text.empty()) continue;
      const int first = t.column + shift;
      const int last = first + text_length(t.text) - 1;
      for (const Span& d : digits_) {
        if (d.row != t.row || last < d.first || first > d.last) continue;
        // Start one blank cell after the covered digits.
        shift = std::max(shift + 1, d.last + 2 - group_start(t.row));
        moved = true;
      }
    }
  }
  // A group that would have to leave the row keeps its place, unless it is
  // to be cut at the row's end.
  if (row_end_ == RowEnd::kCut) return shift;
  for (const CellText& t : texts) {
    if (t.column + shift + text_length(t.text) - 1 > platform::kTextColumns) return 0;
  }
  return shift;
}

bool CellWriter::cells_empty(int row, int first, int last) const {
  for (int x = 8 * (first - 1); x < 8 * last; ++x) {
    for (int y = 8 * (row - 1); y < 8 * row; ++y) {
      if (screen_.point(x, y) != 0) return false;
    }
  }
  return true;
}

int CellWriter::uncover(int row, int column, std::string_view value_text, std::vector<CellText>& labels) const {
  const auto value_first = value_text.find_first_not_of(' ');
  if (value_first == std::string_view::npos) return column;
  const int first_mark = column + static_cast<int>(value_first);
  const int last_mark = column + static_cast<int>(value_text.find_last_not_of(' '));
  // How far the labels on the value's row reach into its marks.
  int overlap = 0;
  for (const CellText& label : labels) {
    const auto label_last = label.text.find_last_not_of(' ');
    if (label.row != row || label_last == std::string::npos) continue;
    const int end = label.column + static_cast<int>(label_last);
    if (end >= first_mark && label.column <= last_mark) overlap = std::max(overlap, end - first_mark + 1);
  }
  if (overlap == 0) return column;
  bool room_on_the_left = true;
  for (const CellText& label : labels) {
    if (label.row != row) continue;
    const int from = label.column - overlap;
    room_on_the_left = room_on_the_left && from >= 1 && cells_empty(row, from, label.column - 1);
  }
  if (!room_on_the_left) return column + overlap;
  for (CellText& label : labels) {
    if (label.row == row) label.column -= overlap;
  }
  return column;
}

CellWriter::Span CellWriter::put(int row, int column, std::string_view text) {
  // The screen's print flow would carry a text that does not fit the rest
  // of the row onto the next one; a text here keeps its row.
  const int room = std::max(0, platform::kTextColumns - column + 1);
  const std::string_view shown = text.substr(0, std::min(text.size(), static_cast<std::size_t>(room)));
  screen_.locate(row, column);
  screen_.print(shown);
  return {row, column, column + text_length(shown) - 1};
}

void CellWriter::remember_digits(const Span& where, std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  const auto last = std::min(text.find_last_not_of(' '), static_cast<std::size_t>(where.last - where.first));
  digits_.push_back({where.row, where.first + static_cast<int>(first), where.first + static_cast<int>(last)});
}

void CellWriter::text(int row, int column, std::string_view text) {
  const int shift = shift_for({CellText{row, column, std::string(text)}});
  put(row, column + shift, text);
}

void CellWriter::value(int row, int column, const CellValue& value, std::initializer_list<CellText> labels,
                       int last_column) {
  const std::string full = value.text();
  std::vector<CellText> moved_labels(labels);
  const int value_column = uncover(row, column, full, moved_labels);
  std::vector<CellText> group{CellText{row, value_column, full}};
  group.insert(group.end(), moved_labels.begin(), moved_labels.end());
  const int shift = shift_for(group);
  const int start = value_column + shift;
  const std::string shown = value.fitted(std::min(last_column, platform::kTextColumns) - start + 1);
  const Span where = put(row, start, shown);
  for (const CellText& label : moved_labels) put(label.row, label.column + shift, label.text);
  remember_digits(where, shown);
}

int CellWriter::column_for(int row, int column, const CellValue& value) const {
  return column + shift_for({CellText{row, column, value.text()}});
}

void CellWriter::label_then_value(int row, int column, std::string_view label, const CellValue& value) {
  const std::string full = value.text();
  std::vector<CellText> group{CellText{row, column, std::string(label)},
                              CellText{row, column + text_length(label), full}};
  const int shift = shift_for(group);
  put(row, column + shift, label);
  const int start = column + shift + text_length(label);
  const std::string shown = value.fitted(platform::kTextColumns - start + 1);
  const Span where = put(row, start, shown);
  screen_.print_line();
  remember_digits(where, shown);
}

}  // namespace dialogs
