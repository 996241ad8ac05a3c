// tuftsim's result screen: the glomerular capillary between its arterioles
// over Bowman's space, the values at their places, and the oncotic pressure
// and filtration along the ten capillary segments.
#include <algorithm>
#include <cmath>
#include <string>

#include "simulations/tuftsim/tuftsim.h"

namespace tuftsim {
namespace {

constexpr int kWhite = 15, kBlue = 1, kGrey = 7, kCyan = 11, kErase = 0;

// Number text: sign position, digits, one blank. Digits: without the sign.
dialogs::CellValue number(float value) { return {value, dialogs::ValueForm::kValue}; }
dialogs::CellValue digits(float value) { return {value, dialogs::ValueForm::kDigitsAndBlank}; }
std::string digits_text(float value) { return dialogs::value_text(value, dialogs::ValueForm::kDigitsAndBlank); }

int floor_to_pixel(float y) {
  // Far-off values still draw (the screen clips them); the clamp only keeps
  // the conversion defined.
  return static_cast<int>(std::clamp(std::floor(y), -32768.0f, 32767.0f));
}

}  // namespace

// The efferent plasma flow at (row, 29) stands left of the peritubular
// pressure at (row, 35). A flow of four digits and a decimal would run into
// that pressure's sign position and join the two numbers; it moves left so
// that one blank stays between them.
void Tuftsim::efferent_flow(int row, int set) {
  const dialogs::CellValue flow(data_sets_.at(set, kEfferentFlowRow), dialogs::ValueForm::kSignPosition);
  const int column = std::min(29, 35 - static_cast<int>(flow.text().size()));
  cells_.value(row, std::max(1, column), flow);
}

void Tuftsim::picture(int set, KfPlace kf_place) {
  platform::Screen& screen = machine_.screen;
  screen.color(kCyan, kBlue);
  cells_.text(1, 15, "GLOMERULAR");
  cells_.text(2, 15, "CAPILLARY");
  cells_.text(3, 1, "AFFERENT");
  cells_.text(4, 1, "ARTERIOLE");
  cells_.text(3, 31, "EFFERENT");
  cells_.text(4, 31, "ARTERIOLE");
  screen.color(kWhite, kBlue);

  // The capillary roof, two pixels thick.
  for (int up = 0; up <= 1; ++up) {
    screen.line(84, 35 - up, 105, 18 - up, kWhite);
    screen.line(105, 18 - up, 206, 18 - up, kWhite);
    screen.line(206, 18 - up, 227, 35 - up, kWhite);
  }
  // The vessel walls.
  constexpr int kWallSpans[][2] = {{1, 28}, {80, 84}, {227, 232}, {285, 320}};
  for (int y : {34, 35, 118, 119}) {
    for (const auto& span : kWallSpans) screen.line(span[0], y, span[1], y, kWhite);
  }
  // Each arteriole pinched by two trapezoids.
  for (int k = 1; k <= 26; ++k) {
    const float half = static_cast<float>(k) / 2.0f;
    const int a = static_cast<int>(std::floor(half + 28.0f));
    const int b = static_cast<int>(std::floor(80.0f - half));
    const int c = static_cast<int>(std::floor(half + 232.0f));
    const int d = static_cast<int>(std::floor(285.0f - half));
    for (auto [left, right] : {std::pair{a, b}, std::pair{c, d}}) {
      screen.line(left, 34 + k, left + 1, 34 + k, kWhite);
      screen.line(right, 34 + k, right - 1, 34 + k, kWhite);
      screen.line(left, 118 - k, left + 1, 118 - k, kWhite);
      screen.line(right, 118 - k, right - 1, 118 - k, kWhite);
    }
  }
  for (int y : {60, 59, 92, 91}) {
    screen.line(41, y, 67, y, kWhite);
    screen.line(245, y, 272, y, kWhite);
  }

  // The units.
  screen.color(kGrey, kBlue);
  cells_.text(17, 2, "Units");
  screen.line(8, 137, 46, 137, kGrey);
  cells_.text(19, 1, "P, : mmHg");
  screen.line(15, 145, 22, 145, kGrey);
  screen.line(17, 145, 17, 150, kGrey);
  screen.line(20, 145, 20, 150, kGrey);
  cells_.text(20, 1, "R: % cntrl");
  screen.color(kCyan, kBlue);
  cells_.text(23, 14, "BOWMAN'S SPACE");
  screen.color(kGrey, kBlue);
  cells_.text(21, 1, "F: ml/min");
  cells_.text(22, 1, "Kf: ml/min");
  cells_.text(23, 5, "mmHg");
  screen.line(24, 176, 70, 176, kGrey);
  screen.color(kWhite, kBlue);

  // Bowman's capsule.
  screen.line(80, 124, 96, 184, kWhite);
  screen.line(79, 124, 95, 184, kWhite);
  screen.line(236, 124, 218, 184, kWhite);
  screen.line(237, 124, 219, 184, kWhite);
  // The capillary floor, its corners filled, and the membrane as a band of dashes.
  screen.line(84, 118, 105, 140, kWhite);
  screen.line(211, 140, 227, 118, kWhite);
  for (int y = 134; y <= 146; ++y) {
    screen.line(84, 118, 105, y, kWhite);
    screen.line(227, 118, 211, y, kWhite);
    screen.line(105, y, 211, y, kWhite, membrane_line_style_);
  }

  // The filtration coefficient, on a patch cleared out of the membrane.
  if (kf_place == KfPlace::kSingle) {
    screen.fill_box(128, 135, 188, 144, kErase);
    cells_.value(18, 18, dialogs::CellValue("Kf=" + digits_text(data_sets_.at(set, kFiltrationCoefficientRow))));
  } else {
    screen.fill_box(110, 135, 168, 144, kErase);
    cells_.value(18, 15, dialogs::CellValue("Kf=" + digits_text(data_sets_.at(set, kFiltrationCoefficientRow))));
  }
}

void Tuftsim::inputs(int set) {
  cells_.text(9, 2, "P=");
  cells_.value(10, 1, number(data_sets_.at(set, kArterialPressureRow)));
  cells_.text(6, 7, "R=");
  cells_.value(7, 6, digits(data_sets_.at(set, kAfferentResistanceRow)));
  cells_.text(6, 33, "R=");
  cells_.value(7, 32, digits(data_sets_.at(set, kEfferentResistanceRow)));
}

void Tuftsim::results(int set) {
  platform::Screen& screen = machine_.screen;
  auto row = [&](int r) { return data_sets_.at(set, r); };
  cells_.label_then_value(4, 14, "P=", number(row(kGlomerularPressureRow)));
  // The mean oncotic pressure: a pi with a bar over it.
  screen.line(113, 38, 123, 38, kWhite);
  screen.line(113, 40, 123, 40, kWhite);
  screen.line(113, 41, 123, 41, kWhite);
  for (int x : {115, 116, 120, 121}) screen.line(x, 40, x, 46, kWhite);
  cells_.label_then_value(6, 17, "=", number(row(kOncoticPressureRow)));
  cells_.text(9, 7, "F=");
  cells_.value(10, 6, number(row(kPlasmaFlowRow)));
  cells_.label_then_value(20, 14, "F=", number(row(kFiltrationRateRow)));
  cells_.label_then_value(21, 14, "P=", number(row(kBowmanPressureRow)));
  cells_.text(9, 37, "P=");
  // Without its trailing blank, like the efferent flow beside it: a pressure
  // of 100 or more with a decimal ends at column 40.
  cells_.value(10, 35, {row(kPeritubularPressureRow), dialogs::ValueForm::kSignPosition});
  cells_.text(9, 32, "F=");
  efferent_flow(10, set);
}

void Tuftsim::profile_texts() {
  platform::Screen& screen = machine_.screen;
  screen.color(kWhite, kBlue);
  screen.locate(12, 15);
  screen.print_line("FILTRATION");
  screen.locate(13, 18);
  screen.print("RATE");
  screen.locate(16, 13);
  screen.print("0");
}

void Tuftsim::profile_curves(int set) {
  platform::Screen& screen = machine_.screen;
  const int colour = screen.foreground();
  auto point_of = [&](int j) {
    const int segment = std::max(j, 1);
    const float p = data_sets_.at(set, kFirstSegmentOncoticRow + segment - 1);
    const float f = data_sets_.at(set, kFirstSegmentFiltrationRow + segment - 1);
    struct {
      int x, oncotic_y, filtration_y;
    } point{107 + 10 * j, floor_to_pixel(76.0f - (p - 15.5f) * 36.0f / 24.5f),
            floor_to_pixel(124.0f - f * 36.0f / 15.0f)};
    return point;
  };
  for (int j = 1; j <= kSegments; ++j) {
    const auto from = point_of(j - 1);
    const auto to = point_of(j);
    screen.line(from.x, from.oncotic_y, to.x, to.oncotic_y, colour);
    screen.line(from.x, from.filtration_y, to.x, to.filtration_y, colour);
  }
}

void Tuftsim::profile_axes() {
  platform::Screen& screen = machine_.screen;
  // Oncotic pressure: 40 mmHg at y 40, 15.5 mmHg at y 76, with a pi beside it.
  screen.line(109, 40, 105, 40, kWhite);
  screen.line(105, 40, 105, 76, kWhite);
  screen.line(105, 76, 109, 76, kWhite);
  screen.line(97, 55, 102, 55, kWhite);
  screen.line(98, 55, 98, 59, kWhite);
  screen.line(101, 55, 101, 59, kWhite);
  // Filtration: 15 at y 88, 0 at y 124.
  screen.line(109, 88, 105, 88, kWhite);
  screen.line(105, 88, 105, 124, kWhite);
  screen.line(105, 124, 109, 124, kWhite);
}

void Tuftsim::show_diagram(datasets::RunScreen form) {
  using datasets::RunScreen;
  platform::Screen& screen = machine_.screen;
  screen.cls();
  cells_.reset();
  if (form == RunScreen::kComparisonSide) {
    screen.locate(1, 1);
    screen.print("EXPT:Current");
  }
  picture(0, form == RunScreen::kComparisonSide ? KfPlace::kComparison : KfPlace::kSingle);
  inputs(0);
  if (form == RunScreen::kWorking) {
    screen.color(kGrey, kBlue);
    screen.locate(11, 15);
    screen.print_line("WORKING..");
    screen.color(kWhite, kBlue);
    screen.box(108, 74, 188, 90, kGrey);
    return;
  }
  results(0);
  if (form == RunScreen::kResults) {
    dialogs::more_data_prompt(machine_);
    screen.fill_box(0, 192, 320, 200, kErase);
  }
  profile_texts();
  profile_curves(0);
  profile_axes();
  if (form == RunScreen::kResults) dialogs::wait_continue_click(machine_, 1);
}

void Tuftsim::show_stored_diagram(datasets::Side side, int set) {
  platform::Screen& screen = machine_.screen;
  // A set outside the table is taken to the nearest one.
  const int index = std::clamp(set, 0, kDataSets - 1);
  const std::string caption = "EXPT: " + data_set_labels_[index];
  if (side == datasets::Side::kFirst) {
    cells_.reset();
    screen.color(kWhite, kBlue);
    screen.locate(1, 1);
    screen.print_line(caption);
    picture(index, KfPlace::kComparison);
    inputs(index);
    results(index);
    profile_texts();
    profile_axes();
  } else {
    screen.color(kGrey, kBlue);
    screen.locate(1, 30);
    screen.print_line(caption);
    auto row = [&](int r) { return data_sets_.at(index, r); };
    cells_.value(4, 21, number(row(kGlomerularPressureRow)));
    cells_.value(11, 1, number(row(kArterialPressureRow)));
    int column = cells_.column_for(14, 6, digits(row(kAfferentResistanceRow)));
    screen.fill_box(40 + 8 * (column - 6), 103, 65 + 8 * (column - 6), 113, kErase);
    cells_.value(14, column, digits(row(kAfferentResistanceRow)));
    cells_.value(11, 6, number(row(kPlasmaFlowRow)));
    cells_.value(11, 35, {row(kPeritubularPressureRow), dialogs::ValueForm::kSignPosition});
    column = cells_.column_for(14, 32, digits(row(kEfferentResistanceRow)));
    screen.fill_box(248 + 8 * (column - 32), 103, 273 + 8 * (column - 32), 113, kErase);
    cells_.value(14, column, digits(row(kEfferentResistanceRow)));
    cells_.value(6, 23, number(row(kOncoticPressureRow)));
    efferent_flow(11, index);
    // The filtration coefficient has no sign position of its own: the
    // first side's "Kf=" text of four digits would end right before it, so
    // it is placed as if it had one, keeping a blank between the two.
    const float kf = row(kFiltrationCoefficientRow);
    column = cells_.column_for(18, 21, dialogs::CellValue(std::string(1, ' ').append(digits_text(kf)))) + 1;
    // The patch grows to the right with the moved text but always starts
    // where the first side's ends, so no piece of the membrane stays
    // between the two.
    screen.fill_box(169, 135, 205 + 8 * (column - 22), 144, kErase);
    cells_.value(18, column, digits(kf));
    cells_.value(20, 22, number(row(kFiltrationRateRow)));
    cells_.value(21, 21, number(row(kBowmanPressureRow)));
  }
  profile_curves(index);
  screen.color(kWhite, kBlue);
}

}  // namespace tuftsim
