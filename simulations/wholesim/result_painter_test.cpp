#include "simulations/wholesim/result_painter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/readback.h"
#include "simulations/wholesim/test_screen_fixture.h"

namespace wholesim {
namespace {

using testing::screen_matches;
using testing::screen_text;

// A plausible run at control inputs, rows 1 to 46 as the run cycle stores
// them (the screens only print what the set holds).
constexpr float kControlRun[47] = {0,     100,    100,   100,   100,  100,   660.5, 140,  4.5,  5,     300,    659.2,
                                   1.3,   100.5,  60.2,  300,   650,  100,   100,   60.1, 30.2, 536.8, 8.5,    18,
                                   123.7, 45.3,   78.4,  17318, 6342, 10976, 557,   204,  353,  8.1,   3171.1, 421.3,
                                   34.9,  2749.8, 169.1, 52,    4.3,  40.2,  157.8, 140,  4.5,  4.4,   300};

// A second run for comparisons: ADH 99, everything else a little different.
datasets::DataSetTable control_sets() {
  datasets::DataSetTable sets(7, 46);
  for (int row = 1; row <= 46; ++row) {
    sets.at(0, row) = kControlRun[row];
    sets.at(3, row) = std::round(kControlRun[row] * 11.0f) / 10.0f;
    sets.at(6, row) = kControlRun[row];
  }
  sets.at(3, 3) = 99;
  return sets;
}

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.set_mode(platform::ScreenMode::kSixteenColour);
    new_screen();
  }
  void new_screen() {
    screen.color(15, 1);
    screen.cls();
    painter.begin_screen();
  }
  std::string row(int r) { return platform::read_row(screen, 0, r); }
  int fg(int r, int c) {
    const auto colours = platform::cell_colours(screen, 0, r, c);
    return colours ? colours->fg : -1;
  }

  platform::Screen screen;
  datasets::DataSetTable sets = control_sets();
  ResultPainter painter{screen, sets};
};

// The kidney's outline is closed, so its fill stays inside the kidney.
TEST_F(PainterTest, KidneyFillStaysInsideTheKidney) {
  for (bool with_values : {false, true}) {
    new_screen();
    painter.total_nephron(0, with_values);
    int inside = 0, outside = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        if (screen.point(x, y) != 6) continue;
        (x >= 254 && x <= 317 && y >= 18 && y <= 138 ? inside : outside)++;
      }
    }
    EXPECT_EQ(outside, 0) << "values " << with_values;
    EXPECT_GT(inside, 2000) << "the kidney is filled";
    EXPECT_EQ(screen.point(290, 50), 6);
    EXPECT_EQ(screen.point(300, 120), 6);
  }
}

// Every screen of a run at control values, as the student reads it.
TEST_F(PainterTest, CurrentRunScreensAtControlValues) {
  struct Case {
    const char* fixture;
    void (*draw)(ResultPainter&);
  };
  const Case cases[] = {
      {"total_nephron_drawing", [](ResultPainter& p) { p.total_nephron(0, false); }},
      {"total_nephron", [](ResultPainter& p) { p.total_nephron(0, true); }},
      {"glomerular_capillary", [](ResultPainter& p) { p.glomerular_capillary(0, Twin::kCurrentRun); }},
      {"proximal_tubule", [](ResultPainter& p) { p.proximal_tubule(0, Twin::kCurrentRun); }},
      {"distal_nephron", [](ResultPainter& p) { p.distal_nephron(0); }},
      {"collecting_duct", [](ResultPainter& p) { p.collecting_duct(0, Twin::kCurrentRun); }},
  };
  for (const Case& c : cases) {
    new_screen();
    c.draw(painter);
    EXPECT_TRUE(screen_matches(screen_text(screen), c.fixture));
  }
}

