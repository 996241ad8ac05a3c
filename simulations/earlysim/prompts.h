// The two small waits between earlysim's result screens: the "<MORE DATA>"
// prompt and the "<PREVIOUS SCREEN>" / "<CONTINUE>" bar. The distal nephron
// simulation has the same two steps.
#pragma once

#include "platform/machine.h"

namespace earlysim {

// "<MORE DATA>" at (25, 14) in 7 on 1; any key or a left click anywhere
// (taken when the button comes up) ends it.
void more_data_prompt(platform::Machine& machine);

enum class BarResult { kBack, kOn };
// "<PREVIOUS SCREEN>" at (24, 3) and "<CONTINUE>" at (24, 27), "<CONTINUE>"
// selected. Left and Right move the selection, Enter takes it; Backspace goes
// back and a lower-case "x" goes on at once; a click on row 24 or 25 goes
// back left of mouse column 38 and on right of column 54.
BarResult previous_continue_bar(platform::Machine& machine);

}  // namespace earlysim
