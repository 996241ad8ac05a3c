#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/screen.h"

namespace platform {
namespace {

struct Extent {
  int left = 1000, right = -1000, top = 1000, bottom = -1000, count = 0;
};

Extent extent(const Screen& s, int colour) {
  Extent e;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (s.point(x, y) != colour) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      ++e.count;
    }
  }
  return e;
}

std::set<std::pair<int, int>> pixels_of(const Screen& s, int colour) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (s.point(x, y) == colour) out.emplace(x, y);
    }
  }
  return out;
}

TEST(Circles, ExtentsByAspect) {
  const struct {
    float radius, aspect;
    int half_width, half_height;
  } cases[] = {
      {6, 1.0f, 6, 6},   {25, Screen::kDefaultAspect, 25, 21}, {70, 1.5f, 47, 70}, {10, 0.3f, 10, 3},
      {14, 0.3f, 14, 4}, {1, Screen::kDefaultAspect, 1, 1},
  };
  for (const auto& c : cases) {
    Screen s;
    s.circle(160, 100, c.radius, 7, std::nullopt, std::nullopt, c.aspect);
    const Extent e = extent(s, 7);
    EXPECT_EQ(e.left, 160 - c.half_width) << c.radius << " " << c.aspect;
    EXPECT_EQ(e.right, 160 + c.half_width) << c.radius << " " << c.aspect;
    EXPECT_EQ(e.top, 100 - c.half_height) << c.radius << " " << c.aspect;
    EXPECT_EQ(e.bottom, 100 + c.half_height) << c.radius << " " << c.aspect;
    // Symmetric about both axes.
    for (const auto& [x, y] : pixels_of(s, 7)) {
      EXPECT_EQ(s.point(320 - x, y), 7);
      EXPECT_EQ(s.point(x, 200 - y), 7);
    }
  }
  Screen dflt;
  dflt.circle(100, 100, 25, 7);  // the default aspect is 5/6
  EXPECT_EQ(extent(dflt, 7).top, 100 - 21);
}

TEST(Circles, OutlineIsClosedAndOnePixelWide) {
  for (const float aspect : {1.0f, Screen::kDefaultAspect, 0.3f, 1.5f}) {
    Screen ring;
    ring.circle(100, 100, 30, 7, std::nullopt, std::nullopt, aspect);
    // Closed: every pixel of the ring has at least two ring neighbours.
    for (const auto& [x, y] : pixels_of(ring, 7)) {
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && ring.point(x + dx, y + dy) == 7;
      }
      EXPECT_GE(neighbours, 2) << x << "," << y << " aspect " << aspect;
    }
  }
  Screen s;
  s.circle(100, 100, 30, 7, std::nullopt, std::nullopt, 1.0f);
  s.paint(100, 100, 4, 7);  // a 4-connected fill from the centre stays inside
  const Extent inside = extent(s, 4);
  EXPECT_GT(inside.left, 70);
  EXPECT_LT(inside.right, 130);
  EXPECT_EQ(s.point(0, 0), 0);
}

TEST(Circles, ArcsKeepToTheirAngles) {
  Screen s;
  s.circle(100, 100, 20, 7, 1.57f, 4.71f, 1.0f);  // the left half
  for (const auto& [x, y] : pixels_of(s, 7)) EXPECT_LE(x, 100) << x << "," << y;
  EXPECT_EQ(s.point(80, 100), 7);
  EXPECT_EQ(s.point(100, 80), 7);   // 1.57 is just short of the top
  EXPECT_EQ(s.point(100, 120), 0);  // 4.71 stops just short of the bottom
  EXPECT_EQ(s.point(99, 120), 7);

  Screen wrap;  // start > end wraps through 0: the rim open at the top
  wrap.circle(100, 100, 17, 7, 2.0f, 1.0f, 0.3f);
  EXPECT_EQ(wrap.point(117, 100), 7);  // 0 rad is in
  EXPECT_EQ(wrap.point(83, 100), 7);   // pi is in
  EXPECT_EQ(wrap.point(100, 95), 0);   // the top (pi/2) is out
  EXPECT_EQ(wrap.point(100, 105), 7);  // the bottom is in

  Screen quarter;
  quarter.circle(100, 100, 10, 7, 0.0f, 1.5708f, 1.0f);
  for (const auto& [x, y] : pixels_of(quarter, 7)) {
    EXPECT_GE(x, 100);
    EXPECT_LE(y, 100);
  }
}

