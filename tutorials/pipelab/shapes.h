// The few shapes the apparatus of "pipelab" is drawn from, as data: a drawing
// is a list of rows, one shape each, drawn in order. Circles of pipe ends
// have aspect 1; rims (0.3) and bases (0.2) are flat ellipses. A filled
// circle is the circle and then a fill from its centre bounded by its own
// colour; a fill bounded by another colour names that colour.
#pragma once

#include <span>

#include "platform/screen.h"

namespace pipelab {

enum class ShapeKind {
  kFilledCircle,  // circle of (x1, y1) radius r in the colour, filled from its centre
  kCircle,        // outline only; with an arc's angles, only the arc
  kFilledBox,     // (x1, y1)-(x2, y2)
  kLine,          // (x1, y1)-(x2, y2)
  kFill,          // flood fill from (x1, y1) in the colour up to `border`
};

struct Shape {
  ShapeKind kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float radius = 0;
  float aspect = 1;
  bool arc = false;
  float start = 0, end = 0;  // radians, counter-clockwise from 3 o'clock
  int colour = 15;
  int border = 15;
};

constexpr Shape filled_circle(int x, int y, float radius, int colour, float aspect = 1) {
  return {ShapeKind::kFilledCircle, x, y, 0, 0, radius, aspect, false, 0, 0, colour, colour};
}
constexpr Shape ellipse(int x, int y, float radius, float aspect, int colour) {
  return {ShapeKind::kCircle, x, y, 0, 0, radius, aspect, false, 0, 0, colour, colour};
}
constexpr Shape arc(int x, int y, float radius, float start, float end, float aspect, int colour) {
  return {ShapeKind::kCircle, x, y, 0, 0, radius, aspect, true, start, end, colour, colour};
}
constexpr Shape filled_box(int x1, int y1, int x2, int y2, int colour) {
  return {ShapeKind::kFilledBox, x1, y1, x2, y2, 0, 1, false, 0, 0, colour, colour};
}
constexpr Shape line(int x1, int y1, int x2, int y2, int colour) {
  return {ShapeKind::kLine, x1, y1, x2, y2, 0, 1, false, 0, 0, colour, colour};
}
constexpr Shape fill(int x, int y, int colour, int border) {
  return {ShapeKind::kFill, x, y, 0, 0, 0, 1, false, 0, 0, colour, border};
}

void draw_shape(platform::Screen& screen, const Shape& shape);
void draw_shapes(platform::Screen& screen, std::span<const Shape> shapes);
// The same rows with every colour replaced: the pointer lines drawn again
// in colour 0 take away exactly the pixels they set.
void draw_shapes_in(platform::Screen& screen, std::span<const Shape> shapes, int colour);

}  // namespace pipelab
