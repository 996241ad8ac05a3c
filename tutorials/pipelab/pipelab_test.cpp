/*
 * Drives the whole program with scripted picks and clicks until it hands over to another one, then
 * checks where it went, the shared returning flag and the screens caught on the way. Snapshots
 * placed between the inputs freeze the screen at that moment, so their order in the script fixes
 * the index each check uses.
 */
#include "tutorials/pipelab/pipelab.h"

#include <gtest/gtest.h>

#include "tutorials/pipelab/test_support.h"

namespace pipelab {
namespace {

using namespace testing;

// The inputs must be in place before the program starts. The program ends with this function,
// while the rig belongs to the caller, who can still read its snapshots.
platform::HandOver run_to_handover(Rig& rig, const std::vector<Input>& inputs) {
  rig.script(inputs);
  Pipelab program(rig.machine());
  return dialog_rig::run_to_handover(program);
}

TEST(Pipelab, TopicsAreMarkedAtEveryVisitAndTheFourthChainsToTubelab) {
  // Both flag values are tried, because with one alone a program that always wrote that value
  // would pass.
  for (const float flag : {0.0f, 1.0f}) {
    SCOPED_TRACE(flag);
    Rig rig;
    rig.machine().common.returning_from_tutorial = flag;
    rig.machine().screen.locate(10, 10);
    rig.machine().screen.print("ONE MOMENT PLEASE ...");
    Script s;
    // Snapshots 0 to 2 show the menu after no, one and two visits to the first topic; 3 and 4 show
    // the two pages of the fourth.
    s + Snapshot() + pick(1) + flow_chapter_road() + Snapshot() + pick(1) + flow_chapter_road() + Snapshot() + pick(4) +
        Snapshot() + kContinue + Snapshot() + kContinue;
    const platform::HandOver handover = run_to_handover(rig, s.inputs);
    EXPECT_EQ(handover.to, "tubelab");
    EXPECT_TRUE(handover.chained);
    EXPECT_EQ(rig.machine().common.returning_from_tutorial, flag);  // untouched
    ASSERT_EQ(rig.snapshot_count(), 5u);
    const ScreenText first = rig.snapshot(0);
    EXPECT_EQ(first.text(2, 17, 6), "TOPICS");
    // The brackets around the chosen item take column 5, so the plain names below start at column
    // 6.
    EXPECT_EQ(first.text(4, 5, 20), "<Flow through pipes>");
    EXPECT_EQ(first.text(6, 6, 20), "Resistance in series");
    EXPECT_EQ(first.text(8, 6, 22), "Resistance in parallel");
    EXPECT_EQ(first.text(10, 6, 24), "Limitations of our model");
    EXPECT_EQ(rig.snapshot(1).text(4, 5, 22), "<* Flow through pipes>");
    // Each mark adds two characters, hence the widths 20, 22 and 24.
    EXPECT_EQ(rig.snapshot(2).text(4, 5, 24), "<* * Flow through pipes>");
    EXPECT_EQ(rig.snapshot(3).text(5, 5, 30), "Let's give some thought to how");
    EXPECT_EQ(rig.snapshot(4).text(5, 5, 30), "First, blood vessels and renal");
    EXPECT_EQ(rig.snapshot(4).text(25, 14, 10), "<CONTINUE>");
  }
}

TEST(Pipelab, TheFourthTopicFirstHandsOverWithoutAChapter) {
  Rig rig;
  Script s;
  s + pick(4) + kContinue + kContinue;
  const platform::HandOver handover = run_to_handover(rig, s.inputs);
  EXPECT_EQ(handover.to, "tubelab");
  // Nothing left over shows that both clicks were used up before the hand-over.
  EXPECT_FALSE(rig.script_left());
}

TEST(Pipelab, EscInAChapterLeavesForTheMenuWithTheFlagSet) {
  Rig rig;
  Script s;
  s + pick(2) + Key(kEsc);
  const platform::HandOver handover = run_to_handover(rig, s.inputs);
  EXPECT_EQ(handover.to, "rillpick");
  EXPECT_TRUE(handover.chained);
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
}

}  // namespace
}  // namespace pipelab
