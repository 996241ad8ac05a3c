// The screens as the student meets them: driven by keys and clicks on the
// headless machine and read back from the pixels.
#include "simulations/wholesim/screens.h"

#include <gtest/gtest.h>

#include <functional>

#include "simulations/wholesim/test_screen_fixture.h"
#include "tests/support/dialog_rig.h"

namespace wholesim {
namespace {

using dialog_rig::Click;
using dialog_rig::Input;
using dialog_rig::kDown;
using dialog_rig::kEnter;
using dialog_rig::Key;
using dialog_rig::pick;
using dialog_rig::Rig;
using dialog_rig::Snapshot;
using testing::screen_matches;
using testing::screen_text;

// clang-format off
constexpr float kControlRun[47] = {
    0,     100,   100,    100,   100,   100,    660.5, 140,   4.5,   5,     300,   659.2,
    1.3,   100.5, 60.2,   300,   650,   100,    100,   60.1,  30.2,  536.8, 8.5,   18,
    123.7, 45.3,  78.4,   17318, 6342,  10976,  557,   204,   353,   8.1,   3171.1, 421.3,
    34.9,  2749.8, 169.1, 52,    4.3,   40.2,   157.8, 140,   4.5,   4.4,   300};
// clang-format on

// Down `n` times, then Enter: item n + 1 of a picker.

class ScreensTest : public ::testing::Test {
 protected:
  // Row numbers start at 1, so the leading 0 of kControlRun is only padding that lets index and
  // row agree. Only set 0 is filled; the stored sets keep their zeros until a test saves into
  // them.
  ScreensTest() {
    for (int row = 1; row <= 46; ++row) sets.at(0, row) = kControlRun[row];
  }
  // Runs `step` on the script; it must take every input and ask for no more.
  void run(std::vector<std::vector<Input>> script, const std::function<void()>& step) {
    // All parts are queued before the step starts and are played as one sequence, so a test can
    // mix pick() results with braced lists. An empty script therefore proves that the step never
    // waits for input.
    for (const auto& part : script) rig.script(part);
    ASSERT_NO_THROW(step());
    EXPECT_FALSE(rig.script_left()) << "inputs left over";
  }
  std::string snapshot_text(std::size_t i) const { return screen_text(rig.snapshot(i).screen); }
  // A cell without a single readable colour pair gives -1, which matches none of the expected
  // colours, so the comparison fails instead of reading an empty optional.
  int snapshot_fg(std::size_t i, int row, int column) const {
    const auto colours = rig.snapshot(i).colours(row, column);
    return colours ? colours->fg : -1;
  }
  bool screen_blank() const {
    for (int row = 1; row <= 25; ++row) {
      if (rig.row(row) != std::string(40, ' ')) return false;
    }
    return true;
  }

