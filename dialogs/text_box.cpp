// The framed box of running text: double frame, optional title on the top
// frame row, text word-wrapped to the box's width with "|" as a forced break.
#include <algorithm>
#include <string>

#include "dialogs/dialogs.h"
#include "platform/numbers.h"

namespace dialogs {

int title_column(const BoxCoords& box, int title_length, TitleRule rule) {
  const int width = box.right - box.left - 1;
  const bool fits = title_length <= width;
  const double centred = fits ? box.left + (width - title_length) / 2.0 : (40 - title_length) / 2.0;
  switch (rule) {
    case TitleRule::kPlusTwo: return platform::round_half_even(centred) + 2;
    case TitleRule::kPlusOne: return platform::round_half_even(centred) + 1;
    case TitleRule::kPlusZero: return platform::round_half_even(centred);
    case TitleRule::kPlusOneWhenItFits: return platform::round_half_even(fits ? centred + 1 : centred);
  }
  return 1;
}

TitleCells title_cells(const BoxCoords& box, std::string_view title, TitleRule rule) {
  // A title too long for the screen is cut so that it ends at column 40
  // instead of running onto the next row.
  std::string_view shown = title.substr(0, std::min<std::size_t>(title.size(), 40));
  const int column = std::max(1, title_column(box, static_cast<int>(shown.size()), rule));
  shown = shown.substr(0, std::min<std::size_t>(shown.size(), static_cast<std::size_t>(41 - column)));
  return {box.top, column, std::string(shown)};
}

std::vector<std::string> wrap_text(std::string_view text, int width, int max_lines, std::string* rest_out) {
  std::vector<std::string> lines;
  if (width < 1) {
    if (rest_out != nullptr) *rest_out = std::string(text);
    return lines;
  }
  const std::size_t w = static_cast<std::size_t>(width);
  std::string rest(text);
  while (!rest.empty() && static_cast<int>(lines.size()) < max_lines) {
    std::string line;
    const std::size_t bar = rest.find('|');
    if (bar != std::string::npos && bar < w) {
      line = rest.substr(0, bar);
      rest.erase(0, bar + 1);
    } else if (rest.size() <= w) {
      line = rest;
      rest.clear();
    } else if (rest[w] == ' ') {
      line = rest.substr(0, w);
      rest.erase(0, w);
    } else {
      const std::size_t blank = rest.rfind(' ', w - 1);
      if (blank == std::string::npos) {
        // A word longer than the box: break it at the width rather than
        // lose the rest of the text.
        line = rest.substr(0, w);
        rest.erase(0, w);
      } else {
        line = rest.substr(0, blank);
        rest.erase(0, blank);
      }
    }
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    lines.push_back(std::move(line));
  }
  // Empty lines that found no row lose nothing a reader could see.
  if (rest.find_first_not_of("| ") == std::string::npos) rest.clear();
  if (rest_out != nullptr) *rest_out = rest;
  return lines;
}

std::string show_text_box(platform::Machine& machine, std::string_view text, const BoxCoords& box,
                          std::string_view title, const TextBoxStyle& style) {
  platform::Screen& screen = machine.screen;
  const int x1 = 8 * box.left - 3;
  const int x2 = 8 * box.right + 3;
  const int y1 = 8 * box.top - 3;
  const int y2 = 8 * box.bottom + 3;
  if (style.store_box_frame) {
    machine.common.box_frame_x1 = static_cast<float>(x1);
    machine.common.box_frame_x2 = static_cast<float>(x2);
    machine.common.box_frame_y1 = static_cast<float>(y1);
    machine.common.box_frame_y2 = static_cast<float>(y2);
  }
  screen.box(x1, y1, x2, y2, screen.foreground());
  screen.box(x1 - 2, y1 - 2, x2 + 2, y2 + 2, screen.foreground());

  if (!title.empty()) {
    const TitleCells cells = title_cells(box, title, style.title_rule);
    screen.color(14, 1);
    screen.locate(cells.row, cells.column);
    screen.print(cells.text);
    screen.color(15, 1);
  }

  const int width = box.right - box.left - 1;
  const int first_row = box.top + 2;
  std::string rest;
  const std::vector<std::string> lines = wrap_text(text, width, box.bottom - first_row + 1, &rest);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    screen.locate(first_row + static_cast<int>(i), box.left + 2);
    screen.print(lines[i]);
  }
  return rest;
}

}  // namespace dialogs
