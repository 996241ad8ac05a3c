// "valvelab" as a student goes through it: its start, the way out by ESC,
// the water experiment for every amount and prediction, the side click, the
// plasma predictions and the end. Pages are read back from the screen.
#include "tutorials/valvelab/valvelab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "suite/run_names.h"
#include "tutorials/valvelab/test_road.h"

namespace valvelab::testing {
namespace {

// The texts of pages, in the order they were shown.
using PageTexts = std::vector<std::string>;

// What was shown from the wait after the first wait that shows `from` up to
// the first one after it that shows `to`, not included.
PageTexts between(const PageTexts& all, const std::string& from, const std::string& to) {
  // The missing `from` comes back as a one-entry list such as "(no Will the level ...)", so a
  // comparison with the expected pages fails and names the page that never appeared. A missing
  // `to` is not reported: the list then runs on to the last wait.
  auto begin = std::find(all.begin(), all.end(), from);
  if (begin == all.end()) return {"(no " + from + ")"};
  // Stepping past `from` keeps it out of the result, and the search for `to` begins after it, so a
  // `to` shown earlier in the run cannot end the list too soon.
  ++begin;
  return PageTexts(begin, std::find(begin, all.end(), to));
}

// Counts waits whose whole text equals `page`; a page that merely contains it does not count.
int count_of(const PageTexts& all, const std::string& page) {
  return static_cast<int>(std::count(all.begin(), all.end(), page));
}

// A run asks this twice, first for water and then for plasma. A search from the beginning
// therefore finds the water question, and the plasma test has to look for the second one.
const std::string kWillTheLevel = "Will the level <Move up?> Move down? Stay the same?";
const std::string kRepeat = "Let's repeat the experiment ... but let's change the situation slightly.";
const std::string kThink = "Let's think about what's going on here ...";
// Stands in the expected lists where a valve run comes, so they also fix how many runs there are.
// In the water experiment a wrong prediction with amount 1 or 2 gives two, the other cases one.
const std::string kValveOpen = "(valve open)";

TEST(Valvelab, ClearsTheScreenBeforeSelectingTheModeFromEitherMode) {
  for (auto mode : {platform::ScreenMode::kSixteenColour, platform::ScreenMode::kFourColour}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Rig rig;
    platform::Screen& screen = rig.machine().screen;
    screen.set_mode(mode);
    // Colour 2 covers all 320 by 200 pixels as a marker. When the program starts in sixteen
    // colours, selecting that mode again keeps the picture, so only the cls() before it can remove
    // the marker. The count below relies on the first page drawing nothing in colour 2.
    screen.fill_box(0, 0, 319, 199, 2);
    rig.script({Snapshot()});
    Valvelab program(rig.machine());
    // The script holds one snapshot and no key, so the program runs out of input at its first
    // wait. The exception is how the test stops it there, with the first page already captured.
    EXPECT_THROW(program.main(), platform::InputEnded);
    const platform::Screen& first = rig.snapshot(0).screen;
    EXPECT_EQ(first.mode(), platform::ScreenMode::kSixteenColour);
    EXPECT_EQ(first.background(), 1);
    int left_over = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) left_over += first.point(x, y) == 2 ? 1 : 0;
    }
    EXPECT_EQ(left_over, 0);
    EXPECT_EQ(shown(rig.snapshot(0)), "Let's consider the system shown above for this discussion ...");
  }
}

// ESC at a "<CONTINUE>": at the first page, after the first valve run and
// at the last page.
TEST(Valvelab, EscAtAnyContinueLeavesForTheMenuAtOnce) {
  const RoadScript road = road_script(Road{});
  // The last index is taken from the road itself, so it follows when pages are added, but the 10
  // is fixed and must be moved by hand if the pages before it change.
  for (std::size_t wait : {std::size_t{0}, std::size_t{10}, road.waits.size() - 1}) {
    SCOPED_TRACE(wait);
    Rig rig;
    road.until_wait(wait, kEsc).play(rig);
    Valvelab program(rig.machine());
    const platform::HandOver handover = run_to_handover(program);
    EXPECT_EQ(handover.to, suite::kRillpick);
    EXPECT_TRUE(handover.chained);
    EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
    // Checks that the chosen wait really was a "<CONTINUE>" (ten characters from column 14 of row
    // 25). If the waits shift and an index lands on a question, this fails rather than letting the
    // test press ESC somewhere else unnoticed.
    EXPECT_EQ(rig.snapshot(wait).text(25, 14, 10), "<CONTINUE>");
    // Twenty-five bare line ends mean that all 25 text rows are blank: leaving by ESC shows no
    // farewell line, unlike the normal end.
    EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
  }
}

