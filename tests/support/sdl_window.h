// Test support for the SDL window: the backend opened under SDL's dummy video
// driver (or, for the idle benchmark run in a real X server, the driver the
// environment names), its run-name folder, and the events a user makes,
// pushed into the window's queue as SDL would deliver them. Used by the
// window's tests and by the idle benchmark, so it throws instead of asserting.
#pragma once

#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_view.h"

namespace sdl_window {

namespace fs = std::filesystem;

// Which video driver the window opens on. The tests take the dummy driver
// whatever the environment says: a desktop that sets SDL_VIDEODRIVER (to
// wayland or x11, say) would otherwise put their windows on the screen,
// where a window manager answers their size and mode changes. The benchmark
// measures in the X server that the environment names, if any.
enum class Driver { kDummy, kAsTheEnvironmentSays };

// SDL reads the driver's name at SDL_Init, so it is chosen before the backend.
inline std::string video_driver_chosen(Driver driver) {
  setenv("SDL_VIDEODRIVER", "dummy", driver == Driver::kDummy ? 1 : 0);
  return std::getenv("SDL_VIDEODRIVER");
}

// An empty folder of its own for the run-name links, removed at the end.
class ProgramDir {
 public:
  ProgramDir() {
    std::string pattern = (fs::temp_directory_path() / "sdl_window.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ProgramDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ProgramDir(const ProgramDir&) = delete;
  ProgramDir& operator=(const ProgramDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class Window {
 public:
  explicit Window(Driver driver = Driver::kDummy)
      : driver_(video_driver_chosen(driver)), backend_(dir_.path().string()) {}

  platform::SdlBackend& backend() { return backend_; }
  const fs::path& program_dir() const { return dir_.path(); }
  const std::string& driver() const { return driver_; }

  void push_key(SDL_Scancode scancode, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = backend_.window_id();
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = mod;
    push(event);
  }

  // A text input event, as SDL sends after the key event of a key that
  // types a character through the user's layout.
  void push_text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = backend_.window_id();
    std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
    push(event);
  }

  // A key that types a character: its key event, then its text.
  void push_typed(SDL_Scancode scancode, Uint16 mod, const char* utf8) {
    push_key(scancode, mod);
    push_text(utf8);
  }

  void push_motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = backend_.window_id();
    event.motion.x = x;
    event.motion.y = y;
    push(event);
  }

  void push_button(Uint8 button, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = backend_.window_id();
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    push(event);
  }

  // The window position at the middle of screen pixel (x, y), as the
  // window's size places the picture now.
  platform::sdl::Pixel window_point(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(backend_.window(), &width, &height);
    const platform::sdl::Rect box = platform::sdl::letterbox(width, height);
    const platform::sdl::Pixel at{box.x + (2 * x + 1) * box.w / (2 * platform::kScreenWidth),
                                  box.y + (2 * y + 1) * box.h / (2 * platform::kScreenHeight)};
    if (!(platform::sdl::window_to_screen(at.x, at.y, box) == platform::sdl::Pixel{x, y})) {
      throw std::logic_error("the window is too small to point at one pixel");
    }
    return at;
  }

  // A press and its release of the left button over screen pixel (x, y),
  // both in the queue before the next idle step.
  void push_click(int x, int y) {
    const platform::sdl::Pixel at = window_point(x, y);
    push_button(SDL_BUTTON_LEFT, true, at.x, at.y);
    push_button(SDL_BUTTON_LEFT, false, at.x, at.y);
  }

  void push_window_event(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = backend_.window_id();
    event.window.event = what;
    push(event);
  }

  // Sets the window's size and checks that the window system took it.
  void resize(int width, int height) {
    SDL_SetWindowSize(backend_.window(), width, height);
    int w = 0, h = 0;
    SDL_GetWindowSize(backend_.window(), &w, &h);
    if (w != width || h != height) throw std::runtime_error("the window did not take its new size");
  }

 private:
  static void push(SDL_Event& event) {
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(std::string("SDL_PushEvent: ") + SDL_GetError());
  }

  ProgramDir dir_;
  std::string driver_;
  platform::SdlBackend backend_;
};

}  // namespace sdl_window
