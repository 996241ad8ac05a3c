/*
 * Turns rows of shape data into screen calls, one row at a time in list order, so a fill finds the
 * outlines drawn before it.
 */
#include "tutorials/pipelab/shapes.h"

namespace pipelab {

void draw_shape(platform::Screen& screen, const Shape& s) {
  switch (s.kind) {
    case ShapeKind::kFilledCircle:
      screen.circle(s.x1, s.y1, s.radius, s.colour, std::nullopt, std::nullopt, s.aspect);
      screen.paint(s.x1, s.y1, s.colour, s.colour);
      break;
    case ShapeKind::kCircle:
      if (s.arc) {
        screen.circle(s.x1, s.y1, s.radius, s.colour, s.start, s.end, s.aspect);
      } else {
        screen.circle(s.x1, s.y1, s.radius, s.colour, std::nullopt, std::nullopt, s.aspect);
      }
      break;
    case ShapeKind::kFilledBox: screen.fill_box(s.x1, s.y1, s.x2, s.y2, s.colour); break;
    case ShapeKind::kLine: screen.line(s.x1, s.y1, s.x2, s.y2, s.colour); break;
    case ShapeKind::kFill: screen.paint(s.x1, s.y1, s.colour, s.border); break;
  }
}

void draw_shapes(platform::Screen& screen, std::span<const Shape> shapes) {
  for (const Shape& shape : shapes) draw_shape(screen, shape);
}

void draw_shapes_in(platform::Screen& screen, std::span<const Shape> shapes, int colour) {
  // Each row is copied, so the caller's table stays unchanged. The border is replaced along with
  // the colour, because a fill has to stop at outlines that are now drawn in the new colour.
  for (Shape shape : shapes) {
    shape.colour = colour;
    shape.border = colour;
    draw_shape(screen, shape);
  }
}

}  // namespace pipelab
