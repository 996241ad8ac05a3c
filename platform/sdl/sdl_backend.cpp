#include "platform/sdl/sdl_backend.h"

#include <time.h>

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
#include "platform/sdl/sdl_x11.h"

namespace platform {

namespace {

constexpr const char* kTitle = "Tavemont";
// A burst of changes (pointer moves, animation) is shown at most this often;
// the last change of a burst is shown at the next idle after the interval.
// Without a change nothing is shown again: the window system tells when it
// needs the picture (exposed, resized, restored, device reset), and a
// picture presented again and again would cost a waiting program most of its
// idle budget on a desktop without a graphics processor.
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
// How long one idle step of a program that read the clock (a timed wait, an
// animation) sleeps in the event wait when nothing arrives: short enough for
// its waits to stay accurate, long enough to cost no CPU.
constexpr int kClockStepMilliseconds = 10;
// A program that read no clock since its last step waits only for input: it
// sleeps in the event wait until an event comes, and this only bounds the
// sleep. A key, a click or a move ends it at once.
constexpr int kInputWaitMilliseconds = 1000;
// Where SDL cannot sleep in the system until an event comes (the dummy and
// offscreen drivers, the console), an event is taken in only when the sleep
// ends: this bounds how late a key is seen, at ten wake-ups a second.
constexpr int kPolledInputWaitMilliseconds = 100;
// After a change of the window's size or mode the whole window is cleared
// and presented this many times, a frame apart: without a window manager
// the new size can arrive after the first present, and a window system with
// two buffers shows the one that was not cleared yet.
constexpr int kRedrawsAfterChange = 3;
// A computing program reads the clock very often; the window looks at most
// this often whether there is something new to show.
constexpr auto kComputingLook = kFrameInterval;
// A press or release waits this long for the program to poll the mouse. A
// program waiting for a click polls at every idle step, so a click reaches
// it however quick; one that came while the program looked only at the keys
// (or was busy) must not act on the next screen that polls: it just sets the
// buttons' state, as the original driver's state did.
constexpr auto kButtonChangeLife = std::chrono::milliseconds(500);
// The wall clock (a time-zone lookup) is read at most this often; between
// readings the steady clock carries the time of day, so a model run that
// reads the clock on every step pays little for it.
constexpr auto kWallClockCheck = std::chrono::seconds(1);
constexpr int kMaxPrescale = 8;
constexpr double kSecondsPerDay = 86400.0;

// The renderer, chosen by measurement (the idle benchmark's renderer cases,
// in an X server without a graphics processor, a 960x720 window): a present
// of the picture costs about 3 ms of one core with SDL's software renderer
// drawing straight into the window's shared image, and wakes no other
// thread; with the GL renderer on a software rasteriser it costs about 20 ms
// and wakes the rasteriser's threads (one per core) some 120 times; the
// software renderer through a GL texture, its default on X, costs 11 ms and
// 50 wake-ups. A graphics processor would make GL cheaper, but the picture is
// small and presented only when it changes, so the software renderer's few
// milliseconds are the most a present costs anywhere. So on X the software
// renderer draws into the window itself. Elsewhere (Wayland, where SDL has no
// such image) SDL's accelerated renderer stays. SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
void prefer_renderer_for(std::string_view driver) {
  if (driver != "x11") return;
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// Shown after anything SDL itself printed, so it is the last word.
[[noreturn]] void cannot_open_window(const std::string& why) {
  throw std::runtime_error("cannot open the window: " + why +
                           "\nStart the suite from a desktop session, or run a script without a window: "
                           "tavemont --replay FILE");
}

[[noreturn]] void sdl_failure(const char* what) { cannot_open_window(std::string(what) + ": " + SDL_GetError()); }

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

std::string no_display_reason(const char* display, const char* wayland_display) {
  const bool x = display != nullptr && *display != '\0';
  const bool wayland = wayland_display != nullptr && *wayland_display != '\0';
  const std::string x_named = x ? "the display \"" + std::string(display) + "\" (DISPLAY)" : "";
  const std::string wayland_named =
      wayland ? "the Wayland display \"" + std::string(wayland_display) + "\" (WAYLAND_DISPLAY)" : "";
  if (x && wayland) return "neither " + x_named + " nor " + wayland_named + " can be opened";
  if (x) return x_named + " cannot be opened";
  if (wayland) return wayland_named + " cannot be opened";
  return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

SdlBackend::SdlBackend(std::string program_dir)
    : program_dir_(std::move(program_dir)), picture_(static_cast<std::size_t>(kScreenWidth * kScreenHeight), 0) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  const std::string no_display = no_display_reason(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  // A driver asked for by name fails on its own account, whatever display
  // there is; SDL takes an empty SDL_VIDEODRIVER as none asked for.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool driver_asked_for = asked != nullptr && *asked != '\0';
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    cannot_open_window(std::string("SDL_Init: ") + SDL_GetError() +
                       (driver_asked_for ? std::string() : " (" + no_display + ")"));
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (video_driver_shows_nothing(driver, driver_asked_for)) {
    SDL_Quit();
    cannot_open_window(no_display);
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
  prefer_renderer_for(driver);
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
  // Printable characters come as text, typed through the user's layout.
  SDL_StartTextInput();
  // The desktop drivers sleep in the system until an event or the timeout;
  // the others (dummy, offscreen, console) make SDL poll.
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
  // A program polling the mouse with a press or release still waiting for
  // it sees that at once, not after a sleep: a click arrives as quick as it
  // was made.
  const bool change_waits = mouse_polled_ && !button_changes_.empty();
  mouse_polled_ = false;
  if (change_waits) {
    drain(machine);
    if (closed_) machine.end_suite();
    return;
  }
  SDL_Event event;
  const int wait = wait_milliseconds(machine.clock_read());
  last_wait_ = wait;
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

void SdlBackend::poll_mouse(Machine& machine) {
  pump(machine);
  mouse_polled_ = true;
  const auto now = Clock::now();
  while (!button_changes_.empty() && now - button_changes_.front().arrived > kButtonChangeLife) {
    apply(button_changes_.front());
    button_changes_.pop_front();
  }
  if (button_changes_.empty()) {
    polled_at_ = mouse_;
    return;
  }
  // The button as it went down or up, where it did.
  apply(button_changes_.front());
  polled_at_ = button_changes_.front().at;
  button_changes_.pop_front();
}

void SdlBackend::apply(const ButtonChange& change) { (change.left ? left_ : right_) = change.down; }

void SdlBackend::computing(Machine& machine) {
  // Asked at every clock reading of a model run: the coarse clock (a few
  // milliseconds fine, a fraction of the cost) is enough to tell when to look.
  timespec coarse{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &coarse);
  const auto now = std::chrono::seconds(coarse.tv_sec) + std::chrono::nanoseconds(coarse.tv_nsec);
  if (now < next_computing_look_) return;
  next_computing_look_ = now + kComputingLook;
  // Events are taken in too, so the window keeps answering its system (and
  // can be closed) during a long run; keys wait in the buffer meanwhile.
  drain(machine);
  if (closed_) machine.end_suite();
  present_if_needed(machine);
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
          redraws_owed_ = std::max(redraws_owed_, 1);  // the window needs the picture afresh
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: redraws_owed_ = kRedrawsAfterChange; break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redraws_owed_ = kRedrawsAfterChange; break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
      if (enter && (key.mod & KMOD_ALT)) {
        if (!event.key.repeat) toggle_fullscreen();
        break;
      }
      std::string code = keys_.key_down(key.scancode, key.mod);
      if (!code.empty()) machine.keyboard.push(std::move(code));
      break;
    }
    case SDL_TEXTINPUT:
      for (std::string& code : keys_.text(event.text.text)) machine.keyboard.push(std::move(code));
      break;
    case SDL_MOUSEMOTION: take_window_position(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: take_button(event.button); break;
    default: break;
  }
}

void SdlBackend::take_button(const SDL_MouseButtonEvent& button) {
  take_window_position(button.x, button.y);
  if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
  button_changes_.push_back(
      ButtonChange{button.button == SDL_BUTTON_LEFT, button.type == SDL_MOUSEBUTTONDOWN, mouse_, Clock::now()});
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

bool SdlBackend::fullscreen() const {
  return sized_to_display_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::toggle_fullscreen() {
  if (sized_to_display_) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    sized_to_display_ = false;
  } else if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
  } else if (sdl::window_system_does_fullscreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Nobody to ask for full screen: the window itself covers its display,
    // and goes back to where it was.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_RaiseWindow(window_);
    sized_to_display_ = true;
  }
  redraws_owed_ = kRedrawsAfterChange;
}

sdl::Rect SdlBackend::picture_box() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
  return sdl::letterbox(width, height);
}

int SdlBackend::wait_milliseconds(bool clock_read) const {
  const int longest = clock_read     ? kClockStepMilliseconds
                      : native_wait_ ? kInputWaitMilliseconds
                                     : kPolledInputWaitMilliseconds;
  if (redraws_owed_ == 0 && !picture_waits_) return longest;
  // A picture is waiting for the frame interval: wake up in time to show it.
  const auto due = last_present_ + kFrameInterval - Clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(due).count();
  return static_cast<int>(std::clamp<long long>(ms, 1, longest));
}

void SdlBackend::present_if_needed(Machine& machine) {
  const Screen& screen = machine.screen;
  // Compared where it lies: a waiting program's idle step copies no page.
  const Page& page = screen.page(screen.visible_page());
  for (int i = 0; i < 16; ++i) wanted_.palette[static_cast<std::size_t>(i)] = screen.rgb(i);
  wanted_.pointer = machine.mouse_shown() && machine.mouse_page() == screen.visible_page();
  wanted_.pointer_at = wanted_.pointer ? mouse_ : sdl::Pixel{};
  if (wanted_.pointer != pointer_shown_) {
    pointer_shown_ = wanted_.pointer;
    update_cursor();
  }

  // A size that changed without the window saying so (a mode change
  // without a window manager) is a change all the same.
  if (have_shown_ && !(picture_box() == presented_box_)) redraws_owed_ = kRedrawsAfterChange;

  const auto now = Clock::now();
  const bool changed = !have_shown_ || !(wanted_ == shown_) || page != shown_page_;
  picture_waits_ = changed;
  if (!changed && redraws_owed_ == 0) return;
  if (have_shown_ && now - last_present_ < kFrameInterval) return;
  shown_ = wanted_;
  shown_page_ = page;
  have_shown_ = true;
  picture_waits_ = false;
  present();
  last_present_ = now;
  if (redraws_owed_ > 0) --redraws_owed_;
}

void SdlBackend::present() {
  // Expand the page through the palette; pixel values are colour indices 0..15.
  for (std::size_t i = 0; i < picture_.size(); ++i) picture_[i] = shown_.palette[shown_page_[i] & 15u];
  if (shown_.pointer) draw_pointer(picture_, kScreenWidth, kScreenHeight, shown_.pointer_at.x, shown_.pointer_at.y);
  SDL_UpdateTexture(source_, nullptr, picture_.data(), kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));

  const sdl::Rect box = picture_box();
  presented_box_ = box;
  const SDL_Rect target{box.x, box.y, box.w, box.h};

  // The whole window is cleared, bars included, at every present.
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
  // again (within a second) when the wall clock is set, changes zone or the
  // machine slept.
  const auto now = Clock::now();
  if (clock_anchored_) {
    const double reading = wrap_day(anchor_day_seconds_ + std::chrono::duration<double>(now - anchor_steady_).count());
    if (now - wall_checked_ < kWallClockCheck) return reading;
    wall_checked_ = now;
    const double wall = wall_seconds_of_day();
    double drift = reading - wall;
    if (drift > kSecondsPerDay / 2) drift -= kSecondsPerDay;
    if (drift < -kSecondsPerDay / 2) drift += kSecondsPerDay;
    if (std::fabs(drift) <= 1.0) return reading;
  }
  const double wall = wall_seconds_of_day();
  clock_anchored_ = true;
  wall_checked_ = now;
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
