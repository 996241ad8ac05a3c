/*
 * Judges the pressures a student types and prints what is kept of them: the labels beside the
 * tubes and the closing table of results. The warning functions hold no state, and an empty result
 * means the value is accepted. The entry rows call them once to judge a value and again to compose
 * the refusal page from the stored one, so the same input must give the same answer. One routine
 * prints both chapters' tables, because the layouts are data.
 */
#include "tutorials/pipelab/tube_entries.h"

#include "dialogs/value_cells.h"

namespace pipelab {

namespace {

constexpr std::string_view kHighest =
    "Let's assume that the highest pressure we can maintain is 100 mmHg as in our earlier experiment.";
constexpr std::string_view kSuck =
    "Sorry, but we aren't prepared to suck on the pipe...|Try something greater than 0 mmHg.";

}  // namespace

std::optional<std::string_view> inlet_warning(float inlet) {
  if (inlet > 100) return kHighest;
  if (inlet == 0) return "If we're going to have flow, the inlet pressure must be higher than 0 mmHg.";
  if (inlet < 0) return kSuck;
  return std::nullopt;
}

std::optional<std::string_view> outlet_warning(float outlet, float inlet) {
  std::optional<std::string_view> warning;
  if (outlet > 100) warning = kHighest;
  // Negating the less-than refuses equal pressures too: an outlet of 50 against an inlet of 50
  // gets this text, while 49 passes.
  if (!(outlet < inlet)) {
    warning = "If we're going to have flow as we intend, the outlet pressure must be lower than the inlet pressure.";
  }
  // An outlet of -5 under an inlet of 50 passes both tests above, so only this one refuses it.
  if (outlet < 0) warning = kSuck;
  return warning;
}

void print_pressure_labels(platform::Screen& screen, std::string_view name, std::string_view text, int column,
                           int unit_column) {
  print_at(screen, 14, column, name);
  print_at(screen, 16, column, text);
  print_at(screen, 18, unit_column, "mmHg");
}

// clang-format off
const SummaryHeadings kVolumeSummary{
    {"Expt", "P driving", "Time", "Volume", "Flow"}, {1, 9, 20, 26, 33},
    {"(mmHg)", "(sec)", "(ml)", "(ml/min)"}, {10, 20, 27, 33},
    {12, 21, 26, 33}, 4};
// The headings read across as an equation. The last value column is an unused 0, as only three
// values are printed.
const SummaryHeadings kResistanceSummary{
    {"Expt", "P driving /", " Flow", "= Resistance", ""}, {1, 9, 20, 29, 0},
    {"(mmHg", "(ml/min))", "", ""}, {10, 20, 0, 0},
    {12, 21, 30, 0}, 3};
// clang-format on

void print_data_summary(platform::Screen& screen, const SummaryHeadings& h, const std::array<std::string, 4>& one_tube,
                        const std::array<std::string, 4>& two_tubes) {
  dialogs::CellWriter cells(screen, dialogs::RowEnd::kCut);
  screen.color(14, 1);
  cells.text(14, 14, "DATA SUMMARY");
  screen.color(15, 1);
  for (std::size_t i = 0; i < h.names.size(); ++i) {
    // An empty heading marks an unused slot, whose column of 0 must not reach the writer.
    if (!h.names[i].empty()) cells.text(15, h.name_columns[i], h.names[i]);
  }
  for (std::size_t i = 0; i < h.units.size(); ++i) {
    if (!h.units[i].empty()) cells.text(16, h.unit_columns[i], h.units[i]);
  }
  screen.line(1, 128, 320, 128, 15);
  const auto values_row = [&](int row, std::string_view label, const std::array<std::string, 4>& values) {
    cells.text(row, 1, label);
    // The count comes from the layout, not the array: the resistance table ignores a fourth
    // string.
    for (int i = 0; i < h.values; ++i) {
      cells.value(row, h.value_columns[static_cast<std::size_t>(i)],
                  dialogs::CellValue(values[static_cast<std::size_t>(i)]));
    }
  };
  values_row(18, "1 tube", one_tube);
  values_row(20, "2 tubes", two_tubes);
}

}  // namespace pipelab
