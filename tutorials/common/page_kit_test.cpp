/*
 * Checks the joining of texts, the filling of markers and the page kit's steps by what they leave
 * on a rig's screen. A kit test sets box_coords first, since the boxes are drawn there, and
 * scripts its keys before any step that waits. The kit keeps its rectangle, items and answer
 * between steps, so several tests run two or more steps in a row to see what carries over.
 */
#include "tutorials/common/page_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialog_rig.h"

namespace tutorials {
namespace {

using namespace dialog_rig;

// A question kind of the test's own: five items on a cleared screen, the
// question at (1, 1).
enum class TestPicker { kClearScreen = 6 };
// The question is printed at row 1, column 1, above the window, where the ask test reads it back.
constexpr AnswerPreset kTestRows[] = {{TestPicker::kClearScreen,
                                       5,
                                       0,
                                       3,
                                       3,
                                       15,
                                       38,
                                       platform::WindowBorder::kBlank,
                                       "",
                                       {question_at(1, 1)},
                                       true,
                                       false}};
constexpr AnswerTable kTestAnswers{kTestRows};
// For kits that never ask: a kit needs a table to refer to, even an empty one.
constexpr AnswerTable kNoAnswers{};

TEST(Join, PiecesWithNothingAdded) {
  const std::string side = "left";
  EXPECT_EQ(join("Okay ... add sucrose to the ", side, " side."), "Okay ... add sucrose to the left side.");
  // No space comes in after the dots, so a text that needs one must bring it in its own pieces.
  EXPECT_EQ(join("No there wasn't ...", "the water levels"), "No there wasn't ...the water levels");
  EXPECT_EQ(join(), "");
}

TEST(FillMarkers, EveryMarkerEachTimeItStands) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {"no marker",                     "no marker"},
      {"the {chosen} side",             "the left side"},
      {"{chosen} to {other}, {chosen}", "left to right, left"},
      {"{unknown} stays",               "{unknown} stays"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fill_markers(c.text, {{"{chosen}", "left"}, {"{other}", "right"}}), c.expected);
  }
  // A value that holds its own marker is not filled in again.
  EXPECT_EQ(fill_markers("[{typed}]", {{"{typed}", "{typed}{typed}"}}), "[{typed}{typed}]");
}

