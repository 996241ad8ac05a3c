/*
 * Runs two rounds of osmometer experiments whose results gather in a table at the top right of the
 * screen. Each round loops through a choice, a side click, a run, a table row, a button and the
 * question whether to go on, and a stop is granted only when the data allow it. The shared base
 * performs the run and raises the row pointer; the derived class then prints the row from the
 * pressure and pointer the base stored, so the run must come before the row. Free functions
 * compute the row text, the pressure and the stopping rules from plain values, without touching
 * the screen.
 */
#include "tutorials/sievelab/series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/numbers.h"
#include "tutorials/common/script_form.h"
#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/osmometer.h"

namespace sievelab {

namespace {

using tutorials::join;

// cm H2O per mol/L of sucrose.
constexpr float kPressurePerMolar = 25257;
// Less than this cannot be weighed out.
constexpr float kLeastConcentration = 0.001f;
// The result osmotic_pressure_of gives for the first experiment's 0.03 M: 0.03 x 25257 = 757.71,
// cut to 757. particle_row spells the same number as text, so the two must change together.
constexpr float kParticleSizePressure = 757;

// Both end columns count, hence the + 1: columns 27 to 40 make 14 cells, and 29 to 40 in the
// particle table make 12.
constexpr int kConcentrationRowCells = platform::kTextColumns - kConcentrationRowColumn + 1;
constexpr int kParticleRowCells = platform::kTextColumns - kParticleRowColumn + 1;
// A screen column, not an offset into the row: the pressure normally starts 35 - 27 = 8 cells
// after the row's first cell.
constexpr int kPressureColumn = 35;
constexpr std::string_view kGap = "    ";
constexpr std::string_view kNoData = "????";

constexpr std::string_view kMolarIntroduction =
    "A 1 molar solution (1 mole/L)||contains 6.02 X 10   molecules (particles)/L. ";
constexpr std::string_view kFirstExperimentMolar = "In our first experiment, the 1% sucrose solution was 0.03 Molar.";
constexpr std::string_view kSameSubstance = "Our test substance in this experiment will again be sucrose.";
constexpr std::string_view kConcentrationQuestion1 = "What final sucrose concentration should";
constexpr std::string_view kConcentrationQuestion2 = "be in the chamber (mole/L)?";
constexpr std::string_view kHardToWeigh = "That's going to be hard to weigh out.  Try something greater than .001 M.";
constexpr std::string_view kClickForSucrose =
    "Click on the side where you want to add the sucrose, and we'll start the experiment.";
constexpr std::string_view kNotTested = "You haven't done an experiment to test your hypothesis. ";
constexpr std::string_view kOneConcentration = "You only have data for one concentration.";
constexpr std::string_view kTryAnotherConcentration = "||Try another concentration.";

constexpr std::string_view kDoYouWantTo = "Do you want to";
// Its answers; the blank third item asks to stop as the second does.
enum class Another { kRunAnother = 1, kStopCollecting, kBlank };
constexpr std::string_view kRunAnother = "Run another experiment";
constexpr std::string_view kStopCollecting = "Stop collecting data";

constexpr std::string_view kWhichSubstance = "Which substance should we use?";
// clang-format off
struct Substance {
  std::string_view item;
  // Takes at most 5 characters: with the gap of 4 and the 3 of "757" it must fit the row's 12
  // cells, or particle_row's resize cuts the pressure.
  std::string_view abbreviation;
};
// The order matters: an entry's position, counted from 1, is the answer to the question, the
// number recorded in substances_tried_ and the number all_substances_tried searches for.
constexpr std::array<Substance, 3> kSubstances = {{
    {"Glucose (Molecular Wt = 180)", "Glu"},
    {"Lactose (MW = 342)",           "Lac"},
    {"Albumin (MW = 69,000)",        "Alb"},
}};
// clang-format on
constexpr std::string_view kSameParticleNumber =
    "Our first experiment (the 1% sucrose solution) contained 0.03 moles/liter. ||";
constexpr std::string_view kSameParticleNumber2 = "We'll add the same number of particles in this experiment.";
constexpr std::string_view kClickForSubstance =
    "Click on the side where you want to add the test substance, and we'll start the experiment.";
constexpr std::string_view kThreeSizes = "You now have data for 3 particle sizes..";
constexpr std::string_view kNotTestedParticles1 = "You haven't done an experiment to test ";
constexpr std::string_view kNotTestedParticles2 = "your hypothesis. You only have data for ";
constexpr std::string_view kNotTestedParticles3 = ". Try particles with a different molecular weight.";

std::string bare(float value) { return platform::value_text(value, platform::ValueForm::kWithoutSign); }

void print_at(platform::Screen& screen, int row, int column, std::string_view text) {
  screen.locate(row, column);
  screen.print(text);
}

}  // namespace

// Row 1 follows only from a pointer of 0, because the wrap goes from 5 to 2. run_experiment relies
// on this to draw the header for a first row and not again after the table has wrapped.
float next_table_row(float table_rows) {
  table_rows += 1;
  if (table_rows > 5) table_rows = 2;
  return table_rows;
}

// Fits the row in three stages: round the concentration until it leaves room, choose the gap, pad
// to full width. For 0.001234567 M the pressure is 31, so the room is 14 - 1 - 2 = 11 cells;
// "1.234567E-03" has 12 and becomes "1.23457E-03", and a gap of 1 fills the 14 cells exactly.
std::string concentration_row(float concentration, float osmotic_pressure) {
  const bool overflowed = osmotic_pressure > kHighestMeasuredPressure;
  const std::string value = overflowed ? std::string(kNoData) : bare(osmotic_pressure);
  // The 1 is the smallest gap allowed between the two texts. A five-digit pressure leaves 14 - 1 -
  // 5 = 8 cells for the concentration.
  const int room = kConcentrationRowCells - 1 - static_cast<int>(value.size());
  std::string shown = bare(concentration);
  for (int digits = 6; static_cast<int>(shown.size()) > room && digits >= 1; --digits) {
    char rounded[32];
    // Each pass rounds the original concentration, not the previous result, so rounding errors do
    // not add up. The precision is digits - 1 because %e puts one more digit before the point.
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, static_cast<double>(concentration));
    // Read back as a number so that the rounded value is written in the same style as the other
    // concentrations, not in the C library's exponent form.
    shown = bare(std::strtof(rounded, nullptr));
  }
  const int length = static_cast<int>(shown.size());
  const int gap_cells = static_cast<int>(kGap.size());
  const int to_pressure_column = kPressureColumn - kConcentrationRowColumn - length;
  // A concentration of up to 4 characters leaves the pressure at column 35: 3 characters give a
  // gap of 8 - 3 = 5. A longer one, or an overflowed run, gets what is left of the row, held
  // between 1 and 4: 8 characters and a four-digit pressure give 14 - 8 - 4 = 2.
  const int gap = !overflowed && to_pressure_column >= gap_cells
                      ? to_pressure_column
                      : std::clamp(kConcentrationRowCells - length - static_cast<int>(value.size()), 1, gap_cells);
  std::string row = join(shown, std::string(static_cast<std::size_t>(gap), ' '), value);
  row.resize(kConcentrationRowCells, ' ');
  return row;
}

