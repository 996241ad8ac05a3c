// tailsim's two result pages in their current-run and stored-set forms, and
// the comparison display.
#include "simulations/tailsim/screens.h"

#include <algorithm>

namespace tailsim {
namespace {

using dialogs::CellText;
using dialogs::ValueForm;

// The two forms differ in where the digits start: digits() leaves out the sign position, so a
// value can stand directly after its label or under it.
dialogs::CellValue number(float value) { return {value, ValueForm::kValue}; }
dialogs::CellValue digits(float value) { return {value, ValueForm::kWithoutSign}; }

struct TextAt {
  int row, column, colour;
  const char* text;
};

// The fixed texts of the diagram page. They hold no values, so the drawing is the same for each
// data set.
constexpr TextAt kDiagramTexts[] = {
    {17, 16, 7, "Units"},         {19, 14, 7, "P:mmHg"},          {20, 10, 7, "[ALDO],[ADH]: %Cntrl"},
    {21, 14, 7, "F:ml/min"},      {22, 13, 7, "[]:mEq/L;mM/L"},   {23, 13, 7, "[Osm]:mOsm/L"},
    {5, 16, 11, "DISTAL TUBULE"}, {6, 15, 11, "COLLECTING DUCT"}, {20, 2, 11, "FROM"},
    {21, 2, 11, "LOOP OF"},       {22, 2, 11, "HENLE"},           {19, 34, 11, "TO"},
    {20, 31, 11, "MEDULLARY"},    {21, 31, 11, "COLLECTING"},     {22, 31, 11, "DUCT"},
};

constexpr TextAt kMoreDataTexts[] = {
    {5, 14, 11, "COLLECTING DUCT"},
    {11, 16, 11, "INTERSTITIUM"},
    {15, 1, 11, "RENAL"},
    {16, 1, 11, "CORTEX"},
    {17, 15, 11, "RENAL MEDULLA"},
    {23, 34, 11, "URINE"},
    {18, 7, 7, "Units"},
    {20, 1, 7, "P:mmHg    F:ml/min"},
    {21, 1, 7, "[ALDO],[ADH]: %Cntrl"},
    {22, 1, 7, "[]:mEq/L;mM/L    [Osm]:mOsm/L"},
};

// A value of a page: its data-set row, its label (printed after the value,
// or first), and its places on the first side and the second.
struct ValueAt {
  // Rows and columns are text positions. An empty label with position 0, 0 means that the value
  // has none. The second side is the other data set of a comparison, whose values go beside or
  // below those of the first.
  int data_row;
  const char* label;
  int label_row, label_column;
  int row1, column1, row2, column2;
  bool label_first = false;
  bool as_digits = false;
};

// Several labels overlap their value by one cell: "[ALDO]=" fills columns 15 to 21 and its value
// starts at 21. The label is therefore printed after the value and takes that cell. The three
// inputs must stay at the front, because kDiagramInputs splits the table by position.
constexpr ValueAt kDiagramValues[] = {
    {kArterialPressureRow, "Part=", 3, 1, 3, 5, 3, 9},
    {kAldosteroneRow, "[ALDO]=", 2, 15, 2, 21, 3, 21},
    {kAdhRow, "[ADH]=", 2, 28, 2, 33, 3, 33},
    {kDistalInFlowRow, "F=", 8, 2, 8, 3, 9, 3},
    {kDistalInSodiumRow, "[Na]=", 10, 2, 10, 6, 11, 6},
    {kDistalInPotassiumRow, "[K] =", 12, 2, 12, 6, 13, 6},
    {kDistalInUreaRow, "[Urea]=", 14, 2, 14, 8, 15, 8},
    {kDistalInOsmolalityRow, "[Osm]=", 16, 2, 16, 7, 17, 7},
    {kDuctInFlowRow, "F=", 8, 32, 8, 34, 9, 34},
    {kDuctInSodiumRow, "[Na]=", 10, 29, 10, 34, 11, 34},
    {kDuctInPotassiumRow, "[K] =", 12, 29, 12, 34, 13, 34},
    {kDuctInUreaRow, "[Urea]=", 14, 27, 14, 33, 15, 33},
    {kDuctInOsmolalityRow, "[Osm]=", 16, 29, 16, 34, 17, 34},
};
constexpr int kDiagramInputs = 3;  // the first three values, the inputs, belong to the drawing

// The rows from the urine's [Na] on: the concentrations beside its outflow line.
constexpr int kFirstUrineConcentrationRow = kUrineSodiumRow;

// Entries marked label_first have a label that shares no cell with the value, so it can be printed
// before it: "[Na]=" fills columns 1 to 5 and the value starts at 6. In this table the second side
// is one row below the first, in the same column.
constexpr ValueAt kMoreDataValues[] = {
    {kArterialPressureRow, "Part=", 2, 3, 2, 7, 3, 7},
    {kAldosteroneRow, "[ALDO]=", 2, 14, 2, 20, 3, 20},
    {kAdhRow, "[ADH]=", 2, 28, 2, 33, 3, 33},
    {kDuctInFlowRow, "F=", 5, 1, 5, 2, 6, 2},
    {kDuctInSodiumRow, "[Na]=", 7, 1, 7, 6, 8, 6, true, true},
    {kDuctInPotassiumRow, "[K]=", 9, 1, 9, 4, 10, 4},
    {kDuctInUreaRow, "[Urea]=", 11, 1, 12, 5, 13, 5, true, true},
    {kDuctInOsmolalityRow, "[Osm]:", 7, 13, 8, 13, 9, 13, true, true},
    {kDuctOsmolalityLevel2Row, "", 0, 0, 8, 17, 9, 17},
    {kDuctOsmolalityLevel3Row, "", 0, 0, 8, 22, 9, 22},
    {kUrineOsmolalityRow, "", 0, 0, 8, 27, 9, 27, false, true},
    {kInterstitialOsmolalityLevel1Row, "[Osm]:", 13, 13, 14, 13, 15, 13, true, true},
    {kInterstitialOsmolalityLevel2Row, "", 0, 0, 14, 18, 15, 18, false, true},
    {kInterstitialOsmolalityLevel3Row, "", 0, 0, 14, 23, 15, 23, false, true},
    {kInterstitialOsmolalityLevel4Row, "", 0, 0, 14, 27, 15, 27, false, true},
    {kUrineFlowRow, "F=", 10, 33, 10, 34, 11, 34},
    {kUrineSodiumRow, "[Na]=", 13, 32, 14, 33, 15, 33},
    {kUrinePotassiumRow, "[K]=", 16, 33, 17, 33, 18, 33},
    {kUrineUreaRow, "[Urea]=", 19, 30, 20, 33, 21, 33},
};

}  // namespace

// The set names and labels are built once, here. stored_header() indexes the labels by set, and
// data_set_program() passes on the address of the names.
TailsimScreens::TailsimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets,
                               dialogs::ItemTexts& item_text)
    : machine_(machine),
      screen_(machine.screen),
      data_sets_(data_sets),
      item_text_(item_text),
      data_set_names_(datasets::build_data_set_names()),
      data_set_labels_(datasets::build_data_set_labels()),
      cells_(machine.screen) {}