TEST(Valvelab, TheEndChainsBackToTheMenuWithTheFlagSet) {
  Rig rig;
  const platform::HandOver handover = run_road(rig, Road{});
  EXPECT_EQ(handover.to, suite::kRillpick);
  EXPECT_TRUE(handover.chained);
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
  // Nothing of the script may be left over: the program must have taken every input the road
  // planned, so a question that was skipped shows up here.
  EXPECT_FALSE(rig.script_left());
  // Nine empty rows, the message on row 10 from column 10, then fifteen empty rows make up the 25
  // rows of the screen.
  EXPECT_EQ(rig.now().rows(1, 25), std::string(9, '\n') + "         ONE MOMENT PLEASE ...\n" + std::string(15, '\n'));
}

// The water experiment: after "Will the level", the pages and valve runs
// up to the plasma experiment, for every amount and prediction.
TEST(Valvelab, AmountAndPredictionDecideTheWaterExperiment) {
  const std::string find_out = "Let's open the valve and find out if you're right.";
  const std::string you_said = "You said that the water level on the LEFT side would ";
  const std::string not_what_happened = " but that's not what happened ...";
  const std::string look_again = " Let's look at it again.";
  const std::string click = "Click on the side that had the higher pressure.";
  const std::string flow = "And flow will occur from the region of higher pressure to the region of lower pressure.";
  const std::string in_order = "In order to have flow, there has to be a pressure difference between the two sides ...";
  const std::string was_there = "Was there a pressure difference? <Yes> No I don't know";
  const std::string same_levels = "the water levels in both sides were the same.";
  // Amounts are 1 more, 2 less, 3 the same; predictions 1 up, 2 down, 3 unchanged. The right
  // prediction thus has the same number as the amount: more water on the right (1) raises the left
  // level (1). `pressure_difference` is the answer 1 yes, 2 no or 3 don't know, and 0 where the
  // question is not asked, which is everywhere but amount 3 with a wrong prediction.
  struct Case {
    int amount, prediction, pressure_difference;
    PageTexts pages;
  };
  // The side click of the wrong predictions is on the right leg.
  const Case cases[] = {
      {1,
       1,
       0,
       {find_out, kValveOpen, "You were right ...",
        "When we opened the valve, the hydrostatic pressure in the right side was greater than the pressure in the "
        "left side...",
        "and water flowed to the left side until the pressures were equal."}},
      {1,
       2,
       0,
       {find_out, kValveOpen, you_said + "go down ..." + not_what_happened, "The water level went up..." + look_again,
        click, "Good, the water column on the right side is higher, so the hydrostatic pressure is higher.", flow,
        kValveOpen}},
      {1,
       3,
       0,
       {find_out, kValveOpen, you_said + "not change ..." + not_what_happened,
        "The water level went up..." + look_again, click,
        "Good, the water column on the right side is higher, so the hydrostatic pressure is higher.", flow,
        kValveOpen}},
      {2,
       1,
       0,
       {find_out, kValveOpen, you_said + "go up ..." + not_what_happened, "The water level went down..." + look_again,
        click, "No, the side with the higher water column has the higher pressure.", flow, kValveOpen}},
      {2,
       2,
       0,
       {find_out, kValveOpen, "You were right ...",
        "When we opened the valve, the hydrostatic pressure in the left side was greater than the pressure in the "
        "right side...",
        "and water flowed to the right side until there was no longer a pressure difference."}},
      {2,
       3,
       0,
       {find_out, kValveOpen, you_said + "not change ..." + not_what_happened,
        "The water level went down..." + look_again, click,
        "No, the side with the higher water column has the higher pressure.", flow, kValveOpen}},
      // The same amount and a wrong prediction: the question, and no second run.
      {3,
       1,
       1,
       {find_out, kValveOpen, you_said + "go up ..." + not_what_happened,
        "The water level didn't change..." + look_again, in_order, was_there, "No there wasn't ..." + same_levels}},
      {3,
       2,
       2,
       {find_out, kValveOpen, you_said + "go down ..." + not_what_happened,
        "The water level didn't change..." + look_again, in_order, was_there,
        "That's right, there wasn't ..." + same_levels}},
      {3,
       2,
       3,
       {find_out, kValveOpen, you_said + "go down ..." + not_what_happened,
        "The water level didn't change..." + look_again, in_order, was_there,
        "Sure you do ... remember that before there can be flow, there has to be a pressure difference.",
        "In this experiment, there wasn't a pressure difference because " + same_levels}},
      {3,
       3,
       0,
       {find_out, kValveOpen, "You were right ...",
        "The hydrostatic pressures in the two sides were equal when we opened the valve...",
        "so there was no driving pressure for flow."}},
  };
  // Indexed by the amount, which starts at 1, so entry 0 is only a filler.
  const std::string right_column[] = {"", "75 mmHg.", "25 mmHg.", "the same as the water column... that is, 50 mmHg."};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << ", prediction " << c.prediction);
    Road road;
    road.amount = c.amount;
    road.prediction = c.prediction;
    road.pressure_difference = c.pressure_difference;
    road.net = "27";  // right with the same amount; otherwise the walk-through
    Rig rig;
    EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
    const PageTexts all = shown_at_each_wait(rig);
    // Both ends are found by their first showing after the start, so this is the water
    // experiment's stretch, from its question to the announcement of the plasma experiment.
    EXPECT_EQ(between(all, kWillTheLevel, kRepeat), c.pages);
    // The amount chosen once decides the plasma experiment too.
    const std::string define =
        "3) The initial hydrostatic pressure of our plasma column on the right side is " + right_column[c.amount];
    EXPECT_EQ(count_of(all, ""), 0);
    // rfind with position 0 tests only the beginning of the string. The page is found by its
    // opening words and judged by its last sentence, so the text between them is not checked here.
    const auto defined =
        std::find_if(all.begin(), all.end(), [](const std::string& s) { return s.rfind("First though", 0) == 0; });
    ASSERT_NE(defined, all.end());
    EXPECT_TRUE(defined->ends_with(define)) << *defined;
  }
}

