// The suite in a desktop window: the visible page shown at 4:3, keys and the
// mouse taken from SDL, the pointer drawn over the picture, and the real time
// of day. A waiting program sleeps in SDL's event wait; a computing one has
// its drawing shown as it goes.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_view.h"

namespace platform {

// Whether SDL fell back to a video driver that shows nothing. Without a
// display SDL quietly picks one, and the suite would wait in a window nobody
// can see; a driver asked for by name (SDL_VIDEODRIVER, as the tests do) is
// taken as meant.
bool video_driver_shows_nothing(std::string_view driver, bool asked_for_by_name);

// Why no window could be opened on a display, from the display variables
// (either may be null): the display that could not be opened, or that none
// is set.
std::string no_display_reason(const char* display, const char* wayland_display);

class SdlBackend : public Backend {
 public:
  // program_dir: where the run-name links live. Opens the window; throws
  // std::runtime_error when SDL cannot.
  explicit SdlBackend(std::string program_dir);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void idle(Machine& machine) override;
  void pump(Machine& machine) override;
  void poll_mouse(Machine& machine) override;
  void computing(Machine& machine) override;
  double time_of_day() override;
  bool mouse_present() override { return true; }
  // The mouse as the program's latest poll saw it.
  int mouse_x() override { return polled_at_.x; }
  int mouse_y() override { return polled_at_.y; }
  bool mouse_left() override { return left_; }
  bool mouse_right() override { return right_; }
  int default_drive() override { return 2; }  // C, as on a machine run from its hard disk
  bool program_present(std::string_view run_name) override;
  void on_handover(std::string_view, std::string_view, bool) override {}

  // For tests and the benchmark.
  std::uint32_t window_id() const;
  SDL_Window* window() const { return window_; }
  int presents() const { return presents_; }
  // How long the last idle step could sleep in the event wait, had no event
  // come: long for a program that waits only for input, a short step for one
  // that reads the clock.
  int last_wait_milliseconds() const { return last_wait_; }
  bool fullscreen() const;
  // The picture as last presented (0xRRGGBB, row by row), pointer included.
  std::span<const std::uint32_t> last_picture() const { return picture_; }
  bool system_cursor_hidden() const { return cursor_hidden_; }

 private:
  using Clock = std::chrono::steady_clock;

  // What a present shows besides the page; a present happens only when this
  // or the visible page changes.
  struct Shown {
    std::array<std::uint32_t, 16> palette{};
    bool pointer = false;
    sdl::Pixel pointer_at;
    bool operator==(const Shown&) const = default;
  };

  // A press or release of the left or right button, waiting for a poll.
  struct ButtonChange {
    bool left = false;  // else the right button
    bool down = false;
    sdl::Pixel at;
    Clock::time_point arrived;
  };

  void handle(Machine& machine, const SDL_Event& event);
  void drain(Machine& machine);
  void take_button(const SDL_MouseButtonEvent& button);
  void apply(const ButtonChange& change);
  void present_if_needed(Machine& machine);
  void present();
  bool ensure_scaled_texture(int factor);
  sdl::Rect picture_box() const;  // the letterbox in the window's drawable now
  void take_window_position(int window_x, int window_y);
  void update_cursor();
  void toggle_fullscreen();
  int wait_milliseconds(bool clock_read) const;

  std::string program_dir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* source_ = nullptr;  // 320x200, nearest sampling
  SDL_Texture* scaled_ = nullptr;  // factor x the source, smoothed onto the window
  int scaled_factor_ = 0;

  Page shown_page_{};
  Shown shown_;
  Shown wanted_;
  bool have_shown_ = false;
  bool picture_waits_ = false;  // a change not shown yet, held back by the frame interval
  // Whole presents still owed after the window's size or mode changed (or it
  // asked for a fresh picture): the window system may apply a new size late,
  // and some keep two buffers, each to be cleared.
  int redraws_owed_ = 1;
  sdl::Rect presented_box_;  // where the last present put the picture
  Clock::time_point last_present_{};
  std::chrono::nanoseconds next_computing_look_{};  // on the coarse monotonic clock
  int presents_ = 0;
  std::vector<std::uint32_t> picture_;

  sdl::Pixel mouse_;      // where the pointer is now
  sdl::Pixel polled_at_;  // where the latest poll saw it
  bool left_ = false;     // the buttons as the latest poll saw them
  bool right_ = false;
  sdl::KeyEvents keys_;
  std::deque<ButtonChange> button_changes_;
  bool mouse_polled_ = false;  // the program polled the mouse since the last idle step
  bool over_picture_ = false;  // the system pointer is inside the letterbox
  bool pointer_shown_ = false;
  bool cursor_hidden_ = false;
  bool closed_ = false;
  bool native_wait_ = false;  // SDL_WaitEventTimeout sleeps in the system
  int last_wait_ = 0;
  // Full screen made by sizing the window to its display (no window manager
  // to ask), and the window's place to go back to.
  bool sized_to_display_ = false;
  SDL_Rect windowed_{};

  bool clock_anchored_ = false;
  double anchor_day_seconds_ = 0;
  Clock::time_point anchor_steady_{};
  Clock::time_point wall_checked_{};
};

}  // namespace platform
