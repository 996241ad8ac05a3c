#include "platform/sdl/sdl_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

TEST(Letterbox, KeepsFourToThreeCentredInAnyWindow) {
  struct Case {
    int width, height;
    Rect box;
  };
  // clang-format off
  const Case cases[] = {
      {960, 720, {0, 0, 960, 720}},      // exact 4:3
      {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
      {800, 800, {0, 100, 800, 600}},    // tall: bars above and below
      {321, 240, {0, 0, 320, 240}},      // one spare column: odd bar goes right
      {1000, 751, {0, 0, 1000, 750}},    // one spare row
      {100, 100, {0, 12, 100, 75}},
      {0, 0, {0, 0, 1, 1}},              // minimised: never empty
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(letterbox(c.width, c.height), c.box) << c.width << "x" << c.height;
  }
}

TEST(WindowToScreen, MapsThroughTheLetterboxAndClamps) {
  const Rect box = letterbox(1920, 1080);  // {240, 0, 1440, 1080}: 4.5 x 5.4 per pixel
  struct Case {
    int x, y;
    Pixel pixel;
  };
  // clang-format off
  const Case cases[] = {
      {240, 0, {0, 0}},          // top left corner of the picture
      {244, 5, {0, 0}},          // still inside the first pixel
      {245, 6, {1, 1}},          // next pixel across and down
      {240 + 1439, 1079, {319, 199}},  // bottom right
      {0, 500, {0, 92}},         // over the left bar: left edge
      {1919, 500, {319, 92}},    // over the right bar: right edge
      {-50, -50, {0, 0}},        // outside the window (captured drags)
      {5000, 5000, {319, 199}},
      {240 + 720, 540, {160, 100}},  // centre
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(window_to_screen(c.x, c.y, box), c.pixel) << c.x << "," << c.y;
  }
}

TEST(WindowToScreen, EveryScreenPixelIsReachableInTheDefaultWindow) {
  const Rect box = letterbox(960, 720);  // 3 x 3.6 window pixels per screen pixel
  std::vector<bool> seen_x(320), seen_y(200);
  for (int x = 0; x < 960; ++x) seen_x[static_cast<std::size_t>(window_to_screen(x, 0, box).x)] = true;
  for (int y = 0; y < 720; ++y) seen_y[static_cast<std::size_t>(window_to_screen(0, y, box).y)] = true;
  for (bool seen : seen_x) EXPECT_TRUE(seen);
  for (bool seen : seen_y) EXPECT_TRUE(seen);
}

TEST(PrescaleFactor, IsTheVerticalEnlargementRoundedUpAndCapped) {
  EXPECT_EQ(prescale_factor({0, 0, 320, 240}), 2);    // 1.2 tall
  EXPECT_EQ(prescale_factor({0, 0, 960, 720}), 4);    // 3.6 tall
  EXPECT_EQ(prescale_factor({0, 0, 1000, 750}), 4);   // 3.75
  EXPECT_EQ(prescale_factor({0, 0, 800, 600}), 3);    // exactly 3
  EXPECT_EQ(prescale_factor({0, 0, 100, 75}), 1);     // smaller than the screen
  EXPECT_EQ(prescale_factor({0, 0, 5120, 3840}), 8);  // capped
}

}  // namespace
}  // namespace platform::sdl