TEST(PageKit, APageIsTheBoxThenTheButtonWhichErasesIt) {
  Rig rig;
  PageKit kit(rig.machine(), kNoAnswers, EscapeRule::kLeavesForMenu);
  kit.box_coords = {3, 3, 10, 37};
  // The snapshot is taken while the page waits for its key, the only time at which box, title and
  // label can be seen together.
  rig.script({Snapshot(), Key(" ")});
  kit.page("To review osmotic pressure relationships, we'll use an osmometer as our model system.", " TITLE ");
  const ScreenText shown = rig.snapshot(0);
  EXPECT_EQ(shown.text(5, 5, 26), "To review osmotic pressure");
  EXPECT_EQ(shown.text(3, 17, 7), " TITLE ");
  EXPECT_EQ(shown.text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(rig.now().rows(1, 24), std::string(24, '\n'));  // kEraseBox took the box and its title away
  EXPECT_EQ(rig.text(25, 14, 10), "<CONTINUE>");            // but not the label below it
}

TEST(PageKit, ErasingTheLastBoxByHandTakesItsTitleToo) {
  Rig rig;
  PageKit kit(rig.machine(), kNoAnswers, EscapeRule::kLeavesForMenu);
  kit.box_coords = {2, 2, 22, 22};
  kit.box_only("Some text.", " TAKE HOME MESSAGE ");
  kit.erase_last_box();
  EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
  // Pixel row 8 is the top of text row 2, where the title stands. The frame's erasure starts lower
  // down, so only the erasing of the title reaches this row.
  for (int x = 0; x < 200; ++x) EXPECT_EQ(rig.machine().screen.point(x, 8), 0) << x;
}

TEST(PageKit, OtherModesAndBoxOnly) {
  Rig rig;
  PageKit kit(rig.machine(), kNoAnswers, EscapeRule::kLeavesForMenu);
  kit.box_coords = {16, 3, 23, 37};
  kit.box_only("Click on the side where you want to add the sucrose.");
  EXPECT_EQ(rig.text(18, 5, 17), "Click on the side");
  rig.script({Key(" ")});
  // Drawn over the earlier box without erasing it first; the coordinates set above serve both
  // calls.
  kit.page("kept", "", ContinueMode::kEraseLabel);
  EXPECT_EQ(rig.text(18, 5, 4), "kept");  // the box stays, the label goes
  EXPECT_EQ(rig.text(25, 14, 10), std::string(10, ' '));
  EXPECT_EQ(kit.box_coords.top, 16);  // kept until set again
}

TEST(PageKit, AnAskSetsOnlyTheItemsItNames) {
  Rig rig;
  PageKit kit(rig.machine(), kTestAnswers, EscapeRule::kLeavesForMenu);
  rig.script({Key(kEnter)});
  // Names all five items, so that the second ask has old texts to keep.
  kit.ask(TestPicker::kClearScreen, "First?", {"one", "two", "three", "four", "five"});
  rig.script({Key(kDown), Key(kDown), Key(kDown), Key(kEnter)});
  // Three steps down from item 1 reach item 4, which this ask did not name: its text is still
  // "four" from the first one.
  EXPECT_EQ(kit.ask(TestPicker::kClearScreen, "Second?", {"uno", "dos"}), 4);
  EXPECT_EQ(kit.answer, 4);
  EXPECT_EQ(rig.machine().common.question_text, "Second?");
  // The items stand two rows apart from row 4 on, so item 3 is on row 8 and item 4 on row 10, in
  // brackets as the chosen one.
  EXPECT_EQ(rig.text(8, 6, 5), "three");
  EXPECT_EQ(rig.text(10, 5, 6), "<four>");
  EXPECT_EQ(rig.text(4, 6, 3), "uno");
  // Without a question the last one stays.
  rig.script({Key(kEnter)});
  // This form of ask leaves question_text alone, and the picker prints what it finds there.
  kit.ask(TestPicker::kClearScreen, {"again"});
  EXPECT_EQ(rig.machine().common.question_text, "Second?");
  EXPECT_EQ(rig.text(1, 1, 7), "Second?");
}

TEST(PageKit, APageThatLosesTextIsReported) {
  Rig rig;
  rig.accept_cut_texts();
  PageKit kit(rig.machine(), kNoAnswers, EscapeRule::kLeavesForMenu);
  kit.box_coords = {16, 3, 18, 37};  // one row of text
  // The bar separates lines. The first takes the only row and the second finds none, so it is
  // reported.
  kit.box_only("First line.|Second line.");
  kit.box_only("Only one line.||");  // empty lines that find no row lose nothing
  // A single report for two boxes: the second box had nothing but empty lines to lose.
  ASSERT_EQ(rig.cut_texts().size(), 1u);
  EXPECT_EQ(rig.cut_texts()[0], "Second line.");
}

TEST(PageKit, ClearBelowAndEraseTo) {
  Rig rig;
  PageKit kit(rig.machine(), kNoAnswers, EscapeRule::kLeavesForMenu);
  platform::Screen& screen = rig.machine().screen;
  screen.fill_box(0, 0, 319, 199, 4);
  // Clearing includes the given pixel row: 119 goes and 118 stays.
  kit.clear_below(119);
  EXPECT_EQ(screen.point(0, 118), 4);
  EXPECT_EQ(screen.point(0, 119), 0);
  // Works from the other end: the rows down to 10 are erased, 10 included, and 11 keeps its
  // colour.
  kit.erase_to(10);
  EXPECT_EQ(screen.point(319, 10), 0);
  EXPECT_EQ(screen.point(319, 11), 4);
}

}  // namespace
}  // namespace tutorials