// With seven sets the range is 0 to 6, so -1 becomes 0 and 9 becomes 6. The stored pages call this
// before they use a set as an index.
int TailsimScreens::set_index(int set) const {
  // A set outside the table is taken to the nearest one.
  return std::clamp(set, 0, data_sets_.sets() - 1);
}

// Draws each arrow on the screen, captures its 11 by 11 pixel rectangle and blanks the spot again.
// The capture takes whatever lies in the rectangle, so the screen must be clear beforehand.
void TailsimScreens::make_arrow_shapes() {
  screen_.line(292, 156, 292, 166);
  // The two strokes of the head start 10 pixels apart and close in by one pixel a side, meeting at
  // the tip (292, 166) when i is 5.
  for (int i = 0; i <= 5; ++i) {
    screen_.pset(287 + i, 161 + i);
    screen_.pset(297 - i, 161 + i);
  }
  down_arrow_shape_ = screen_.get_image(287, 156, 297, 166);
  screen_.fill_box(287, 156, 297, 166, 0);
  screen_.line(95, 20, 105, 20);
  // The same head turned sideways, with its tip at (105, 20).
  for (int i = 0; i <= 5; ++i) {
    screen_.pset(100 + i, 15 + i);
    screen_.pset(100 + i, 25 - i);
  }
  right_arrow_shape_ = screen_.get_image(95, 15, 105, 25);
  screen_.fill_box(95, 15, 105, 25, 0);
}

// x and y are the top left corner of the image, not the tip. The tip is 10 right and 5 down for
// the right arrow, 5 right and 10 down for the down arrow.
void TailsimScreens::place(const platform::Image& shape, int x, int y) {
  // Combined with what is under it, so that the arrow's rectangle takes away
  // neither the line it ends nor the outline its head touches.
  screen_.put_image(x, y, shape, platform::PutAction::kOr);
}

