/*
 * Checks the hand-over table from several sides: its names against the build's list, its menu rows
 * against program_run_names, its chained moves against one family of programs, and finally each
 * row against a second copy written out here. The first three catch an entry that contradicts
 * another list, and the last catches an edit to the table that was not repeated here.
 */
#include "suite/run_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace suite {
namespace {

// Checks both directions: each name in the table is a known program, and each program except the
// first is the target of some rule. A program added to the build's list without a rule leading to
// it fails here.
TEST(RunNames, TableNamesOnlyTheTwelveProgramsAndReachesEveryOne) {
  std::set<std::string_view> reached;
  for (const HandOverRule& rule : hand_over_rules()) {
    EXPECT_TRUE(is_run_name(rule.from)) << rule.from;
    if (rule.kind == HandOverKind::kEndSuite) {
      EXPECT_TRUE(rule.to.empty());
    } else {
      EXPECT_TRUE(is_run_name(rule.to)) << rule.to;
      reached.insert(rule.to);
    }
  }
  for (std::string_view name : kRunNames) {
    if (name != kFirstProgram) {
      EXPECT_TRUE(reached.contains(name)) << name;
    }
  }
  // No rule leads back to the starting program, so it runs only at the start of the suite.
  EXPECT_FALSE(reached.contains(kFirstProgram));
  EXPECT_FALSE(is_run_name(""));
  EXPECT_FALSE(is_run_name("Waypick"));
}

// The names are written as plain text, so a changed constant fails here too. Entry k must match
// the rule for "menu item k + 1": entry 0, "rillpick", belongs to "menu item 1".
TEST(RunNames, ProgramMenuItemsRunTheirListedProgramsPlainly) {
  const char* expected[] = {"rillpick", "tuftsim", "earlysim", "tailsim", "wholesim", "bufsim"};
  for (std::size_t k = 0; k < program_run_names.size(); ++k) {
    EXPECT_EQ(program_run_names[k], expected[k]);
    const auto rule = find_hand_over(kWaypick, program_run_names[k], HandOverKind::kPlain);
    ASSERT_TRUE(rule.has_value()) << program_run_names[k];
    EXPECT_EQ(rule->when, "menu item " + std::to_string(k + 1));
  }
  EXPECT_TRUE(find_hand_over(kWaypick, "", HandOverKind::kEndSuite).has_value());
  // The tutorials are reached through kRillpick, not from the program menu directly.
  EXPECT_FALSE(find_hand_over(kWaypick, kPipelab, HandOverKind::kPlain).has_value());
}

TEST(RunNames, ChainedRunsStayInsideTheWaterMovementFamily) {
  const std::set<std::string_view> family = {kRillpick, kPipelab, kTubelab, kSievelab, kValvelab};
  int chained = 0;
  for (const HandOverRule& rule : hand_over_rules()) {
    if (rule.kind != HandOverKind::kChained) continue;
    ++chained;
    EXPECT_TRUE(family.contains(rule.from) && family.contains(rule.to)) << rule.from << " -> " << rule.to;
  }
  // Three from kRillpick to the tutorials, one from kPipelab to kTubelab, three at the end of a
  // script and four by ESC. The count keeps the loop from passing on a table without chained
  // rules.
  EXPECT_EQ(chained, 11);
  // Everything that leaves the family for the program menu goes plainly.
  EXPECT_TRUE(find_hand_over(kRillpick, kWaypick, HandOverKind::kPlain).has_value());
  EXPECT_FALSE(find_hand_over(kRillpick, kWaypick, HandOverKind::kChained).has_value());
  for (std::string_view sim : {kWholesim, kTailsim, kEarlysim, kTuftsim, kBufsim}) {
    EXPECT_TRUE(find_hand_over(sim, kWaypick, HandOverKind::kPlain).has_value()) << sim;
  }
}

// The texts are repeated here instead of shared, because the constants in the source file are
// local to it and a copy also notices a change of wording. The `when` texts are not compared.
TEST(RunNames, TableHoldsEveryHandOverOfTheSuiteWithWhatComesJustBefore) {
  using enum HandOverKind;
  struct Row {
    std::string_view from, to;
    HandOverKind kind;
    std::string_view before;
  };
  constexpr std::string_view kMenuRun = "screen cleared; retry_count set to 0";
  constexpr std::string_view kOneMoment = "screen cleared; \"ONE MOMENT PLEASE ...\" at row 10, column 10";
  // ESC at a tutorial's button sets the flag first and then clears; the end
  // of sievelab's script clears first.
  constexpr std::string_view kEsc = "returning_from_tutorial = 1; screen cleared";
  const std::vector<Row> expected = {
      {kSalutor, kWaypick, kPlain, "the typed \"3\" is echoed at row 14, column 14"},
      {kWaypick, kRillpick, kPlain, kMenuRun},
      {kWaypick, kTuftsim, kPlain, kMenuRun},
      {kWaypick, kEarlysim, kPlain, kMenuRun},
      {kWaypick, kTailsim, kPlain, kMenuRun},
      {kWaypick, kWholesim, kPlain, kMenuRun},
      {kWaypick, kBufsim, kPlain, kMenuRun},
      {kWaypick, "", kEndSuite, "screen cleared"},
      {kWholesim, kWaypick, kPlain, ""},
      {kTailsim, kWaypick, kPlain, ""},
      {kEarlysim, kWaypick, kPlain, ""},
      {kTuftsim, kWaypick, kPlain, ""},
      {kBufsim, kWaypick, kPlain, ""},
      {kRillpick, kPipelab, kChained, kOneMoment},
      {kRillpick, kSievelab, kChained, kOneMoment},
      {kRillpick, kValvelab, kChained, kOneMoment},
      {kRillpick, kWaypick, kPlain, "screen cleared"},
      {kPipelab, kTubelab, kChained, "returning_from_tutorial untouched"},
      {kTubelab, kRillpick, kChained, "returning_from_tutorial = 1"},
      {kSievelab, kRillpick, kChained, "screen cleared; returning_from_tutorial = 1"},
      {kValvelab, kRillpick, kChained,
       "screen cleared; returning_from_tutorial = 1; \"ONE MOMENT PLEASE ...\" at row 10, column 10"},
      {kPipelab, kRillpick, kChained, kEsc},
      {kTubelab, kRillpick, kChained, kEsc},
      {kSievelab, kRillpick, kChained, kEsc},
      {kValvelab, kRillpick, kChained, kEsc},
  };
  const auto rules = hand_over_rules();
  // Stops the test if the sizes differ, since the loop below uses one index for both lists.
  ASSERT_EQ(rules.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Row& row = expected[i];
    // The trace includes `when` because from and to alone can name two rows, such as the two from
    // kSievelab to kRillpick.
    SCOPED_TRACE(std::string(row.from) + " -> " + std::string(row.to) + " (" + std::string(rules[i].when) + ")");
    EXPECT_EQ(rules[i].from, row.from);
    EXPECT_EQ(rules[i].to, row.to);
    EXPECT_EQ(rules[i].kind, row.kind);
    EXPECT_EQ(rules[i].before, row.before);
  }
}

}  // namespace
}  // namespace suite
