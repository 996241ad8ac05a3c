#include "tutorials/pipelab/tube_pictures.h"

#include "tutorials/common/shapes.h"

namespace pipelab {

namespace {

using namespace tutorials::shapes;

constexpr int kWhite = 15;
constexpr int kGrey = 7;

constexpr Shape kOneTube[] = {
    filled_circle(64, 126, 6, kWhite),
    filled_box(64, 120, 94, 132, kWhite),
    filled_circle(94, 126, 6, kGrey),
};
constexpr Shape kTubesInSeries[] = {
    filled_circle(64, 126, 6, kWhite),
    filled_box(64, 120, 124, 132, kWhite),
    arc(94, 126, 6, 1.57f, 4.71f, 1, kGrey),  // the left half of an end: the joint
    filled_circle(124, 126, 6, kGrey),
};
constexpr Shape kTubesInParallel[] = {
    filled_box(70, 120, 126, 132, kWhite),  // upper tube
    filled_circle(126, 126, 6, kGrey),
    filled_circle(80, 148, 6, kWhite),  // lower tube
    filled_box(56, 142, 110, 154, kWhite),
    filled_circle(110, 148, 6, kGrey),
    // the inlet branch: an outer half-ellipse from the upper tube round to
    // the lower one, an inner one between them, filled white
    arc(70, 138, 25, 1.4f, 4.2f, 0.73f, kWhite),
    arc(95, 137, 15, 1.57f, 4.71f, 0.35f, kWhite),
    fill(73, 138, kWhite, kWhite),
};
constexpr Shape kParallelInletLines[] = {line(44, 126, 98, 126, kGrey), line(44, 126, 80, 148, kGrey)};
constexpr Shape kTubeEnds[] = {filled_circle(260, 40, 6, kGrey, 0.8f), filled_circle(260, 75, 10, kGrey, 0.8f)};

}  // namespace

void draw_one_tube(platform::Screen& screen) { draw_shapes(screen, kOneTube); }
void draw_tubes_in_series(platform::Screen& screen) { draw_shapes(screen, kTubesInSeries); }
void draw_tubes_in_parallel(platform::Screen& screen) { draw_shapes(screen, kTubesInParallel); }
void draw_parallel_inlet_lines(platform::Screen& screen) { draw_shapes(screen, kParallelInletLines); }
void draw_tube_ends(platform::Screen& screen) { draw_shapes(screen, kTubeEnds); }

}  // namespace pipelab
