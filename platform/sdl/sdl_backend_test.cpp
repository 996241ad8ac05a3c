#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "tests/support/sdl_window.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SdlBackendTest : public ::testing::Test {
 protected:
  SdlBackendTest() : backend_(window_.backend()), machine_(backend_) {}

  std::vector<std::string> keys() {
    std::vector<std::string> all;
    while (!machine_.keyboard.empty()) all.push_back(machine_.keyboard.inkey());
    return all;
  }

  // Idle until a present happens, at most a few frames.
  bool idle_until_presented() {
    const int before = backend_.presents();
    for (int i = 0; i < 20 && backend_.presents() == before; ++i) backend_.idle(machine_);
    return backend_.presents() > before;
  }

  void idle_for(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) backend_.idle(machine_);
  }

  std::uint32_t shown_at(int x, int y) const {
    return backend_.last_picture()[static_cast<std::size_t>(y * kScreenWidth + x)];
  }

  sdl_window::Window window_;
  SdlBackend& backend_;
  Machine machine_;
};

std::string ext(char scan) { return std::string(1, '\0') + scan; }

TEST_F(SdlBackendTest, KeysArriveInOrderWithTheOriginalCodesAndTheLayoutsCharacters) {
  struct Case {
    SDL_Scancode scancode;
    Uint16 mod;
    const char* text;  // what the layout types, nullptr for a key that types nothing
    std::string key;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {SDL_SCANCODE_H, KMOD_LSHIFT, "H", "H"},
      {SDL_SCANCODE_SLASH, KMOD_NONE, "-", "-"},          // German: "-" right of the point
      {SDL_SCANCODE_COMMA, KMOD_LSHIFT, ".", "."},        // French: Shift+";" is the point
      {SDL_SCANCODE_1, KMOD_LSHIFT, "1", "1"},            // French: Shift+"&" is the digit
      {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ".", "."},       // the keypad's point, NumLock on
      {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ",", "."},       // German: the keypad's comma is the point too
      {SDL_SCANCODE_2, KMOD_NONE, "\xC3\xA9", "\x82"},   // French "e" with acute: code 130
      {SDL_SCANCODE_E, KMOD_RALT, "\xE2\x82\xAC", ""},   // the euro sign: the font has none
      {SDL_SCANCODE_RETURN, KMOD_NONE, nullptr, "\r"},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, nullptr, "\b"},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, nullptr, "\x1b"},
      {SDL_SCANCODE_TAB, KMOD_NONE, nullptr, "\t"},
      {SDL_SCANCODE_UP, KMOD_NONE, nullptr, ext('H')},
      {SDL_SCANCODE_DOWN, KMOD_NONE, nullptr, ext('P')},
      {SDL_SCANCODE_LEFT, KMOD_NONE, nullptr, ext('K')},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, nullptr, ext('M')},
      {SDL_SCANCODE_KP_8, KMOD_NONE, nullptr, ext('H')},  // the keypad, NumLock off
      {SDL_SCANCODE_F1, KMOD_NONE, nullptr, ext(';')},
      {SDL_SCANCODE_F10, KMOD_NONE, nullptr, ext('D')},
  };
  // clang-format on
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    if (c.text != nullptr) {
      window_.push_typed(c.scancode, c.mod, c.text);
    } else {
      window_.push_key(c.scancode, c.mod);
    }
    if (!c.key.empty()) expected.push_back(c.key);
  }
  backend_.pump(machine_);
  EXPECT_EQ(keys(), expected);
}

