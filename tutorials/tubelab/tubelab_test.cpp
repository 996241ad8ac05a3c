// tubelab as a student drives it, on the headless machine: what each step
// shows, read back from the pixels, and where it leaves. Every test on the
// rig also checks that no page lost the end of its text.
#include "tutorials/tubelab/tubelab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace tubelab {
namespace {

using namespace dialog_rig;

std::optional<platform::HandOver> run(Rig& rig) {
  Tubelab program(rig.machine());
  return run_until_spent(program);
}

std::vector<Input> pages(int n) { return repeat(" ", n); }

// Keys, clicks and snapshots in the order given.
template <typename... Parts>
std::vector<Input> keys(const Parts&... parts) {
  Script script;
  (script + ... + parts);
  return script.inputs;
}

// Four pages and the one over the pressure table: then the diameter question.
const std::vector<Input> kToSameDiameter = pages(5);
// "Yes" to the diameter question, the explanation, then the three entries,
// each with its feedback page.
std::vector<Input> three_entries(std::string_view tube1, std::string_view tube2, std::string_view tube3) {
  return keys(pick(1), pages(1), entry(tube1), pages(1), entry(tube2), pages(1), entry(tube3), pages(1));
}
const std::vector<Input> kToBiggest = keys(kToSameDiameter, three_entries("7", "10", "8"));
// "Tube 2", the less-resistance page, the arteriole, the situation: then
// "What happens to flow?".
const std::vector<Input> kToWhatHappens = keys(kToBiggest, pick(2), pages(3));
// "It doesn't change" with its three pages, then the three of the review.
const std::vector<Input> kToSecondQuestion = keys(kToWhatHappens, pick(3), pages(3), pages(3));
// Seven pages, the button under the drawing, the first page above it: then
// "Will the flows be the same?".
const std::vector<Input> kToSameFlows = keys(kToSecondQuestion, pages(9));
// "Yes" to every question of the hoses: then the first click.
const std::vector<Input> kYesToTheFirstClick =
    keys(kToSameFlows, pick(1), pick(1), pages(1), pick(1), pick(1), pages(3));
// The closing review.
const std::vector<Input> kReviewAcross = pages(4);

// The text inside a box of columns 3 to 37, rows first..last joined by
// newlines, trailing blanks cut.
std::string box_rows(const ScreenText& screen, int first, int last) {
  std::string out;
  for (int r = first; r <= last; ++r) {
    std::string line = screen.text(r, 5, 33);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

// The top left corner of a box's inner frame is drawn.
bool frame_at(const ScreenText& screen, int top, int left) {
  const platform::Screen& pixels = screen.screen;
  return pixels.point(8 * left - 3, 8 * top - 3) == 15 && pixels.point(8 * left - 5, 8 * top - 5) == 15;
}

TEST(Tubelab, ARoadFromItsStartToTheMenu) {
  Rig rig;
  rig.machine().screen.fill_box(0, 0, 319, 199, 4);  // what the program before it left
  rig.script(keys(Snapshot(), kYesToTheFirstClick, Click(15, 25), pages(2), kReviewAcross));
  const auto handover = run(rig);
  ASSERT_TRUE(handover.has_value());
  EXPECT_EQ(handover->to, "rillpick");
  EXPECT_TRUE(handover->chained);
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
  EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));  // the screen cleared before the chain

  const ScreenText first = rig.snapshot(0);
  EXPECT_TRUE(frame_at(first, 3, 3));
  EXPECT_EQ(first.text(5, 5, 33), "Unlike our pipes, some blood     ");
  EXPECT_EQ(first.rows(1, 2), "\n\n");  // nothing left of what was there
  EXPECT_EQ(first.screen.point(0, 199), 0);
  EXPECT_EQ(rig.machine().common.box_frame_y1, 8 * 3 - 5);  // the last page was in the main box again
}

TEST(Tubelab, AtEscTheTutorialLeavesForTheMenuAtOnce) {
  const std::vector<Input> before_esc[] = {
      {}, keys(kToWhatHappens, pick(1)), keys(kToSameFlows, pick(2), pages(1), Click(17, 8), pages(2))};
  for (const auto& before : before_esc) {
    SCOPED_TRACE(before.size());
    Rig rig;
    rig.script(keys(before, Key(kEsc), pages(1)));
    const auto handover = run(rig);
    ASSERT_TRUE(handover.has_value());
    EXPECT_EQ(handover->to, "rillpick");
    EXPECT_TRUE(handover->chained);
    EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
    EXPECT_TRUE(rig.script_left());  // nothing after the ESC was asked for
    EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
  }
}

// What the student sees after typing tube 1's transmural pressure.
enum class Judged { kRight, kWrong, kAskedAgain };

TEST(Tubelab, TubeOnesTransmuralPressure) {
  struct Case {
    const char* typed;
    Judged judged;
  };
  // clang-format off
  const Case cases[] = {
      {"7", Judged::kRight}, {"10-3", Judged::kRight}, {"10 - 3", Judged::kRight}, {"13-6", Judged::kRight},
      {"7-", Judged::kRight},
      {"", Judged::kWrong}, {"-7", Judged::kWrong}, {"8", Judged::kWrong}, {"10--3", Judged::kWrong},
      {"7.0", Judged::kAskedAgain}, {"7a", Judged::kAskedAgain}, {"+7", Judged::kAskedAgain},
      {"1,0", Judged::kAskedAgain},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Rig rig;
    rig.script(
        keys(kToSameDiameter, pick(1), pages(1), Snapshot(), entry(c.typed), Snapshot(), entry("7"), Snapshot()));
    run(rig);
    const ScreenText asked = rig.snapshot(0);
    EXPECT_EQ(box_rows(asked, 5, 6), "What is the transmural pressure\nof Tube 1 (mmHg)\n");
    const ScreenText after = rig.snapshot(1);
    switch (c.judged) {
      case Judged::kRight: EXPECT_EQ(box_rows(after, 5, 7), "\nThat's right...\n\n"); break;
      case Judged::kWrong:
        EXPECT_EQ(box_rows(after, 5, 9),
                  "No, transmural means across the\n"
                  "wall ... from inside to outside\n"
                  "\n"
                  "So the transmural pressure of\n"
                  "Tube 1 is 10 - 3 or 7 mmHg.\n");
        break;
      case Judged::kAskedAgain: {
        // The same question on the same screen, the typed line gone, no
        // message; then "7" is taken.
        EXPECT_EQ(after.rows(1, 16), asked.rows(1, 16));
        EXPECT_EQ(after.text(6, 21, 16), std::string(16, ' '));
        EXPECT_EQ(box_rows(rig.snapshot(2), 5, 6), "\nThat's right...\n");
        break;
      }
    }
    // The table stays below the entry's box, and its bottom line stays at
    // y 133 when the box is erased to y 132.
    EXPECT_EQ(after.text(21, 4, 7), "Inside:");
    EXPECT_EQ(asked.screen.point(100, 133), 15);
    EXPECT_EQ(asked.screen.point(100, 131), 15);
    EXPECT_EQ(asked.screen.point(100, 132), 0);
  }
}

TEST(Tubelab, TheFeedbackShowsTheTypedText) {
  Rig rig;
  rig.script(
      keys(kToSameDiameter, pick(1), pages(1), entry("7"), pages(1), Type("9"), Snapshot(), Key(kEnter), Snapshot()));
  run(rig);
  EXPECT_EQ(rig.snapshot(0).text(6, 5, 17), "of Tube 2 (mmHg)9");  // typed right after the question
  EXPECT_EQ(box_rows(rig.snapshot(1), 4, 9),
            "\n"
            "No, 10 - 0 = 10  not 9\n"
            "\n"
            "And...\n"
            "\n"
            "\n");
}

// Tube 3's page ends with the summary of the three pressures, right or
// wrong. A wrong answer of 13 characters or more needs 13 rows: the box then
// starts on row 2, and the hint after it is back in the main box.
TEST(Tubelab, TubeThreesPageShowsEveryLine) {
  struct Case {
    const char* typed;
    int box_top;
    const char* first_lines;  // from the box's first text row
    int last_row;             // of the summary
  };
  const Case cases[] = {
      {"8", 3, "\nOutstanding!!...\n\n", 15},
      {"123456789012", 3, "No, 11 - 3 = 8  not 123456789012\n\nNow...\n", 16},
      {"12345678901234", 2, "No, 11 - 3 = 8  not\n12345678901234\n\nNow...\n", 16},
      {"9 9 9 9 9 9 9 9 9 9", 2, "No, 11 - 3 = 8  not 9 9 9 9 9 9 9\n9 9 9\n\nNow...\n", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Rig rig;
    rig.script(keys(kToSameDiameter, pick(1), pages(1), entry("7"), pages(1), entry("10"), pages(1), entry(c.typed),
                    Snapshot(), pages(1), pick(1), Snapshot()));
    run(rig);
    const ScreenText page = rig.snapshot(0);
    EXPECT_TRUE(frame_at(page, c.box_top, 3));
    const std::string first = c.first_lines;
    const int first_rows = static_cast<int>(std::count(first.begin(), first.end(), '\n'));
    EXPECT_EQ(box_rows(page, c.box_top + 2, c.box_top + 1 + first_rows), first);
    EXPECT_EQ(page.text(c.last_row, 5, 19), "Tube 3 Ptm = 8 mmHg");
    EXPECT_EQ(page.text(c.last_row - 2, 5, 25), "Tube 2 Ptm = 10 mmHg, and");
    EXPECT_EQ(page.text(18, 6, 4), "mmHg");  // the table below it
    const ScreenText hint = rig.snapshot(1);
    EXPECT_TRUE(frame_at(hint, 3, 3));
    EXPECT_EQ(hint.screen.point(19, 11), 0);  // nothing left of the taller box
    EXPECT_EQ(hint.text(5, 5, 22), "The tube with the most");
  }
}

TEST(Tubelab, NoToTheDiameterQuestionGoesStraightToTheWidestTubeUntilTube2) {
  Rig rig;
  rig.script(keys(kToSameDiameter, Snapshot(), pick(2), Snapshot(), pick(1), Snapshot(), pages(1), pick(3), Snapshot(),
                  pages(1), pick(2), Snapshot()));
  run(rig);
  const ScreenText diameter = rig.snapshot(0);
  EXPECT_EQ(diameter.rows(1, 8), "Do the tubes have the same diameter?\n\n\n   <Yes>\n\n    No\n\n    I don't know\n");
  const ScreenText widest = rig.snapshot(1);
  EXPECT_EQ(widest.rows(1, 8), "Which one has the biggest diameter?\n\n\n   <Tube 1>\n\n    Tube 2\n\n    Tube 3\n");
  EXPECT_EQ(widest.rows(9, 16), std::string(8, '\n'));    // no explanation, no entry on the way
  EXPECT_EQ(widest.rows(21, 23), diameter.rows(21, 23));  // the table kept
  EXPECT_EQ(widest.text(23, 4, 8), "Outside:");
  // "Tube 1", then "Tube 3": the hint each time, then the question again.
  for (std::size_t i : {2u, 3u}) {
    const ScreenText hint = rig.snapshot(i);
    EXPECT_EQ(box_rows(hint, 5, 7), "The tube with the most transmural\npressure is distended the\nmost...So\n");
    EXPECT_EQ(hint.rows(1, 2), "\n\n");  // the question erased to y 128
    EXPECT_EQ(hint.text(21, 4, 7), "Inside:");
  }
  // "Tube 2": the table goes with the screen.
  const ScreenText yes = rig.snapshot(4);
  EXPECT_EQ(yes.text(5, 5, 32), "Yes -- and, as a result, it also");
  EXPECT_EQ(yes.rows(18, 24), std::string(7, '\n'));
}

TEST(Tubelab, EveryAnswerToWhatHappensToFlow) {
  struct Case {
    int answer;
    const char* first_line;  // of the first page after the question
  };
  const Case cases[] = {
      {1, "The increase in arterial pressure"}, {2, "You're right... if the increase"},
      {3, "Right ... if the increase in"},      {4, "Let's think about what's going"},
      {5, "Here's the situation..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Rig rig;
    rig.machine().common.question_text = "left by pipelab";
    rig.script(keys(kToWhatHappens, Snapshot(), pick(c.answer), Snapshot(), pages(1), Snapshot()));
    run(rig);
    // The screen is cleared before the five items are listed.
    const ScreenText question = rig.snapshot(0);
    EXPECT_EQ(question.rows(1, 13),
              "What happens to flow?\n\n\n    <It increases>\n\n     It decreases\n\n     It doesn't change\n\n"
              "     I haven't a clue\n\n     What was the question?\n\n");
    EXPECT_EQ(question.rows(14, 25), std::string(12, '\n'));
    const ScreenText after = rig.snapshot(1);
    EXPECT_EQ(after.text(5, 5, static_cast<int>(std::string(c.first_line).size())), c.first_line);
    if (c.answer == 5) {
      // The situation again, then the same question.
      EXPECT_EQ(rig.snapshot(2).rows(1, 4), question.rows(1, 4));
    }
  }
}

// The one-step dialogue: the first answer decides how the next box begins,
// the second question is the first one again, and the second answer its page.
TEST(Tubelab, TheOneStepDialogue) {
  struct Case {
    int first, second;
    const char* but_now_rows;  // rows 5 to 8 of the "But now" page
    const char* second_page;   // its first line
  };
  const Case cases[] = {
      {1, 1, "\nRight ...\n\nBut now the vessel undergoes\n", "If resistance increases, flow"},
      {2, 2, "But now the vessel undergoes\nvasoconstriction (the vascular\nsmooth muscle contracts).\n\n",
       "Right ... now the question is"},
      {3, 3, "But now the vessel undergoes\nvasoconstriction (the vascular\nsmooth muscle contracts).\n\n",
       "Sure it will..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Rig rig;
    const std::vector<Input> first_page = c.first == 1 ? std::vector<Input>{} : pages(1);
    rig.script(keys(kToWhatHappens, pick(4), pages(1), Snapshot(), pages(1), pick(c.first), first_page, Snapshot(),
                    pages(1), Snapshot(), pick(c.second), Snapshot(), pages(4), Snapshot()));
    run(rig);
    const ScreenText driving = rig.snapshot(0);
    EXPECT_EQ(box_rows(driving, 5, 7), "First, we said that arterial\npressure increased...\n\n");
    EXPECT_EQ(box_rows(rig.snapshot(1), 5, 8), c.but_now_rows);
    const ScreenText again = rig.snapshot(2);
    EXPECT_EQ(again.screen.point(100, 133), 0);  // erased to y 140: the frame's bottom line too
    EXPECT_EQ(again.rows(1, 8),
              "What will this do to flow?\n\n\n   <Increase it>\n\n    Decrease it\n\n    Have no effect\n");
    const std::string second = c.second_page;
    EXPECT_EQ(rig.snapshot(3).text(5, 5, static_cast<int>(second.size())), second);
    EXPECT_EQ(rig.snapshot(4).text(5, 5, 31), "So...what have we learned about");
  }
}

// The hoses' part: its box above the drawing, the two prompts and where a
// click lands, by the answer to "Will the flows be the same?".
TEST(Tubelab, TheReservoirClicks) {
  struct Case {
    const char* name;
    int flows_answer;
    std::vector<Input> first_click;
    const char* first_page;  // its first line
    std::vector<Input> second_click;
    const char* second_page;
  };
  const Case cases[] = {
      {"not sure, the tall reservoir", 3, {Click(11, 23)}, "That's right! ...", {}, ""},
      {"yes, its lower right cell", 1, {Click(20, 28)}, "That's right! ...", {}, ""},
      {"yes, hose 2 is not the reservoir", 1, {Click(21, 25)}, "But we decided that reservior", {}, ""},
      {"no, hose 2 then the reservoir",
       2,
       {Click(22, 25)},
       "Flow across the wall of the hose",
       {Click(15, 26)},
       "Right... and Hose 2 will empty"},
      // Released at 80-column 50, which is text column 25.
      {"no, hose 2 twice",
       2,
       {Click(22, 25)},
       "Flow across the wall of the hose",
       {Click(22, 25)},
       "Right... and Hose 2 will empty"},
      {"no, the wide reservoir twice",
       2,
       {Click(17, 8)},
       "Flow across the wall of the hose",
       {Click(17, 8)},
       "The hydrostatic pressure is"},
      {"no, pressed on it, released beside it",
       2,
       {Press(15, 25), Release(15, 22)},
       "Flow across the wall of the hose",
       {Click(24, 28)},
       "The hydrostatic pressure is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // "Yes" to the resistances and the pressures, "No" to the heights.
    const std::vector<Input> to_click = c.flows_answer == 2
                                            ? keys(pick(2), pages(1))
                                            : keys(pick(c.flows_answer), pick(1), pages(1), pick(1), pick(2), pages(3));
    rig.script(keys(kToSameFlows, Snapshot(), to_click, Snapshot(), c.first_click, Snapshot()));
    if (!c.second_click.empty()) rig.script(keys(pages(4), Snapshot(), c.second_click, Snapshot()));
    run(rig);
    const ScreenText flows = rig.snapshot(0);
    EXPECT_EQ(flows.rows(1, 8), "Will the flows be the same?\n\n\n   <Yes>\n\n    No\n\n    I'm not sure\n");
    EXPECT_EQ(flows.text(12, 14, 9), "Reservoir");
    const ScreenText click = rig.snapshot(1);
    EXPECT_EQ(click.rows(1, 3), "Click on the reservoir\nthat will empty first.\n\n");
    EXPECT_EQ(click.text(21, 29, 6), "Hose 2");
    const ScreenText first = rig.snapshot(2);
    EXPECT_TRUE(frame_at(first, 1, 3));
    const std::string first_page = c.first_page;
    EXPECT_EQ(first.text(3, 5, static_cast<int>(first_page.size())), first_page);
    EXPECT_EQ(first.text(21, 2, 6), "Hose 1");  // the drawing stays under the pages
    if (c.second_click.empty()) continue;
    EXPECT_EQ(rig.snapshot(3).rows(1, 4),
              "Click on the reservoir that provides\nthe higher hydrostatic pressure\ninside the hose.\n\n");
    const std::string second_page = c.second_page;
    EXPECT_EQ(rig.snapshot(4).text(3, 5, static_cast<int>(second_page.size())), second_page);
  }
}

TEST(Tubelab, TheEmptyThirdItemOfTheHeightsQuestionCountsAsNo) {
  Rig rig;
  rig.script(
      keys(kToSameFlows, pick(1), Snapshot(), pick(2), Snapshot(), pages(1), pick(1), Snapshot(), pick(3), Snapshot()));
  run(rig);
  // The resistances question lists the items the flows question set.
  EXPECT_EQ(rig.snapshot(0).rows(1, 8), "Are the resistances the same?\n\n\n   <Yes>\n\n    No\n\n    I'm not sure\n");
  EXPECT_EQ(box_rows(rig.snapshot(1), 3, 9),
            "We said that the pieces of soaker\nhose were identical ...\n\nso the resistance to flow offered\n"
            "by the two hoses must be the\nsame.\n\n");
  const ScreenText heights = rig.snapshot(2);
  EXPECT_EQ(heights.rows(1, 9), "Are the fluid columns the same height?\n\n\n   <Yes>\n\n    No\n\n\n\n");
  EXPECT_EQ(box_rows(rig.snapshot(3), 3, 4), "So the hydrostatic pressures are\nnot the same ...\n");
}

}  // namespace
}  // namespace tubelab