// The stored-set twins with a second set beside them.
TEST_F(PainterTest, ComparisonScreens) {
  struct Case {
    const char* fixture;
    void (*first)(ResultPainter&);
    void (*second)(ResultPainter&);
  };
  const Case cases[] = {
      {"compare_total_nephron", [](ResultPainter& p) { p.total_nephron(6, true); },
       [](ResultPainter& p) { p.total_nephron_second(3); }},
      {"compare_glomerular_capillary", [](ResultPainter& p) { p.glomerular_capillary(6, Twin::kStoredSet); },
       [](ResultPainter& p) { p.glomerular_capillary_second(3); }},
      {"compare_proximal_tubule", [](ResultPainter& p) { p.proximal_tubule(6, Twin::kStoredSet); },
       [](ResultPainter& p) { p.proximal_tubule_second(3); }},
      {"compare_distal_nephron", [](ResultPainter& p) { p.distal_nephron(6); },
       [](ResultPainter& p) { p.distal_nephron_second(3); }},
      {"compare_collecting_duct", [](ResultPainter& p) { p.collecting_duct(6, Twin::kStoredSet); },
       [](ResultPainter& p) { p.collecting_duct_second(3); }},
  };
  for (const Case& c : cases) {
    new_screen();
    painter.first_side_header("Cntrl");
    c.first(painter);
    painter.second_side_header("3");
    c.second(painter);
    EXPECT_TRUE(screen_matches(screen_text(screen), c.fixture));
    // The first set in white, the second in colour 13, headers included.
    EXPECT_EQ(fg(1, 1), 15) << c.fixture;
    EXPECT_EQ(fg(1, 30), 13) << c.fixture;
    EXPECT_EQ(fg(1, 36), 13) << c.fixture;
  }
}

TEST_F(PainterTest, ValueColours) {
  painter.total_nephron(0, true);
  EXPECT_EQ(fg(2, 1), 11);   // "CONDITIONS"
  EXPECT_EQ(fg(4, 6), 7);    // the pressure, a run condition
  EXPECT_EQ(fg(4, 10), 7);   // "mmHg"
  EXPECT_EQ(fg(19, 2), 11);  // "UNITS"
  EXPECT_EQ(fg(4, 15), 15);  // "F=" of the renal artery
  EXPECT_EQ(fg(4, 17), 15);  // its digits
  painter.second_side_header("3");
  painter.total_nephron_second(3);
  EXPECT_EQ(fg(4, 24), 13);  // the second set's renal artery flow
  EXPECT_EQ(fg(5, 6), 13);   // its pressure
}

// Urine [Na] and [K] only for a set run with ADH at control, on both
// screens that show them and on either side.
TEST_F(PainterTest, UrineSodiumAndPotassiumNeedAdhAtControl) {
  struct Case {
    float adh;
    bool shown;
  };
  for (const Case c : {Case{100, true}, Case{99, false}, Case{101, false}}) {
    sets.at(0, 3) = c.adh;
    sets.at(3, 3) = c.adh;
    new_screen();
    painter.total_nephron(0, true);
    painter.total_nephron_second(3);
    const std::string sodium = c.shown ? "[Na]=100.5 110.6" : "[Na]= **   **  ";
    EXPECT_EQ(row(17).substr(14, sodium.size()), sodium) << c.adh;
    EXPECT_EQ(row(18).substr(14, 13), c.shown ? "[K]=60.2 66.2" : "[K]= **    **") << c.adh;
    EXPECT_EQ(row(19).substr(14, 14), "[Urea]=300 330") << c.adh;  // the rest is printed
    new_screen();
    painter.collecting_duct(0, Twin::kCurrentRun);
    painter.collecting_duct_second(3);
    EXPECT_EQ(row(12).substr(28, 10), c.shown ? "[Na]=100.5" : "[Na]= **  ") << c.adh;
    EXPECT_EQ(row(13).substr(32, 6), c.shown ? " 110.6" : "  **  ") << c.adh;
    EXPECT_EQ(row(14).substr(28, 8), c.shown ? "[K]=60.2" : "[K]= ** ") << c.adh;
  }
}

// The arrowheads follow the first set's signs; a net movement of 0 points up.
TEST_F(PainterTest, DistalArrowsFollowTheSign) {
  struct Case {
    float value;
    bool down;
  };
  for (const Case c : {Case{2749.8f, true}, Case{0, false}, Case{-12.5f, false},
                       Case{std::numeric_limits<float>::quiet_NaN(), false}}) {
    sets.at(0, 37) = c.value;
    sets.at(0, 38) = -c.value;
    new_screen();
    painter.distal_nephron(0);
    EXPECT_EQ(screen.point(123 + 3, 117 - 3) == 15, c.down) << c.value;  // sodium, head down
    EXPECT_EQ(screen.point(123 + 3, 97 + 3) == 15, !c.down) << c.value;
    const bool k_down = -c.value > 0;
    EXPECT_EQ(screen.point(182 + 3, 117 - 3) == 15, k_down) << c.value;
  }
}

