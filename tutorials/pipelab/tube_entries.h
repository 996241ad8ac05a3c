// The typed entries of the two resistance chapters, which ask them alike:
// the inlet and the outlet pressure, each refused with a warning box and
// asked again until it is in range, and the collection time; and the data
// summaries printed under their boxes.
//
// The entries are rows of both chapters' scripts, written once: each
// chapter's Step enum names the entries' steps alike and in this order
// (kInlet to kTimeRefused, then kOneTubeRun), and its Facts hold them as
// `entries`.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tutorials/common/script_form.h"
#include "tutorials/pipelab/lab.h"

namespace pipelab {

// The warning for a refused pressure, or none when it is accepted: an inlet
// above 0 and at most 100; an outlet from 0 to 100 and below the inlet (its
// tests are made in the order 100, inlet, 0, a later one replacing an
// earlier one).
std::optional<std::string_view> inlet_warning(float inlet);
std::optional<std::string_view> outlet_warning(float outlet, float inlet);
inline constexpr std::string_view kShortTimeWarning =
    "That's a bit short ... I'm afraid we'll have too much error in our measurement.|| Try collecting for at least "
    "5 seconds.";

// What the entries hold: the value just typed and, once taken, the
// pressures and the time.
struct TubeEntries {
  float typed = 0;
  float inlet = 0, outlet = 0;
  std::int32_t collection_time = 0;
};

// "Inlet" or "Outlet", the value and "mmHg" at rows 14, 16 and 18.
void print_pressure_labels(platform::Screen& screen, std::string_view name, std::string_view text, int column,
                           int unit_column);

// ---------------------------------------------------------------- the entries' steps
namespace entry_steps {

// A pressure is typed at (7, 11) under its question; its box goes at once.
inline constexpr std::string_view kInletQuestion =
    "How many mmHg of pressure should we apply to the INLET end of the pipe?";
inline constexpr std::string_view kOutletQuestion =
    "How many mmHg of pressure should we apply to the OUTLET end of the pipe?";
inline constexpr std::string_view kTimeQuestion = "For how many seconds should we collect the flow?";
inline constexpr tutorials::Shape kAboveTheTubes[] = {tutorials::filled_box(0, 1, 320, 80, 0)};

template <typename Facts>
float take_inlet(Facts& facts, const tutorials::Typed& typed) {
  facts.entries.typed = typed.value;
  if (inlet_warning(typed.value)) return item(Acceptance::kRefused);
  facts.entries.inlet = typed.value;
  return item(Acceptance::kAccepted);
}

template <typename Facts>
float take_outlet(Facts& facts, const tutorials::Typed& typed) {
  facts.entries.typed = typed.value;
  if (outlet_warning(typed.value, facts.entries.inlet)) return item(Acceptance::kRefused);
  facts.entries.outlet = typed.value;
  return item(Acceptance::kAccepted);
}

template <typename Facts>
float take_time(Facts& facts, const tutorials::Typed& typed) {
  facts.entries.collection_time = typed.whole;
  return accepted_if(typed.whole >= kShortestTime);
}

template <typename Facts>
std::string inlet_refusal(const Facts& facts) {
  return std::string(inlet_warning(facts.entries.typed).value_or(""));
}

template <typename Facts>
std::string outlet_refusal(const Facts& facts) {
  return std::string(outlet_warning(facts.entries.typed, facts.entries.inlet).value_or(""));
}

template <typename Facts>
void print_inlet_labels(tutorials::Stage<Facts>& stage) {
  print_pressure_labels(stage.machine.screen, "Inlet", plain_text(stage.facts.entries.inlet), 3, 3);
}

template <typename Facts>
void print_outlet_labels(tutorials::Stage<Facts>& stage) {
  print_pressure_labels(stage.machine.screen, "Outlet", plain_text(stage.facts.entries.outlet), 16, 16);
}

}  // namespace entry_steps

// The rows: each pressure typed, its warning, its labels once taken; the
// time typed after the rows above the tube are cleared, and its warning.
template <typename Step, typename Facts>
inline constexpr tutorials::Row<Step, Facts> kTubeEntryRows[] = {
    {.step = Step::kInlet,
     .action = tutorials::Entry<Facts>{.question = entry_steps::kInletQuestion,
                                       .row = 7,
                                       .column = 11,
                                       .reading = tutorials::Reading::kSingle,
                                       .judge = entry_steps::take_inlet<Facts>},
     .before = tutorials::kContinueLabel,
     .after = tutorials::kLastBox},
    {.step = Step::kInletRefused,
     .action =
         tutorials::Page<Facts>{.compose = entry_steps::inlet_refusal<Facts>, .style = tutorials::BoxStyle::kWarning}},
    {.step = Step::kInletLabels, .action = tutorials::Drawing<Facts>{.draw = entry_steps::print_inlet_labels<Facts>}},
    {.step = Step::kOutlet,
     .action = tutorials::Entry<Facts>{.question = entry_steps::kOutletQuestion,
                                       .row = 7,
                                       .column = 11,
                                       .reading = tutorials::Reading::kSingle,
                                       .judge = entry_steps::take_outlet<Facts>},
     .before = tutorials::kContinueLabel,
     .after = tutorials::kLastBox},
    {.step = Step::kOutletRefused,
     .action =
         tutorials::Page<Facts>{.compose = entry_steps::outlet_refusal<Facts>, .style = tutorials::BoxStyle::kWarning}},
    {.step = Step::kOutletLabels, .action = tutorials::Drawing<Facts>{.draw = entry_steps::print_outlet_labels<Facts>}},
    {.step = Step::kTimeCleared, .action = tutorials::Drawing<Facts>{.shapes = entry_steps::kAboveTheTubes}},
    {.step = Step::kTime,
     .action = tutorials::Entry<Facts>{.question = entry_steps::kTimeQuestion,
                                       .row = 6,
                                       .column = 23,
                                       .reading = tutorials::Reading::kWhole,
                                       .judge = entry_steps::take_time<Facts>}},
    {.step = Step::kTimeRefused,
     .action = tutorials::Page<Facts>{.text = kShortTimeWarning,
                                      .mode = tutorials::ContinueMode::kEraseLabel,
                                      .style = tutorials::BoxStyle::kWarning},
     .before = tutorials::kLastBox},
};

// A refused entry is asked again, as often as needed; a time taken starts
// the one-tube run.
template <typename Step, typename Facts>
inline constexpr tutorials::Rule<Step, Facts> kTubeEntryRules[] = {
    {Step::kInlet, {.answer = item(Acceptance::kAccepted)}, Step::kInletLabels},
    {Step::kInletRefused, {}, Step::kInlet},
    {Step::kOutlet, {.answer = item(Acceptance::kAccepted)}, Step::kOutletLabels},
    {Step::kOutletRefused, {}, Step::kOutlet},
    {Step::kTime, {.answer = item(Acceptance::kAccepted)}, Step::kOneTubeRun},
    {Step::kTimeRefused, {}, Step::kTimeCleared},
};

// A resistance chapter's rules: its own, then those of its entries.
template <typename Step, typename Facts, std::size_t N>
constexpr auto with_entry_rules(const tutorials::Rule<Step, Facts> (&own)[N]) {
  const auto& entries = kTubeEntryRules<Step, Facts>;
  std::array<tutorials::Rule<Step, Facts>, N + std::size(kTubeEntryRules<Step, Facts>)> rules{};
  std::copy(std::begin(own), std::end(own), rules.begin());
  std::copy(std::begin(entries), std::end(entries), rules.begin() + N);
  return rules;
}

// ---------------------------------------------------------------- data summaries
// "DATA SUMMARY" at (14, 14) in colour 14, the two heading rows, a line along
// pixel row 128, and a row of values for one tube (row 18) and for two tubes
// (row 20). Values move off the digits of the ones before them and are cut
// at column 40.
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
