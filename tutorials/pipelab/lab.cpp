#include "tutorials/pipelab/lab.h"

#include <algorithm>

#include "platform/numbers.h"

namespace pipelab {

std::string plain_text(float value) { return platform::value_text(value, platform::ValueForm::kWithoutLeadingBlanks); }

std::string whole_text(std::int64_t value) { return std::to_string(value); }

// Built by appending: GCC 12 at -O3 takes a text put in front of a string
// for an overlapping copy and warns.
std::string printed_whole(std::int64_t value) {
  // A minus takes the place of the leading blank: 12 gives " 12 ", -12 gives "-12 ".
  std::string text = value < 0 ? "" : " ";
  text += std::to_string(value);
  text += ' ';
  return text;
}

void print_at(platform::Screen& screen, int row, int column, std::string_view text) {
  // Columns count from 1, so column 38 of 40 leaves room for 3 characters. Past the edge the room
  // is 0, since a negative number would become a huge size_t.
  const int room = std::max(0, platform::kTextColumns + 1 - column);
  screen.locate(row, column);
  screen.print(text.substr(0, std::min(text.size(), static_cast<std::size_t>(room))));
}

int pixel_row(float y) { return platform::round_half_even(y); }

}  // namespace pipelab
