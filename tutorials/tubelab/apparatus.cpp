#include "tutorials/tubelab/apparatus.h"

#include "tutorials/common/shapes.h"

namespace tubelab {

namespace {

using namespace tutorials::shapes;

constexpr int kFluid = 7;       // the gray of the fluid
constexpr int kApparatus = 15;  // walls, hoses, pores and labels

// clang-format off
// The table is printed cell by cell, so the blanks written after some
// values stand on the screen as they are given. Then the underlines, in the
// colour in force: under "mmHg"/"Pressure" and under each "Tube n", on y
// 156, the middle of the empty row 20 between the heads and the inside
// pressures.
constexpr Shape kPressureTable[] = {
    text(18, 4, "  mmHg     Tube "), text(18, 22, "Tube "), text(18, 30, "Tube "),
    text(19, 4, "Pressure"),         text(19, 16, "1"),     text(19, 23, "2"),     text(19, 31, "3"),
    text(21, 4, "Inside:"),          text(21, 16, "10 "),   text(21, 23, "10 "),   text(21, 31, "11"),
    text(23, 4, "Outside:"),         text(23, 17, "3 "),    text(23, 24, "0"),     text(23, 32, "3"),
    line(24, 156, 88, 156), line(112, 156, 144, 156), line(168, 156, 200, 156), line(232, 156, 264, 156),
};

// Each hose's outline and the cap that closes its lower end, then the
// fluid in both.
constexpr Shape kHoses[] = {
    box(64, 152, 88, 184, kApparatus),   filled_box(64, 184, 88, 186, kApparatus),
    box(192, 152, 216, 184, kApparatus), filled_box(192, 184, 216, 186, kApparatus),
    filled_box(65, 153, 87, 183, kFluid), filled_box(193, 153, 215, 183, kFluid),
};

// How far the pores run across each hose. Hose 2's run onto its right wall
// (x 216), which hose 1's stop short of; both are drawn in the wall's
// colour, so the wall looks the same.
struct Pores {
  int x1, x2;
};
constexpr Pores kPores[] = {{65, 87}, {193, 216}};
// The porous wall: for every other row of a hose, a dotted line and a solid
// one below it. The last solid line (y 184) lies on the cap.
constexpr int kPoresFirstY = 153, kPoresLastY = 183;

// The reservoirs, holding the same volume: the wide, shallow one narrows to
// a neck that stands on hose 1 (x 64 to 88); the tall, narrow one stands on
// hose 2 as wide as it. The neck's fluid starts two rows above the wide
// part's bottom wall, so the two meet with no gap.
constexpr Shape kReservoirs[] = {
    line(40, 120, 40, 144, kApparatus),   line(40, 144, 64, 144, kApparatus),   line(64, 144, 64, 152, kApparatus),
    line(112, 120, 112, 144, kApparatus), line(112, 144, 88, 144, kApparatus),  line(88, 144, 88, 152, kApparatus),
    filled_box(41, 128, 111, 143, kFluid), filled_box(65, 142, 87, 151, kFluid),
    line(192, 83, 192, 152, kApparatus),  line(216, 83, 216, 152, kApparatus),
    filled_box(193, 84, 215, 151, kFluid),
};

// The labels, and the lines from under "Reservoir" to the top corners of
// both reservoirs.
constexpr Shape kLabels[] = {
    text(21, 2, "Hose 1"), text(21, 29, "Hose 2"), text(12, 14, "Reservoir"),
    line(144, 98, 115, 127, kApparatus), line(144, 98, 189, 127, kApparatus),
};
// clang-format on

}  // namespace

void draw_pressure_table(platform::Screen& screen) { draw_shapes(screen, kPressureTable); }

void draw_hoses(platform::Screen& screen) {
  draw_shapes(screen, kHoses);
  for (int y = kPoresFirstY; y <= kPoresLastY; y += 2) {
    for (const Pores& pores : kPores) {
      draw_shape(screen, line(pores.x1, y, pores.x2, y, kApparatus, tutorials::kDotted));
      draw_shape(screen, line(pores.x1, y + 1, pores.x2, y + 1, kApparatus));
    }
  }
  draw_shapes(screen, kReservoirs);
  draw_shapes(screen, kLabels);
}

}  // namespace tubelab
