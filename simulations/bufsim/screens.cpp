// bufsim's own screens: the introduction, the results of a run with its two
// reaction schemes and the buffer-anion balance, and the comparison table.
#include <algorithm>
#include <vector>

#include "dialogs/value_cells.h"
#include "simulations/bufsim/bufsim.h"
#include "simulations/bufsim/scheme_rows.h"

namespace bufsim {
namespace {

constexpr auto kContinue = dialogs::ContinueStyle::kLabelInColoursInForce;
constexpr int kInk = 3;  // every text, glyph and line of the 4-colour screens

constexpr std::string_view kIntroductionLines[] = {"A program for studying the", "roles of the bicarbonate and",
                                                   "blood protein buffer systems", "in regulating [H+]"};

constexpr dialogs::BoxCoords kPageBox{3, 3, 18, 37};
constexpr dialogs::Page kIntroductionPages[] = {
    {kPageBox, " EXPERIMENTAL PREPARATION ", "The preparation is a test tube of blood.||||"},
    {kPageBox, " WE CAN CONTROL ",
     "Hemoglobin concentration||The quantity of acid added or removed from the system||"
     "The partial pressure of carbon dioxide in the blood "},
    {kPageBox, " WE CAN MEASURE ",
     "Plasma and blood bicarbonate concentrations||Blood protein anion concentration||"
     "The concentration of total anions available for buffering||pH of the system"},
    {kPageBox, " ASSUMPTIONS ",
     "Plasma protein and intracellular hemoglobin concentrations are normal.||"
     "Hemoglobin in the blood being examined is fully saturated with oxygen."},
};

// Where each value of a set stands in the comparison table.
constexpr int kComparisonRows[] = {0, 3, 5, 8, 10, 13, 16, 18, 21};
constexpr int kCurrentColumn = 9;
int set_column(int set) { return 12 + 5 * set; }

}  // namespace

std::span<const dialogs::Page> introduction_pages() { return kIntroductionPages; }

void Bufsim::print_cells(int row, int column, std::initializer_list<int> codes) {
  platform::Screen& screen = machine_.screen;
  int at = column;
  for (int code : codes) {
    if (code != kBlankCell) {
      screen.locate(row, at);
      screen.print(std::string(1, static_cast<char>(code)));
    }
    ++at;
  }
}

// A value's text never runs past column 40 nor into the next value or label
// on its row, where the screen's print flow would otherwise carry it onto
// the next row over the labels. A text that does not fit is shown rounded
// to the digits that fit, never cut through them.
void Bufsim::print_value(int row, int column, int set, int value, int width) {
  const int room = std::min(width, platform::kTextColumns + 1 - column);
  std::string text = data_set_texts_[set][value];
  if (static_cast<int>(text.size()) > room) {
    // The texts are the values' number texts without the sign position;
    // only the base excess keeps its minus.
    const auto form =
        value == kBaseExcessRow ? dialogs::ValueForm::kWithoutLeadingBlanks : dialogs::ValueForm::kWithoutSign;
    text = dialogs::fitted_value_text(data_sets_[set][value], form, room);
  }
  machine_.screen.locate(row, column);
  machine_.screen.print(std::string_view(text).substr(0, static_cast<std::size_t>(std::max(room, 0))));
}

void Bufsim::draw_outline(std::initializer_list<std::array<int, 2>> points) {
  const std::vector<std::array<int, 2>> p(points);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    machine_.screen.line(a[0], a[1], b[0], b[1], kInk);
  }
}

void Bufsim::show_introduction() {
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  // The title screen starts clean, whatever the program before it left.
  screen.color(15, 1);
  screen.cls();
  screen.color(14, 1);
  screen.locate(6, 12);
  screen.print_line("ACID-BASE BALANCE");
  screen.print_line();
  screen.color(15, 1);
  screen.box(64, 24, 237, 64, 15);
  screen.box(62, 22, 239, 66, 15);
  int row = 15;
  for (std::string_view line : kIntroductionLines) {
    screen.locate(row++, 7);
    screen.print(line);
  }
  screen.color(7, 1);
  dialogs::wait_continue_click(machine_, 1, kContinue);
  // The pages of the other simulations, but "<CONTINUE>" in the colours in
  // force, which are 7 on 1 here.
  for (const dialogs::Page& page : kIntroductionPages) {
    dialogs::show_text_box(machine_, page.text, page.box, page.title, dialogs::kCentredTitleBox);
    screen.color(7, 1);
    dialogs::wait_continue_click(machine_, 1, kContinue);
  }
}

void Bufsim::show_results() {
  platform::Screen& screen = machine_.screen;
  screen.install_glyphs(glyph_table_);
  select_four_colour_screen();
  // The headings and the schemes follow the rounded values that the screen
  // shows, so that they agree with each other and with the numbers.
  const Shift respiratory = respiratory_shift(data_sets_[0][kPco2Row]);
  const Shift metabolic = metabolic_shift(data_sets_[0][kBaseExcessRow]);

  screen.locate(1, 1);
  screen.print(std::string("RESPIRATORY COMPONENT:") + std::string(respiratory_heading(respiratory)));
  draw_scheme(respiratory_rows(respiratory), 0);
  print_cells(4, 22, {166, 139});
  print_cells(5, 22, {167});
  draw_outline({{163, 24}, {166, 21}, {181, 21}, {184, 24}, {184, 37}, {181, 40}, {167, 40}, {163, 37}});
  screen.line(1, 60, 296, 60, kInk);

  screen.locate(9, 1);
  screen.print(std::string("METABOLIC COMPONENT: ") + std::string(metabolic_heading(metabolic)));
  draw_scheme(metabolic_rows(metabolic), 8);
  if (metabolic == Shift::kNormal) {
    print_cells(12, 22, {166, 139});
    print_cells(13, 22, {167});
  } else {
    print_cells(12, 22, {166, 139, kBlankCell, 136});
    print_cells(13, 22, {167, kBlankCell, kBlankCell, 138});
  }
  if (metabolic == Shift::kAcidRemoved) {
    print_cells(12, 27, {170, 140, kBlankCell, 150, 151, kBlankCell, 166, 172});
    print_cells(13, 27, {171, kBlankCell, kBlankCell, kBlankCell, kBlankCell, kBlankCell, 167, 173});
  } else if (metabolic == Shift::kAcidAdded) {
    print_cells(12, 27, {174, 140, kBlankCell, kBlankCell, kBlankCell, kBlankCell, 166, 172});
    print_cells(13, 27, {175, kBlankCell, kBlankCell, 148, 149, kBlankCell, 167, 173});
  }
  draw_outline({{163, 88}, {166, 85}, {181, 85}, {184, 88}, {184, 102}, {181, 105}, {167, 105}, {163, 102}});
  screen.line(1, 124, 296, 124, kInk);

  draw_balance_block();
  dialogs::wait_continue_click(machine_, 1, kContinue);
}

