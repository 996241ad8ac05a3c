// The painter of the tutorials' shapes: each kind of row drawn on an empty
// page and read back as a map of colour indices.
#include "tutorials/common/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"
#include "tests/support/picture_fixture.h"

namespace tutorials {
namespace {

using dialog_rig::Rig;
using picture_fixture::pixel_map;

TEST(Shapes, EachKindAsItIsDrawn) {
  struct Case {
    const char* name;
    std::vector<Shape> shapes;
    int x1, y1, x2, y2;  // the area read back
    const char* pixels;
  };
  // clang-format off
  const Case cases[] = {
      {"a solid line and a dotted one, which leaves its first pixel",
       {line(0, 0, 6, 0, 12), line(0, 1, 6, 1, 12, kDotted)}, 0, 0, 6, 1,
       "CCCCCCC\n"
       "0C0C0C0\n"},
      {"a line in the colour in force (14)", {line(0, 0, 3, 0)}, 0, 0, 3, 0, "EEEE\n"},
      {"an outline and a filled box, corners inclusive",
       {box(0, 0, 3, 2, 15), filled_box(5, 0, 6, 2, 3)}, 0, 0, 6, 2,
       "FFFF033\n"
       "F00F033\n"
       "FFFF033\n"},
      {"a point, and a dot: a circle of radius 1",
       {point(0, 1, 15), dot(3, 1, 5)}, 0, 0, 4, 2,
       "00050\n"
       "F0505\n"
       "00050\n"},
      {"a filled round end, and a fill up to a border of another colour",
       {filled_circle(2, 2, 2, 15), box(6, 0, 10, 4, 15), fill(8, 2, 7, 15)}, 0, 0, 10, 4,
       "0FFF00FFFFF\n"
       "FFFFF0F777F\n"
       "FFFFF0F777F\n"
       "FFFFF0F777F\n"
       "0FFF00FFFFF\n"},
      {"the upper half of a circle: an arc from 0 to pi",
       {arc(3, 3, 3, 0, 3.1416f, 1, 15)}, 0, 0, 6, 4,
       "00FFF00\n"
       "0F000F0\n"
       "F00000F\n"
       "F00000F\n"
       "0000000\n"},
      {"an ellipse of aspect 0.3: wide and flat",
       {ellipse(5, 3, 5, 0.3f, 15)}, 0, 1, 10, 5,
       "00FFFFFFF00\n"
       "0F0000000F0\n"
       "F000000000F\n"
       "0F0000000F0\n"
       "00FFFFFFF00\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    platform::Screen& screen = rig.machine().screen;
    screen.color(14, 1);
    draw_shapes(screen, c.shapes);
    EXPECT_EQ(pixel_map(screen, 0, c.x1, c.y1, c.x2, c.y2), c.pixels);
  }
}

// A text stands in its cells in the colours in force; one that would run
// past column 40 is cut there and the next row keeps its cells.
TEST(Shapes, TextsStandInTheirCellsAndStopAtTheRowsEnd) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  screen.color(14, 1);
  draw_shapes(screen, std::vector<Shape>{text(3, 5, "t= 0 sec"), text(10, 35, "Container overflowed")});
  EXPECT_EQ(rig.text(3, 5, 8), "t= 0 sec");
  EXPECT_EQ(rig.colours(3, 5)->fg, 14);
  EXPECT_EQ(rig.text(10, 35, 6), "Contai");
  EXPECT_EQ(rig.row(11), std::string(40, ' '));
}

// Drawn again in colour 0, the rows take away exactly what they set: the
// white box under the lines keeps every pixel the lines did not cross.
TEST(Shapes, DrawnAgainInColourZeroTheRowsLeaveWhatWasUnderThem) {
  const Shape lines[] = {line(0, 0, 9, 4, 15), line(0, 4, 9, 0, 15)};
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  draw_shapes(screen, std::vector<Shape>{filled_box(0, 6, 9, 8, 15)});
  const std::string before = pixel_map(screen, 0, 0, 0, 9, 8);
  draw_shapes(screen, lines);
  EXPECT_NE(pixel_map(screen, 0, 0, 0, 9, 8), before);
  draw_shapes_in(screen, lines, 0);
  EXPECT_EQ(pixel_map(screen, 0, 0, 0, 9, 8), before);
}

}  // namespace
}  // namespace tutorials