// After a wrong prediction the tube is back in its starting state for the
// click: closed, the levels where they began.
TEST(Valvelab, TheClickAsksAboutTheStartingState) {
  // Less water on the right makes the left level fall, so "up" is wrong and the click is asked
  // for. A right prediction would never reach that page.
  Road road;
  road.amount = 2;
  road.prediction = 1;
  Rig rig;
  EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
  const PageTexts all = shown_at_each_wait(rig);
  const auto at = std::find(all.begin(), all.end(), "Click on the side that had the higher pressure.");
  ASSERT_NE(at, all.end());
  // The list has one entry for each wait, so a page's position in it is also the number of its
  // snapshot.
  const platform::Screen& screen = rig.snapshot(static_cast<std::size_t>(at - all.begin())).screen;
  // x 39 and x 185 are the middles of the two legs, each read one row above its starting surface
  // and on it: 56 on the left, 80 on the right. The run just shown ended at 69 and 68, so without
  // the redrawing the left leg would be empty at row 56.
  EXPECT_EQ(screen.point(39, 55), 0);
  EXPECT_EQ(screen.point(39, 56), 3);
  EXPECT_EQ(screen.point(185, 79), 0);
  EXPECT_EQ(screen.point(185, 80), 3);
  // Row 100 is even, where the membrane has no dot, so colour 15 here can only be the gate; with
  // the valve open this pixel would be water, 3.
  EXPECT_EQ(screen.point(111, 100), 15);  // the gate down
  EXPECT_EQ(screen.point(111, 60), 0);
}