// Expects a set already limited by set_index(), since it indexes the labels directly. Only the
// first side resets cells_, because the second is laid over a page that is already drawn.
void TailsimScreens::stored_header(Side side, int set) {
  const std::string header = "EXPT: " + data_set_labels_[static_cast<std::size_t>(set)];
  if (side == Side::kFirst) {
    screen_.color(15, 1);
    cells_.reset();
    cells_.text(1, 1, header);
  } else {
    screen_.color(7, 1);
    cells_.text(1, 30, header);
  }
}

// Draws the parts that do not depend on results: boxes, flow lines, captions and the three inputs
// of the set. This lets the page stand while the model is still running. The arrow shapes must
// exist, so show_diagram() has to have run before a stored page is drawn.
void TailsimScreens::diagram(int set, int cortex_row) {
  screen_.color(15, 1);
  screen_.box(108, 27, 236, 52, 15);
  screen_.line(28, 150, 28, 44, 15);
  screen_.line(28, 44, 108, 44, 15);
  // The tip lands at (108, 44), where the inflow line meets the left edge of the box.
  place(right_arrow_shape_, 98, 39);
  screen_.line(236, 44, 276, 44, 15);
  screen_.line(276, 44, 276, 140, 15);
  place(down_arrow_shape_, 271, 131);
  // Underlines the caption "Units".
  screen_.line(120, 137, 158, 137, 7);

  screen_.color(11, 1);
  cells_.text(cortex_row, 15, "RENAL CORTEX");
  for (const TextAt& t : kDiagramTexts) {
    screen_.color(t.colour, 1);
    cells_.text(t.row, t.column, t.text);
  }
  screen_.color(15, 1);
  for (int i = 0; i < kDiagramInputs; ++i) {
    const ValueAt& v = kDiagramValues[i];
    cells_.value(v.row1, v.column1, number(data_sets_.at(set, v.data_row)),
                 {CellText{v.label_row, v.label_column, v.label}});
  }
}

void TailsimScreens::diagram_values(int set, Side side) {
  // On the first side diagram() has already printed the inputs. The second side has no drawing of
  // its own, so it prints them here, in the dimmer colour 7.
  const int first = side == Side::kFirst ? kDiagramInputs : 0;
  screen_.color(side == Side::kFirst ? 15 : 7, 1);
  for (int i = first; i < static_cast<int>(std::size(kDiagramValues)); ++i) {
    const ValueAt& v = kDiagramValues[i];
    const dialogs::CellValue text = number(data_sets_.at(set, v.data_row));
    if (side == Side::kFirst) {
      cells_.value(v.row1, v.column1, text, {CellText{v.label_row, v.label_column, v.label}});
    } else {
      cells_.value(v.row2, v.column2, text);
    }
  }
}

// Draws the second result page, from the duct's entry at the left to the urine at the lower right.
// It uses the arrow shapes made by show_diagram() and does not clear the screen.
void TailsimScreens::more_data_page(int set) {
  screen_.color(15, 1);
  screen_.line(1, 28, 76, 28, 15);
  screen_.line(76, 28, 76, 108, 15);
  screen_.line(76, 108, 1, 108, 15);
  screen_.box(92, 28, 244, 76, 15);
  screen_.box(92, 77, 244, 124, 15);
  screen_.line(76, 60, 92, 60, 15);
  // The tip lands at (92, 60), on the left edge of the collecting duct's box.
  place(right_arrow_shape_, 82, 55);
  screen_.line(244, 60, 284, 60, 15);
  screen_.line(284, 60, 284, 169, 15);
  place(down_arrow_shape_, 279, 164);
  screen_.line(48, 144, 88, 144, 7);
  for (const TextAt& t : kMoreDataTexts) {
    screen_.color(t.colour, 1);
    cells_.text(t.row, t.column, t.text);
  }
  more_data_values(set, Side::kFirst);
}

void TailsimScreens::more_data_values(int set, Side side) {
  screen_.color(side == Side::kFirst ? 15 : 7, 1);
  for (const ValueAt& v : kMoreDataValues) {
    const float value = data_sets_.at(set, v.data_row);
    const dialogs::CellValue text = v.as_digits ? digits(value) : number(value);
    // Rows 22 to 24 take this path. The test relies on the urine concentrations being the last
    // rows in use; the urine flow, row 21, is printed like the other values.
    if (v.data_row >= kFirstUrineConcentrationRow) {
      // column1 serves both sides because these entries have the same column on each.
      urine_concentration(side == Side::kFirst ? v.row1 : v.row2, v.column1, value);
      if (side == Side::kFirst) cells_.text(v.label_row, v.label_column, v.label);
    } else if (side == Side::kSecond) {
      cells_.value(v.row2, v.column2, text);
    } else if (v.label[0] == '\0') {
      cells_.value(v.row1, v.column1, text);
    } else if (v.label_first) {
      cells_.text(v.label_row, v.label_column, v.label);
      cells_.value(v.row1, v.column1, text);
    } else {
      cells_.value(v.row1, v.column1, text, {CellText{v.label_row, v.label_column, v.label}});
    }
  }
  // The second side printed in colour 7, so the usual colour is restored for whatever is printed
  // next.
  screen_.color(15, 1);
}