// The net movements show their amounts only: the first set's labels cover
// the sign positions and the arrows give the directions; the second set
// keeps the minus of its net sodium and prints its net potassium without
// sign, and draws no arrows of its own.
TEST_F(PainterTest, DistalNetMovementsShowTheAmount) {
  sets.at(6, 37) = -12.5f;  // sodium secreted
  sets.at(6, 38) = 104.5f;  // potassium reabsorbed
  sets.at(3, 37) = -20.5f;
  sets.at(3, 38) = -110.5f;
  painter.first_side_header("Cntrl");
  painter.distal_nephron(6);
  EXPECT_EQ(platform::read_text(screen, 0, 16, 13, 7), "Na=12.5");
  EXPECT_EQ(platform::read_text(screen, 0, 11, 21, 7), "K=104.5");
  const auto head_colours = [&] {
    return std::array{screen.point(123 + 3, 117 - 3), screen.point(123 + 3, 97 + 3), screen.point(182 + 3, 117 - 3),
                      screen.point(182 + 3, 97 + 3)};
  };
  const auto first_side_heads = head_colours();
  EXPECT_EQ(first_side_heads, (std::array{0, 15, 15, 0}));  // sodium up, potassium down
  painter.second_side_header("3");
  painter.distal_nephron_second(3);
  EXPECT_EQ(platform::read_text(screen, 0, 17, 15, 6), "-20.5 ");
  EXPECT_EQ(platform::read_text(screen, 0, 12, 23, 5), "110.5");
  EXPECT_EQ(fg(17, 15), 13);
  EXPECT_EQ(fg(12, 23), 13);
  EXPECT_EQ(head_colours(), first_side_heads);
}

// A value with decimals would run into the next text; the later text starts
// one cell after its digits, and its own label stays right before its value.
TEST_F(PainterTest, LaterTextsDoNotCoverDigits) {
  sets.at(0, 1) = 150.5f;
  painter.total_nephron(0, false);
  EXPECT_EQ(row(4).substr(0, 15), "Part=150.5 mmHg");

  sets.at(0, 1) = 150.25f;
  new_screen();
  painter.glomerular_capillary(0, Twin::kCurrentRun);
  EXPECT_EQ(row(13).substr(0, 16), " 150.25 F=660.5 ");
  EXPECT_EQ(row(13).substr(26, 14), "F=536.8  8.5  ");

  sets.at(0, 4) = 123.4567f;  // nerve activity running under "Renin"'s "Activity="
  new_screen();
  painter.proximal_tubule(0, Twin::kCurrentRun);
  EXPECT_EQ(row(4).substr(0, 24), "Nerve             Renin ");
  EXPECT_EQ(row(5).substr(0, 31), "Activity=123.4567 Activity=100 ");
}

// Values the model could not give still print, in a defined form.
TEST_F(PainterTest, NonFiniteValuesPrint) {
  sets.at(0, 43) = std::numeric_limits<float>::quiet_NaN();
  sets.at(0, 44) = std::numeric_limits<float>::infinity();
  sets.at(0, 45) = -std::numeric_limits<float>::infinity();
  sets.at(0, 38) = -std::numeric_limits<float>::infinity();
  painter.total_nephron(0, true);
  EXPECT_EQ(row(11).substr(14, 8), "[Na]=NaN");
  EXPECT_EQ(row(12).substr(14, 8), "[K]=Inf ");
  EXPECT_EQ(row(13).substr(14, 11), "[Urea]=-Inf");  // the minus moves out from under the label
  painter.second_side_header("Current");
  painter.total_nephron_second(0);
  EXPECT_EQ(row(13).substr(25, 4), "-Inf");
  new_screen();
  painter.distal_nephron(0);
  EXPECT_EQ(row(11).substr(20, 5), "K=Inf");
}

}  // namespace
}  // namespace wholesim
