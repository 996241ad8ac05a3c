/*
 * Draws framed text windows on the machine's screen and prints clipped text into them, and passes
 * mouse calls on to the machine. Opening a window stores its spec under its handle and makes it
 * current; printing then turns the window's own row and column, counted from 1, into screen cells.
 * A current handle of 0 means no window, and text goes to the whole screen. The print position and
 * colours are shared by all windows, so opening a window, or closing the current one, puts the
 * position back to 1, 1.
 */
#include "platform/toolkit.h"

#include <algorithm>

#include "platform/machine.h"

namespace platform {

namespace {

// Code-page 437 double-line frame.
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kVertical = static_cast<char>(186);

constexpr int kFirstHandle = 1;
constexpr int kLastHandle = 10;

}  // namespace

Toolkit::Toolkit(Machine& machine) : machine_(machine) {}

void Toolkit::init_menus() { machine_.mouse_reset(); }

void Toolkit::init_windows() {
  open_.fill(false);
  current_ = 0;
  row_ = 1;
  column_ = 1;
  fg_ = 15;
  bg_ = 1;
}

void Toolkit::open_window(int handle, const WindowSpec& spec) {
  // The frame, one cell outside the interior, must lie on the 40x25 screen.
  const bool fits = spec.top <= spec.bottom && spec.left <= spec.right && spec.top - 1 >= 1 && spec.left - 1 >= 1 &&
                    spec.bottom + 1 <= kTextRows && spec.right + 1 <= kTextColumns;
  // This check comes before any state changes, so a refused window leaves the current one as it
  // was. On 25 rows and 40 columns the interior can span at most rows 2 to 24 and columns 2 to 39.
  if (handle < kFirstHandle || handle > kLastHandle || !fits) {
    throw RunError{5, "open_window " + std::to_string(handle)};
  }
  const auto index = static_cast<std::size_t>(handle);
  windows_[index] = spec;
  open_[index] = true;
  current_ = handle;
  row_ = 1;
  column_ = 1;
  fg_ = spec.text_fg;
  bg_ = spec.text_bg;

  Screen& screen = machine_.screen;
  const int width = spec.right - spec.left + 1;
  const bool double_line = spec.border == WindowBorder::kDoubleLine;
  auto frame_row = [&](char left, char fill, char right) {
    // Without a double line the frame is still drawn, as spaces in the frame's colours, so a
    // window covers the same cells with either border.
    std::string text(static_cast<std::size_t>(width + 2), double_line ? fill : ' ');
    text.front() = double_line ? left : ' ';
    text.back() = double_line ? right : ' ';
    return text;
  };

  screen.color(spec.frame_fg, spec.frame_bg);
  screen.locate(spec.top - 1, spec.left - 1);
  screen.print(frame_row(kTopLeft, kHorizontal, kTopRight));
  const std::string side(1, double_line ? kVertical : ' ');
  const std::string blank(static_cast<std::size_t>(width), ' ');
  for (int row = spec.top; row <= spec.bottom; ++row) {
    screen.color(spec.frame_fg, spec.frame_bg);
    screen.locate(row, spec.left - 1);
    screen.print(side);
    screen.color(spec.text_fg, spec.text_bg);
    // No locate is needed here: the blank and the right side follow on from where the left side
    // ended.
    screen.print(blank);
    screen.color(spec.frame_fg, spec.frame_bg);
    screen.print(side);
  }
  screen.color(spec.frame_fg, spec.frame_bg);
  screen.locate(spec.bottom + 1, spec.left - 1);
  screen.print(frame_row(kBottomLeft, kHorizontal, kBottomRight));

  // The title is centred over the interior, in the frame's colours, and cut
  // to the interior's width.
  if (!spec.title.empty()) {
    const std::string title = spec.title.substr(0, static_cast<std::size_t>(width));
    const int length = static_cast<int>(title.size());
    // An odd spare cell goes to the right: a title of 5 in a width of 10 starts 2 cells in.
    screen.locate(spec.top - 1, spec.left + (width - length) / 2);
    screen.print(title);
  }
  screen.color(spec.text_fg, spec.text_bg);
  screen.locate(spec.top, spec.left);
}

// Clears no cells on the screen; only the record of open windows and the print state change. A
// handle out of range is ignored here, while open_window throws for it.
void Toolkit::close_window(int handle) {
  if (handle < kFirstHandle || handle > kLastHandle) return;
  open_[static_cast<std::size_t>(handle)] = false;
  if (current_ == handle) {
    current_ = 0;
    // The most recently opened window still open becomes current again; with
    // none left, text goes to the whole screen.
    for (int h = kLastHandle; h >= kFirstHandle; --h) {
      if (open_[static_cast<std::size_t>(h)]) {
        current_ = h;
        break;
      }
    }
    row_ = 1;
    column_ = 1;
    if (current_ != 0) {
      fg_ = windows_[static_cast<std::size_t>(current_)].text_fg;
      bg_ = windows_[static_cast<std::size_t>(current_)].text_bg;
    }
  }
}

void Toolkit::set_window_text_colors(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
  // The stored spec is changed too, because close_window takes the colours from there when this
  // window becomes current again.
  if (current_ != 0) {
    windows_[static_cast<std::size_t>(current_)].text_fg = fg;
    windows_[static_cast<std::size_t>(current_)].text_bg = bg;
  }
}

// Takes any position; print_in_window checks it against the window when text is printed.
void Toolkit::locate_in_window(int row, int column) {
  row_ = row;
  column_ = column;
}

void Toolkit::print_in_window(std::string_view text, int /*style*/) {
  // Every style in use cuts the text at the window's right edge.
  int top = 1, left = 1, bottom = kTextRows, right = kTextColumns;
  if (current_ != 0) {
    const WindowSpec& window = windows_[static_cast<std::size_t>(current_)];
    top = window.top;
    left = window.left;
    bottom = window.bottom;
    right = window.right;
  }
  const int row = top + row_ - 1;
  const int column = left + column_ - 1;
  // Text outside the rows or past the right edge is dropped without scrolling or wrapping, and the
  // print position stays put.
  if (row < top || row > bottom || column > right) return;
  std::size_t skip = 0;
  int first = column;
  if (first < left) {  // a column left of the interior starts the text clipped
    skip = static_cast<std::size_t>(left - first);
    first = left;
  }
  if (skip >= text.size()) return;
  const auto room = static_cast<std::size_t>(right - first + 1);
  const std::string_view shown = text.substr(skip, room);
  Screen& screen = machine_.screen;
  screen.color(fg_, bg_);
  screen.locate(row, first);
  screen.print(shown);
  // Advances by the whole text, including what was cut. In columns 5 to 14, six characters at
  // column 8 show three, from screen column 12, and the next print would start at 18 and be
  // dropped.
  column_ += static_cast<int>(text.size());
}

void Toolkit::show_mouse() { machine_.mouse_show(); }

void Toolkit::hide_mouse() { machine_.mouse_hide(); }

MousePoll Toolkit::poll_mouse() {
  const MouseState state = machine_.mouse_state();
  MousePoll poll;
  // Text cells of the 80-column virtual screen: 8 virtual units by 8 pixels.
  poll.column = std::clamp(state.x / 8 + 1, 1, 80);
  poll.row = std::clamp(state.y / 8 + 1, 1, kTextRows);
  poll.left = state.left;
  poll.right = state.right;
  return poll;
}

}  // namespace platform