void Bufsim::draw_scheme(const SchemeRows& rows, int row_offset) {
  // The fixed cells of both schemes.
  print_cells(3 + row_offset, 2, {166, kBlankCell, 160, kBlankCell, 136});
  print_cells(4 + row_offset, 2, {167, 192, 161, kBlankCell, 138});
  print_cells(5 + row_offset, 3, {193});
  for (const SchemeRow& r : rows) {
    const int row = r.row + row_offset;
    int at = r.column;
    for (int code : r.cells) {
      if (code == kEndOfRow) break;
      if (code != kBlankCell) {
        machine_.screen.locate(row, at);
        machine_.screen.print(std::string(1, static_cast<char>(code)));
      }
      ++at;
    }
  }
}

void Bufsim::draw_balance_block() {
  platform::Screen& screen = machine_.screen;
  screen.locate(17, 26);
  screen.print("  TOTAL");
  print_cells(18, 1, {194, 195});
  print_cells(19, 1, {196, 197, 200});
  screen.locate(18, 4);
  screen.print("=");
  print_value(18, 6, 0, kPco2Row, 12 - 6);
  print_cells(18, 12, {133, 134, 201, 202, 203, 204, kBlankCell, kBlankCell, kBlankCell, 133, 134, 141, 142, 143});
  print_cells(19, 16, {205, 206});
  screen.locate(18, 19);
  screen.print("+");
  screen.locate(18, 26);
  screen.print("= ANION  ");
  print_cells(18, 35, {150, 151});
  screen.locate(18, 37);
  screen.print(" BE");
  screen.locate(20, 1);
  screen.print("pH = ");
  print_value(20, 5, 0, kPhRow, 14 - 5);
  print_value(20, 14, 0, kBloodBicarbonateRow, 22 - 14);
  print_value(20, 22, 0, kProteinAnionRow, 30 - 22);
  print_value(20, 30, 0, kTotalBufferAnionRow, 36 - 30);
  print_value(20, 36, 0, kBaseExcessRow, 41 - 36);
  print_cells(22, 1, {207, 201, 202, 203, 204});
  print_cells(23, 4, {205, 206});
  screen.locate(22, 6);
  screen.print("=");
  print_value(22, 7, 0, kPlasmaBicarbonateRow, 15 - 7);
  screen.locate(22, 15);
  screen.print("P=TORR        []=mEq/L");
  screen.locate(23, 16);
  screen.print("Hb=gm/100 ml BLOOD");
  screen.locate(24, 1);
  screen.print("Hb=");
  print_value(24, 4, 0, kHemoglobinRow, 41 - 4);
  for (const auto& [x1, x2] : {std::array<int, 2>{86, 134}, {158, 199}, {215, 263}, {281, 310}}) {
    screen.line(x1, 149, x2, 149, kInk);
  }
  screen.line(86, 129, 86, 161, kInk);
  screen.line(86, 161, 310, 161, kInk);
}

void Bufsim::show_comparison_table() {
  platform::Screen& screen = machine_.screen;
  // The glyph table stays installed from the start.
  select_four_colour_screen();
  screen.locate(1, 1);
  screen.print("EXPT: CURRENT    1    2    3    4    5");
  screen.locate(3, 1);
  screen.print("Hb");
  print_cells(5, 1, {194, 195});
  print_cells(6, 1, {196, 197, 200});
  screen.locate(8, 1);
  screen.print("pH");
  print_cells(10, 1, {207, 201, 202, 203, 204});
  print_cells(11, 4, {205, 206});
  print_cells(13, 1, {133, 134, 201, 202, 203, 204});
  print_cells(14, 5, {205, 206});
  print_cells(16, 1, {133, 134, 141, 142, 143});
  screen.locate(18, 1);
  screen.print("Total");
  screen.locate(19, 1);
  screen.print("Anion");
  screen.locate(21, 1);
  screen.print("Base");
  screen.locate(22, 1);
  screen.print("Excess");
  for (int v = 1; v < kValues; ++v) {
    const int row = kComparisonRows[v];
    print_value(row, kCurrentColumn, 0, v, set_column(1) - kCurrentColumn);
    for (int s = 1; s < kDataSets; ++s) {
      if (!saved_sets_[s]) continue;
      print_value(row, set_column(s), s, v, 5);
    }
  }
  screen.line(1, 10, 319, 10, kInk);
  screen.line(1, 88, 319, 88, kInk);
  screen.line(50, 10, 50, 176, kInk);
  dialogs::wait_continue_click(machine_, 1, kContinue);
}

}  // namespace bufsim
