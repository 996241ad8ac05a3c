// The net driving pressure of the plasma experiment, judged without drawing:
// the pages for each typed value, and the walk-through for a value that is
// neither right nor one of the numbers a student may have taken for it.
// Values are compared exactly; a line without a number has the value 0.
#pragma once

#include <span>
#include <string>

#include "tutorials/valvelab/steps.h"

namespace valvelab {

// The pages for the typed net driving pressure, in order; empty when the
// value calls for the walk-through (with more or less plasma, a value that
// no row names).
std::span<const Page> net_pressure_pages(const Facts& facts);
bool needs_walk_through(const Facts& facts);
// The walk-through: the page after each typed side, and the pages that add
// the forces up.
std::string left_side_page(const Facts& facts);
std::string right_side_page(const Facts& facts);
std::span<const Page> adding_up_pages(const Facts& facts);

}  // namespace valvelab
