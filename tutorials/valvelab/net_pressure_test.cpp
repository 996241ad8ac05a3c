// The judgement of the typed net driving pressure, decided without drawing:
// the pages each typed line gets, and the boxes they are shown in.
#include "tutorials/valvelab/net_pressure.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "tutorials/valvelab/questions.h"

namespace valvelab {
namespace {

// The typed line is judged by its number, a single compared exactly; a line
// without a number is 0 and takes the last row of its amount.
TEST(NetPressure, EachTypedLineHasItsPages) {
  struct Case {
    int amount;
    const char* typed;
    const char* first_page;  // nullptr: the walk-through
    std::size_t pages;
  };
  const char* outstanding_more =
      "Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from right to left...";
  const char* outstanding_less =
      "Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from left to right...";
  const char* hydrostatic_more =
      "That was the HYDROSTATIC pressure difference between the two sides...favoring flow from right to left.";
  const char* hydrostatic_less =
      "That was the HYDROSTATIC pressure difference between the two sides...favoring flow from left to right.";
  const char* right_side = "That was the hydrostatic pressure on the RIGHT side ...";
  const char* left_side = "That was the hydrostatic pressure on the LEFT side ...";
  const char* no_difference =
      "Outstanding... There was no hydrostatic pressure difference favoring flow between the two sides...";
  const char* each_side = "That was the pressure on each side of the membrane, so...";
  const char* same_height = "Both columns of water were the same height, so...";
  // clang-format off
  const Case cases[] = {
      {1, "2", outstanding_more, 3}, {1, "2.0", outstanding_more, 3}, {1, "02", outstanding_more, 3},
      {1, "2.0000001", outstanding_more, 3},  // the same single as 2
      {1, "2.0000003", nullptr, 0},           // the next single up
      {1, "25", hydrostatic_more, 4}, {1, "75", right_side, 6}, {1, "50", left_side, 6},
      {1, "27", nullptr, 0}, {1, "52", nullptr, 0}, {1, "0", nullptr, 0}, {1, "abc", nullptr, 0}, {1, "", nullptr, 0},
      {2, "2", nullptr, 0}, {2, "2.0", nullptr, 0}, {2, "02", nullptr, 0},
      {2, "25", hydrostatic_less, 4},  // also the right leg's own pressure
      {2, "75", nullptr, 0}, {2, "50", left_side, 5}, {2, "27", nullptr, 0}, {2, "52", outstanding_less, 3},
      {2, "0", nullptr, 0}, {2, "abc", nullptr, 0}, {2, "", nullptr, 0},
      {3, "2", same_height, 4}, {3, "2.0", same_height, 4}, {3, "02", same_height, 4}, {3, "25", same_height, 4},
      {3, "75", same_height, 4}, {3, "50", each_side, 4}, {3, "27", no_difference, 3}, {3, "52", same_height, 4},
      {3, "0", same_height, 4}, {3, "abc", same_height, 4}, {3, "", same_height, 4},
      {1, " 2", outstanding_more, 3}, {3, "27 mmHg", no_difference, 3},  // blanks before, words after the number
      {2, "5 2", outstanding_less, 3}, {3, "2 7", no_difference, 3},      // blanks inside it are skipped
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << ", typed \"" << c.typed << "\"");
    Facts facts;
    facts.amount = static_cast<float>(c.amount);
    facts.net_driving_pressure = platform::text_value(c.typed);
    const auto pages = net_pressure_pages(facts);
    EXPECT_EQ(needs_walk_through(facts), c.first_page == nullptr);
    EXPECT_EQ(pages.size(), c.pages);
    if (c.first_page != nullptr && !pages.empty()) {
      EXPECT_EQ(pages.front().text, c.first_page);
    }
  }
}

// Every judgement page fits the box it is shown in: the box under the tube,
// or, for the one page that needs five lines, its roomier box, which ends
// where the other does.
TEST(NetPressure, EveryPageFitsItsBox) {
  // The lines of the text in the box, and whether all of it found a row.
  struct Wrapped {
    std::size_t lines;
    bool whole;
  };
  auto wrapped = [](std::string_view text, const dialogs::BoxCoords& box) {
    std::string rest;
    const auto lines = dialogs::wrap_text(text, box.right - box.left - 1, box.bottom - box.top - 1, &rest);
    return Wrapped{lines.size(), rest.empty()};
  };
  int tall_pages = 0;
  for (PutIn amount : {PutIn::kMore, PutIn::kLess, PutIn::kTheSame}) {
    for (float value : {2.0f, 25.0f, 27.0f, 50.0f, 52.0f, 75.0f, 0.0f}) {
      Facts facts;
      facts.amount = tutorials::item(amount);
      facts.net_driving_pressure = value;
      for (const Page& page : net_pressure_pages(facts)) {
        SCOPED_TRACE(page.text);
        if (!page.roomier_box) {
          EXPECT_TRUE(wrapped(page.text, kUnderTube).whole);
          continue;
        }
        // Too long for the box under the tube, so shown in the roomier one.
        ++tall_pages;
        EXPECT_FALSE(wrapped(page.text, kUnderTube).whole);
        EXPECT_EQ(page.roomier_box->top, kUnderTubeTall.top);
        const Wrapped tall = wrapped(page.text, kUnderTubeTall);
        EXPECT_TRUE(tall.whole);
        EXPECT_EQ(tall.lines, 5u);
        EXPECT_EQ(amount, PutIn::kLess);
        EXPECT_EQ(value, 50);
      }
    }
  }
  EXPECT_EQ(tall_pages, 1);
  EXPECT_EQ(kUnderTubeTall.bottom, kUnderTube.bottom);
  EXPECT_EQ(kUnderTubeTall.left, kUnderTube.left);
  EXPECT_EQ(kUnderTubeTall.right, kUnderTube.right);
  // Its outer frame starts below the rows "clear below 128" leaves.
  EXPECT_GE(8 * kUnderTubeTall.top - 5, 128);
  EXPECT_EQ(8 * kUnderTubeTall.top - 5, 131);
}

}  // namespace
}  // namespace valvelab
