// The second half of "valvelab" as a student goes through it: the typed
// lines where the script reads them, the walk-through of a wrong net driving
// pressure, and the page that needs five lines.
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

const std::string kNetQuestion = "What was the net driving pressure for the flow (mmHg)?";
const std::string kLookAgain = "Let's open the valve and look at it again.";

std::size_t index_of(const PageTexts& all, const std::string& page) {
  return static_cast<std::size_t>(std::find(all.begin(), all.end(), page) - all.begin());
}

// Each typed line echoes where the script reads it: the net driving
// pressure at (22, 5) inside its box, each side's pressure right after its
// question.
TEST(ValvelabSecondHalf, TypedLinesEchoWhereTheyAreRead) {
  Road road;
  road.net = "27";
  road.left = "40";
  road.right = "25";
  road.look_while_typing = true;
  Rig rig;
  EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
  const PageTexts all = shown_at_each_wait(rig);
  const std::size_t net = index_of(all, kNetQuestion);
  ASSERT_LT(net + 1, all.size());
  EXPECT_EQ(rig.snapshot(net).text(22, 5, 2), "  ");
  EXPECT_EQ(rig.snapshot(net + 1).text(22, 5, 2), "2 ");
  EXPECT_EQ(rig.snapshot(net + 1).text(20, 5, 24), "What was the net driving");
  EXPECT_EQ(rig.snapshot(net + 2).text(17, 1, 6), "No ...");
  EXPECT_EQ(rig.snapshot(net + 3).rows(17, 19), "No ...\nWhat is the hydrostatic pressure\n(mmHg) on the LEFT side4\n");
  EXPECT_EQ(rig.snapshot(net + 6).rows(17, 18), "What is the hydrostatic pressure\n(mmHg) on the RIGHT side2\n");
}

// The walk-through, for more and less plasma: the left side right (50) or
// not, the right side right (75 or 25) or not.
TEST(ValvelabSecondHalf, TheWalkThroughAddsTheForcesUp) {
  const std::string left_question = "No ... What is the hydrostatic pressure (mmHg) on the LEFT side";
  const std::string right_question = "What is the hydrostatic pressure (mmHg) on the RIGHT side";
  const std::string plasma_proteins =
      "But... because of the plasma proteins, there is also an OSMOTIC FORCE working in our system.";
  const std::string equivalent =
      "And the OSMOTIC force is equivalent to 27 mmHg (the ONCOTIC PRESSURE) favoring flow from left to right.";
  const PageTexts adding_up_more = {
      "So the NET HYDROSTATIC pressure favoring flow is (75-50) or 25 mmHg...",
      "and the direction of flow would be from the right to the left side.",
      plasma_proteins,
      equivalent,
      "So the NET driving pressure was (27-25) or 2 mmHg favoring flow from the left to the right side of the "
      "membrane.",
  };
  const PageTexts adding_up_less = {
      "So the NET HYDROSTATIC pressure favoring flow is (50-25) or 25 mmHg, and the direction of flow would be from "
      "left to right.",
      plasma_proteins,
      equivalent,
      "So the NET driving pressure was (25+27) or 52 mmHg favoring flow from the left to the right side of the "
      "membrane.",
  };
  struct Case {
    int amount;
    std::string net, left, right;
    std::string left_page, right_page;
  };
  const Case cases[] = {
      {1, "27", "50", "75", "Good...now...", "That's right ..."},
      {1, "0", "50", "25", "Good...now...", "The picture shows that it's 75 mmHg ..."},  // 25 is the other side
      {1, "abc", "40", "75", "No, it's 50 mmHg ... Now...", "That's right ..."},
      {1, "", "", "", "No, it's 50 mmHg ... Now...", "The picture shows that it's 75 mmHg ..."},
      {2, "75", "50", "25", "Good...now...", "That's right ..."},
      {2, "2", "50.0", "50", "Good...now...", "The picture shows that it's 25 mmHg ..."},
      {2, "27", "5O", "25", "No, it's 50 mmHg ... Now...", "That's right ..."},  // a letter O, read as 5
      {2, "0", "75", "75", "No, it's 50 mmHg ... Now...", "The picture shows that it's 25 mmHg ..."},
      {2, "5 3", "5 0", "2 5", "Good...now...", "That's right ..."},  // blanks inside a number are skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << ", typed \"" << c.net << "\", \"" << c.left
                                      << "\", \"" << c.right << "\"");
    Road road;
    road.amount = c.amount;
    road.net = c.net;
    road.left = c.left;
    road.right = c.right;
    Rig rig;
    EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
    const PageTexts all = shown_at_each_wait(rig);
    const auto from = all.begin() + static_cast<std::ptrdiff_t>(index_of(all, kNetQuestion));
    ASSERT_NE(from, all.end());
    PageTexts expected = {left_question, c.left_page, right_question, c.right_page};
    const PageTexts& adding_up = c.amount == 1 ? adding_up_more : adding_up_less;
    expected.insert(expected.end(), adding_up.begin(), adding_up.end());
    EXPECT_EQ(PageTexts(from + 1, std::find(from, all.end(), kLookAgain)), expected);
  }
}

// With less plasma, 50 typed: the page on the right side's pressure needs
// five lines and is shown whole in the box one row taller, whose frame
// stays clear of the tube; the next page is back in the usual box.
TEST(ValvelabSecondHalf, TheFiveLinePageIsShownWhole) {
  Road road;
  road.amount = 2;
  road.net = "50";
  Rig rig;
  EXPECT_EQ(run_road(rig, road).to, suite::kRillpick);
  const PageTexts all = shown_at_each_wait(rig);
  const std::size_t net = index_of(all, kNetQuestion);
  ASSERT_LT(net + 6, all.size());
  EXPECT_EQ(all[net + 1], "That was the hydrostatic pressure on the LEFT side ...");
  const ScreenText tall = rig.snapshot(net + 2);
  const std::string lines[] = {"The hydrostatic pressure on the", "RIGHT side was 25 mmHg, so the ",
                               "HYDROSTATIC pressure difference", "for flow from the left to right",
                               "side was 25 mmHg.              "};
  for (int r = 19; r <= 23; ++r) EXPECT_EQ(tall.text(r, 5, 31), lines[r - 19]);
  const platform::Screen& screen = tall.screen;
  EXPECT_EQ(screen.point(100, 130), 0);
  EXPECT_EQ(screen.point(100, 131), 15);  // the outer frame
  EXPECT_EQ(screen.point(100, 133), 15);  // the inner frame
  EXPECT_EQ(screen.point(100, 118), 15);  // the tube's floor
  EXPECT_EQ(screen.point(39, 100), 3);
  EXPECT_EQ(all[net + 3],
            "But... because of the plasma proteins, there is also an OSMOTIC FORCE working in our system.");
  const platform::Screen& next = rig.snapshot(net + 3).screen;
  EXPECT_EQ(next.point(100, 131), 0);
  EXPECT_EQ(next.point(100, 139), 15);
  EXPECT_EQ(all[net + 5],
            "So the NET driving pressure was (25+27) or 52 mmHg favoring flow from the left to the right side of the "
            "membrane.");
  EXPECT_EQ(all[net + 6], kLookAgain);
}

}  // namespace
}  // namespace valvelab::testing