TEST(Circles, RedrawReplacesExactlyTheSamePixels) {
  Screen s;
  s.circle(50, 60, 1, 5);
  const auto first = pixels_of(s, 5);
  s.circle(50, 60, 1, 3);
  EXPECT_EQ(pixels_of(s, 3), first);
  EXPECT_TRUE(pixels_of(s, 5).empty());
}

TEST(Circles, ClipAtTheEdges) {
  Screen s;
  s.circle(0, 0, 30, 7);
  s.circle(319, 199, 30, 7);
  s.circle(-100, -100, 10, 7);
  s.circle(160, 100, -3, 7);  // negative radius draws nothing
  const Extent e = extent(s, 7);
  EXPECT_EQ(e.left, 0);
  EXPECT_EQ(e.right, 319);
  EXPECT_EQ(s.point(30, 0), 7);
}

TEST(Paint, StaysInsideAClosedCircle) {
  Screen s;
  s.circle(100, 100, 20, 6, std::nullopt, std::nullopt, 1.0f);
  s.pset(100, 100, 3);  // other colours inside are filled over
  s.paint(100, 100, 2, 6);
  const Extent e = extent(s, 2);
  EXPECT_GE(e.left, 81);
  EXPECT_LE(e.right, 119);
  EXPECT_GE(e.top, 81);
  EXPECT_LE(e.bottom, 119);
  EXPECT_EQ(s.point(100, 100), 2);
  EXPECT_EQ(s.point(0, 0), 0);
  // Fill colour and border colour the same: the filled circle of the pipes.
  Screen f;
  f.circle(100, 100, 6, 15, std::nullopt, std::nullopt, 1.0f);
  f.paint(100, 100, 15, 15);
  EXPECT_EQ(f.point(100, 100), 15);
  EXPECT_EQ(f.point(103, 103), 15);
  EXPECT_EQ(f.point(110, 100), 0);
}

TEST(Paint, DiagonalGapDoesNotLeak) {
  Screen s;
  // A diamond drawn with diagonal lines has only diagonal contacts.
  s.line(50, 40, 60, 50, 4);
  s.line(60, 50, 50, 60, 4);
  s.line(50, 60, 40, 50, 4);
  s.line(40, 50, 50, 40, 4);
  s.paint(50, 50, 9, 4);
  const Extent e = extent(s, 9);
  EXPECT_GE(e.left, 41);
  EXPECT_LE(e.right, 59);
  EXPECT_EQ(s.point(50, 39), 0);
  EXPECT_EQ(s.point(0, 0), 0);
}

TEST(Paint, SeedOnTheBorderOrOffScreenDoesNothing) {
  Screen s;
  s.box(10, 10, 20, 20, 4);
  const Page before = s.page(0);
  s.paint(10, 15, 9, 4);
  s.paint(-1, 5, 9, 4);
  s.paint(320, 5, 9, 4);
  s.paint(5, 200, 9, 4);
  EXPECT_EQ(s.page(0), before);
}

TEST(Paint, WholeScreenWithHolesAroundObstacles) {
  Screen s;
  s.fill_box(100, 50, 120, 80, 4);
  s.paint(0, 0, 9, 4);
  EXPECT_EQ(extent(s, 9).count, 320 * 200 - 21 * 31);
  EXPECT_EQ(extent(s, 4).count, 21 * 31);
}

TEST(DrawStrings, MovesAndDrawsAbsoluteAndRelative) {
  Screen s;
  s.color(14, 1);
  s.draw("BM10,10 M20,10 M+0,+5 BM+5,0 M+0,-5");
  EXPECT_EQ(s.point(9, 10), 0);
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(s.point(x, 10), 14) << x;
  for (int y = 10; y <= 15; ++y) EXPECT_EQ(s.point(20, y), 14) << y;
  EXPECT_EQ(s.point(22, 15), 0);  // the blank move drew nothing
  for (int y = 10; y <= 15; ++y) EXPECT_EQ(s.point(25, y), 14) << y;
  // Later strings continue from where the last one stopped.
  s.draw("M25,20");
  EXPECT_EQ(s.point(25, 18), 14);
  // Directions, counts, colour and the no-update prefix.
  Screen d;
  d.draw("BM50,50 C4 R3 D2 NL5 U2");
  EXPECT_EQ(d.point(53, 50), 4);
  EXPECT_EQ(d.point(53, 52), 4);
  EXPECT_EQ(d.point(48, 52), 4);
  EXPECT_EQ(d.point(53, 51), 4);
  EXPECT_EQ(d.point(53, 49), 0);
  d.draw("BM 300, 100 M 400, 100");  // blanks, and a move off the screen clips
  EXPECT_EQ(d.point(319, 100), d.foreground());
}

