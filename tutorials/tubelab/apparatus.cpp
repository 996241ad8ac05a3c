#include "tutorials/tubelab/apparatus.h"

#include <span>
#include <string_view>

namespace tubelab {

namespace {

constexpr int kFluid = 7;       // the gray of the fluid
constexpr int kApparatus = 15;  // walls, hoses, pores and labels

struct Text {
  int row, column;
  std::string_view text;
};

struct Point {
  int x, y;
};

struct Rect {
  int x1, y1, x2, y2;
};

struct Span {
  int x1, x2;
};

// clang-format off
// The table is printed cell by cell, so the blanks written after some
// values stand on the screen as they are given.
constexpr Text kTableTexts[] = {
    {18, 4, "  mmHg     Tube "}, {18, 22, "Tube "}, {18, 30, "Tube "},
    {19, 4, "Pressure"},         {19, 16, "1"},     {19, 23, "2"},     {19, 31, "3"},
    {21, 4, "Inside:"},          {21, 16, "10 "},   {21, 23, "10 "},   {21, 31, "11"},
    {23, 4, "Outside:"},         {23, 17, "3 "},    {23, 24, "0"},     {23, 32, "3"},
};
// Under "mmHg"/"Pressure" and under each "Tube n"; y 156 is the middle of
// the empty row 20, between the heads and the inside pressures.
constexpr int kUnderlineY = 156;
constexpr Span kUnderlines[] = {{24, 88}, {112, 144}, {168, 200}, {232, 264}};

// A hose: its outline, the cap that closes its lower end, the fluid in it,
// and how far its pores run across it.
struct Hose {
  Rect outline, cap, fluid;
  int pores_x1, pores_x2;
};
constexpr Hose kHoses[] = {
    {{ 64, 152,  88, 184}, { 64, 184,  88, 186}, { 65, 153,  87, 183},  65,  87},
    // Hose 2's pores run onto its right wall (x 216), which hose 1's stop
    // short of; both are drawn in the wall's colour, so the wall looks the same.
    {{192, 152, 216, 184}, {192, 184, 216, 186}, {193, 153, 215, 183}, 193, 216},
};
// The porous wall: for every other row of a hose, a dotted line and a solid
// one below it. The last solid line (y 184) lies on the cap.
constexpr int kPoresFirstY = 153, kPoresLastY = 183;
constexpr std::uint16_t kDotted = 0x5555;

// The reservoirs' walls as polylines. The wide one narrows to a neck that
// stands on hose 1 (x 64 to 88); the tall one stands on hose 2 as wide as it.
constexpr Point kWideLeftWall[] = {{40, 120}, {40, 144}, {64, 144}, {64, 152}};
constexpr Point kWideRightWall[] = {{112, 120}, {112, 144}, {88, 144}, {88, 152}};
constexpr Point kTallLeftWall[] = {{192, 83}, {192, 152}};
constexpr Point kTallRightWall[] = {{216, 83}, {216, 152}};
// The same volume in both: a wide, shallow pool with its neck, and a tall
// narrow column. The neck's fluid starts two rows above the wide part's
// bottom wall, so the two meet with no gap.
constexpr Rect kWideFluid[] = {{41, 128, 111, 143}, {65, 142, 87, 151}};
constexpr Rect kTallFluid[] = {{193, 84, 215, 151}};

constexpr Text kHoseLabels[] = {{21, 2, "Hose 1"}, {21, 29, "Hose 2"}, {12, 14, "Reservoir"}};
// From under "Reservoir" to the top corners of both reservoirs.
constexpr Point kPointerFrom = {144, 98};
constexpr Point kPointerTo[] = {{115, 127}, {189, 127}};
// clang-format on

void print_texts(platform::Screen& screen, std::span<const Text> texts) {
  for (const Text& t : texts) {
    screen.locate(t.row, t.column);
    screen.print(t.text);
  }
}

void polyline(platform::Screen& screen, std::span<const Point> points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    screen.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, kApparatus);
  }
}

void fill(platform::Screen& screen, std::span<const Rect> rects) {
  for (const Rect& r : rects) screen.fill_box(r.x1, r.y1, r.x2, r.y2, kFluid);
}

}  // namespace

void draw_pressure_table(platform::Screen& screen) {
  print_texts(screen, kTableTexts);
  for (const Span& span : kUnderlines) screen.line(span.x1, kUnderlineY, span.x2, kUnderlineY);
}

void draw_hoses(platform::Screen& screen) {
  for (const Hose& hose : kHoses) {
    screen.box(hose.outline.x1, hose.outline.y1, hose.outline.x2, hose.outline.y2, kApparatus);
    screen.fill_box(hose.cap.x1, hose.cap.y1, hose.cap.x2, hose.cap.y2, kApparatus);
  }
  for (const Hose& hose : kHoses) fill(screen, {&hose.fluid, 1});
  for (int y = kPoresFirstY; y <= kPoresLastY; y += 2) {
    for (const Hose& hose : kHoses) {
      screen.line(hose.pores_x1, y, hose.pores_x2, y, kApparatus, kDotted);
      screen.line(hose.pores_x1, y + 1, hose.pores_x2, y + 1, kApparatus);
    }
  }
  polyline(screen, kWideLeftWall);
  polyline(screen, kWideRightWall);
  fill(screen, kWideFluid);
  polyline(screen, kTallLeftWall);
  polyline(screen, kTallRightWall);
  fill(screen, kTallFluid);
  print_texts(screen, kHoseLabels);
  for (const Point& to : kPointerTo) screen.line(kPointerFrom.x, kPointerFrom.y, to.x, to.y, kApparatus);
}

}  // namespace tubelab
