/*
 * These tests check the hand-over table as a graph: its names must be known run names, its
 * programs must be reachable, and chained runs must stay within one group. They walk the rows or
 * look up single edges, and share no state.
 */
#include "menus/run_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace menus {
namespace {

TEST(RunNames, TableNamesOnlyTheTwelveProgramsAndReachesEveryOne) {
  std::set<std::string_view> reached;
  for (const HandOverRule& rule : hand_over_rules()) {
    EXPECT_TRUE(is_run_name(rule.from)) << rule.from;
    if (rule.kind == HandOverKind::kEndSuite) {
      EXPECT_TRUE(rule.to.empty());
    } else {
      EXPECT_TRUE(is_run_name(rule.to)) << rule.to;
      // Only targets are collected, and the row that ends the suite is left out because its target
      // is empty.
      reached.insert(rule.to);
    }
  }
  for (std::string_view name : kRunNames) {
    if (name != kFirstProgram) {
      EXPECT_TRUE(reached.contains(name)) << name;
    }
  }
  // The first program is where the suite starts, so no row may lead back to it.
  EXPECT_FALSE(reached.contains(kFirstProgram));
  EXPECT_FALSE(is_run_name(""));
  // Names are compared with regard to case, so a capital letter makes a name unknown.
  EXPECT_FALSE(is_run_name("Waypick"));
}

TEST(RunNames, ProgramMenuItemsRunTheirListedProgramsPlainly) {
  const char* expected[] = {"rillpick", "tuftsim", "earlysim", "tailsim", "wholesim", "bufsim"};
  for (std::size_t k = 0; k < program_run_names.size(); ++k) {
    EXPECT_EQ(program_run_names[k], expected[k]);
    const auto rule = find_hand_over(kWaypick, program_run_names[k], HandOverKind::kPlain);
    ASSERT_TRUE(rule.has_value()) << program_run_names[k];
    // Array positions count from 0 and menu items from 1: k = 0 is "rillpick" and must be listed
    // as "menu item 1".
    EXPECT_EQ(rule->when, "menu item " + std::to_string(k + 1));
  }
  EXPECT_TRUE(find_hand_over(kWaypick, "", HandOverKind::kEndSuite).has_value());
  // The tutorials are reached through the water-movement menu, not straight from the program menu.
  EXPECT_FALSE(find_hand_over(kWaypick, kPipelab, HandOverKind::kPlain).has_value());
}

TEST(RunNames, ChainedRunsStayInsideTheWaterMovementFamily) {
  const std::set<std::string_view> family = {kRillpick, kPipelab, kTubelab, kSievelab, kValvelab};
  int chained = 0;
  for (const HandOverRule& rule : hand_over_rules()) {
    if (rule.kind != HandOverKind::kChained) continue;
    ++chained;
    EXPECT_TRUE(family.contains(rule.from) && family.contains(rule.to))
        << rule.from << " -> " << rule.to;
  }
  // Three rows start from the menu items, one leads from kPipelab to kTubelab, three return at a
  // script's end and four return by ESC: 3 + 1 + 3 + 4 = 11. A new chained row must raise this
  // number.
  EXPECT_EQ(chained, 11);
  // Everything that leaves the family for the program menu goes plainly.
  EXPECT_TRUE(find_hand_over(kRillpick, kWaypick, HandOverKind::kPlain).has_value());
  EXPECT_FALSE(find_hand_over(kRillpick, kWaypick, HandOverKind::kChained).has_value());
  for (std::string_view sim : {kWholesim, kTailsim, kEarlysim, kTuftsim, kBufsim}) {
    EXPECT_TRUE(find_hand_over(sim, kWaypick, HandOverKind::kPlain).has_value()) << sim;
  }
}

}  // namespace
}  // namespace menus