// The side is judged by the cell where the button comes up: text columns 0
// to 14 (the mouse's 80 columns halved, halves to even) of rows up to 15 are
// the left side, anything else the right.
TEST(Valvelab, TheSideClickIsJudgedByItsReleaseCell) {
  const std::string right_higher =
      "Good, the water column on the right side is higher, so the hydrostatic pressure is higher.";
  const std::string left_higher =
      "Good, the water column on the left side is higher, so the hydrostatic pressure is higher.";
  const std::string no = "No, the side with the higher water column has the higher pressure.";
  struct Case {
    const char* where;
    int amount;
    int press_x, press_y, release_x, release_y;
    std::string page;
  };
  // The boundary rows work out as follows. x 113 / 4 = 28.25, the 29th of 80 columns; half of 29
  // is 14.5, which rounds to the even 14 and so counts as left. x 117 gives column 30, halved 15,
  // the first on the right. y 115 / 8 = 14.4 is row 15, still left, while y 124 is row 16 and
  // counts as right. Only the case released on the text has different press and release points,
  // and it shows that the press is ignored.
  const Case cases[] = {
      {"left leg", 1, 40, 60, 40, 60, no},
      {"right leg", 1, 185, 60, 185, 60, right_higher},
      {"row 15, 80-column 29 (column 14)", 1, 113, 115, 113, 115, no},
      {"row 16, 80-column 29", 1, 113, 124, 113, 124, right_higher},
      {"row 10, 80-column 1 (column 0)", 1, 1, 76, 1, 76, no},
      {"row 10, 80-column 30 (column 15)", 1, 117, 76, 117, 76, right_higher},
      {"pressed on the left leg, released on the text", 1, 40, 60, 40, 170, right_higher},
      {"the right margin", 1, 300, 30, 300, 30, right_higher},
      {"left leg", 2, 40, 60, 40, 60, left_higher},
      {"right leg", 2, 185, 60, 185, 60, no},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << ", " << c.where);
    Road road;
    road.amount = c.amount;
    // "Stay the same" is wrong for both amounts used here, so the click is asked for in each case.
    road.prediction = 3;
    road.press_x = c.press_x;
    road.press_y = c.press_y;
    road.release_x = c.release_x;
    road.release_y = c.release_y;
    Rig rig;
    EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
    const PageTexts after =
        between(shown_at_each_wait(rig), "Click on the side that had the higher pressure.", kRepeat);
    // front() needs an entry. If the click page never came, the list holds the "(no ...)" text
    // instead, and the comparison below reports it.
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), c.page);
  }
}

// The plasma experiment: after "Will the level", what is asked and shown up
// to "Let's think ...".
TEST(Valvelab, PlasmaPredictionsAndHowFarDown) {
  const std::string see = "Okay... let's open the valve and see what happens.";
  const std::string how_about =
      "How about that! ... you said water would flow from the left side to the right side, and, sure enough, it did.";
  const std::string surprise = "Surprise! ... water flowed from the left side to the right side of the membrane.";
  const std::string compared =
      "Compared to our first experiment when there was only water on both sides of the membrane ...";
  const std::string how_far = "How far down will it go? <Same as before> Not as far as before Farther than before";
  const std::string but_more =
      "... But more went from the left to the right side than when there was only water on both sides.";
  const std::string as_you_said =
      "And, as you said, more water went from the left to the right side than when we used water alone.";
  // Prediction 2, down, is right for every amount, because water always crosses into the plasma
  // leg. `distance` is asked only for amount 2 with that prediction and is 0 elsewhere. Its right
  // answer is 3, farther: the left surface ends at row 81 with plasma, against 69 with water
  // alone.
  struct Case {
    int amount, prediction, distance;
    PageTexts pages;
  };
  const Case cases[] = {
      {1, 1, 0, {see, kValveOpen, surprise}},
      {1, 2, 0, {see, kValveOpen, how_about}},
      {1, 3, 0, {see, kValveOpen, surprise}},
      {2, 1, 0, {see, kValveOpen, surprise}},
      {2, 2, 1, {compared, how_far, see, kValveOpen, how_about, but_more}},
      {2, 2, 2, {compared, how_far, see, kValveOpen, how_about, but_more}},
      {2, 2, 3, {compared, how_far, see, kValveOpen, how_about, as_you_said}},
      {2, 3, 0, {see, kValveOpen, surprise}},
      {3, 2, 0, {see, kValveOpen, how_about}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << ", prediction " << c.prediction << ", distance "
                                      << c.distance);
    Road road;
    road.amount = c.amount;
    road.plasma_prediction = c.prediction;
    road.distance = c.distance;
    Rig rig;
    EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
    const PageTexts all = shown_at_each_wait(rig);
    // The inner search finds the water experiment's question and the outer one starts just after
    // it. between() would not do here, since it starts from the first showing.
    const auto second_question =
        std::find(std::find(all.begin(), all.end(), kWillTheLevel) + 1, all.end(), kWillTheLevel);
    ASSERT_NE(second_question, all.end());
    EXPECT_EQ(PageTexts(second_question + 1, std::find(second_question, all.end(), kThink)), c.pages);
    // The osmotic pressure must already stand beside the tube, in 13 characters from column 27 of
    // row 3, while the student is still being asked for the prediction.
    EXPECT_EQ(rig.snapshot(static_cast<std::size_t>(second_question - all.begin())).text(3, 27, 13), "'Pi'= 27 mmHg");
  }
}

}  // namespace
}  // namespace valvelab::testing