void TailsimScreens::urine_concentration(int row, int column, float value) {
  // The urine's outflow line runs down column 36, past the concentrations,
  // which therefore have no trailing blank: a value whose digits would
  // reach the line moves left, as far as the interstitium's box allows, and
  // is rounded to what fits there.
  constexpr int kOutflowLine = 36;
  constexpr int kFirstFree = 32;
  const dialogs::CellValue shown(value, ValueForm::kSignPosition);
  // Trailing blanks do not count. At column 33, a text whose last mark is at offset 2 ends in
  // column 35 and fits; at offset 3 it would reach column 36 and has to move.
  const int last_mark = column + static_cast<int>(shown.text().find_last_not_of(' '));
  if (last_mark < kOutflowLine) {
    cells_.value(row, column, shown);
    return;
  }
  const dialogs::CellValue digits_only(value, ValueForm::kWithoutLeadingBlanks);
  const int length = static_cast<int>(digits_only.text().size());
  // Three characters start at column 33 and four at 32. Five would need 31, so they also start at
  // 32, and the last column passed here, 35, leaves them four cells.
  cells_.value(row, std::max(kFirstFree, kOutflowLine - length), digits_only, {}, kOutflowLine - 1);
}

// Draws the diagram page of the current run, set 0. The form decides whether the heading of a
// comparison is added and whether results are shown.
void TailsimScreens::show_diagram(datasets::RunScreen form) {
  using datasets::RunScreen;
  screen_.cls();
  make_arrow_shapes();
  screen_.cls();
  cells_.reset();
  if (form == RunScreen::kComparisonSide) cells_.text(1, 1, "EXPT:Current");
  // Row 8 puts "RENAL CORTEX" just below the box. The stored form uses row 1 instead, between the
  // headers at columns 1 and 30.
  diagram(0, 8);
  // While the model runs there are no new results, so the working form stops at the drawing and
  // the inputs, which run_step() has stored by then.
  if (form != RunScreen::kWorking) diagram_values(0, Side::kFirst);
  screen_.color(15, 1);
}

// The first side draws the whole page, and the second adds its header and values to it, so the
// first has to be drawn before the second. Neither clears the screen.
void TailsimScreens::show_stored_diagram(Side side, int set) {
  const int index = set_index(set);
  if (side == Side::kFirst) {
    stored_header(Side::kFirst, index);
    diagram(index, 1);
    diagram_values(index, Side::kFirst);
  } else {
    stored_header(Side::kSecond, index);
    diagram_values(index, Side::kSecond);
  }
  screen_.color(15, 1);
}

void TailsimScreens::show_more_data() {
  cells_.reset();
  more_data_page(0);
  screen_.color(15, 1);
}

// Works in the same two layers as show_stored_diagram(): a full page for the first side, then
// values alone for the second.
void TailsimScreens::show_stored_more_data(Side side, int set) {
  const int index = set_index(set);
  if (side == Side::kFirst) {
    stored_header(Side::kFirst, index);
    more_data_page(index);
  } else {
    stored_header(Side::kSecond, index);
    more_data_values(index, Side::kSecond);
  }
  screen_.color(15, 1);
}

// Supplies the two pages as callbacks, so that the shared comparison code decides when each side
// of each page is drawn.
void TailsimScreens::show_comparison(int first_set, int second_set) {
  datasets::compare_on_two_pages(
      machine_, [this](Side side, int set) { show_stored_diagram(side, set); },
      [this](Side side, int set) { show_stored_more_data(side, set); }, first_set, second_set);
}

// The result holds pointers to members and callbacks that capture `this`, so it must not be used
// after this object is gone.
datasets::DataSetProgram TailsimScreens::data_set_program() {
  datasets::DataSetProgram program;
  program.rows = data_sets_.rows();
  program.item_text = &item_text_;
  program.set_names = &data_set_names_;
  program.show_current_side = [this] { show_diagram(datasets::RunScreen::kComparisonSide); };
  program.show_stored_side = [this](int set) { show_stored_diagram(Side::kFirst, set); };
  // The display returns to the options menu; the choice stays as it was.
  program.show_comparison = [this](int first_set, int second_set, float&) { show_comparison(first_set, second_set); };
  return program;
}

}  // namespace tailsim
