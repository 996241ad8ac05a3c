// The apparatus of the three collection runs, row by row. Colours: 15 white,
// 7 grey, 14 yellow, 0 the background.
#include "tutorials/pipelab/members.h"

#include <algorithm>

namespace pipelab {

namespace {

using namespace tutorials::shapes;

constexpr int kWhite = 15;
constexpr int kGrey = 7;
constexpr int kYellow = 14;

// ------------------------------------------------------------ three pipes
constexpr float kThreeFactors[] = {1, 10, 100};  // conductances 0.1, 1 and 10 ml/s/mmHg

// clang-format off
// walls, marks, rim x and radius, base x, radius and arc, the line closing
// the base, fluid x range, fluid offset
constexpr Cylinder kThreeCylinders[] = {
    {40, 60, 45, 55, 50, 10, 49, 20, 2.1f, 0.9f, 40, 60, 41, 59, 0},
    {130, 155, 135, 150, 142, 14, 142, 20, 2.2f, 0.8f, 130, 156, 131, 154, 5},
    {225, 256, 230, 251, 240, 17, 240, 24, 2.3f, 0.8f, 223, 257, 226, 255, 15},
};
constexpr Stream kThreeStreams[] = {
    {48, 76, 52, 167, 77, 0},
    {138, 76, 142, 167, 77, 1},
    {233, 76, 237, 167, 78, 2},  // erased from 78: the third pipe's stream keeps its top row
};
// clang-format on

constexpr Shape kThreePipeShapes[] = {
    // the white inflow ends, then the bodies over their right halves
    filled_circle(20, 70, 6, kWhite),
    filled_circle(110, 66, 10, kWhite),
    filled_circle(205, 63, 14, kWhite),
    filled_box(20, 64, 50, 76, kWhite),
    filled_box(110, 56, 140, 76, kWhite),
    filled_box(205, 49, 235, 77, kWhite),
    // the grey outflow ends over the bodies' right ends
    filled_circle(50, 70, 6, kGrey),
    filled_circle(140, 66, 10, kGrey),
    filled_circle(235, 63, 14, kGrey),
};
constexpr Shape kThreePointers[] = {line(28, 26, 16, 62, kWhite), line(88, 26, 52, 62, kWhite)};
// The pointer lines lie wholly in this box.
constexpr Shape kThreeOverflowErase[] = {filled_box(16, 26, 88, 62, 0)};
constexpr Shape kThreeOverflowRims[] = {
    ellipse(50, kRimY, 10, kRimAspect, kWhite), ellipse(142, kRimY, 14, kRimAspect, kWhite),
    ellipse(240, kRimY, 17, kRimAspect, kWhite), fill(240, kRimY, kGrey, kWhite),  // the third cylinder runs over
};

// ------------------------------------------------------------ one tube, two in series
constexpr float kTubeFactors[] = {10};  // conductance 1 ml/s/mmHg

constexpr Cylinder kOneTubeCylinder[] = {{84, 109, 89, 104, 96, 14, 96, 20, 2.2f, 0.8f, 84, 110, 85, 108, 5}};
constexpr Stream kOneTubeStream[] = {{92, 76, 96, 167, 77, 0}};
constexpr Shape kOneTubeShapes[] = {
    filled_circle(64, 70, 6, kWhite),
    filled_box(64, 64, 94, 76, kWhite),
    filled_circle(94, 70, 6, kGrey),
};
// The outlet line ends inside the grey outlet end and crosses the body's
// edge: after an overflow the lines are drawn again in colour 0 and the tube
// over them, so that it is whole again.
constexpr Shape kOneTubePointers[] = {line(28, 26, 55, 67, kWhite), line(88, 26, 96, 67, kWhite)};
constexpr Shape kOneTubeOverflowErase[] = {filled_box(16, 26, 88, 62, 0), filled_box(80, 26, 100, 63, 0)};
constexpr Shape kOneTubeOverflowRims[] = {
    filled_box(92, 65, 97, 68, kGrey),  // the outlet where the erasures cut into it
    ellipse(96, kRimY, 14, kRimAspect, kWhite),
    fill(96, kRimY, kGrey, kWhite),
};

// The fluid x range reaches the right wall, which the redraw puts back.
constexpr Cylinder kSeriesCylinder[] = {{114, 139, 119, 134, 126, 14, 126, 20, 2.2f, 0.8f, 114, 140, 115, 139, 5}};
constexpr Stream kSeriesStream[] = {{122, 76, 126, 167, 77, 0}};
constexpr Shape kSeriesShapes[] = {
    filled_circle(64, 70, 6, kWhite),
    filled_box(64, 64, 124, 76, kWhite),
    arc(94, 70, 6, 1.57f, 4.71f, 1, kGrey),  // the left half of a pipe end marks the joint
    filled_circle(124, 70, 6, kGrey),
};
constexpr Shape kSeriesPointers[] = {line(28, 26, 55, 67, kWhite), line(88, 26, 124, 67, kWhite)};
constexpr Shape kSeriesOverflowErase[] = {filled_box(16, 26, 88, 62, 0)};
constexpr Shape kSeriesOverflowRims[] = {
    filled_circle(124, 70, 6, kGrey),  // the outlet end filled again
    ellipse(126, kRimY, 14, kRimAspect, kWhite),
    fill(126, kRimY, kGrey, kWhite),
};

// ------------------------------------------------------------ two tubes in parallel
constexpr float kParallelFactors[] = {20};  // two conductances of 1 ml/s/mmHg

constexpr Cylinder kWideCylinder[] = {{89, 120, 94, 115, 104, 17, 104, 23, 2.3f, 0.8f, 88, 120, 90, 119, 5}};
constexpr Stream kParallelStreams[] = {
    {92, 76, 96, 167, 77, 0},    // from the lower tube
    {108, 54, 112, 167, 55, 0},  // from the upper tube
};
constexpr Shape kParallelShapes[] = {
    filled_circle(64, 70, 6, kWhite),
    filled_box(58, 42, 110, 54, kWhite),  // upper tube
    filled_box(40, 64, 94, 76, kWhite),   // lower tube
    // the inlet branch: an outer half-ellipse from the upper tube's top
    // round to the lower tube's bottom, an inner one between them, filled
    arc(54, 60, 25, 1.4f, 4.2f, 0.73f, kWhite),
    arc(79, 59, 15, 1.57f, 4.71f, 0.35f, kWhite),
    fill(57, 60, kWhite, kWhite),
    filled_circle(110, 48, 6, kGrey),
    filled_circle(94, 70, 6, kGrey),
};
constexpr Shape kParallelPointers[] = {
    line(28, 26, 76, 48, kGrey),
    line(28, 26, 60, 70, kGrey),
    line(88, 26, 110, 48, kGrey),
    line(88, 26, 94, 70, kGrey),
};
// The band of the pipes is cleared and the pipes drawn again without their
// pointer lines; the branch is now made of lines, drawn in white so that its
// white fill stays inside it.
constexpr Shape kParallelOverflowRedraw[] = {
    filled_box(1, 24, 320, 76, 0),    filled_box(80, 42, 110, 54, kWhite),    filled_circle(110, 48, 6, kGrey),
    filled_circle(64, 70, 6, kWhite), filled_box(64, 64, 94, 76, kWhite),     filled_circle(94, 70, 6, kGrey),
    line(82, 54, 75, 64, kWhite),     line(80, 42, 62, 64, kWhite),           line(74, 51, 54, 51, kWhite),
    line(67, 59, 54, 59, kWhite),     arc(54, 55, 4, 1.57f, 4.7f, 1, kWhite), fill(69, 52, kWhite, kWhite),
    fill(74, 62, kWhite, kWhite),
};
constexpr Shape kParallelOverflowRims[] = {
    ellipse(104, kRimY, 17, kRimAspect, kWhite),
    filled_box(88, 93, 92, 95, kGrey),
    fill(104, kRimY, kGrey, kWhite),
};

}  // namespace

// clang-format off
const Member kThreePipes{
    "three pipes", kThreeFactors, false, 109, kThreeCylinders, kThreeStreams, kThreePipeShapes, kThreePointers,
    FluidStyle::kBoxes, 2, 222, kThreeOverflowErase, false, {}, kThreeOverflowRims,
    {{{3, 5}, {4, 5}, {6, 1}}}, Readout::kThreeVolumes};
const Member kOneTube{
    "one tube", kTubeFactors, false, 98, kOneTubeCylinder, kOneTubeStream, kOneTubeShapes, kOneTubePointers,
    FluidStyle::kLines, 2, 222, kOneTubeOverflowErase, true, kOneTubeShapes, kOneTubeOverflowRims,
    {{{3, 5}, {4, 5}, {6, 1}}}, Readout::kVolumeAndFlow};
const Member kTwoTubesInSeries{
    "two tubes in series", kTubeFactors, true, 98, kSeriesCylinder, kSeriesStream, kSeriesShapes, kSeriesPointers,
    FluidStyle::kLines, 2, 222, kSeriesOverflowErase, true, kSeriesShapes, kSeriesOverflowRims,
    {{{3, 5}, {4, 5}, {6, 1}}}, Readout::kVolumeAndFlow};
const Member kTwoTubesInParallel{
    "two tubes in parallel", kParallelFactors, false, 98, kWideCylinder, kParallelStreams, kParallelShapes,
    kParallelPointers, FluidStyle::kLines, 3, 223, {}, false, kParallelOverflowRedraw, kParallelOverflowRims,
    {{{1, 5}, {3, 5}, {5, 1}}}, Readout::kVolumeAndFlow};
// clang-format on

const Cylinder& fullest_cylinder(const Member& member) {
  return *std::max_element(member.cylinders.begin(), member.cylinders.end(),
                           [](const Cylinder& a, const Cylinder& b) { return a.fluid_offset < b.fluid_offset; });
}

namespace {

void add_walls_and_marks(std::vector<Shape>& shapes, const Cylinder& c) {
  shapes.push_back(line(c.left_wall, kWallTop, c.left_wall, kWallBottom, kWhite));
  shapes.push_back(line(c.right_wall, kWallTop, c.right_wall, kWallBottom, kWhite));
  for (int y = kFirstMark; y <= kLastMark; y += 6) shapes.push_back(line(c.mark_left, y, c.mark_right, y, kWhite));
}

// The base's arc is open at the top; its closing line keeps the yellow fill
// from its centre inside.
void add_base(std::vector<Shape>& shapes, const Cylinder& c) {
  shapes.push_back(arc(c.base_x, kBaseY, c.base_radius, c.base_start, c.base_end, kBaseAspect, kWhite));
  shapes.push_back(line(c.closing_left, kWallBottom, c.closing_right, kWallBottom, kWhite));
  shapes.push_back(fill(c.base_x, kBaseY, kYellow, kWhite));
}

Shape whole_rim(const Cylinder& c) { return ellipse(c.rim_x, kRimY, c.rim_radius, kRimAspect, kWhite); }

}  // namespace

void draw_whole_rims(platform::Screen& screen, const Member& member) {
  for (const Cylinder& c : member.cylinders) draw_shape(screen, whole_rim(c));
}

void draw_apparatus(platform::Screen& screen, const Member& member) {
  std::vector<Shape> shapes(member.pipes.begin(), member.pipes.end());
  for (const Cylinder& c : member.cylinders) {
    add_walls_and_marks(shapes, c);
    shapes.push_back(whole_rim(c));
    add_base(shapes, c);
  }
  draw_shapes(screen, shapes);
}

std::vector<Shape> cylinder_shapes(const Member& member) {
  std::vector<Shape> shapes;
  for (const Cylinder& c : member.cylinders) {
    add_walls_and_marks(shapes, c);
    add_base(shapes, c);
    shapes.push_back(arc(c.rim_x, kRimY, c.rim_radius, member.rim_gap_start, 1.0f, kRimAspect, kWhite));
  }
  return shapes;
}

void draw_cylinders(platform::Screen& screen, const Member& member) { draw_shapes(screen, cylinder_shapes(member)); }

}  // namespace pipelab
