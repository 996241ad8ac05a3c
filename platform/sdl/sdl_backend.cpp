#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/machine.h"
#include "platform/pointer.h"
#include "platform/sdl/sdl_keys.h"

namespace platform {

namespace {

constexpr const char* kTitle = "Tavemont";
// A burst of changes (pointer moves, animation) is shown at most this often;
// the last change of a burst is shown at the next idle after the interval.
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
// Without a change nothing is shown again: the window system tells when it
// needs the picture (exposed, resized, restored, device reset), and a
// picture presented again and again would cost a waiting program most of its
// idle budget on a desktop without a graphics processor.
// How long one idle step sleeps in the event wait when nothing arrives: short
// enough for timed waits to stay accurate, long enough to cost no CPU.
constexpr int kWaitMilliseconds = 10;
constexpr int kMaxPrescale = 8;
constexpr double kSecondsPerDay = 86400.0;

[[noreturn]] void sdl_failure(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

double wrap_day(double seconds) {
  seconds = std::fmod(seconds, kSecondsPerDay);
  return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

// Seconds since local midnight by the wall clock.
double wall_seconds_of_day() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  const double fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
  std::tm local{};
  localtime_r(&whole, &local);
  return wrap_day(local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction);
}

}  // namespace

bool video_driver_shows_nothing(std::string_view driver, bool asked_for_by_name) {
  return !asked_for_by_name && (driver == "offscreen" || driver == "dummy");
}

SdlBackend::SdlBackend(std::string program_dir)
    : program_dir_(std::move(program_dir)), picture_(static_cast<std::size_t>(kScreenWidth * kScreenHeight), 0) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) sdl_failure("SDL_Init");
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (video_driver_shows_nothing(chosen ? chosen : "", std::getenv("SDL_VIDEODRIVER") != nullptr)) {
    SDL_Quit();
    throw std::runtime_error(
        "no display to open the window on (DISPLAY or WAYLAND_DISPLAY is not set); "
        "without one, run a script with --replay FILE");
  }

  // Three times the 320x240 the picture occupies at 4:3, or the largest
  // whole multiple that fits the desktop.
  int factor = 3;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while (factor > 1 && (320 * factor > usable.w || 240 * factor > usable.h)) --factor;
  }
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * factor, 240 * factor,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_Quit();
    sdl_failure("SDL_CreateWindow");
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    sdl_failure("SDL_CreateRenderer");
  }
  source_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (!source_) {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    sdl_failure("SDL_CreateTexture");
  }
  SDL_SetTextureBlendMode(source_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  // Keys are taken by scancode from key events; text events would only queue up.
  SDL_StopTextInput();
  // The desktop drivers sleep in the system until an event or the timeout;
  // the others (dummy, offscreen, console) make SDL poll.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  native_wait_ = driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
}

SdlBackend::~SdlBackend() {
  if (scaled_) SDL_DestroyTexture(scaled_);
  SDL_DestroyTexture(source_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::uint32_t SdlBackend::window_id() const { return SDL_GetWindowID(window_); }

void SdlBackend::idle(Machine& machine) {
  if (closed_) machine.end_suite();
  present_if_needed(machine);
  SDL_Event event;
  const int wait = wait_milliseconds();
  bool arrived = false;
  if (native_wait_) {
    arrived = SDL_WaitEventTimeout(&event, wait) != 0;
  } else {
    // Without a native wait SDL's own timed wait wakes every millisecond;
    // one sleep for the whole step costs a quarter as much.
    arrived = SDL_PollEvent(&event) != 0;
    if (!arrived) {
      SDL_Delay(static_cast<Uint32>(wait));
      arrived = SDL_PollEvent(&event) != 0;
    }
  }
  if (arrived) {
    handle(machine, event);
    drain(machine);
  }
  if (closed_) machine.end_suite();
}

void SdlBackend::pump(Machine& machine) {
  drain(machine);
  if (closed_) machine.end_suite();
}

void SdlBackend::drain(Machine& machine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(machine, event);
}

void SdlBackend::handle(Machine& machine, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_LEAVE:
          over_picture_ = false;
          update_cursor();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          redraw_ = true;  // the window needs the picture afresh
          break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
      if (enter && (key.mod & KMOD_ALT)) {
        if (!event.key.repeat) toggle_fullscreen();
        break;
      }
      std::string code = sdl::key_for(key.scancode, key.mod);
      if (!code.empty()) machine.keyboard.push(std::move(code));
      break;
    }
    case SDL_MOUSEMOTION: take_window_position(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      take_window_position(event.button.x, event.button.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_LEFT) left_ = down;
      if (event.button.button == SDL_BUTTON_RIGHT) right_ = down;
      break;
    }
    default: break;
  }
}

