/*
 * Plays scripted keys into the parameter dialog and the change menu, then checks the model's
 * values and the 40-column, 25-row screen. A test builds one script of keys and Snapshot entries,
 * hands it to the rig before the dialog starts, and afterwards reads the snapshots by their order
 * in the script. The number passed to ask_parameters chooses what is asked: 1 for the five inputs
 * in turn, 2 to 6 for a single one. A key too many or too few shifts everything behind it, which
 * is why several tests also check that no script is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulations/wholesim/wholesim.h"
#include "tests/support/dialog_rig.h"

namespace wholesim {
namespace {

using namespace dialog_rig;

// Maps the dialog's number for a single input to the field it fills. The numbers start at 2
// because 1 stands for the whole dialog; 6, the renin, is the default branch.
float input_value(WholesimModel& m, int which) {
  switch (which) {
    case 2: return m.arterial_pressure;
    case 3: return m.aldosterone_percent;
    case 4: return m.adh_percent;
    case 5: return m.nerve_activity_percent;
    default: return m.renin_percent;
  }
}

// Each input asked alone, at both edges of its limits. A refused value shows
// its message from `message_row` while the continue prompt waits, then the
// question comes back on a screen cleared from `clear_row` down.
struct LimitCase {
  // 2 to 6, as in input_value.
  int which;
  const char* typed;
  std::vector<std::string> message;  // empty: accepted
  // A message starts on the row of the "Cntrl" hint and covers it, except for the pressure, whose
  // message starts one row below its hint. An aldosterone prompt takes two rows, so its hint and
  // message are on row 3, not 2.
  int message_row;
};

// The limits themselves must pass and the nearest step outside must be refused. Renin differs at
// the bottom: 0 is refused, so its lowest accepted case is .1.
TEST(WholesimParameters, EveryLimitAtBothEdges) {
  const std::vector<LimitCase> cases = {
      {2, "50", {}, 0},
      {2, "200", {}, 0},
      {2, "49.9", {"The nephron has stopped filtering!"}, 3},
      {2, "200.1", {"I doubt you'd see a mean pressure", " that high in vivo."}, 3},
      {3, "20", {}, 0},
      {3, "1000", {}, 0},
      {3, "19.9", {"That's a bit lower than what we would", "   normally expect to see.", "Try a higher value."}, 3},
      {3, "1000.1", {"That's getting a bit high", "Try a lower value.     "}, 3},
      {4, "1", {}, 0},
      {4, "410", {}, 0},
      {4, ".9", {"There must be some circulating hormone!", "Try a higher value.                  "}, 2},
      {4, "410.1", {"That's somewhat higher than", "  the normal range.     ", "Try a smaller value.     "}, 2},
      {5, "100", {}, 0},
      {5, "700", {}, 0},
      {5,
       "99",
       {"This model does not accurately", "predict the effects of decreased", "renal nerve activity.",
        "Try a higher value.      "},
       2},
      {5, "700.1", {"That's a bit high.         ", "Try a smaller value.       "}, 2},
      {6, ".1", {}, 0},
      {6, "1000", {}, 0},
      {6, "0", {"You're kidding of course! There", " must be some renin in the plasma."}, 2},
      // The renin field starts at column 36: five characters fit.
      {6, "1001", {"That's a bit high.            ", "Try a lower value.            "}, 2},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + " " + c.typed);
    // A new rig and program for each case, so that no value or screen content carries over from
    // the one before.
    Rig rig;
    Wholesim program(rig.machine());
    std::vector<Input> script = entry(c.typed);
    const bool refused = !c.message.empty();
    // The leading 0 turns ".9" into "0.9" and does not change the others: "050" is still 50.
    float final_value = std::stof(std::string("0") + c.typed);
    if (refused) {
      // The first snapshot catches the message while the continue prompt waits, the key answers
      // that prompt, and the second snapshot catches the repeated question. The closing 100 lies
      // within the limits of each input, so one value ends every refused case.
      script.push_back(Snapshot());
      script.push_back(Key(" "));
      script.push_back(Snapshot());
      append(script, entry("100"));
      final_value = 100;
    }
    // An ADH away from control shows the model-limitation notice.
    if (c.which == 4 && final_value != 100) script.push_back(Key(" "));
    rig.script(script);
    float which = static_cast<float>(c.which);
    program.ask_parameters(which);
    EXPECT_FALSE(rig.script_left());
    EXPECT_EQ(input_value(program.model(), c.which), final_value);
    // Accepted cases take no snapshot, so there is no screen to compare.
    if (!refused) continue;
    // An assertion that stops the test, because the lines below read snapshots 0 and 1.
    ASSERT_EQ(rig.snapshot_count(), 2u);
    const ScreenText shown = rig.snapshot(0);
    for (std::size_t i = 0; i < c.message.size(); ++i) {
      const int row = c.message_row + static_cast<int>(i);
      EXPECT_EQ(shown.text(row, 1, static_cast<int>(c.message[i].size())), c.message[i]) << "row " << row;
    }
    EXPECT_EQ(shown.text(25, 14, 10), "<CONTINUE>");
    // Asked again: the prompt is back on row 1 with nothing of the message left.
    const ScreenText again = rig.snapshot(1);
    EXPECT_NE(again.row(1), std::string(40, ' '));
    // Row 5 is the first row that no single question uses: the longest, aldosterone, has two
    // prompt rows, the hint and the current value.
    for (int r = 5; r <= 25; ++r) EXPECT_EQ(again.row(r), std::string(40, ' ')) << r;
  }
}

TEST(WholesimParameters, FactorsAndCaps) {
  struct Case {
    int which;
    const char* typed;
    // A pointer to member lets one loop check four different factors.
    float WholesimModel::*factor;
    float expected;
  };
  // Below the caps the factors are proportional to the percentage: 50 % aldosterone gives 50 * 8 /
  // 100 = 4, and 120 % ADH gives 120 * 3 / 100 = 3.6. The 300 % aldosterone and 150 % ADH cases
  // show the caps, 18.8 and 3.6.
  const Case cases[] = {
      {3, "100", &WholesimModel::aldosterone_factor, 8},
      {3, "235", &WholesimModel::aldosterone_factor, 18.8f},
      {3, "300", &WholesimModel::aldosterone_factor, 18.8f},
      {3, "50", &WholesimModel::aldosterone_factor, 4},
      {4, "100", &WholesimModel::adh_factor, 3},
      {4, "120", &WholesimModel::adh_factor, 3.6f},
      {4, "150", &WholesimModel::adh_factor, 3.6f},
      {4, "50", &WholesimModel::adh_factor, 1.5f},
      {5, "250", &WholesimModel::nerve_factor, 2.5f},
      {6, "300", &WholesimModel::renin_factor, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + " " + c.typed);
    Rig rig;
    Wholesim program(rig.machine());
    std::vector<Input> script = entry(c.typed);
    // ADH away from 100 % brings the model-limitation notice, which takes one more key.
    if (c.which == 4 && std::string(c.typed) != "100") script.push_back(Key(" "));
    rig.script(script);
    float which = static_cast<float>(c.which);
    program.ask_parameters(which);
    EXPECT_EQ(program.model().*c.factor, c.expected);
    EXPECT_FALSE(rig.script_left());
  }
}

TEST(WholesimParameters, FirstDialogLayout) {
  Rig rig;
  Wholesim program(rig.machine());
  program.model().arterial_pressure = 150;  // reset to 100 by the first dialog
  std::vector<Input> script;
  for (int i = 0; i < 5; ++i) script.push_back(Key(kEnter));
  // Index 4 puts the snapshot after four Enters, which answer pressure to nerve activity, and
  // before the fifth, which answers renin.
  script.insert(script.begin() + 4, Snapshot());  // waiting at the renin entry
  rig.script(script);
  float which = 1;
  program.ask_parameters(which);
  const ScreenText shown = rig.snapshot(0);
  // The expected text shows that rows() drops trailing blanks, while row() gives the full 40
  // columns. Enter alone leaves no digits beside a prompt.
  EXPECT_EQ(shown.rows(1, 16),
            "Mean Arterial Pressure (mmHg)?\n"
            "(Cntrl = 100)\n"
            "\n"
            "Plasma aldosterone level\n"
            " (% Control)?\n"
            " (Cntrl = 100)\n"
            "\n"
            "Plasma ADH level (% Control)?\n"
            "(Cntrl = 100)\n"
            "\n"
            "Renal nerve activity (% Control)?\n"
            " (Cntrl = 100)\n"
            "\n"
            "Plasma renin activity (% Control)?\n"
            " (Cntrl=100)\n"
            "\n");
  EXPECT_EQ(shown.colours(1, 1)->fg, 15);
  // Column 2, because some hints begin with a blank in column 1.
  EXPECT_EQ(shown.colours(2, 2)->fg, 7);
  EXPECT_EQ(shown.colours(15, 2)->fg, 7);
  EXPECT_EQ(program.model().arterial_pressure, 100);
  EXPECT_EQ(program.model().renin_factor, 2);
  // The dialog ends on a cleared screen.
  EXPECT_EQ(rig.row(1), std::string(40, ' '));
}

TEST(WholesimParameters, RefusedAldosteroneInTheFirstDialogKeepsThePressureLines) {
  Rig rig;
  Wholesim program(rig.machine());
  std::vector<Input> script = entry("120");
  append(script, entry("10"));
  script.push_back(Snapshot());
  script.push_back(Key(" "));
  script.push_back(Snapshot());
  // The refused 10 is still the stored value, so keeping it leads to a second refusal and needs
  // another continue key.
  append(script, entry(""));  // kept: 10 is refused again
  script.push_back(Key(" "));
  append(script, entry("300"));
  for (int i = 0; i < 3; ++i) script.push_back(Key(kEnter));
  rig.script(script);
  float which = 1;
  program.ask_parameters(which);
  EXPECT_EQ(program.model().aldosterone_percent, 300);
  EXPECT_EQ(program.model().arterial_pressure, 120);
  const ScreenText message = rig.snapshot(0);
  EXPECT_EQ(message.text(6, 1, 37), "That's a bit lower than what we would");
  EXPECT_EQ(message.text(8, 1, 19), "Try a higher value.");
  const ScreenText again = rig.snapshot(1);
  // The typed 120 is still beside its prompt: clearing began at row 4, the first row of the
  // aldosterone block.
  EXPECT_EQ(again.text(1, 1, 33), "Mean Arterial Pressure (mmHg)?120");
  EXPECT_EQ(again.text(4, 1, 24), "Plasma aldosterone level");
  // The message had covered this hint row, so the hint has to be drawn again with the question.
  EXPECT_EQ(again.row(6), " (Cntrl = 100)" + std::string(26, ' '));
  EXPECT_EQ(again.row(8), std::string(40, ' '));
}

// The first dialog, one input refused at a time: its message stands under
// its entry (the pressure's from row 3), the continue prompt clears from the
// block's first row down, and the question comes back at its place with every
// block above it still on the screen.
TEST(WholesimParameters, FirstDialogRefusalsClearFromTheirBlock) {
  struct Case {
    int position;  // 0 pressure .. 4 renin
    const char* refused;
    const char* accepted;
    int message_row;
    std::vector<std::string> message;
    // The row where the input's prompt starts in the full dialog: 1, 4, 8, 11 or 14.
    int clear_row;
    std::string block;  // the block asked afresh, from clear_row
  };
  const std::vector<Case> cases = {
      {0, "49", "100", 3, {"The nephron has stopped filtering!"}, 1, "Mean Arterial Pressure (mmHg)?\n(Cntrl = 100)\n"},
      {1,
       "1001",
       "100",
       6,
       {"That's getting a bit high", "Try a lower value.     "},
       4,
       "Plasma aldosterone level\n (% Control)?\n (Cntrl = 100)\n"},
      {2,
       "411",
       "100",
       9,
       {"That's somewhat higher than", "  the normal range.     ", "Try a smaller value.     "},
       8,
       "Plasma ADH level (% Control)?\n(Cntrl = 100)\n"},
      {3,
       "701",
       "100",
       12,
       {"That's a bit high.         ", "Try a smaller value.       "},
       11,
       "Renal nerve activity (% Control)?\n (Cntrl = 100)\n"},
      {4,
       "1001",
       "100",
       15,
       {"That's a bit high.            ", "Try a lower value.            "},
       14,
       "Plasma renin activity (% Control)?\n (Cntrl=100)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    Rig rig;
    Wholesim program(rig.machine());
    std::vector<Input> script;
    // Enter keeps the control value of each input before the refused one. ADH stays at 100 that
    // way, so no notice uses up a key.
    for (int i = 0; i < c.position; ++i) script.push_back(Key(kEnter));
    append(script, entry(c.refused));
    script.push_back(Snapshot());
    script.push_back(Key(" "));
    script.push_back(Snapshot());
    append(script, entry(c.accepted));
    for (int i = c.position + 1; i < 5; ++i) script.push_back(Key(kEnter));
    rig.script(script);
    float which = 1;
    program.ask_parameters(which);
    EXPECT_FALSE(rig.script_left());

    const ScreenText message = rig.snapshot(0);
    for (std::size_t i = 0; i < c.message.size(); ++i) {
      const int row = c.message_row + static_cast<int>(i);
      EXPECT_EQ(message.text(row, 1, static_cast<int>(c.message[i].size())), c.message[i]) << "row " << row;
    }
    EXPECT_EQ(message.text(25, 14, 10), "<CONTINUE>");

    const ScreenText again = rig.snapshot(1);
    // Every block above stays as it was; the block itself is asked afresh.
    for (int r = 1; r < c.clear_row; ++r) EXPECT_EQ(again.row(r), message.row(r)) << "row " << r;
    // The aldosterone prompt has two rows, which puts its hint on 4 + 2 = 6. For a one-row prompt
    // such as ADH it is 8 + 1 = 9.
    const int hint_row = c.position == 1 ? c.clear_row + 2 : c.clear_row + 1;
    EXPECT_EQ(again.rows(c.clear_row, hint_row), c.block);
    EXPECT_EQ(again.colours(hint_row, 2)->fg, 7);
    // The blocks further down are drawn only when their turn comes, so everything under the hint
    // is still blank.
    for (int r = hint_row + 1; r <= 25; ++r) EXPECT_EQ(again.row(r), std::string(40, ' ')) << "row " << r;
  }
}

TEST(WholesimParameters, AdhAwayFromControlShowsTheNoticeThenTheNervePromptAlone) {
  Rig rig;
  Wholesim program(rig.machine());
  // These two pass pressure and aldosterone. The 99 that follows is within the ADH limits but
  // gives a factor of 2.97 instead of 3, which is enough for the notice.
  std::vector<Input> script = {Key(kEnter), Key(kEnter)};
  append(script, entry("99"));
  script.push_back(Snapshot());
  script.push_back(Key(" "));
  script.push_back(Snapshot());
  script.push_back(Key(kEnter));
  script.push_back(Key(kEnter));
  rig.script(script);
  float which = 1;
  program.ask_parameters(which);
  EXPECT_NE(rig.snapshot(0).rows(1, 25).find("MODEL LIMITATION"), std::string::npos) << rig.snapshot(0).rows(1, 25);
  const ScreenText nerve = rig.snapshot(1);
  // The notice clears the whole screen, unlike a refusal, which keeps the blocks above its own.
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(nerve.row(r), std::string(40, ' ')) << r;
  EXPECT_EQ(nerve.text(11, 1, 33), "Renal nerve activity (% Control)?");
  EXPECT_FLOAT_EQ(program.model().adh_factor, 2.97f);
}

TEST(WholesimParameters, AdhAtControlShowsNoNotice) {
  Rig rig;
  Wholesim program(rig.machine());
  // There is no key for a notice here. If one appeared, it would take the fourth Enter and the
  // snapshot would not show the nerve prompt.
  rig.script({Key(kEnter), Key(kEnter), Key(kEnter), Snapshot(), Key(kEnter), Key(kEnter)});
  float which = 1;
  program.ask_parameters(which);
  EXPECT_EQ(rig.snapshot(0).text(8, 1, 29), "Plasma ADH level (% Control)?");
  EXPECT_EQ(rig.snapshot(0).text(11, 1, 20), "Renal nerve activity");
}

TEST(WholesimParameters, ChangeMenuAsksOneInputWithItsCurrentValue) {
  Rig rig;
  Wholesim program(rig.machine());
  program.model().renin_percent = 150;
  program.model().failure_code = 0;
  std::vector<Input> script = {Snapshot()};
  // Four steps down from the first item reach renin, the fifth.
  for (int i = 0; i < 4; ++i) script.push_back(Key(kDown));
  script.push_back(Key(kEnter));
  script.push_back(Snapshot());
  append(script, entry("250"));
  script.push_back(Snapshot());
  script.push_back(Key(kUp));  // on the first input: re-shows item 1
  script.push_back(Key(kEnter));
  script.push_back(Snapshot());
  append(script, entry(""));
  // Five steps down reach the sixth item, "RUN MODEL again", and Enter there leaves the menu.
  for (int i = 0; i < 5; ++i) script.push_back(Key(kDown));
  script.push_back(Key(kEnter));
  rig.script(script);
  program.change_parameters();
  EXPECT_FALSE(rig.script_left());
  EXPECT_EQ(program.model().renin_percent, 250);
  // 250 * 2 / 100 = 5: the factor follows the accepted value.
  EXPECT_EQ(program.model().renin_factor, 5);
  EXPECT_EQ(program.model().arterial_pressure, 100);

  const ScreenText menu = rig.snapshot(0);
  EXPECT_NE(menu.row(2).find("OPTIONS"), std::string::npos) << menu.row(2);
  // The selected item is in angle brackets from column 5, the others start at column 6. Items are
  // two rows apart, so the sixth is on 4 + 5 * 2 = 14.
  EXPECT_EQ(menu.text(4, 5, 19), "<ARTERIAL PRESSURE>");
  EXPECT_EQ(menu.text(6, 6, 24), "PLASMA ALDOSTERONE level");
  EXPECT_EQ(menu.text(14, 6, 15), "RUN MODEL again");
  const ScreenText renin = rig.snapshot(1);
  // Asked alone, the question moves from row 14 to row 1 and gains a line with the current value.
  EXPECT_EQ(renin.rows(1, 4),
            "Plasma renin activity (% Control)?\n"
            " (Cntrl=100)\n"
            "(Current value:  150 )\n"
            "\n");
  EXPECT_EQ(renin.colours(3, 2)->fg, 7);
  // Snapshot 2 is the menu between the two questions, so the pressure question is number 3.
  EXPECT_EQ(rig.snapshot(3).rows(1, 3), "Mean Arterial Pressure (mmHg)?\n(Cntrl = 100)\n(Current value:  100 )\n");
}

// A message stands over the current value; a value with many digits must not
// leave its tail beside the message's shorter lines.
TEST(WholesimParameters, AMessageCoversALongCurrentValue) {
  Rig rig;
  Wholesim program(rig.machine());
  // "(Current value:  100 )" has 22 characters. With eight characters for the number it grows to
  // 27, one more than the message line "   normally expect to see.".
  program.model().aldosterone_percent = 123.4567f;
  std::vector<Input> script = entry("5");
  script.push_back(Snapshot());
  script.push_back(Key(" "));
  append(script, entry("100"));
  rig.script(script);
  float which = 3;
  program.ask_parameters(which);
  const ScreenText shown = rig.snapshot(0);
  // Pads to the 40 columns that row() returns. The line must not be longer than 40, or the
  // unsigned subtraction wraps round.
  const auto full = [](std::string line) { return line + std::string(40 - line.size(), ' '); };
  EXPECT_EQ(shown.row(3), full("That's a bit lower than what we would"));
  EXPECT_EQ(shown.row(4), full("   normally expect to see."));
  EXPECT_EQ(shown.row(5), full("Try a higher value."));
  EXPECT_EQ(program.model().aldosterone_percent, 100);
}

TEST(WholesimParameters, ChangeMenuAfterAFailedRunIsTitledChange) {
  Rig rig;
  Wholesim program(rig.machine());
  // A failure code other than 0 changes the menu's title from OPTIONS to CHANGE; the items stay
  // the same.
  program.model().failure_code = 4;
  std::vector<Input> script = {Snapshot()};
  for (int i = 0; i < 5; ++i) script.push_back(Key(kDown));
  script.push_back(Key(kEnter));
  rig.script(script);
  program.change_parameters();
  const std::string title_row = rig.snapshot(0).row(2);
  EXPECT_NE(title_row.find("CHANGE"), std::string::npos) << title_row;
  EXPECT_EQ(title_row.find("OPTIONS"), std::string::npos) << title_row;
  EXPECT_EQ(rig.snapshot(0).text(14, 6, 15), "RUN MODEL again");
}

TEST(WholesimParameters, NerveActivityShowsItsFactorAsCurrentValue) {
  Rig rig;
  Wholesim program(rig.machine());
  program.model().nerve_activity_percent = 250;
  // Set together with the percentage because the current value is shown from the factor: 2.5 * 100
  // = 250.
  program.model().nerve_factor = 2.5f;
  rig.script({Snapshot(), Key(kEnter)});
  float which = 5;
  program.ask_parameters(which);
  EXPECT_EQ(rig.snapshot(0).text(3, 1, 22), "(Current value:  250 )");
  EXPECT_EQ(program.model().nerve_factor, 2.5f);
}

}  // namespace
}  // namespace wholesim
