/*
 * Checks the wording, the rows, the limits and the stored results of the parameter dialog. A test
 * queues the typed answers and the captures in the order the dialog will wait for them, then calls
 * ask_parameters with 1 for the first dialog or 2 to 4 for a single question. Single questions
 * need a model run beforehand, since that is what stops the dialog after one answer. Captured rows
 * are indexed from 0, while the expected messages give screen rows from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "simulations/bufsim/test_support.h"

namespace bufsim::test_support {
namespace {

// A row shorter than the text compares as different, so an empty row fails the check and does not
// throw.
bool starts_with(const std::string& row, const std::string& text) { return row.compare(0, text.size(), text) == 0; }

class ParametersTest : public BufsimTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(ParametersTest, FirstDialogAsksAllThreeOnOneScreen) {
  std::vector<std::string> rows;
  // Two Enters accept hemoglobin and fixed acid, so the capture that follows sees all three
  // questions together.
  backend.type("\r\r");
  capture_at_next_wait(rows);  // waiting for the PCO2 entry
  backend.type("\r");
  float which = 1;
  program.ask_parameters(which);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(starts_with(rows[0], "HEMOGLOBIN (gms/100 ml BLOOD)?"));
  EXPECT_TRUE(starts_with(rows[1], "(Normal = 15)"));
  EXPECT_TRUE(starts_with(rows[3], "mEq/L OF FIXED ACID"));
  EXPECT_TRUE(starts_with(rows[4], "(+ = ADDED; - = REMOVED)?"));
  EXPECT_TRUE(starts_with(rows[5], "(Normal = 0)"));
  EXPECT_TRUE(starts_with(rows[7], "ARTERIAL " + codes({210, 212}) + "  (TORR)?"));
  // The lower half of the label starts at column 10, under the upper half in the row above.
  EXPECT_EQ(rows[8].substr(9, 3), codes({211, 213, 214}));
  EXPECT_TRUE(starts_with(rows[9], "(Normal = 40)"));
  EXPECT_FLOAT_EQ(program.hemoglobin(), 15);
  EXPECT_FLOAT_EQ(program.added_base(), 0);
  EXPECT_FLOAT_EQ(program.plasma_pco2(), 40);
  EXPECT_EQ(machine.screen.mode(), platform::ScreenMode::kFourColour);
}

// One entry outside the limits and the message rows it must produce; a row left out of the list is
// not checked.
struct Refusal {
  std::string entry;
  std::vector<std::pair<int, std::string>> message;  // row, text at column 1
};

// A refused value shows its message under the question, waits for the
// continue prompt and asks again; the accepted answer ends the question.
TEST_F(ParametersTest, HemoglobinLimits) {
  // The limit 25 is itself refused. The percentages are 3 * 25 = 75 and 3 * 30.5 = 91.5 cut to 91,
  // and the printed number brings a blank on either side.
  const Refusal refusals[] = {
      {"-1", {{3, "BETTER CALL FOR A UNIT"}, {4, "OF PACKED CELLS QUICK!"}}},
      {"-.1", {{3, "BETTER CALL FOR A UNIT"}}},
      {"25",
       {{3, "THAT MEANS THAT YOUR SUBJECT'S"}, {4, "HEMATOCRIT IS ABOUT  75 %."}, {5, "I THINK THAT'S A BIT HIGH."}}},
      {"30.5", {{4, "HEMATOCRIT IS ABOUT  91 %."}}},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.entry);
    std::vector<std::string> rows;
    backend.type(r.entry + kEnter);
    capture_at_next_wait(rows);
    // The blank answers the continue prompt, 12 replaces the refused value, and the last two
    // Enters accept fixed acid and PCO2.
    backend.type(" 12\r\r\r");  // continue, then an accepted 12 and the defaults
    float which = 1;
    program.ask_parameters(which);
    ASSERT_EQ(rows.size(), 25u);
    for (const auto& [row, text] : r.message) EXPECT_TRUE(starts_with(rows[row - 1], text)) << rows[row - 1];
    EXPECT_FLOAT_EQ(program.hemoglobin(), 12);
  }
  // Zero is the lowest value accepted, and 24.9 stands just under the refused 25.
  for (const char* accepted : {"0", "24.9"}) {
    first_dialog(accepted, "", "");
    EXPECT_FLOAT_EQ(program.hemoglobin(), std::stof(accepted));
  }
}

TEST_F(ParametersTest, FixedAcidLimits) {
  // The question starts on row 4 and its message two rows lower, on row 6. Both limits are refused
  // themselves.
  const Refusal refusals[] = {
      {"22",
       {{6, "YOU'D BETTER ADMINISTER AN ALKALIZING"},
        {7, "SOLUTION QUICK!         "},
        {8, "(TRY ADDING LESS THAN 22 mEq/L OF ACID)"}}},
      {"-22",
       {{6, "QUICK -- START INFUSING AN ACIDIFYING"},
        {7, "SOLUTION!               "},
        {8, "(TRY REMOVING LESS THAN 22 mEq/L OF"},
        {9, "ACID)"}}},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.entry);
    std::vector<std::string> message, after;
    // The leading Enter gets past the hemoglobin question, so the refused entry reaches the fixed
    // acid field.
    backend.type(std::string(kEnter) + r.entry + kEnter);
    capture_at_next_wait(message);
    backend.key(" ");
    capture_at_next_wait(after);  // asked again
    backend.type("5\r\r");
    float which = 1;
    program.ask_parameters(which);
    ASSERT_EQ(message.size(), 25u);
    for (const auto& [row, text] : r.message) {
      EXPECT_TRUE(starts_with(message[row - 1], text)) << message[row - 1];
    }
    // The prompt cleared from the entry row down; the hemoglobin lines stay.
    EXPECT_TRUE(starts_with(after[0], "HEMOGLOBIN (gms/100 ml BLOOD)?"));
    EXPECT_TRUE(starts_with(after[3], "mEq/L OF FIXED ACID"));
    // Row 7 held the message's second line, and the repeated question fills only rows 4 to 6, so a
    // blank row here proves that the message was cleared.
    EXPECT_TRUE(starts_with(after[6], std::string(40, ' ')));
    EXPECT_FLOAT_EQ(program.added_base(), -5);
  }
  // The nearest accepted values on both sides, each stored with its sign turned round.
  first_dialog("", "21.9", "");
  EXPECT_FLOAT_EQ(program.added_base(), -21.9f);
  first_dialog("", "-21.9", "");
  EXPECT_FLOAT_EQ(program.added_base(), 21.9f);
}

TEST_F(ParametersTest, Pco2Limits) {
  // The question starts on row 8 and its message on row 10. In the first message the label begins
  // at column 8, hence the seven blanks before its lower half.
  const Refusal refusals[] = {
      {"10",
       {{10, "I DOUBT THAT YOU'LL SEE A LIVE PATIENT"},
        {11, "WITH A " + codes({210, 212}) + "  THAT LOW"},
        {12, std::string(7, ' ') + codes({211, 213, 214})}}},
      {"100", {{10, "YOUR PATIENT IS ON THE BRINK OF"}, {11, "CO" + codes({215}) + " NARCOSIS!           "}}},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.entry);
    std::vector<std::string> message, after;
    backend.type(std::string("\r\r") + r.entry + kEnter);
    capture_at_next_wait(message);
    backend.key(" ");
    capture_at_next_wait(after);
    // PCO2 is the last question, so no further Enter follows.
    backend.type("45\r");
    float which = 1;
    program.ask_parameters(which);
    ASSERT_EQ(message.size(), 25u);
    for (const auto& [row, text] : r.message) {
      EXPECT_TRUE(starts_with(message[row - 1], text)) << message[row - 1];
    }
    // Only the PCO2 question is cleared; the lines above it stay.
    EXPECT_TRUE(starts_with(after[3], "mEq/L OF FIXED ACID"));
    EXPECT_TRUE(starts_with(after[7], "ARTERIAL "));
    // Row 11 belonged to the message and is not printed again by the question, which ends on row
    // 10.
    EXPECT_TRUE(starts_with(after[10], std::string(40, ' ')));
    EXPECT_FLOAT_EQ(program.plasma_pco2(), 45);
  }
  for (const char* accepted : {"10.1", "99.9"}) {
    first_dialog("", "", accepted);
    EXPECT_FLOAT_EQ(program.plasma_pco2(), std::stof(accepted));
  }
}

// Once the model has run, each dialog asks one question and shows the
// current value; the fixed acid shows as the negative of the stored base.
TEST_F(ParametersTest, LaterDialogsShowTheCurrentValue) {
  // Entering 10 here stores -10, so the dialog below has to turn the sign back to show 10.
  first_dialog("", "10", "");
  program.run_model();
  ASSERT_TRUE(program.model_computed());

  std::vector<std::string> rows;
  capture_at_next_wait(rows);
  backend.type(kEnter);
  float which = 3;
  program.ask_parameters(which);
  EXPECT_TRUE(starts_with(rows[0], "mEq/L OF FIXED ACID"));
  EXPECT_TRUE(starts_with(rows[3], "(Current value:  10 )")) << rows[3];
  EXPECT_FLOAT_EQ(program.added_base(), -10);  // Enter alone keeps it

  backend.type("0\r");
  program.ask_parameters(which);
  // Negating an entry of 0 would give -0, which compares equal to 0, so the sign bit is tested
  // directly.
  EXPECT_FALSE(std::signbit(program.added_base()));
  capture_at_next_wait(rows);
  backend.type(kEnter);
  program.ask_parameters(which);
  EXPECT_TRUE(starts_with(rows[3], "(Current value:  0 )")) << rows[3];

  // The model has already run, so the PCO2 question stands alone at the top with its current value
  // on row 4.
  capture_at_next_wait(rows);
  backend.type("33\r");
  which = 4;
  program.ask_parameters(which);
  EXPECT_TRUE(starts_with(rows[0], "ARTERIAL "));
  EXPECT_TRUE(starts_with(rows[3], "(Current value:  40 )")) << rows[3];
  EXPECT_FLOAT_EQ(program.plasma_pco2(), 33);

  capture_at_next_wait(rows);
  backend.type(kEnter);
  which = 2;
  program.ask_parameters(which);
  // This question has two lines, not three, so its current value stands one row higher than in the
  // other dialogs.
  EXPECT_TRUE(starts_with(rows[2], "(Current value:  15 )")) << rows[2];
}

// A message stands over the current value; a value with many digits must not
// leave its tail beside the message's shorter lines.
TEST_F(ParametersTest, AMessageCoversALongCurrentValue) {
  // "(Current value: -21.99999 )" takes 27 columns, while "SOLUTION!" with its own blanks covers
  // 24 of the same row, so three characters would remain if the rest were not erased.
  first_dialog("", "-21.99999", "");
  program.run_model();
  ASSERT_TRUE(program.model_computed());
  std::vector<std::string> rows;
  backend.type("-30\r");
  capture_at_next_wait(rows);
  // The blank dismisses the message, and 5 is an accepted answer that lets the dialog return.
  backend.type(" 5\r");
  float which = 3;
  program.ask_parameters(which);
  ASSERT_EQ(rows.size(), 25u);
  // The whole 40-column row is compared, 9 characters of text and 31 blanks, because a check of
  // the beginning alone would miss a leftover tail.
  EXPECT_EQ(rows[3], "SOLUTION!" + std::string(31, ' ')) << rows[3];
  EXPECT_EQ(rows[4], "(TRY REMOVING LESS THAN 22 mEq/L OF" + std::string(5, ' ')) << rows[4];
  EXPECT_FLOAT_EQ(program.added_base(), -5);
}

}  // namespace
}  // namespace bufsim::test_support