std::string particle_row(std::string_view abbreviation) {
  std::string row = join(abbreviation, kGap, "757");
  row.resize(kParticleRowCells, ' ');
  return row;
}

// Rounds down, so the table shows whole cm; concentration_row and the overflow test both work on
// this cut value.
float osmotic_pressure_of(float concentration) { return std::floor(concentration * kPressurePerMolar); }

bool concentration_series_may_stop(int valid_runs) { return valid_runs >= 2; }

// With no valid run, as after a single overflowed one, the sentence about one concentration is
// left out.
std::string concentration_refusal(int valid_runs) {
  return join(kNotTested, valid_runs == 1 ? kOneConcentration : "", kTryAnotherConcentration);
}

// The leading blank is part of each two-character entry, so " 1 3 2" holds all three in whatever
// order they were run.
bool all_substances_tried(std::string_view substances_tried) {
  return substances_tried.find(" 1") != std::string_view::npos &&
         substances_tried.find(" 2") != std::string_view::npos && substances_tried.find(" 3") != std::string_view::npos;
}

// Entries are two characters wide, so half the length is the number of runs. " 1 1" is refused, "
// 1 2" may stop, and " 1 1 1" may stop as well.
bool particle_series_may_stop(std::string_view substances_tried) {
  const std::size_t runs = substances_tried.size() / 2;
  if (runs >= 3) return true;
  return runs == 2 && substances_tried.substr(0, 2) != substances_tried.substr(2, 2);
}

// ---------------------------------------------------------------- what both series do

ExperimentSeries::ExperimentSeries(tutorials::PageKit& kit, const SeriesLayout& layout)
    : kit_(kit), machine_(kit.machine()), layout_(layout) {}

