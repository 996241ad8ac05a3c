// Quick clicks in the window, where the suite's dialogues meet them: a press
// and its release that arrive before one idle step reach a picker and a
// continue prompt as a click.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/sdl_window.h"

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

class QuickClicks : public ::testing::Test {
 protected:
  QuickClicks() : stepped_(window_.backend()), machine_(stepped_) {
    machine_.screen.set_mode(ScreenMode::kSixteenColour);
    machine_.screen.color(15, 1);
    machine_.mouse_reset();
  }

  sdl_window::Window window_;
  SteppedWindow stepped_;
  Machine machine_;
};

// A picker laid out as the program menu's: seven items, item k on screen
// row 2k + 2, one key typed ahead dropped.
enum class Picker { kMenu = 1 };
constexpr dialogs::PickerPreset kMenuRows[] = {{Picker::kMenu, 7, 3, 3, 21, 38, "PROGRAM OPTIONS", false}};
constexpr dialogs::PickerTable kMenu{kMenuRows, /*select_sixteen_colour_mode_first=*/false, /*drop_pending_key=*/true};

int item_pixel_y(int item) { return 8 * (2 * item + 2 - 1) + 3; }

float choose_from_program_menu(Machine& machine) {
  dialogs::ItemTexts items;
  for (int k = 1; k <= 7; ++k) items[static_cast<std::size_t>(k)] = "Item " + std::to_string(k);
  float choice = 0;
  dialogs::choose_option(machine, choice, Picker::kMenu, kMenu, items);
  return choice;
}

TEST_F(QuickClicks, TwoQuickClicksChooseAPickerItem) {
  // The first click marks item 3, the second, a while later, takes it.
  stepped_.before_idle(0, [&] { window_.push_click(100, item_pixel_y(3)); });
  stepped_.before_idle(10, [&] { window_.push_click(100, item_pixel_y(3)); });
  EXPECT_EQ(choose_from_program_menu(machine_), 3.0f);
}

TEST_F(QuickClicks, ADoubleClickInOneBatchChoosesAPickerItem) {
  stepped_.before_idle(0, [&] {
    window_.push_click(100, item_pixel_y(5));
    window_.push_click(100, item_pixel_y(5));
  });
  EXPECT_EQ(choose_from_program_menu(machine_), 5.0f);
}

TEST_F(QuickClicks, AQuickClickGoesOnAtTheContinuePrompt) {
  machine_.screen.cls();
  stepped_.before_idle(0, [&] { window_.push_click(130, 196); });
  dialogs::wait_continue_click(machine_, 1);
  EXPECT_LE(stepped_.idles(), 3);
  EXPECT_FALSE(machine_.mouse_state().left);
}

}  // namespace
}  // namespace platform
