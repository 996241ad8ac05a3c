// The three arrangements of pipes whose outflow "pipelab" collects, as one
// table: one collection routine runs them all and takes from its member
// what differs (volumes, rise, overflow limit, fluid, text places, the
// apparatus and its redraws).
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "tutorials/common/shapes.h"

namespace pipelab {

// Rows of the cylinders' drawing, shared by every member.
inline constexpr int kWallTop = 96;
inline constexpr int kWallBottom = 168;  // also the row that closes the base
inline constexpr int kFirstMark = 102;   // graduation marks every 6 rows down to 162
inline constexpr int kLastMark = 162;
inline constexpr int kRimY = 94;
inline constexpr int kBaseY = 170;
inline constexpr int kFluidBottom = 167;
inline constexpr float kRimAspect = 0.3f;
inline constexpr float kBaseAspect = 0.2f;
inline constexpr float kEmptyLevel = 170;

// A graduated cylinder under an outlet.
struct Cylinder {
  int left_wall, right_wall;
  int mark_left, mark_right;
  int rim_x;
  float rim_radius;
  int base_x;
  float base_radius, base_start, base_end;  // the base's arc, open at the top
  // The line along row 168 that closes the base, so that the yellow fill
  // from its centre stays inside: from wall to wall, or on to the arc's end
  // where so flat an arc ends a pixel or two outside a wall.
  int closing_left, closing_right;
  int fluid_left, fluid_right;
  float fluid_offset;  // the fluid's top row is the level minus this
};

// The stream falling from an outlet into its cylinder; at the end the part
// above the fluid is erased from erase_top down.
struct Stream {
  int left, top, right, bottom;
  int erase_top;
  int cylinder;
};

struct Place {
  int row, column;
};

enum class FluidStyle { kBoxes, kLines };  // one box per cylinder, or one line per pixel row
enum class Readout { kThreeVolumes, kVolumeAndFlow };

struct Member {
  std::string_view name;
  // The volume of pipe i is floor(factor_i x dP x t + 0.5) / 10 ml, the
  // conductance times dP times t to 0.1 ml; the first pipe is the one
  // measured.
  std::span<const float> volume_factors;
  bool halves;  // two tubes in series: the rounded volume and the rise are halved
  float overflow_limit;
  std::span<const Cylinder> cylinders;  // the first is measured
  std::span<const Stream> streams;
  std::span<const tutorials::Shape> pipes;
  std::span<const tutorials::Shape> pointer_lines;  // from the pressure read-out to the pipes
  FluidStyle fluid;
  float rim_gap_start;  // the redrawn rims are arcs from here round to 1 rad
  // Overflow, in its order: the read-out rows erased up to this x, the
  // erasures after them, the pointer lines drawn again in colour 0 (or not),
  // after the streams the pipes drawn anew, then the overflowing rims.
  int header_erase_right;
  std::span<const tutorials::Shape> overflow_erase;
  bool erase_pointer_lines;
  std::span<const tutorials::Shape> overflow_redraw;
  std::span<const tutorials::Shape> overflow_rims;
  std::array<Place, 3> overflow_texts;
  Readout readout;
};

extern const Member kThreePipes;
extern const Member kOneTube;
extern const Member kTwoTubesInSeries;
extern const Member kTwoTubesInParallel;

// The cylinder whose fluid stands highest (the one with the largest offset).
const Cylinder& fullest_cylinder(const Member& member);

// The whole apparatus as it stands before a run: pipes, cylinders with
// whole rims, bases filled yellow.
void draw_apparatus(platform::Screen& screen, const Member& member);
// The redraw over the fluid each second: walls, marks, the bases with their
// yellow fill and the rims as arcs open at the top, so that the streams
// enter through the gap. Nothing else changes.
std::vector<tutorials::Shape> cylinder_shapes(const Member& member);
void draw_cylinders(platform::Screen& screen, const Member& member);
// The rims as whole white ellipses.
void draw_whole_rims(platform::Screen& screen, const Member& member);

}  // namespace pipelab
