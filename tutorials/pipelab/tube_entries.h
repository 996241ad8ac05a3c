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
#include "tutorials/pipelab/script.h"

namespace pipelab {

// The warning for a refused pressure, or none when it is accepted: an inlet
// above 0 and at most 100; an outlet from 0 to 100 and below the inlet (its
// tests are made in the order 100, inlet, 0, a later one replacing an
// earlier one).
std::optional<std::string_view> inlet_warning(float inlet);
std::optional<std::string_view> outlet_warning(float outlet, float inlet);
extern const std::string_view kShortTimeWarning;
inline constexpr std::int32_t kShortestTime = 5;

// What the entries hold: the value just typed and, once taken, the
// pressures with their texts and the time.
struct Entries {
  float value = 0;
  float inlet = 0, outlet = 0;
  std::string inlet_text, outlet_text;  // the number texts as typed
  std::int32_t collection_time = 0;
};

enum class Entry { kInlet, kOutlet, kTime };

// Asks one entry: a pressure in its box, typed at (7, 11), the box erased
// and, when taken, "Inlet" or "Outlet", the value and "mmHg" printed at rows
// 14, 16 and 18 of column 3 or 16; the time after rows 1 to 10 are cleared,
// typed at (6, 23), its box erased when it is too short.
void take_entry(Lab& lab, Entry entry, Entries& entries);
// The warning page for the entry just typed, none when it was taken.
std::optional<Page> entry_refusal(Entry entry, const Entries& entries);
// The rule of an entry's step: its warning and the step again, or on.
template <typename Step>
Branch<Step> after_entry(Entry entry, const Entries& entries, Step again, Step next) {
  if (std::optional<Page> warning = entry_refusal(entry, entries)) return {{*warning}, again};
  return {{}, next};
}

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
