// The text-window toolkit: framed windows in text cells on the graphics
// screen. The frame stands one cell outside the interior; opening blanks the
// frame and the interior in the window's colours and prints the title on the
// top frame row; closing changes nothing on the screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

class Machine;

enum class WindowBorder { kDoubleLine, kBlank };

struct WindowSpec {
  int top = 0, left = 0, bottom = 0, right = 0;  // interior, text cells from 1
  std::string title;
  WindowBorder border = WindowBorder::kDoubleLine;
  int text_fg = 15, text_bg = 1;
  int frame_fg = 15, frame_bg = 1;
  int highlight = 14;
  bool movable = false, closable = false, resizable = false, modal = true;
};

struct MousePoll {
  int row = 0;     // text row 1..25
  int column = 0;  // in 80-column units, 1..80
  bool left = false;
  bool right = false;
};

class Toolkit {
 public:
  explicit Toolkit(Machine& machine);
  void init_menus();
  void init_windows();
  // Throws RunError(5, "Illegal function call") for a rectangle off the screen.
  void open_window(int handle, const WindowSpec& spec);
  void close_window(int handle);
  void set_window_text_colors(int fg, int bg);
  void locate_in_window(int row, int column);
  // style 1: cut at the window's right edge.
  void print_in_window(std::string_view text, int style = 1);
  void show_mouse();
  void hide_mouse();
  MousePoll poll_mouse();

 private:
  Machine& machine_;
  std::array<WindowSpec, 11> windows_{};
  std::array<bool, 11> open_{};
  int current_ = 0;
  int row_ = 1, column_ = 1;
  int fg_ = 15, bg_ = 1;
};

}  // namespace platform