TEST_F(SdlBackendTest, RepeatsCountAndModifiersAloneAndAltEnterGiveNoKeys) {
  window_.push_key(SDL_SCANCODE_DOWN);
  window_.push_key(SDL_SCANCODE_DOWN, KMOD_NONE, true);  // held down: the key repeats
  window_.push_key(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
  window_.push_typed(SDL_SCANCODE_X, KMOD_NONE, "x");
  window_.push_key(SDL_SCANCODE_A, KMOD_LCTRL);  // no text comes for Ctrl+A
  backend_.idle(machine_);                       // idle takes in input as pump does
  EXPECT_EQ(keys(), (std::vector<std::string>{ext('P'), ext('P'), "x"}));
}

TEST_F(SdlBackendTest, AltEnterTogglesDesktopFullscreenAndIsNoKey) {
  auto fullscreen = [&] {
    return (SDL_GetWindowFlags(backend_.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  ASSERT_FALSE(fullscreen());
  ASSERT_FALSE(backend_.fullscreen());
  window_.push_key(SDL_SCANCODE_RETURN, KMOD_LALT);
  backend_.pump(machine_);
  EXPECT_TRUE(fullscreen());
  EXPECT_TRUE(backend_.fullscreen());
  window_.push_key(SDL_SCANCODE_RETURN, KMOD_RALT, true);  // held: no flickering back and forth
  backend_.pump(machine_);
  EXPECT_TRUE(fullscreen());
  window_.push_key(SDL_SCANCODE_KP_ENTER, KMOD_LALT);
  backend_.pump(machine_);
  EXPECT_FALSE(fullscreen());
  EXPECT_FALSE(backend_.fullscreen());
  EXPECT_TRUE(machine_.keyboard.empty());
}

TEST_F(SdlBackendTest, MousePositionsMapThroughTheLetterboxAndButtonsFollow) {
  window_.resize(1920, 1080);  // picture at x 240..1679, 4.5 x 5.4 window pixels per screen pixel
  EXPECT_TRUE(backend_.mouse_present());
  struct Case {
    int x, y;
    int pixel_x, pixel_y;
  };
  // clang-format off
  const Case cases[] = {
      {240, 0, 0, 0}, {1679, 1079, 319, 199}, {960, 540, 160, 100},
      {10, 540, 0, 100},     // over the left bar
      {1900, 20, 319, 3},    // over the right bar
  };
  // clang-format on
  for (const Case& c : cases) {
    window_.push_motion(c.x, c.y);
    backend_.poll_mouse(machine_);
    EXPECT_EQ(backend_.mouse_x(), c.pixel_x) << c.x << "," << c.y;
    EXPECT_EQ(backend_.mouse_y(), c.pixel_y) << c.x << "," << c.y;
  }

  window_.push_button(SDL_BUTTON_LEFT, true, 240 + 45, 54);  // the press carries its own position
  backend_.poll_mouse(machine_);
  EXPECT_TRUE(backend_.mouse_left());
  EXPECT_FALSE(backend_.mouse_right());
  EXPECT_EQ(backend_.mouse_x(), 10);
  EXPECT_EQ(backend_.mouse_y(), 10);
  window_.push_button(SDL_BUTTON_RIGHT, true, 240 + 45, 54);
  window_.push_button(SDL_BUTTON_LEFT, false, 240 + 45, 54);
  backend_.poll_mouse(machine_);
  backend_.poll_mouse(machine_);
  EXPECT_FALSE(backend_.mouse_left());
  EXPECT_TRUE(backend_.mouse_right());
  window_.push_button(SDL_BUTTON_RIGHT, false, 240 + 45, 54);
  backend_.poll_mouse(machine_);
  EXPECT_FALSE(backend_.mouse_right());
}

// What the program sees at each poll of the mouse: the left button and the
// pixel.
struct Poll {
  bool left;
  int x, y;
  bool operator==(const Poll&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Poll& p) {
  return out << (p.left ? "down" : "up") << " at " << p.x << "," << p.y;
}

TEST_F(SdlBackendTest, EveryPressAndReleaseReachesThePolls) {
  window_.resize(960, 720);  // 3 x 3.6 window pixels per screen pixel
  ASSERT_TRUE(machine_.mouse_reset());
  auto poll = [&] {
    const MouseState state = machine_.mouse_state();
    return Poll{state.left, state.x / 2, state.y};
  };
  struct Case {
    const char* name;
    std::vector<Poll> events;  // pushed before one idle step: presses, releases and a last move
    std::vector<Poll> seen;
  };
  const Case cases[] = {
      {"a quick click", {{true, 10, 20}, {false, 10, 20}}, {{true, 10, 20}, {false, 10, 20}, {false, 10, 20}}},
      {"a click, then the pointer moves on",
       {{true, 10, 20}, {false, 11, 21}, {false, 100, 100}},
       {{true, 10, 20}, {false, 11, 21}, {false, 100, 100}}},
      {"a double click",
       {{true, 50, 60}, {false, 50, 60}, {true, 50, 60}, {false, 50, 60}},
       {{true, 50, 60}, {false, 50, 60}, {true, 50, 60}, {false, 50, 60}, {false, 50, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poll last{false, 0, 0};
    for (const Poll& e : c.events) {
      if (e.left != last.left) {
        window_.push_button(SDL_BUTTON_LEFT, e.left, e.x * 3 + 1, e.y * 18 / 5 + 1);
      } else {
        window_.push_motion(e.x * 3 + 1, e.y * 18 / 5 + 1);
      }
      last = e;
    }
    backend_.idle(machine_);  // the whole batch is taken in at once
    std::vector<Poll> seen;
    for (std::size_t i = 0; i < c.seen.size(); ++i) seen.push_back(poll());
    EXPECT_EQ(seen, c.seen);
  }
}

TEST_F(SdlBackendTest, AClickTheProgramDidNotLookForIsNotReplayedLater) {
  ASSERT_TRUE(machine_.mouse_reset());
  // Clicked while the program read only keys: when it polls the mouse a
  // second later, there is nothing to see but the buttons as they are.
  window_.push_button(SDL_BUTTON_LEFT, true, 30, 30);
  window_.push_button(SDL_BUTTON_LEFT, false, 30, 30);
  window_.push_button(SDL_BUTTON_RIGHT, true, 30, 30);  // still held
  backend_.pump(machine_);
  usleep(700 * 1000);
  EXPECT_FALSE(machine_.mouse_state().left);
  EXPECT_TRUE(machine_.mouse_state().right);
  EXPECT_FALSE(machine_.mouse_state().left);
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheSuiteAndKeepsEndingIt) {
  window_.push_typed(SDL_SCANCODE_A, KMOD_NONE, "a");
  window_.push_window_event(SDL_WINDOWEVENT_CLOSE);
  try {
    backend_.idle(machine_);
    FAIL() << "closing the window did not end the suite";
  } catch (const HandOver& handover) {
    EXPECT_TRUE(handover.to.empty());
  }
  EXPECT_EQ(keys(), std::vector<std::string>{"a"});  // what came before the close still arrived
  // Whatever the host does next, the window stays closed.
  EXPECT_THROW(backend_.pump(machine_), HandOver);
  EXPECT_THROW(backend_.idle(machine_), HandOver);
}

TEST_F(SdlBackendTest, QuitRequestEndsTheSuiteFromPump) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_THROW(backend_.pump(machine_), HandOver);
}

TEST_F(SdlBackendTest, PresentsTheVisiblePageOnlyWhenItChanges) {
  machine_.screen.set_mode(ScreenMode::kSixteenColour);
  machine_.screen.color(15, 1);
  machine_.screen.cls();
  machine_.screen.pset(5, 6, 14);
  ASSERT_TRUE(idle_until_presented());
  EXPECT_EQ(shown_at(5, 6), machine_.screen.rgb(14));
  EXPECT_EQ(shown_at(0, 0), machine_.screen.rgb(0));  // colour 0 through the palette: the background

  idle_for(std::chrono::milliseconds(150));  // the window's own start-up redraws

  // Nothing changes, or only a page that is not shown: no present, however
  // long the program waits (a picture shown again and again would cost a
  // waiting program its idle time; the window asks when it needs one).
  const int before = backend_.presents();
  machine_.screen.set_pages(1, 0);
  machine_.screen.pset(7, 7, 4);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500)) backend_.idle(machine_);
  EXPECT_EQ(backend_.presents(), before);
  window_.push_window_event(SDL_WINDOWEVENT_EXPOSED);
  ASSERT_TRUE(idle_until_presented());

  // Showing the other page is a change.
  machine_.screen.set_pages(1, 1);
  ASSERT_TRUE(idle_until_presented());
  EXPECT_EQ(shown_at(7, 7), machine_.screen.rgb(4));
}

TEST_F(SdlBackendTest, WhatAComputingProgramDrawsReachesTheWindow) {
  machine_.screen.set_mode(ScreenMode::kSixteenColour);
  machine_.screen.color(15, 1);
  machine_.screen.cls();
  idle_for(std::chrono::milliseconds(150));
  const int before = backend_.presents();
  // A run step: its progress text, then a model that only reads the clock
  // for a while and never waits.
  machine_.screen.locate(12, 16);
  machine_.screen.print("working..");
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (std::chrono::steady_clock::now() < end) machine_.time_of_day();
  EXPECT_GT(backend_.presents(), before);
  int differing = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (shown_at(x, y) != machine_.screen.rgb(machine_.screen.point(x, y))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);

  // A window closed during the run ends the suite without waiting for it.
  window_.push_window_event(SDL_WINDOWEVENT_CLOSE);
  EXPECT_THROW(
      {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < limit) machine_.time_of_day();
      },
      HandOver);
}

TEST_F(SdlBackendTest, AfterAChangeOfSizeOrModeTheWholeWindowIsPresentedAgain) {
  machine_.screen.set_mode(ScreenMode::kSixteenColour);
  machine_.screen.cls();
  idle_for(std::chrono::milliseconds(150));
  int before = backend_.presents();
  window_.push_key(SDL_SCANCODE_RETURN, KMOD_LALT);  // full screen
  idle_for(std::chrono::milliseconds(150));
  EXPECT_GE(backend_.presents() - before, 3);

  idle_for(std::chrono::milliseconds(150));
  before = backend_.presents();
  window_.push_key(SDL_SCANCODE_RETURN, KMOD_LALT);  // back to the window
  idle_for(std::chrono::milliseconds(150));
  EXPECT_GE(backend_.presents() - before, 3);

  // A new size the window system never announced is noticed all the same.
  idle_for(std::chrono::milliseconds(150));
  before = backend_.presents();
  window_.resize(800, 700);
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  idle_for(std::chrono::milliseconds(150));
  EXPECT_GE(backend_.presents() - before, 3);
  idle_for(std::chrono::milliseconds(150));
  before = backend_.presents();
  idle_for(std::chrono::milliseconds(300));
  EXPECT_EQ(backend_.presents(), before);  // and then the window rests again
}

// Whether the idle step sleeps until input comes (a handful of wake-ups a
// second at most) or keeps the short step that timed waits need, by what the
// program did since its last step: no clock is needed to tell.
TEST_F(SdlBackendTest, AProgramWaitingOnlyForInputSleepsInTheEventWait) {
  machine_.screen.set_mode(ScreenMode::kSixteenColour);
  machine_.screen.cls();
  ASSERT_TRUE(machine_.mouse_reset());
  machine_.mouse_show();
  idle_for(std::chrono::milliseconds(150));  // the window's first pictures
  struct Case {
    const char* name;
    std::function<void()> round;  // what the program does before its idle step
    bool sleeps_until_input;
  };
  const Case cases[] = {
      {"waiting for a key", [&] { machine_.inkey(); }, true},
      {"a timed wait", [&] { (void)machine_.seconds_since(machine_.time_of_day()); }, false},
      {"waiting for a key or a click",
       [&] {
         machine_.inkey();
         machine_.mouse_state();
       },
       true},
      {"an animation waiting for the next whole second", [&] { (void)machine_.time_of_day_whole(); }, false},
      {"waiting for a key again: the clock read before counts no more", [&] { machine_.inkey(); }, true},
      {"a key wait with a time limit",
       [&] {
         machine_.inkey();
         (void)machine_.time_of_day();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.round();
    machine_.idle();
    if (c.sleeps_until_input) {
      EXPECT_GE(backend_.last_wait_milliseconds(), 100);  // at most ten wake-ups a second
    } else {
      EXPECT_LE(backend_.last_wait_milliseconds(), 10);
    }
  }
}

TEST_F(SdlBackendTest, PointerIsAnOverlayOnlyWhileShownOnTheVisiblePage) {
  machine_.screen.set_mode(ScreenMode::kSixteenColour);
  machine_.screen.color(15, 1);
  machine_.screen.cls();
  ASSERT_TRUE(machine_.mouse_reset());
  window_.resize(960, 720);       // 3 x 3.6 window pixels per screen pixel
  window_.push_motion(300, 180);  // screen pixel (100, 50)
  backend_.pump(machine_);
  const std::uint32_t background = machine_.screen.rgb(0);

  machine_.mouse_show();
  ASSERT_TRUE(machine_.mouse_shown());
  ASSERT_TRUE(idle_until_presented());
  EXPECT_EQ(shown_at(100, 50), 0x000000u);       // the arrow's tip: outline
  EXPECT_EQ(shown_at(101, 53), 0xFFFFFFu);       // inside: white
  EXPECT_EQ(machine_.screen.point(100, 50), 0);  // never written into the page
  EXPECT_TRUE(backend_.system_cursor_hidden());

  window_.push_motion(30, 36);  // screen pixel (10, 10): the pointer follows
  backend_.pump(machine_);
  ASSERT_TRUE(idle_until_presented());
  EXPECT_EQ(shown_at(10, 10), 0x000000u);
  EXPECT_EQ(shown_at(100, 50), background);

  machine_.set_mouse_page(1);  // pointer on a page that is not shown
  ASSERT_TRUE(idle_until_presented());
  EXPECT_EQ(shown_at(10, 10), background);
  EXPECT_FALSE(backend_.system_cursor_hidden());

  machine_.set_mouse_page(0);
  machine_.mouse_hide();
  ASSERT_FALSE(machine_.mouse_shown());
  idle_until_presented();
  EXPECT_EQ(shown_at(10, 10), background);
  EXPECT_FALSE(backend_.system_cursor_hidden());
}

TEST_F(SdlBackendTest, ProgramIsPresentWhenItsRunNameFileOrLinkExists) {
  std::ofstream(window_.program_dir() / "waypick") << "";
  fs::create_symlink("tavemont", window_.program_dir() / "wholesim");  // a link to the binary, here dangling
  fs::create_directory(window_.program_dir() / "bufsim");
  EXPECT_TRUE(backend_.program_present("waypick"));
  EXPECT_TRUE(backend_.program_present("wholesim"));
  EXPECT_FALSE(backend_.program_present("bufsim"));  // a directory is no program
  EXPECT_FALSE(backend_.program_present("tailsim"));
  EXPECT_FALSE(backend_.program_present(""));
  EXPECT_FALSE(backend_.program_present("../" + window_.program_dir().filename().string() + "/waypick"));
  EXPECT_EQ(backend_.default_drive(), 2);
}

TEST_F(SdlBackendTest, TimeOfDayIsSecondsSinceMidnightAndDoesNotRunBackwards) {
  double previous = backend_.time_of_day();
  EXPECT_GE(previous, 0.0);
  EXPECT_LT(previous, 86400.0);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const double wall = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  double difference = previous - wall;
  if (difference > 43200) difference -= 86400;  // taken either side of midnight
  if (difference < -43200) difference += 86400;
  EXPECT_LT(std::abs(difference), 2.0);

  bool fraction_seen = false;
  for (int i = 0; i < 200; ++i) {
    usleep(1000);
    const double reading = backend_.time_of_day();
    if (previous < 86399.0) {
      EXPECT_GE(reading, previous);
    }
    if (reading != std::floor(reading)) fraction_seen = true;
    previous = reading;
  }
  EXPECT_TRUE(fraction_seen);
}

TEST(VideoDriver, TheReasonForNoWindowNamesTheDisplayThatCouldNotBeOpened) {
  struct Case {
    const char* display;
    const char* wayland_display;
    std::string reason;
  };
  const Case cases[] = {
      {nullptr, nullptr, "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {"", "", "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {":77", nullptr, "the display \":77\" (DISPLAY) cannot be opened"},
      {nullptr, "wayland-9", "the Wayland display \"wayland-9\" (WAYLAND_DISPLAY) cannot be opened"},
      {":77", "wayland-9",
       "neither the display \":77\" (DISPLAY) nor the Wayland display \"wayland-9\" (WAYLAND_DISPLAY) can be opened"},
  };
  for (const Case& c : cases) EXPECT_EQ(no_display_reason(c.display, c.wayland_display), c.reason);
}

// A desktop's own SDL_VIDEODRIVER must not put the tests' windows on it.
TEST(VideoDriver, TheWindowsTestsOpenOnTheDummyDriverWhateverTheEnvironmentSays) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const sdl_window::Window window;
  EXPECT_EQ(window.driver(), "dummy");
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
}

TEST(VideoDriver, ADriverThatShowsNothingIsRefusedUnlessAskedFor) {
  struct Case {
    const char* driver;
    bool asked;
    bool refused;
  };
  for (const Case& c : {Case{"x11", false, false}, Case{"wayland", false, false}, Case{"offscreen", false, true},
                        Case{"dummy", false, true}, Case{"dummy", true, false}, Case{"offscreen", true, false}}) {
    EXPECT_EQ(video_driver_shows_nothing(c.driver, c.asked), c.refused) << c.driver << " " << c.asked;
  }
}

}  // namespace
}  // namespace platform
