// The question picker of the water-movement family, through every
// program's table of question kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/rillpick/answer_presets.h"
#include "tests/support/dialog_rig.h"
#include "tutorials/common/tutorial_dialogs.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/tubelab/answer_presets.h"
#include "tutorials/valvelab/answer_presets.h"

namespace tutorials {
namespace {

using namespace dialog_rig;

// Item numbers start at 1, so texts[0] lands in items[1] and items[0] stays empty. That keeps an
// answer of 2 meaning the second text in the list.
dialogs::ItemTexts items_of(std::vector<std::string> texts) {
  dialogs::ItemTexts items{};
  for (std::size_t k = 0; k < texts.size(); ++k) items[k + 1] = texts[k];
  return items;
}

// Runs the picker on the rig's script. If the script is spent before an answer is confirmed,
// InputEnded is swallowed and the result stays -1, which is no item's number, so the caller's
// comparison fails instead of the test stopping on an exception.
float ask(Rig& rig, dialogs::Kind kind, const AnswerTable& table, const dialogs::ItemTexts& items,
          const dialogs::BoxCoords& box = {}) {
  float answer = -1;
  try {
    answer = choose_answer(rig.machine(), kind, table, items, box);
  } catch (const platform::InputEnded&) {
  }
  return answer;
}

// With offset 14 item k stands on screen row 16 + 2k; a press on its row picks
// it (a press on the marked item confirms it), any other row is ignored.
TEST(ChooseAnswer, PressesCountOnTheOffsetRows) {
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    float answer;
  };
  // Item 1 is marked when the picker opens, which is why one press on row 18 is enough to take it,
  // while row 22 (16 + 2 * 3) needs a second press or Enter. After an ignored press the mark is
  // still on item 1: Click(4), Down, Enter gives 2.
  const Case cases[] = {
      {"a press on row 18 picks item 1", {Click(18)}, 1},
      {"a press on row 22 marks item 3", {Click(22), Key(kEnter)}, 3},
      {"a second press on row 22 takes it", {Click(22), Click(22)}, 3},
      {"a press on row 4 is ignored", {Click(4), Key(kDown), Key(kEnter)}, 2},
      {"a press between items is ignored", {Click(19), Key(kEnter)}, 1},
      {"a press on an item row counts wherever it is released", {Press(20), Release(5), Key(kEnter)}, 2},
      {"the column is never tested", {Click(20, 40), Click(20, 1)}, 2},
      {"the keyboard works as in every picker", {Key(kDown), Key(kDown), Key(kDown), Key(kEnter)}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.machine().common.question_text = "What happens?";
    rig.script(c.inputs);
    EXPECT_EQ(ask(rig, sievelab::Picker::kUnderDrawing, sievelab::kAnswers, items_of({"Yes", "No", "I don't know"})),
              c.answer);
    // The answer alone can't tell which input confirmed it. Had the first press on row 22 returned
    // 3 at once, the result would be the same, but the Enter after it would be left in the script.
    EXPECT_FALSE(rig.script_left());
  }
}

TEST(ChooseAnswer, QuestionAboveTheLowWindowAndTheItems) {
  Rig rig;
  rig.machine().screen.fill_box(0, 0, 319, 100, 4);  // a drawing above the window stays
  rig.machine().common.question_text = "Will they change significantly?";
  rig.script({Snapshot(), Key(kDown), Key(kEnter)});
  EXPECT_EQ(ask(rig, sievelab::Picker::kUnderDrawing, sievelab::kAnswers, items_of({"Yes", "No", "I don't know"})), 2);
  const ScreenText shown = rig.snapshot(0);
  EXPECT_EQ(shown.text(16, 2, 31), "Will they change significantly?");
  EXPECT_EQ(shown.text(18, 4, 5), "<Yes>");
  // Column 5 is the "Y" of the marked item, just inside its bracket in column 4.
  EXPECT_EQ(shown.colours(18, 5)->fg, 7);
  EXPECT_EQ(shown.text(20, 5, 2), "No");
  EXPECT_EQ(shown.text(22, 5, 12), "I don't know");
  EXPECT_EQ(rig.machine().screen.point(100, 50), 4);
  // The window's rows stay after it closes.
  EXPECT_EQ(rig.text(20, 4, 4), "<No>");
  // The marked item is drawn in 7, so the picker has to leave 15 as the foreground for whatever is
  // printed next.
  EXPECT_EQ(rig.machine().screen.foreground(), 15);
}

// Each kind of every program: its item rows (Down past the end stops on the
// last), where its question stands, and whether it clears the screen first.
TEST(ChooseAnswer, EveryProgramsKinds) {
  // A question_row of 0 means that the kind prints no question, and the check of its text is
  // skipped. For kinds with a fixed question, `question` holds the start of that wording instead
  // of the "Q?" set below.
  struct Case {
    const char* program;
    const AnswerTable* table;
    dialogs::Kind kind;
    int rows;
    int question_row, question_column;
    std::string question;  // what stands there
    bool clears;
  };
  const Case cases[] = {
      {"pipelab", &pipelab::kAnswers, pipelab::Picker::kNarrow, 3, 1, 1, "Q?", false},
      {"pipelab", &pipelab::kAnswers, pipelab::Picker::kFlowsEqual, 3, 1, 1, "Will the flow through", false},
      {"pipelab", &pipelab::kAnswers, pipelab::Picker::kWide, 3, 1, 1, "Q?", false},
      {"pipelab", &pipelab::kAnswers, pipelab::Picker::kTopics, 4, 0, 0, "", false},
      {"tubelab", &tubelab::kAnswers, tubelab::Picker::kWide, 3, 1, 1, "Q?", false},
      {"tubelab", &tubelab::kAnswers, tubelab::Picker::kClearScreen, 5, 1, 1, "Q?", true},
      {"sievelab", &sievelab::kAnswers, sievelab::Picker::kTall, 4, 1, 2, "Q?", false},
      {"sievelab", &sievelab::kAnswers, sievelab::Picker::kSizeFactor, 3, 1, 1, "Was the size of the sucrose", false},
      {"sievelab", &sievelab::kAnswers, sievelab::Picker::kWide, 4, 1, 1, "Q?", false},
      {"sievelab", &sievelab::kAnswers, sievelab::Picker::kWhatHappens, 3, 1, 1, "What happens to the", false},
      {"sievelab", &sievelab::kAnswers, sievelab::Picker::kUnderDrawing, 3, 16, 2, "Q?", false},
      {"valvelab", &valvelab::kAnswers, valvelab::Picker::kUnderUTube, 3, 17, 2, "Q?", false},
      {"rillpick", &rillpick::kAnswers, rillpick::Picker::kMenu, 4, 0, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " kind " + std::to_string(c.kind.number));
    Rig rig;
    // The mark fills columns 37 to 40 of the bottom row, away from the questions and items, so
    // only a clearing of the screen should remove it.
    rig.machine().screen.locate(25, 37);
    rig.machine().screen.print("mark");
    rig.machine().common.question_text = "Q?";
    // Eight Downs are more than the longest kind, with 5 rows, needs. With 4 rows the first three
    // reach item 4 and the other five must leave it there. The snapshot goes in front so that it
    // shows the window before a key has moved the mark.
    std::vector<Input> inputs(8, Key(kDown));
    inputs.insert(inputs.begin(), Snapshot());
    inputs.push_back(Key(kEnter));
    rig.script(inputs);
    // Six texts are given although no kind here has more than 5 rows, so the last item reached is
    // set by the kind and not by how many texts were filled in.
    EXPECT_EQ(ask(rig, c.kind, *c.table, items_of({"A", "B", "C", "D", "E", "F"}), {2, 3, 12, 37}), c.rows);
    if (c.question_row != 0) {
      EXPECT_EQ(rig.snapshot(0).text(c.question_row, c.question_column, static_cast<int>(c.question.size())),
                c.question);
    }
    // Comparing with !c.clears tests both ways: a kind that clears must remove the mark, and one
    // that doesn't must leave it.
    EXPECT_EQ(rig.snapshot(0).text(25, 37, 4) == "mark", !c.clears);
  }
}

// One rig serves three pickers in turn, each with a new script. kWhatHappens fixes only row 1 and
// takes row 2 from question_text, while kFlowsEqual brings the wording of both rows.
TEST(ChooseAnswer, FixedQuestionsOnTwoRows) {
  Rig rig;
  rig.script({Key(kEnter)});
  ask(rig, sievelab::Picker::kWhatHappens, sievelab::kAnswers, items_of({"a", "b", "c"}));
  EXPECT_EQ(rig.text(1, 1, 19), "What happens to the");
  rig.machine().common.question_text = "osmotic pressure?";
  rig.script({Key(kEnter)});
  ask(rig, sievelab::Picker::kWhatHappens, sievelab::kAnswers, items_of({"a", "b", "c"}));
  EXPECT_EQ(rig.text(2, 1, 17), "osmotic pressure?");
  rig.script({Key(kEnter)});
  ask(rig, pipelab::Picker::kFlowsEqual, pipelab::kAnswers, items_of({"a", "b", "c"}));
  EXPECT_EQ(rig.text(2, 1, 19), "the pipes be equal?");
}

TEST(ChooseAnswer, AnEmptyQuestionPrintsNothing) {
  Rig rig;
  // The bar covers y 0 to 7, which is text row 1, where kWide puts its question. A character
  // printed in column 1 would repaint the pixel at (3,3).
  rig.machine().screen.fill_box(0, 0, 319, 7, 4);
  rig.script({Key(kEnter)});
  ask(rig, tubelab::Picker::kWide, tubelab::kAnswers, items_of({"a", "b", "c"}));
  EXPECT_EQ(rig.machine().screen.point(3, 3), 4);
}

TEST(ChooseAnswer, ABlankItemIsChosenLikeAnyOther) {
  Rig rig;
  rig.machine().common.question_text = "What did your data show?";
  // Row 22 belongs to item 3, the blank one: the first press marks it and the second confirms it.
  rig.script({Click(22), Click(22)});
  EXPECT_EQ(ask(rig, sievelab::Picker::kUnderDrawing, sievelab::kAnswers,
                items_of({"Concentration is a factor", "Concentration is NOT a factor", ""})),
            3);
  // With no text to enclose, the two brackets of the marked item stand side by side.
  EXPECT_EQ(rig.text(22, 4, 2), "<>");
}

TEST(ChooseAnswer, PipelabTopicsSitInAnEmptyBoxTitledTopics) {
  Rig rig;
  rig.script({Snapshot(), Key(kEnter)});
  ask(rig, pipelab::Picker::kTopics, pipelab::kAnswers,
      items_of({"Flow through pipes", "Resistance in series", "Resistance in parallel", "Limitations of our model"}),
      {2, 3, 12, 37});
  const ScreenText shown = rig.snapshot(0);
  // The box spans columns 3 to 37, so six letters from column 17 to 22 sit about its middle.
  EXPECT_EQ(shown.text(2, 17, 6), "TOPICS");
  EXPECT_EQ(shown.colours(2, 17)->fg, 14);
  EXPECT_EQ(shown.text(4, 5, 20), "<Flow through pipes>");
  EXPECT_EQ(shown.text(10, 6, 24), "Limitations of our model");
  // The two frames of the box at (2,3)-(12,37), and the box's frame kept.
  EXPECT_EQ(rig.machine().screen.point(21, 50), 15);
  // Both x 19 and x 21 fall in the cell of column 3 (x 16 to 23), the box's left edge.
  EXPECT_EQ(rig.machine().screen.point(19, 50), 15);
  EXPECT_EQ(rig.machine().common.box_frame_y2, 99);
  EXPECT_TRUE(rig.machine().mouse_shown() == false);
}

TEST(ChooseAnswer, RillpickHasADoubleFrameTitledDoYouWantTo) {
  Rig rig;
  rig.script({Key(kEnter)});
  // No box is passed here, so the frame's corner at row 2, column 2 can't come from the caller.
  ask(rig, rillpick::Picker::kMenu, rillpick::kAnswers, items_of({"Review Hydrostatic Forces", "b", "c", "Quit"}));
  EXPECT_NE(rig.row(2).find("DO YOU WANT TO"), std::string::npos) << rig.row(2);
  EXPECT_EQ(rig.text(2, 2, 1), "\xC9");  // the double frame's corner
  EXPECT_EQ(rig.text(4, 5, 27), "<Review Hydrostatic Forces>");
}

// A Kind can be made from an enum of another program or, as here, from one that belongs to no
// table, and the compiler accepts it. The mismatch can only show at run time, as a RunError.
// ADD_FAILURE is needed because a normal return would otherwise pass unnoticed.
TEST(ChooseAnswer, AnUnknownKindIsAnError) {
  enum class NotInTheTable { kThree = 3 };
  Rig rig;
  try {
    choose_answer(rig.machine(), NotInTheTable::kThree, valvelab::kAnswers, items_of({"a"}), {});
    ADD_FAILURE() << "returned";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.number, 5);
  }
}

}  // namespace
}  // namespace tutorials
