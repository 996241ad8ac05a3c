// Quick clicks in the window, where the suite's dialogues meet them: a press
// and its release that arrive before one idle step reach a picker and a
// continue prompt as a click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "menus/waypick/picker_presets.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_view.h"

namespace platform {
namespace {

// The window's backend, with a step of the test run before chosen idle
// steps of the program (the program waits in its own loop meanwhile).
class SteppedWindow : public Backend {
 public:
  explicit SteppedWindow(SdlBackend& window) : window_(window) {}

  // Before the program's idle step number `idle` (0: its first wait).
  void before_idle(int idle, std::function<void()> step) { steps_.push_back({idle, std::move(step)}); }
  int idles() const { return idles_; }

  void idle(Machine& machine) override {
    for (const Step& step : steps_) {
      if (step.idle == idles_) step.run();
    }
    // A dialogue that never sees the click would wait for ever.
    if (++idles_ > kGiveUp) throw std::runtime_error("the program is still waiting");
    window_.idle(machine);
  }
  void pump(Machine& machine) override { window_.pump(machine); }
  void poll_mouse(Machine& machine) override { window_.poll_mouse(machine); }
  void computing(Machine& machine) override { window_.computing(machine); }
  double time_of_day() override { return window_.time_of_day(); }
  bool mouse_present() override { return window_.mouse_present(); }
  int mouse_x() override { return window_.mouse_x(); }
  int mouse_y() override { return window_.mouse_y(); }
  bool mouse_left() override { return window_.mouse_left(); }
  bool mouse_right() override { return window_.mouse_right(); }
  int default_drive() override { return window_.default_drive(); }
  bool program_present(std::string_view name) override { return window_.program_present(name); }
  void on_handover(std::string_view from, std::string_view to, bool chained) override {
    window_.on_handover(from, to, chained);
  }

 private:
  static constexpr int kGiveUp = 300;
  struct Step {
    int idle;
    std::function<void()> run;
  };
  SdlBackend& window_;
  std::vector<Step> steps_;
  int idles_ = 0;
};

struct DummyVideo {
  DummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

class QuickClicks : public ::testing::Test {
 protected:
  QuickClicks() : window_(std::filesystem::temp_directory_path().string()), stepped_(window_), machine_(stepped_) {
    machine_.screen.set_mode(ScreenMode::kSixteenColour);
    machine_.screen.color(15, 1);
    machine_.mouse_reset();
  }

  // A press and its release of the left button over screen pixel (x, y),
  // both in the window's queue before the next idle step.
  void push_click(int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.window(), &width, &height);
    const sdl::Rect box = sdl::letterbox(width, height);
    const int window_x = box.x + (2 * x + 1) * box.w / (2 * kScreenWidth);
    const int window_y = box.y + (2 * y + 1) * box.h / (2 * kScreenHeight);
    ASSERT_EQ(sdl::window_to_screen(window_x, window_y, box), (sdl::Pixel{x, y}));
    for (bool down : {true, false}) {
      SDL_Event event{};
      event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.windowID = window_.window_id();
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = window_x;
      event.button.y = window_y;
      ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
  }

  DummyVideo video_;
  SdlBackend window_;
  SteppedWindow stepped_;
  Machine machine_;
};

// Item k of the program menu's picker stands on screen row 2k + 2.
int item_pixel_y(int item) { return 8 * (2 * item + 2 - 1) + 3; }

float choose_from_program_menu(Machine& machine) {
  dialogs::ItemTexts items;
  for (int k = 1; k <= 7; ++k) items[static_cast<std::size_t>(k)] = "Item " + std::to_string(k);
  float choice = 0;
  dialogs::choose_option(machine, choice, waypick::Picker::kProgramOptions, waypick::kPickers, items);
  return choice;
}

TEST_F(QuickClicks, TwoQuickClicksChooseAPickerItem) {
  // The first click marks item 3, the second, a while later, takes it.
  stepped_.before_idle(0, [&] { push_click(100, item_pixel_y(3)); });
  stepped_.before_idle(10, [&] { push_click(100, item_pixel_y(3)); });
  EXPECT_EQ(choose_from_program_menu(machine_), 3.0f);
}

TEST_F(QuickClicks, ADoubleClickInOneBatchChoosesAPickerItem) {
  stepped_.before_idle(0, [&] {
    push_click(100, item_pixel_y(5));
    push_click(100, item_pixel_y(5));
  });
  EXPECT_EQ(choose_from_program_menu(machine_), 5.0f);
}

TEST_F(QuickClicks, AQuickClickGoesOnAtTheContinuePrompt) {
  machine_.screen.cls();
  stepped_.before_idle(0, [&] { push_click(130, 196); });
  dialogs::wait_continue_click(machine_, 1);
  EXPECT_LE(stepped_.idles(), 3);
  EXPECT_FALSE(machine_.mouse_state().left);
}

}  // namespace
}  // namespace platform