// Stores the side, the pressure and the raised row pointer, but prints no row: the caller does
// that afterwards from these members.
void ExperimentSeries::run_experiment(std::string_view click_text, float pressure) {
  platform::Screen& screen = machine_.screen;
  kit_.box_only(click_text);
  // A release on the left half of the drawing (text columns 1 to 14, rows 1
  // to 15) puts the substance on the left, any other click on the right.
  side_ = tutorials::wait_click_in_region(machine_, 1, 1, 14, 15).hit ? Side::kLeft : Side::kRight;
  kit_.clear_below(120);
  osmotic_pressure_ = pressure;
  table_rows_ = next_table_row(table_rows_);
  erase(layout_.apparatus);
  draw_osmometer(screen, Filling::kWithWater);
  run_osmometer_experiment(machine_, side_, osmotic_pressure_);
  // The header again after an overflowed first run, which left the pointer
  // at 0.
  if (table_rows_ == 1) {
    for (const SeriesLayout::Text& line : layout_.header) print_at(screen, line.row, line.column, line.text);
    screen.line(layout_.first_rule_x, 17, 256, 17);
    screen.line(264, 17, 312, 17);
  }
}

// Waits for the button before erasing anything, so the finished run stays in view until the
// student goes on.
void ExperimentSeries::fresh_osmometer() {
  kit_.continue_button(tutorials::ContinueMode::kEraseBox);
  kit_.clear_below(120);
  erase(layout_.apparatus);
  draw_osmometer(machine_.screen, Filling::kWithWater);
  machine_.screen.locate(17, 1);
}

bool ExperimentSeries::another_experiment() {
  return kit_.ask(Picker::kUnderDrawing, kDoYouWantTo, {kRunAnother, kStopCollecting, ""}) ==
         tutorials::item(Another::kRunAnother);
}

void ExperimentSeries::erase(std::span<const SeriesLayout::Box> boxes) {
  for (const SeriesLayout::Box& box : boxes) machine_.screen.fill_box(box.x1, box.y1, box.x2, box.y2, 0);
}

// These boxes start at the screen's left and top edges, unlike those used around a run, and stop
// short of the table so that it survives.
void ExperimentSeries::end() {
  erase(layout_.at_the_end);
  kit_.clear_below(119);
}

// ---------------------------------------------------------------- concentration series

namespace {

// The concentration table's text starts at x 200 on rows 1 to 8 (the "(" of
// "(Molar)", the first rule), so the erasures stop at x 199 there; the
// osmometer's parts on those rows all lie left of x 177.
constexpr SeriesLayout::Box kConcentrationApparatus[] = {{15, 5, 199, 63}, {15, 64, 200, 116}, {16, 80, 208, 116}};
// The split at y 64 is the lower edge of text row 8, where table row 5 is printed (5 + 3). Below
// it no table text stands in the way, so the second box may reach x 208.
constexpr SeriesLayout::Box kConcentrationEnd[] = {{0, 0, 199, 63}, {0, 64, 208, 117}};
// The series keep a reference to their layout, and the layout holds spans over the box arrays, so
// all of these must outlive the series; at namespace scope they do.
constexpr SeriesLayout kConcentrationLayout = {
    {{{1, 28, "CONC   'Pi'"}, {2, 26, "(Molar) cm H2O"}}}, 200, kConcentrationApparatus, kConcentrationEnd};

// The particle table starts at x 216, right of these.
constexpr SeriesLayout::Box kParticleApparatus[] = {{15, 5, 210, 116}};
constexpr SeriesLayout::Box kParticleEnd[] = {{0, 0, 208, 117}};
constexpr SeriesLayout kParticleLayout = {
    {{{1, 35, "'Pi'"}, {2, 28, "SUBST cm H2O"}}}, 216, kParticleApparatus, kParticleEnd};

}  // namespace

ConcentrationSeries::ConcentrationSeries(tutorials::PageKit& kit) : ExperimentSeries(kit, kConcentrationLayout) {}

void ConcentrationSeries::run() {
  platform::Screen& screen = machine_.screen;
  screen.cls();
  draw_osmometer(screen, Filling::kWithWater);
  table_rows_ = 0;
  kit_.clear_below(120);
  kit_.box_only(join(kMolarIntroduction, kFirstExperimentMolar));
  print_at(screen, 19, 23, "23");  // the exponent of the 10, on the empty line above it
  kit_.continue_button(tutorials::ContinueMode::kEraseBox);
  kit_.page(kSameSubstance);
  for (;;) {
    ask_concentration();
    run_experiment(kClickForSucrose, osmotic_pressure_of(concentration_));
    // Printed before fresh_osmometer, which waits for the button, so the student sees the new row
    // beside the finished run.
    print_table_row();
    fresh_osmometer();
    kit_.clear_below(119);
    if (another_experiment()) continue;
    kit_.clear_below(120);
    // A refused stop does not repeat the question: after the box the loop goes back to asking for
    // a concentration.
    if (concentration_series_may_stop(valid_runs_)) break;
    kit_.box_only(concentration_refusal(valid_runs_));
    kit_.continue_button(tutorials::ContinueMode::kEraseBox);
  }
  end();
}

