/*
 * Checks the picture helpers on pages drawn on the spot: a page matches its own PNG, a changed
 * page is reported by count, bounds and colours, and the pixel map prints colour indices as text.
 */
#include "tests/support/picture_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFixture, SamePictureMatchesAndADifferenceIsLocated) {
  platform::Screen screen;
  screen.color(15, 1);
  screen.fill_box(20, 30, 60, 40, 13);
  const std::string path = ::testing::TempDir() + "picture_fixture_test.png";
  ASSERT_TRUE(platform::write_page_png(screen, 0, path));
  EXPECT_TRUE(picture_fixture::page_matches_png(screen, 0, path));

  // Two opposite corners of a 2 by 3 box: a count of 2 must come from the pixels themselves, as
  // the box holds 6.
  screen.pset(100, 150, 14);
  screen.pset(101, 152, 14);
  const ::testing::AssertionResult differs = picture_fixture::page_matches_png(screen, 0, path);
  EXPECT_FALSE(differs);
  EXPECT_NE(std::string(differs.message()).find("2 pixels differ"), std::string::npos) << differs.message();
  EXPECT_NE(std::string(differs.message()).find("in (100,150)-(101,152)"), std::string::npos) << differs.message();
  EXPECT_NE(std::string(differs.message()).find("FFFF55 drawn, 0000AA expected"), std::string::npos)
      << differs.message();
  EXPECT_FALSE(picture_fixture::page_matches_png(screen, 0, ::testing::TempDir() + "no_such_picture.png"));
}

TEST(PictureFixture, PixelMapShowsColourIndices) {
  platform::Screen screen;
  screen.pset(1, 0, 15);
  screen.pset(0, 1, 4);
  EXPECT_EQ(picture_fixture::pixel_map(screen, 0, 0, 0, 2, 1), "0F0\n400\n");
  // Column 320 lies past the last one, 319, and prints as a blank.
  EXPECT_EQ(picture_fixture::pixel_map(screen, 0, 319, 199, 320, 199), "0 \n");
}

}  // namespace