void SdlBackend::take_window_position(int window_x, int window_y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const sdl::Rect box = sdl::letterbox(width, height);
  mouse_ = sdl::window_to_screen(window_x, window_y, box);
  over_picture_ = window_x >= box.x && window_x < box.x + box.w && window_y >= box.y && window_y < box.y + box.h;
  update_cursor();
}

void SdlBackend::update_cursor() {
  const bool hide = pointer_shown_ && over_picture_;
  if (hide == cursor_hidden_) return;
  SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
  cursor_hidden_ = hide;
}

void SdlBackend::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw_ = true;
}

int SdlBackend::wait_milliseconds() const {
  if (!have_shown_ || wanted_ == shown_) return kWaitMilliseconds;
  // A change is waiting for the frame interval: wake up in time to show it.
  const auto due = last_present_ + kFrameInterval - Clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(due).count();
  return static_cast<int>(std::clamp<long long>(ms, 1, kWaitMilliseconds));
}

void SdlBackend::present_if_needed(Machine& machine) {
  const Screen& screen = machine.screen;
  wanted_.page = screen.page(screen.visible_page());
  for (int i = 0; i < 16; ++i) wanted_.palette[static_cast<std::size_t>(i)] = screen.rgb(i);
  wanted_.pointer = machine.mouse_shown() && machine.mouse_page() == screen.visible_page();
  wanted_.pointer_at = wanted_.pointer ? mouse_ : sdl::Pixel{};
  if (wanted_.pointer != pointer_shown_) {
    pointer_shown_ = wanted_.pointer;
    update_cursor();
  }

  const auto now = Clock::now();
  const bool changed = !have_shown_ || !(wanted_ == shown_);
  const bool due = changed && now - last_present_ >= kFrameInterval;
  if (!redraw_ && !due) return;
  shown_ = wanted_;
  have_shown_ = true;
  present();
  last_present_ = now;
  redraw_ = false;
}

void SdlBackend::present() {
  // Expand the page through the palette; pixel values are colour indices 0..15.
  for (std::size_t i = 0; i < picture_.size(); ++i) picture_[i] = shown_.palette[shown_.page[i] & 15u];
  if (shown_.pointer) draw_pointer(picture_, kScreenWidth, kScreenHeight, shown_.pointer_at.x, shown_.pointer_at.y);
  SDL_UpdateTexture(source_, nullptr, picture_.data(), kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));

  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
  const sdl::Rect box = sdl::letterbox(width, height);
  const SDL_Rect target{box.x, box.y, box.w, box.h};

  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (ensure_scaled_texture(sdl::prescale_factor(box, kMaxPrescale)) && SDL_SetRenderTarget(renderer_, scaled_) == 0) {
    SDL_RenderCopy(renderer_, source_, nullptr, nullptr);  // whole-number enlargement, nearest
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled_, nullptr, &target);  // smoothed to the 4:3 rectangle
  } else {
    // No render targets: one smoothed pass straight from the page.
    SDL_SetTextureScaleMode(source_, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, source_, nullptr, &target);
    SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  }
  SDL_RenderPresent(renderer_);
  ++presents_;
}

bool SdlBackend::ensure_scaled_texture(int factor) {
  if (scaled_ && scaled_factor_ == factor) return true;
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = nullptr;
  scaled_factor_ = 0;
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kScreenWidth * factor,
                              kScreenHeight * factor);
  if (!scaled_) return false;
  SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  scaled_factor_ = factor;
  return true;
}

double SdlBackend::time_of_day() {
  // The wall clock gives the time of day; a steady clock carries it between
  // readings so fractions never run backwards. The two are brought together
  // again when the wall clock is set, changes zone or the machine slept.
  const double wall = wall_seconds_of_day();
  const auto now = Clock::now();
  if (clock_anchored_) {
    const double reading = wrap_day(anchor_day_seconds_ + std::chrono::duration<double>(now - anchor_steady_).count());
    double drift = reading - wall;
    if (drift > kSecondsPerDay / 2) drift -= kSecondsPerDay;
    if (drift < -kSecondsPerDay / 2) drift += kSecondsPerDay;
    if (std::fabs(drift) <= 1.0) return reading;
  }
  clock_anchored_ = true;
  anchor_day_seconds_ = wall;
  anchor_steady_ = now;
  return wall;
}

bool SdlBackend::program_present(std::string_view run_name) {
  if (run_name.empty() || run_name == "." || run_name == ".." ||
      run_name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
    return false;
  std::error_code error;
  const auto status =
      std::filesystem::symlink_status(std::filesystem::path(program_dir_) / std::string(run_name), error);
  if (error) return false;
  return status.type() == std::filesystem::file_type::regular || status.type() == std::filesystem::file_type::symlink;
}

}  // namespace platform