void ConcentrationSeries::ask_concentration() {
  platform::Screen& screen = machine_.screen;
  // Lives in the machine's common data, not in this object, and is rewritten on each entry,
  // including those that are not numbers.
  float& status = machine_.common.concentration_entry_status;
  for (;;) {
    kit_.clear_below(120);
    print_at(screen, 17, 1, kConcentrationQuestion1);
    print_at(screen, 18, 1, kConcentrationQuestion2);
    const tutorials::NumberEntry entry = tutorials::read_number_entry(machine_);
    entry_ = entry.text;
    status = static_cast<float>(entry.status);
    // Not a number: the entry has erased the rows below it; asked again
    // without a message.
    if (entry.status == tutorials::EntryStatus::kNotANumber) continue;
    // A number, or an extended key, which goes on with what was typed.
    kit_.clear_below(119);
    concentration_ = platform::text_value(entry_);
    // The limit itself is accepted; zero and negative entries get the box. There is no upper limit
    // here: too high a concentration shows up as an overflowed run.
    if (concentration_ >= kLeastConcentration) return;
    kit_.box_only(kHardToWeigh);
    kit_.continue_button(tutorials::ContinueMode::kEraseBox);
  }
}

void ConcentrationSeries::print_table_row() {
  const bool overflowed = osmotic_pressure_ > kHighestMeasuredPressure;
  print_at(machine_.screen, screen_row_of(table_rows_), kConcentrationRowColumn,
           concentration_row(concentration_, osmotic_pressure_));
  // An overflowed run's row is taken by the next run. The pointer moves as
  // the table's rows do; whether the series may stop is judged by the runs
  // that gave data, which the pointer no longer tells once the table has
  // wrapped.
  if (overflowed) {
    // From row 3 the pointer returns to 2 and the next run raises it to 3 again. From row 1 it
    // returns to 0, which makes the next run draw the header again.
    table_rows_ -= 1;
  } else {
    ++valid_runs_;
  }
}

// ---------------------------------------------------------------- particle-size series

ParticleSizeSeries::ParticleSizeSeries(tutorials::PageKit& kit) : ExperimentSeries(kit, kParticleLayout) {}

void ParticleSizeSeries::run() {
  platform::Screen& screen = machine_.screen;
  screen.cls();
  draw_osmometer(screen, Filling::kWithWater);
  table_rows_ = 0;
  substances_tried_.clear();
  for (;;) {
    choose_substance();
    kit_.box_coords = {16, 3, 23, 37};
    kit_.box_only(join(kSameParticleNumber, kSameParticleNumber2));
    kit_.continue_button(tutorials::ContinueMode::kEraseLabel);
    kit_.clear_below(119);
    run_experiment(kClickForSubstance, kParticleSizePressure);
    // The pressure is the same for each substance and the pointer is never lowered here, so each
    // run takes a new row until the table wraps.
    print_at(screen, screen_row_of(table_rows_), kParticleRowColumn, particle_row(abbreviation_));
    fresh_osmometer();
    // Tested before the question, so the run that completes the three sizes ends the series
    // without asking.
    if (all_substances_tried(substances_tried_)) {
      kit_.page(kThreeSizes);
      break;
    }
    kit_.clear_below(119);
    const bool another = another_experiment();
    kit_.clear_below(119);
    if (another) continue;
    kit_.clear_below(120);
    if (particle_series_may_stop(substances_tried_)) break;
    // Reached only after one run or two of the same substance, so the last abbreviation names the
    // only substance with data.
    kit_.page(join(kNotTestedParticles1, kNotTestedParticles2, abbreviation_, kNotTestedParticles3));
  }
  end();
}

void ParticleSizeSeries::choose_substance() {
  kit_.clear_below(120);
  choice_ =
      kit_.ask(Picker::kUnderDrawing, kWhichSubstance, {kSubstances[0].item, kSubstances[1].item, kSubstances[2].item});
  kit_.clear_below(119);
  // Answers count from 1 and the array from 0, so answer 3 picks entry 2, "Alb".
  abbreviation_ = std::string(kSubstances[static_cast<std::size_t>(choice_) - 1].abbreviation);
  kit_.clear_below(119);
  // Recorded before the run takes place; the stopping rules read it only after the run. They
  // depend on number_text giving two characters, a blank and the digit.
  substances_tried_ += platform::number_text(choice_);
}

}  // namespace sievelab
