#include "platform/pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(DrawPointer, DrawsTheArrowAtItsTipAndClipsAtTheEdges) {
  std::vector<std::uint32_t> picture(320 * 200, 0x123456u);
  draw_pointer(picture, 320, 200, 10, 20);
  EXPECT_EQ(picture[20 * 320 + 10], 0x000000u);  // tip: outline
  EXPECT_EQ(picture[23 * 320 + 11], 0xFFFFFFu);  // inside: white
  EXPECT_EQ(picture[20 * 320 + 11], 0x123456u);  // beside the tip: untouched
  EXPECT_EQ(picture[19 * 320 + 10], 0x123456u);  // above the tip: untouched

  std::vector<std::uint32_t> corner(320 * 200, 0x123456u);
  draw_pointer(corner, 320, 200, 317, 195);  // mostly off the screen: no out-of-range writes
  EXPECT_EQ(corner[195 * 320 + 317], 0x000000u);
  EXPECT_EQ(corner[199 * 320 + 319], 0xFFFFFFu);  // the arrow's row 4, column 2
  draw_pointer(corner, 320, 200, -3, -5);
  EXPECT_EQ(corner[0], 0xFFFFFFu);  // the arrow's row 5, column 3

  std::vector<std::uint32_t> small(4, 0x123456u);
  draw_pointer(small, 320, 200, 0, 0);  // a picture smaller than it claims: nothing drawn
  EXPECT_EQ(small[0], 0x123456u);
}

}  // namespace
}  // namespace platform
