// The tubes the two resistance chapters draw under their pages: one tube,
// two joined end to end, two side by side with their inlet branch, and the
// ends of two tubes of the exercise on resistance.
#pragma once

#include "platform/screen.h"

namespace pipelab {

void draw_one_tube(platform::Screen& screen);
void draw_tubes_in_series(platform::Screen& screen);
void draw_tubes_in_parallel(platform::Screen& screen);
// The grey lines from the inlet pressure to both tubes of the pair.
void draw_parallel_inlet_lines(platform::Screen& screen);
// Two grey filled tube ends of aspect 0.8: the small one at (260, 40) and
// the large one at (260, 75).
void draw_tube_ends(platform::Screen& screen);

}  // namespace pipelab