TEST(Images, GetAndPutWithEachAction) {
  // result: image pixel 3 over the colour under it; result_of_zero: an image
  // pixel 0 over it.
  const struct {
    PutAction action;
    int under, image, result, result_of_zero;
  } cases[] = {
      {PutAction::kPset, 6, 3, 3, 0}, {PutAction::kPreset, 6, 3, 12, 15}, {PutAction::kAnd, 6, 3, 2, 0},
      {PutAction::kOr, 6, 3, 7, 6},   {PutAction::kXor, 6, 3, 5, 6},      {PutAction::kXor, 0, 3, 3, 0},
  };
  for (const auto& c : cases) {
    Screen s;
    s.fill_box(0, 0, 4, 2, c.image);
    s.pset(4, 2, 0);
    const Image image = s.get_image(4, 2, 0, 0);  // corners in either order
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    s.fill_box(100, 100, 110, 110, c.under);
    s.put_image(101, 101, image, c.action);
    EXPECT_EQ(s.point(101, 101), c.result);
    EXPECT_EQ(s.point(105, 103), c.result_of_zero);
    EXPECT_EQ(s.point(100, 100), c.under);  // outside the image
    EXPECT_EQ(s.point(106, 101), c.under);
  }
}

TEST(Images, ClipOnGetAndPut) {
  Screen s;
  s.fill_box(310, 190, 319, 199, 5);
  const Image image = s.get_image(315, 195, 324, 204);  // half off screen: the rest reads 0
  EXPECT_EQ(image.width, 10);
  EXPECT_EQ(image.pixels[0], 5);
  EXPECT_EQ(image.pixels[9], 0);
  s.put_image(-4, -4, image, PutAction::kPset);  // pixel (4,4) of the image lands on (0,0)
  EXPECT_EQ(s.point(0, 0), 5);
  EXPECT_EQ(s.point(1, 0), 0);
  s.put_image(318, 198, image, PutAction::kPset);
  EXPECT_EQ(s.point(319, 199), 5);
  const Page before = s.page(0);
  Image bad{4, 4, {1, 2}};  // fewer pixels than its size: ignored
  s.put_image(0, 0, bad, PutAction::kPset);
  EXPECT_EQ(s.page(0), before);
}

TEST(Images, FourColourModeKeepsToItsColours) {
  Screen s;
  s.set_mode(ScreenMode::kFourColour);
  s.fill_box(0, 0, 1, 1, 1);
  const Image image = s.get_image(0, 0, 1, 1);
  s.put_image(10, 10, image, PutAction::kPreset);
  EXPECT_EQ(s.point(10, 10), 2);
  s.paint(50, 50, 2, 3);
  EXPECT_EQ(s.point(100, 100), 2);
}

TEST(DefaultColours, CallsWithoutAColourUseTheForeground) {
  Screen s;
  s.set_mode(ScreenMode::kFourColour);  // text and lines default to colour 3
  s.line(0, 0, 9, 0);
  s.box(0, 10, 9, 19);
  s.fill_box(20, 0, 29, 9);
  s.circle(100, 100, 10);
  s.draw("BM0,50 M9,50");
  s.pset(0, 60);
  for (const auto& [x, y] : {std::pair{9, 0}, {0, 15}, {25, 5}, {110, 100}, {5, 50}, {0, 60}}) {
    EXPECT_EQ(s.point(x, y), 3) << x << "," << y;
  }
  s.paint(100, 100);
  EXPECT_EQ(s.point(100, 100), 3);
  EXPECT_EQ(s.point(200, 100), 0);
  s.color(2, 1);
  s.paint(200, 100, 1);  // border = fill colour; only colour 1 stops it, so it runs over the disc too
  EXPECT_EQ(s.point(200, 100), 1);
  EXPECT_EQ(s.point(100, 100), 1);
}

}  // namespace
}  // namespace platform
