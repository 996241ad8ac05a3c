#include <gtest/gtest.h>

#include "simulations/bufsim/test_support.h"

namespace bufsim::test_support {
namespace {

class ScreensTest : public BufsimTest {
 protected:
  void SetUp() override { start(); }

  // Runs the model on these inputs and returns the results screen as shown.
  std::vector<std::string> results_screen(float pco2, float added_base, float hemoglobin = 15) {
    program.hemoglobin() = hemoglobin;
    program.added_base() = added_base;
    program.plasma_pco2() = pco2;
    program.run_model();
    EXPECT_FALSE(program.run_failed());
    return shown_results();
  }
  std::vector<std::string> shown_results() {
    std::vector<std::string> rows;
    capture_at_next_wait(rows);
    backend.key(" ");
    program.show_results();
    return rows;
  }
  std::vector<std::string> shown_comparison() {
    std::vector<std::string> rows;
    capture_at_next_wait(rows);
    backend.key(" ");
    program.show_comparison_table();
    return rows;
  }
  // A value of a set, with the text the model would have given it.
  void set_value(int set, int value, float number) {
    program.data_sets()[set][value] = number;
    program.data_set_texts()[set][value] = value_text(value, number);
  }
  static int at(const std::vector<std::string>& rows, int row, int column) {
    return static_cast<unsigned char>(rows[row - 1][column - 1]);
  }
};

TEST_F(ScreensTest, IntroductionTitleAndPages) {
  std::vector<std::vector<std::string>> screens(5);
  for (auto& s : screens) {
    capture_at_next_wait(s);
    backend.key(" ");
  }
  program.show_introduction();
  EXPECT_EQ(screens[0][5].substr(11, 17), "ACID-BASE BALANCE");
  EXPECT_EQ(screens[0][14].substr(6, 26), "A program for studying the");
  EXPECT_EQ(screens[0][17].substr(6, 18), "in regulating [H+]");
  EXPECT_EQ(screens[0][24].substr(13, 10), "<CONTINUE>");
  EXPECT_NE(screens[1][2].find(" EXPERIMENTAL PREPARATION "), std::string::npos);
  EXPECT_NE(screens[2][2].find(" WE CAN CONTROL "), std::string::npos);
  EXPECT_NE(screens[3][2].find(" WE CAN MEASURE "), std::string::npos);
  EXPECT_NE(screens[4][2].find(" ASSUMPTIONS "), std::string::npos);
  EXPECT_EQ(screens[1][4].substr(4, 40 - 4).substr(0, 30), "The preparation is a test tube");
  EXPECT_EQ(machine.screen.mode(), platform::ScreenMode::kSixteenColour);
}

// Headings and schemes follow the values the screen shows (one decimal), so
// near the normal values both agree with each other and with the numbers.
TEST_F(ScreensTest, HeadingAndSchemeOfEachComponent) {
  struct Case {
    float pco2, added_base;
    const char* respiratory;
    int co2_cell;  // row 3, column 8: the size of the CO2 symbol
    const char* metabolic;
    int bicarbonate_cell;  // row 11, column 15: the size of the H of HCO3
    int right_cell;        // row 12, column 27: the fixed acid, if any
  };
  const Case cases[] = {
      {40, 0, " NORMAL", 154, "NORMAL", 166, ' '},
      {60, 0, " ACID ADDED", 156, "NORMAL", 166, ' '},
      {20, 0, " ACID REMOVED", 152, "NORMAL", 166, ' '},
      {40, -10, " NORMAL", 154, "ACID ADDED", 164, 174},
      {40, 10, " NORMAL", 154, "ACID REMOVED", 168, 170},
      {40.04f, 0.04f, " NORMAL", 154, "NORMAL", 166, ' '},
      {39.96f, -0.04f, " NORMAL", 154, "NORMAL", 166, ' '},
      {40.06f, 0.06f, " ACID ADDED", 156, "ACID REMOVED", 168, 170},
      {39.94f, -0.06f, " ACID REMOVED", 152, "ACID ADDED", 164, 174},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pco2 << " " << c.added_base);
    const auto rows = results_screen(c.pco2, c.added_base);
    EXPECT_EQ(rows[0], (std::string("RESPIRATORY COMPONENT:") + c.respiratory + std::string(40, ' ')).substr(0, 40));
    EXPECT_EQ(rows[8], (std::string("METABOLIC COMPONENT: ") + c.metabolic + std::string(40, ' ')).substr(0, 40));
    EXPECT_EQ(at(rows, 3, 8), c.co2_cell);
    EXPECT_EQ(at(rows, 11, 15), c.bicarbonate_cell);
    EXPECT_EQ(at(rows, 12, 27), c.right_cell);
    // The middle cells: H+ alone for no base excess, H+ and a plus otherwise.
    EXPECT_EQ(at(rows, 12, 22), 166);
    EXPECT_EQ(at(rows, 12, 25), c.right_cell == ' ' ? ' ' : 136);
  }
}

TEST_F(ScreensTest, ControlResultsAndBalanceBlock) {
  const auto rows = results_screen(40, 0);
  EXPECT_EQ(rows[2].substr(1, 5), codes({166, 0, 160, 0, 136}));
  EXPECT_EQ(rows[3].substr(21, 2), codes({166, 139}));
  EXPECT_EQ(rows[16].substr(25, 7), "  TOTAL");
  // The bracket's vertical line runs through column 11 of rows 17 to 21.
  EXPECT_EQ(rows[17], codes({194, 195}) + " = 40   ?" + codes({133, 134, 201, 202, 203, 204}) + " + " +
                          codes({133, 134, 141, 142, 143}) + "= ANION  " + codes({150, 151}) + " BE ");
  EXPECT_EQ(rows[19], "pH =7.4   ?  19.5    28.5    48    0    ");
  EXPECT_EQ(rows[21].substr(0, 8), codes({207, 201, 202, 203, 204}) + "=24");
  EXPECT_EQ(rows[21].substr(14, 22), "P=TORR        []=mEq/L");
  EXPECT_EQ(rows[22].substr(3, 2), codes({205, 206}));
  EXPECT_EQ(rows[22].substr(15, 18), "Hb=gm/100 ml BLOOD");
  EXPECT_EQ(rows[23].substr(0, 6), "Hb=15 ");
  EXPECT_EQ(rows[24].substr(13, 10), "<CONTINUE>");
  // Everything is drawn in colour 3 on the blue background.
  EXPECT_EQ(machine.screen.background(), 1);
  EXPECT_EQ(captured_point(86, 161), 3);
  EXPECT_EQ(captured_point(310, 161), 3);
  EXPECT_EQ(captured_point(1, 60), 3);
  EXPECT_EQ(captured_point(296, 124), 3);
  EXPECT_EQ(captured_point(163, 24), 3);  // the box round H+
}

TEST_F(ScreensTest, BaseExcessKeepsItsSignAndLongTextsAreRounded) {
  auto rows = results_screen(40, -10);
  EXPECT_EQ(rows[19].substr(35, 5), "-10  ");
  rows = results_screen(40, 10);
  EXPECT_EQ(rows[19].substr(35, 5), "10   ");

  // A text too long for its place stops at the next value instead of
  // running on (and onto the next row), rounded to the digits that fit.
  set_value(0, kTotalBufferAnionRow, 1234.56f);
  set_value(0, kBaseExcessRow, -10.55f);
  rows = shown_results();
  EXPECT_EQ(rows[19].substr(29, 11), "1234.6-10.6");
  EXPECT_EQ(rows[20].substr(0, 10), std::string(10, ' '));
}

TEST_F(ScreensTest, ComparisonTableColumns) {
  results_screen(40, 0);
  auto rows = shown_comparison();
  EXPECT_EQ(rows[0], "EXPT: CURRENT    1    2    3    4    5  ");
  // The line between labels and values runs through column 7.
  EXPECT_EQ(rows[2], "Hb    ? 15" + std::string(30, ' '));  // no set saved: CURRENT alone
  EXPECT_EQ(rows[7].substr(0, 11), "pH    ? 7.4");
  EXPECT_EQ(rows[15].substr(0, 5), codes({133, 134, 141, 142, 143}));
  EXPECT_EQ(rows[17].substr(0, 10), "Total ? 48");
  EXPECT_EQ(rows[21].substr(0, 6), "Excess");

  // Sets 2 and 5 saved: their columns filled, the others blank.
  for (int s : {2, 5}) {
    program.data_sets()[s] = program.data_sets()[0];
    program.data_set_texts()[s] = program.data_set_texts()[0];
    program.saved_sets()[s] = true;
  }
  program.data_set_texts()[5][kPhRow] = "7.41";
  rows = shown_comparison();
  EXPECT_EQ(rows[2], "Hb    ? 15           15             15  ");
  EXPECT_EQ(rows[7], "pH    ? 7.4          7.4            7.41");
  EXPECT_EQ(rows[20].substr(0, 9), "Base  ? 0");
  EXPECT_EQ(rows[20].substr(16), std::string(5, ' ') + "0" + std::string(14, ' ') + "0   ");
  EXPECT_EQ(captured_point(50, 100), 3);
  EXPECT_EQ(captured_point(200, 88), 3);
  EXPECT_EQ(captured_point(319, 10), 3);
}

// A value that does not fit its column is rounded to the digits that fit
// (half to even, as the platform rounds), never cut through them.
TEST_F(ScreensTest, ComparisonTextsAreRoundedToTheirColumn) {
  struct Case {
    int set, value;
    float number;
    int row, column;
    const char* shown;
  };
  const Case cases[] = {
      {1, kHemoglobinRow, 12.3456f, 3, 17, "12.3515"},  // not into column 22, where set 2 stands
      {5, kHemoglobinRow, 12.35f, 3, 37, "12.4"},       // not cut to 12.3
      {4, kHemoglobinRow, 12.25f, 3, 32, "12.25"},      // it fits
      {5, kBaseExcessRow, -10.5f, 21, 37, "-10 "},      // not "-10."
      {1, kPco2Row, 99.95f, 5, 17, "99.95"},
  };
  results_screen(40, 0);
  for (int s = 1; s < kDataSets; ++s) {
    program.data_sets()[s] = program.data_sets()[0];
    program.data_set_texts()[s] = program.data_set_texts()[0];
    program.saved_sets()[s] = true;
  }
  for (const Case& c : cases) set_value(c.set, c.value, c.number);
  const auto rows = shown_comparison();
  for (const Case& c : cases) {
    const std::string shown = c.shown;
    EXPECT_EQ(rows[c.row - 1].substr(c.column - 1, shown.size()), shown) << c.number;
  }
  EXPECT_EQ(rows[21], "Excess?" + std::string(33, ' '));  // nothing wrapped over the label
}

// A PCO2 typed as 55.55 and a fixed acid of 0.15 show as the singles the
// student typed round: 55.6 and a base excess of -.1.
TEST_F(ScreensTest, TypedInputsShowAsTheirSinglesRound) {
  first_dialog("15", ".15", "55.55");
  program.run_model();
  ASSERT_FALSE(program.run_failed());
  const auto rows = shown_results();
  EXPECT_EQ(rows[17].substr(3, 7), "= 55.6 ");
  EXPECT_EQ(rows[19].substr(35, 5), "-.1  ");
}

// Letters that stand side by side in a formula of the schemes (H C O, H P r,
// H A) must not touch: a letter whose last pixel column meets the next
// letter's first column fuses with it, so that C O reads as O O.
TEST(SchemeGlyphs, NeighbouringLettersKeepAGap) {
  const GlyphTable table = build_glyph_table(glyph_art());
  const auto is_letter = [](int code) { return code >= 152 && code <= 191; };
  for (Shift shift : {Shift::kAcidRemoved, Shift::kNormal, Shift::kAcidAdded}) {
    for (const SchemeRows rows : {respiratory_rows(shift), metabolic_rows(shift)}) {
      for (const SchemeRow& r : rows) {
        for (std::size_t i = 0; i + 1 < r.cells.size(); ++i) {
          const int left = r.cells[i];
          const int right = r.cells[i + 1];
          if (!is_letter(left) || !is_letter(right)) continue;
          for (int y = 0; y < 8; ++y) {
            const int left_bits = table[(left - 128) * 8 + y];
            const int right_bits = table[(right - 128) * 8 + y];
            EXPECT_FALSE((left_bits & 0x01) != 0 && (right_bits & 0x80) != 0)
                << left << " then " << right << ", pixel row " << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace bufsim::test_support