  Rig rig;
  datasets::DataSetTable sets{7, 46};
  float adh_factor = 3;
  dialogs::ItemTexts item_text{};
  // This must stay the last member: it keeps references to the machine, sets, adh_factor and
  // item_text, and members are built in the order they are declared. Because adh_factor is held by
  // reference, a test can change it after construction and the screens see the new value.
  WholesimScreens screens{rig.machine(), sets, adh_factor, item_text};
};

TEST_F(ScreensTest, IntroductionPages) {
  // Each snapshot is taken before the input that closes its page. Enter, a click and a letter key
  // are all tried, and since the five snapshots must match five different fixtures, each of them
  // has to turn the page.
  run({{Snapshot(), Key(kEnter), Snapshot(), Click(12), Snapshot(), Key("x"), Snapshot(), Key(kEnter), Snapshot(),
        Key(kEnter)}},
      [&] { screens.show_introduction(); });
  ASSERT_EQ(rig.snapshot_count(), 5u);
  const char* fixtures[] = {"intro_title", "intro_preparation", "intro_control", "intro_measure", "intro_assumptions"};
  for (std::size_t page = 0; page < 5; ++page) {
    EXPECT_TRUE(screen_matches(snapshot_text(page), fixtures[page]));
    EXPECT_EQ(rig.snapshot(page).text(25, 14, 10), "<CONTINUE>") << page;
  }
  EXPECT_EQ(snapshot_fg(0, 6, 11), 14);  // the title in yellow
  EXPECT_EQ(snapshot_fg(0, 15, 7), 15);
  EXPECT_EQ(rig.snapshot(3).text(1, 14, 16), " WE CAN MEASURE ");  // the box starts on row 1
  const dialogs::BoxCoords& box = screens.box_coords();
  EXPECT_EQ((std::array{box.top, box.left, box.bottom, box.right}), (std::array<std::int16_t, 4>{3, 3, 20, 37}));
  EXPECT_TRUE(screen_blank());
}

TEST_F(ScreensTest, ModelLimitationNoticeDoesNotWait) {
  // The introduction does not run in this test, so the box it would leave behind is set by hand.
  screens.box_coords() = {3, 3, 20, 37};
  run({}, [&] { screens.show_model_limitation(); });
  EXPECT_TRUE(screen_matches(screen_text(rig.machine().screen), "model_limitation"));
}

TEST_F(ScreensTest, TotalNephronModes) {
  run({{Snapshot(), Key(kEnter)}}, [&] { screens.show_total_nephron(datasets::RunScreen::kResults); });
  EXPECT_EQ(rig.snapshot(0).text(4, 15, 7), "F=660.5");
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  // The screen is blank once the prompt is answered, so the next form starts without leftovers
  // from this one.
  EXPECT_TRUE(screen_blank());

  run({}, [&] { screens.show_total_nephron(datasets::RunScreen::kComparisonSide); });
  EXPECT_EQ(rig.text(1, 1, 13), "EXPT:Current ");
  EXPECT_EQ(rig.text(4, 15, 7), "F=660.5");
  EXPECT_EQ(rig.text(25, 14, 10), "          ");

  // The comparison form before this left its header and values on the screen. The blanks expected
  // below therefore show two things: this form prints no values, and it clears what was there.
  run({}, [&] { screens.show_total_nephron(datasets::RunScreen::kWorking); });
  EXPECT_EQ(rig.text(4, 1, 13), "Part=100 mmHg");
  EXPECT_EQ(rig.text(4, 15, 7), "       ");  // no values, no boxes
  EXPECT_EQ(rig.text(1, 1, 13), std::string(13, ' '));
}

TEST_F(ScreensTest, DetailScreensWaitThenClear) {
  struct Case {
    // The methods are called through member pointers, not through show_view, so the ADH test and
    // the choice of screen play no part here.
    void (WholesimScreens::*show)();
    int row, column;
    const char* text;
  };
  const Case cases[] = {{&WholesimScreens::show_glomerular_capillary, 7, 13, "GLOMERULAR"},
                        {&WholesimScreens::show_proximal_tubule, 10, 13, "PROXIMAL TUBULE"},
                        {&WholesimScreens::show_distal_nephron, 7, 15, "RENAL CORTEX"},
                        {&WholesimScreens::show_collecting_duct, 7, 14, "RENAL MEDULLA"}};
  // Snapshots pile up in the rig over all runs of a test, so the index has to go on counting from
  // one case to the next.
  std::size_t shot = 0;
  for (const Case& c : cases) {
    run({{Snapshot(), Key(kEnter)}}, [&] { (screens.*c.show)(); });
    EXPECT_EQ(rig.snapshot(shot).text(c.row, c.column, static_cast<int>(std::string(c.text).size())), c.text);
    EXPECT_EQ(rig.snapshot(shot).text(2, 1, 32), "CONDITIONS (% Cntrl): [ALDO]=100");
    EXPECT_EQ(rig.snapshot(shot).text(25, 14, 10), "<CONTINUE>");
    EXPECT_TRUE(screen_blank());
    ++shot;
  }
}

TEST_F(ScreensTest, ViewMenu) {
  float choice = 0;
  // The menu starts from a choice of 0, which names no item, and must still end on exactly 3, the
  // value view_of turns into the distal nephron.
  run({{Snapshot()}, pick(3)}, [&] { screens.choose_view(choice); });
  EXPECT_EQ(choice, 3);
  EXPECT_TRUE(screen_matches(snapshot_text(0), "view_menu"));
}

TEST_F(ScreensTest, SaveCopiesTheCurrentRunIntoTheChosenSet) {
  struct Case {
    int item;
    int set;
  };
  // Menu items and set numbers differ: item 1, the control, is stored in set 6, while items 2, 4
  // and 6 go to sets 1, 3 and 5, one below the item.
  for (const Case c : {Case{4, 3}, Case{1, 6}, Case{2, 1}, Case{6, 5}}) {
    // Row 1 becomes 104, 101, 102 and 106 in turn, so a set that kept or received another case's
    // run would fail the comparison below.
    sets.at(0, 1) = 100.0f + static_cast<float>(c.item);  // a run of its own
    float options_choice = 2;
    run({pick(c.item)},
        [&] { datasets::save_data_set(rig.machine(), sets, screens.data_set_program(), options_choice); });
    EXPECT_EQ(options_choice, 0) << c.item;
    for (int row = 1; row <= 46; ++row) EXPECT_EQ(sets.at(c.set, row), sets.at(0, row)) << row;
  }
  // Sets 2 and 4 belong to items 3 and 5, which no case picks; they must still hold zeros.
  EXPECT_EQ(sets.at(2, 1), 0);  // never saved
  EXPECT_EQ(sets.at(4, 1), 0);
  // Saving twice into the same set keeps the second run.
  sets.at(0, 1) = 150;
  float options_choice = 2;
  run({pick(4)}, [&] { datasets::save_data_set(rig.machine(), sets, screens.data_set_program(), options_choice); });
  EXPECT_EQ(sets.at(3, 1), 150);
}

TEST_F(ScreensTest, CompareTheCurrentRunWithTheControl) {
  float options_choice = 1;
  run({pick(1)}, [&] { datasets::save_data_set(rig.machine(), sets, screens.data_set_program(), options_choice); });
  // The control was saved with a flow of 660.5 in row 6. Changing only set 0 now gives the two
  // sides different numbers, and also shows that saving made a copy.
  sets.at(0, 6) = 700.2f;  // the current run differs from the control
  options_choice = 1;
  // clang-format off
  run({pick(1), {Snapshot(), Key(kEnter)},          // "COMPARE WITH" Control
       pick(2), {Snapshot(), Key(kEnter)},          // the proximal tubule
       pick(5), {Snapshot(), Key(kEnter)},          // the total nephron again
       pick(6)},                                    // "MORE Options"
      [&] { datasets::compare_data_sets(rig.machine(), screens.data_set_program(), options_choice); });
  // clang-format on
  EXPECT_EQ(options_choice, 6);
  EXPECT_TRUE(screen_matches(snapshot_text(0), "compare_current_with_control"));
  EXPECT_EQ(rig.snapshot(0).text(1, 1, 12), "EXPT:Current");
  EXPECT_EQ(rig.snapshot(0).text(1, 30, 11), "EXPT: Cntrl");
  EXPECT_EQ(snapshot_fg(0, 1, 30), 13);
  // The first value fills columns 17 to 21. The second cell starts at column 23 with the blank for
  // the sign, so its first digit is in column 24 and column 25 is a safe place to test the colour.
  EXPECT_EQ(rig.snapshot(0).text(4, 15, 14), "F=700.2  660.5");
  EXPECT_EQ(snapshot_fg(0, 4, 25), 13);
  // The first screen is drawn by show_total_nephron, which prints "EXPT:Current" without a space.
  // Later choices go through the stored-set screens, whose header has a space after the colon,
  // even when the total nephron is shown again.
  for (std::size_t later : {1u, 2u}) {
    EXPECT_EQ(rig.snapshot(later).text(1, 1, 13), "EXPT: Current") << later;
    EXPECT_EQ(rig.snapshot(later).text(1, 30, 11), "EXPT: Cntrl") << later;
  }
  EXPECT_EQ(rig.snapshot(1).text(8, 1, 7), "F=123.7");
  // On this screen the second value stands below the first, not beside it. Both are 123.7 because
  // only row 6 was changed; the digits start in column 3, after the sign's blank in column 2.
  EXPECT_EQ(rig.snapshot(1).text(9, 1, 8), "  123.7 ");
  EXPECT_EQ(snapshot_fg(1, 9, 3), 13);
}

TEST_F(ScreensTest, ReviewTwoStoredSets) {
  float options_choice = 1;
  // The order of the two saves matters: set 3 receives the run at ADH 100, then row 3 is changed
  // and set 6 receives the run at ADH 99.
  run({pick(4)}, [&] {
    datasets::save_data_set(rig.machine(), sets, screens.data_set_program(), options_choice);
  });                  // "Experiment 3"
  sets.at(0, 3) = 99;  // a second run at ADH 99 saved as the control
  run({pick(1)}, [&] { datasets::save_data_set(rig.machine(), sets, screens.data_set_program(), options_choice); });
  options_choice = 3;
  // clang-format off
  run({pick(4), pick(1), {Snapshot(), Key(kEnter)},  // "FIRST DATA SET", "COMPARE WITH"
       pick(1), {Snapshot(), Key(kEnter)},           // the glomerular capillary
       pick(6)},
      [&] { datasets::review_data_sets(rig.machine(), screens.data_set_program(), options_choice); });
  // clang-format on
  EXPECT_EQ(options_choice, 6);
  EXPECT_TRUE(screen_matches(snapshot_text(0), "review_3_with_control"));
  EXPECT_EQ(snapshot_fg(0, 1, 1), 15);
  EXPECT_EQ(snapshot_fg(0, 1, 36), 13);
  // The control was run at ADH 99: its urine [Na] and [K] only are not shown.
  EXPECT_EQ(rig.snapshot(0).text(17, 15, 14), "[Na]=100.5  **");
  EXPECT_EQ(rig.snapshot(0).text(18, 15, 13), "[K]=60.2   **");
  // With the current ADH at control the glomerular screens of both sets show.
  EXPECT_TRUE(screen_matches(snapshot_text(1), "review_3_with_control_glomerular"));
}

TEST_F(ScreensTest, ComparisonGlomerularScreensFollowTheCurrentAdh) {
  // 2.97 is 99% of the control factor 3. Neither set has been saved here, so the notice can only
  // come from the current factor.
  adh_factor = 2.97f;                     // ADH 99 now, whatever the sets were run at
  screens.box_coords() = {3, 3, 20, 37};  // as the introduction leaves them
  float options_choice = 3;
  run({pick(4), pick(1), {Key(kEnter)}, pick(1), {Snapshot(), Key(kEnter)}, pick(6)},
      [&] { datasets::review_data_sets(rig.machine(), screens.data_set_program(), options_choice); });
  // The first comparison screen is passed with a bare Enter, so snapshot 0 is already the answer
  // to the glomerular choice.
  EXPECT_EQ(rig.snapshot(0).text(3, 12, 18), " MODEL LIMITATION ");
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
}

TEST_F(ScreensTest, ReviewingSetsNeverSavedShowsZeros) {
  float options_choice = 3;
  // Items 2 and 3 are sets 1 and 2, which is why the headers below read 1 and 2.
  run({pick(2), pick(3), {Snapshot(), Key(kEnter)}, pick(6)},
      [&] { datasets::review_data_sets(rig.machine(), screens.data_set_program(), options_choice); });
  EXPECT_EQ(rig.snapshot(0).text(1, 1, 7), "EXPT: 1");
  EXPECT_EQ(rig.snapshot(0).text(1, 30, 7), "EXPT: 2");
  EXPECT_EQ(rig.snapshot(0).text(4, 15, 10), "F=0      0");
  // The stored ADH is 0 too, not the control value, so urine [Na] shows ** on both sides while the
  // flow shows a plain 0.
  EXPECT_EQ(rig.snapshot(0).text(17, 15, 13), "[Na]= **   **");
}

}  // namespace
}  // namespace wholesim
