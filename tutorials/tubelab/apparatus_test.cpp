// tubelab's drawings: each compared pixel for pixel with a kept picture
// (testdata/, rewritten by TAVEMONT_UPDATE_FIXTURES=1 and looked at before it
// is committed), and the parts that matter checked here as text and as maps
// of colour indices.
#include "tutorials/tubelab/apparatus.h"

#include <gtest/gtest.h>

#include "tests/support/dialog_rig.h"
#include "tests/support/picture_fixture.h"

namespace tubelab {
namespace {

using dialog_rig::Rig;
using picture_fixture::page_matches_png;
using picture_fixture::pixel_map;

TEST(TubelabApparatus, ThePressureTable) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  draw_pressure_table(screen);
  EXPECT_TRUE(page_matches_png(screen, 0, "tutorials/tubelab/testdata/pressure_table.png"));
  // Row 20 holds the underlines, a drawing checked below.
  EXPECT_EQ(rig.now().rows(18, 19),
            "     mmHg     Tube   Tube    Tube\n"
            "   Pressure    1      2       3\n");
  EXPECT_EQ(rig.now().rows(21, 23),
            "   Inside:     10     10      11\n"
            "\n"
            "   Outside:     3      0       3\n");
  EXPECT_EQ(rig.colours(21, 16)->fg, 15);
  EXPECT_EQ(rig.colours(21, 16)->bg, 0);
  // The first underline ends at x 88, one pixel into column 12, on y 156.
  EXPECT_EQ(pixel_map(screen, 0, 86, 155, 90, 157),
            "00000\n"
            "FFF00\n"
            "00000\n");
  for (const auto& [x1, x2] : {std::pair{24, 88}, {112, 144}, {168, 200}, {232, 264}}) {
    EXPECT_EQ(screen.point(x1 - 1, 156), 0) << x1;
    EXPECT_EQ(screen.point(x1, 156), 15) << x1;
    EXPECT_EQ(screen.point(x2, 156), 15) << x2;
    EXPECT_EQ(screen.point(x2 + 1, 156), 0) << x2;
  }
}

TEST(TubelabApparatus, TheHosesAndTheirReservoirs) {
  Rig rig;
  platform::Screen& screen = rig.machine().screen;
  draw_hoses(screen);
  EXPECT_TRUE(page_matches_png(screen, 0, "tutorials/tubelab/testdata/hoses.png"));
  EXPECT_EQ(rig.text(21, 2, 6), "Hose 1");
  EXPECT_EQ(rig.text(21, 29, 6), "Hose 2");
  EXPECT_EQ(rig.text(12, 14, 9), "Reservoir");

  // Where the wide reservoir's neck (fluid 7 between its walls) stands on
  // hose 1: the hose's top edge, then the porous wall, a dotted row (the
  // style's first pixel clear) over a solid one.
  EXPECT_EQ(pixel_map(screen, 0, 63, 150, 70, 156),
            "0F777777\n"
            "0F777777\n"
            "0FFFFFFF\n"
            "0F7F7F7F\n"
            "0FFFFFFF\n"
            "0F7F7F7F\n"
            "0FFFFFFF\n");
  // The hoses' lower right corners, alike: the last dotted row (y 183), then
  // the cap, three rows thick (y 184 to 186).
  for (int x : {84, 212}) {
    EXPECT_EQ(pixel_map(screen, 0, x, 182, x + 5, 187),
              "FFFFF0\n"
              "F7F7F0\n"
              "FFFFF0\n"
              "FFFFF0\n"
              "FFFFF0\n"
              "000000\n")
        << x;
  }
  // The tall reservoir's top: open walls, the fluid one row below their ends.
  EXPECT_EQ(pixel_map(screen, 0, 191, 82, 196, 85),
            "000000\n"
            "0F0000\n"
            "0F7777\n"
            "0F7777\n");
  // The wide reservoir's right wall, open at the top, fluid from y 128.
  EXPECT_EQ(pixel_map(screen, 0, 109, 119, 113, 129),
            "00000\n"
            "000F0\n"
            "000F0\n"
            "000F0\n"
            "000F0\n"
            "000F0\n"
            "000F0\n"
            "000F0\n"
            "000F0\n"
            "777F0\n"
            "777F0\n");
  // The two lines from under "Reservoir", one to each reservoir.
  EXPECT_EQ(screen.point(144, 98), 15);
  EXPECT_EQ(screen.point(115, 127), 15);
  EXPECT_EQ(screen.point(189, 127), 15);
}

}  // namespace
}  // namespace tubelab
