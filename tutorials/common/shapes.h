// The table of shapes the tutorials' apparatus is drawn from, and its one
// painter. A drawing is a list of rows, one shape each, drawn in order, so
// that an apparatus reads as data: the lines, boxes, ellipses and arcs, the
// flood fills, points and dots of the four tutorials, and the labels printed
// with them.
//
// Colours: a shape names its colour, or kForeground for the colour in force
// when it is drawn (the membranes and walls that follow the foreground). A
// fill floods from its point in its colour up to its border colour. A text
// is printed in the colours in force, as Screen::print prints it; it holds
// one row at most and is cut at column 40, so that a label never runs on
// into the next row.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/screen.h"

namespace tutorials {

// The vocabulary of a drawing's table, which a file that writes one names
// unqualified with `using namespace tutorials::shapes;`.
inline namespace shapes {

inline constexpr int kForeground = -1;

// Line styles, bit 15 first: every pixel, or every other one with the first
// left as it was.
inline constexpr std::uint16_t kSolid = 0xFFFF;
inline constexpr std::uint16_t kDotted = 0x5555;

enum class ShapeKind : std::uint8_t {
  kLine,           // (x1, y1)-(x2, y2) in its style
  kBox,            // the outline of (x1, y1)-(x2, y2)
  kFilledBox,      // (x1, y1)-(x2, y2)
  kPoint,          // (x1, y1)
  kEllipse,        // centre (x1, y1), radius, aspect; from start to end only when it is an arc
  kFilledEllipse,  // the ellipse, then a fill from its centre bounded by its own colour
  kFill,           // a flood fill from (x1, y1) up to the border colour
  kText,           // the text with its first cell at row y1, column x1
};

struct Shape {
  ShapeKind kind = ShapeKind::kLine;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = kForeground;
  int border = kForeground;
  std::uint16_t style = kSolid;
  float radius = 0;
  float aspect = 1;
  bool arc = false;
  float start = 0, end = 0;  // radians, counter-clockwise from 3 o'clock
  std::array<char, platform::kTextColumns> text{};
  std::uint8_t text_length = 0;

  constexpr std::string_view text_view() const { return {text.data(), text_length}; }
};

constexpr Shape line(int x1, int y1, int x2, int y2, int colour = kForeground, std::uint16_t style = kSolid) {
  return {.kind = ShapeKind::kLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .style = style};
}
constexpr Shape box(int x1, int y1, int x2, int y2, int colour = kForeground) {
  return {.kind = ShapeKind::kBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour};
}
constexpr Shape filled_box(int x1, int y1, int x2, int y2, int colour = kForeground) {
  return {.kind = ShapeKind::kFilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour};
}
constexpr Shape point(int x, int y, int colour = kForeground) {
  return {.kind = ShapeKind::kPoint, .x1 = x, .y1 = y, .colour = colour};
}
constexpr Shape ellipse(int x, int y, float radius, float aspect, int colour) {
  return {.kind = ShapeKind::kEllipse, .x1 = x, .y1 = y, .colour = colour, .radius = radius, .aspect = aspect};
}
constexpr Shape arc(int x, int y, float radius, float start, float end, float aspect, int colour) {
  return {.kind = ShapeKind::kEllipse,
          .x1 = x,
          .y1 = y,
          .colour = colour,
          .radius = radius,
          .aspect = aspect,
          .arc = true,
          .start = start,
          .end = end};
}
// Of aspect 1 unless told: a pipe's round end.
constexpr Shape filled_circle(int x, int y, float radius, int colour, float aspect = 1) {
  return {.kind = ShapeKind::kFilledEllipse, .x1 = x, .y1 = y, .colour = colour, .radius = radius, .aspect = aspect};
}
// A circle of radius 1 at the screen's default aspect: a solute particle.
constexpr Shape dot(int x, int y, int colour) { return ellipse(x, y, 1, platform::Screen::kDefaultAspect, colour); }
constexpr Shape fill(int x, int y, int colour, int border) {
  return {.kind = ShapeKind::kFill, .x1 = x, .y1 = y, .colour = colour, .border = border};
}
constexpr Shape text(int row, int column, std::string_view shown) {
  Shape shape{.kind = ShapeKind::kText, .x1 = column, .y1 = row};
  const int room = platform::kTextColumns + 1 - column;
  const std::size_t length = room > 0 ? std::min(shown.size(), static_cast<std::size_t>(room)) : 0;
  for (std::size_t i = 0; i < length; ++i) shape.text[i] = shown[i];
  shape.text_length = static_cast<std::uint8_t>(length);
  return shape;
}

// The shape moved by (dx, dy) pixels; a text keeps its cell.
constexpr Shape moved(Shape shape, int dx, int dy) {
  if (shape.kind == ShapeKind::kText) return shape;
  shape.x1 += dx;
  shape.x2 += dx;
  shape.y1 += dy;
  shape.y2 += dy;
  return shape;
}

void draw_shape(platform::Screen& screen, const Shape& shape);
void draw_shapes(platform::Screen& screen, std::span<const Shape> shapes);
// The same rows with every colour and border replaced: lines drawn again in
// colour 0 take away exactly the pixels they set.
void draw_shapes_in(platform::Screen& screen, std::span<const Shape> shapes, int colour);

}  // namespace shapes
}  // namespace tutorials
