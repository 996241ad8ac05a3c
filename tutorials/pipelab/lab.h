// What the chapters of "pipelab" and its collection runs share: the machine
// with the program's page kit and interrupt registers, and the small text and
// entry steps they are all written in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "tutorials/common/page_kit.h"

namespace pipelab {

struct Lab {
  platform::Machine& machine;
  tutorials::PageKit& kit;
  platform::Registers& registers;  // for the pointer's display page

  platform::Screen& screen() { return machine.screen; }
};

// The number text of a single: its print form without the sign position
// (a minus stays) and without the trailing blank.
std::string plain_text(float value);
// The texts of a whole number (a collection time, an elapsed count): all its
// digits, as a 32-bit whole number prints; the printed form has the sign
// position in front and one blank behind.
std::string whole_text(std::int64_t value);
std::string printed_whole(std::int64_t value);

// Prints a text at a cell, cut at column 40: a label, read-out or summary
// value never runs on into the next row.
void print_at(platform::Screen& screen, int row, int column, std::string_view text);

// A pixel row that may be fractional (the series' 2.5-pixel steps): every
// such row goes through this one rounding, half to even.
int pixel_row(float y);

// A warning box: an untitled box whose frame and text are in colour 13; the
// foreground is 15 again afterwards.
void warning_box(Lab& lab, std::string_view text);

// One typed line read at a cell: a single (a line with no number is 0), or a
// 32-bit whole number (rounded half to even, clamped to its range).
float read_single_at(Lab& lab, int row, int column);
std::int32_t read_whole_at(Lab& lab, int row, int column);

// Ten blanks over the "<CONTINUE>" label, where the scripts take it away.
void blank_continue_label(platform::Screen& screen);

}  // namespace pipelab
