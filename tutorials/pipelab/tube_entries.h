// The typed entries of the two resistance chapters, which ask them alike:
// the inlet and the outlet pressure, each refused with a warning box and
// asked again until it is in range, and the collection time; and the data
// summaries printed under their boxes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tutorials/pipelab/lab.h"

namespace pipelab {

// The warning for a refused pressure, or none when it is accepted: an inlet
// above 0 and at most 100; an outlet from 0 to 100 and below the inlet (its
// tests are made in the order 100, inlet, 0, a later one replacing an
// earlier one).
std::optional<std::string_view> inlet_warning(float inlet);
std::optional<std::string_view> outlet_warning(float outlet, float inlet);
extern const std::string_view kShortTimeWarning;
inline constexpr std::int32_t kShortestTime = 5;

// The box, the line typed at (7, 11) and the box erased; the value is
// checked by the caller.
float ask_inlet_pressure(Lab& lab);
float ask_outlet_pressure(Lab& lab);
// Rows 1 to 10 cleared, the box and the whole number typed at (6, 23).
std::int32_t ask_collection_time(Lab& lab);

// "Inlet" or "Outlet", the value and "mmHg" at rows 14, 16 and 18.
void print_pressure_labels(platform::Screen& screen, std::string_view name, std::string_view text, int column,
                           int unit_column);

// The data summaries: "DATA SUMMARY" at (14, 14) in colour 14, the two
// heading rows, a line along pixel row 128, and a row of values for one tube
// (row 18) and for two tubes (row 20). Values move off the digits of the
// ones before them and are cut at column 40.
struct SummaryHeadings {
  std::array<std::string_view, 5> names;
  std::array<int, 5> name_columns;
  std::array<std::string_view, 4> units;
  std::array<int, 4> unit_columns;
  std::array<int, 4> value_columns;
  int values;
};
// Expt, P driving, Time, Volume, Flow.
extern const SummaryHeadings kVolumeSummary;
// Expt, P driving /, Flow, = Resistance.
extern const SummaryHeadings kResistanceSummary;
void print_data_summary(platform::Screen& screen, const SummaryHeadings& headings,
                        const std::array<std::string, 4>& one_tube, const std::array<std::string, 4>& two_tubes);

}  // namespace pipelab
