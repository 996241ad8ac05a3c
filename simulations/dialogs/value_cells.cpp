#include "simulations/dialogs/value_cells.h"

#include <algorithm>

#include "platform/numbers.h"

namespace dialogs {

std::string value_text(float value, ValueForm form) {
  // number_text gives every single a defined form, " Inf" and " NaN" too.
  std::string text = platform::number_text(value);
  switch (form) {
    case ValueForm::kValue: return text + " ";
    case ValueForm::kWithoutSign: return text.substr(1);
    case ValueForm::kWithoutLeadingBlanks: return text.substr(std::min(text.find_first_not_of(' '), text.size()));
  }
  return text;
}

namespace {
int text_length(std::string_view text) { return static_cast<int>(text.size()); }
}  // namespace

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
  // A group that would have to leave the row keeps its place, unless the
  // texts are cut at the row's end.
  if (row_end_ == RowEnd::kCut) return shift;
  for (const CellText& t : texts) {
    if (t.column + shift + text_length(t.text) - 1 > platform::kTextColumns) return 0;
  }
  return shift;
}

CellWriter::Span CellWriter::put(int row, int column, std::string_view text) {
  if (row_end_ == RowEnd::kCut) {
    const int room = std::max(0, platform::kTextColumns + 1 - column);
    text = text.substr(0, std::min(text.size(), static_cast<std::size_t>(room)));
    if (text.empty()) return {row, column, column - 1};
  }
  screen_.locate(row, column);
  screen_.print(text);
  const int length = text_length(text);
  if (length <= platform::kTextColumns && column + length - 1 > platform::kTextColumns && row < platform::kTextRows) {
    return {row + 1, 1, length};
  }
  return {row, column, column + length - 1};
}

void CellWriter::remember_digits(const Span& where, std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  const auto last = text.find_last_not_of(' ');
  digits_.push_back({where.row, where.first + static_cast<int>(first), where.first + static_cast<int>(last)});
}

void CellWriter::text(int row, int column, std::string_view text) {
  const int shift = shift_for({CellText{row, column, std::string(text)}});
  put(row, column + shift, text);
}

void CellWriter::value(int row, int column, std::string_view value_text, std::initializer_list<CellText> labels) {
  std::vector<CellText> group{CellText{row, column, std::string(value_text)}};
  group.insert(group.end(), labels.begin(), labels.end());
  const int shift = shift_for(group);
  const Span where = put(row, column + shift, value_text);
  for (const CellText& label : labels) put(label.row, label.column + shift, label.text);
  remember_digits(where, value_text);
}

int CellWriter::column_for(int row, int column, std::string_view value_text) const {
  return column + shift_for({CellText{row, column, std::string(value_text)}});
}

void CellWriter::label_then_value(int row, int column, std::string_view label, std::string_view value_text) {
  std::vector<CellText> group{CellText{row, column, std::string(label)},
                              CellText{row, column + text_length(label), std::string(value_text)}};
  const int shift = shift_for(group);
  put(row, column + shift, label);
  const Span where = put(row, column + shift + text_length(label), value_text);
  screen_.print_line();
  remember_digits(where, value_text);
}

}  // namespace dialogs
