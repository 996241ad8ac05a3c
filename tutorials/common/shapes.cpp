/*
 * Turns rows of shape data into screen calls, one shape at a time in table order, so later shapes
 * cover earlier ones and a fill needs its border drawn before it.
 */
#include "tutorials/common/shapes.h"

namespace tutorials::shapes {

namespace {

// Resolved at drawing time, so one table follows whatever foreground is then in force.
int colour_of(const platform::Screen& screen, int colour) {
  return colour == kForeground ? screen.foreground() : colour;
}

}  // namespace

void draw_shape(platform::Screen& screen, const Shape& s) {
  const int colour = colour_of(screen, s.colour);
  switch (s.kind) {
    case ShapeKind::kLine: screen.line(s.x1, s.y1, s.x2, s.y2, colour, s.style); break;
    case ShapeKind::kBox: screen.box(s.x1, s.y1, s.x2, s.y2, colour); break;
    case ShapeKind::kFilledBox: screen.fill_box(s.x1, s.y1, s.x2, s.y2, colour); break;
    case ShapeKind::kPoint: screen.pset(s.x1, s.y1, colour); break;
    case ShapeKind::kEllipse:
      if (s.arc) {
        screen.circle(s.x1, s.y1, s.radius, colour, s.start, s.end, s.aspect);
      } else {
        screen.circle(s.x1, s.y1, s.radius, colour, std::nullopt, std::nullopt, s.aspect);
      }
      break;
    case ShapeKind::kFilledEllipse:
      screen.circle(s.x1, s.y1, s.radius, colour, std::nullopt, std::nullopt, s.aspect);
      // The outline just drawn is the fill's border, hence the same colour twice and this order.
      screen.paint(s.x1, s.y1, colour, colour);
      break;
    case ShapeKind::kFill: screen.paint(s.x1, s.y1, colour, colour_of(screen, s.border)); break;
    case ShapeKind::kText:
      screen.locate(s.y1, s.x1);
      screen.print(s.text_view());
      break;
  }
}

void draw_shapes(platform::Screen& screen, std::span<const Shape> shapes) {
  for (const Shape& shape : shapes) draw_shape(screen, shape);
}

void draw_shapes_in(platform::Screen& screen, std::span<const Shape> shapes, int colour) {
  // Works on copies, leaving the table as it was. Text rows ignore the replacement, since they
  // print in the colours in force.
  for (Shape shape : shapes) {
    shape.colour = colour;
    shape.border = colour;
    draw_shape(screen, shape);
  }
}

}  // namespace tutorials::shapes
