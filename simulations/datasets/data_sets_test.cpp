// The shared data-set handling, driven as another simulation would use it:
// its own row count, picker table and screens.
#include "simulations/datasets/data_sets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace datasets {
namespace {

using dialog_rig::Input;
using dialog_rig::kDown;
using dialog_rig::kEnter;
using dialog_rig::Key;
using dialog_rig::pick;
using dialog_rig::Rig;
using dialog_rig::Snapshot;

TEST(DataSets, NamesLabelsAndTheItemToSetRule) {
  const dialogs::ItemTexts names = build_data_set_names();
  const std::vector<std::string> expected_names = {"Control",      "Experiment 1", "Experiment 2",
                                                   "Experiment 3", "Experiment 4", "Experiment 5"};
  // Item texts are counted from 1 as the picker's items are, so item 1 is compared with
  // expected_names[0]. Index 0 of the names is left out of the check.
  for (int item = 1; item <= 6; ++item) EXPECT_EQ(names[item], expected_names[item - 1]);
  EXPECT_EQ(build_data_set_labels(), (DataSetLabels{"Current", "1", "2", "3", "4", "5", "Cntrl"}));
  EXPECT_EQ(build_data_set_labels(false)[0], "");
  EXPECT_EQ(build_data_set_labels(false)[6], "Cntrl");
  struct Case {
    float item;
    int set;
  };
  // Item 1 is the exception that leads to set 6; the others go one down, so item 4 gives set 3 and
  // item 6 gives set 5.
  for (const Case c : {Case{1, 6}, Case{2, 1}, Case{4, 3}, Case{6, 5}}) {
    EXPECT_EQ(item_to_set(c.item), c.set) << c.item;
  }
}

// A program with 31 rows (and a 32nd it keeps for itself), recording what
// the handlers ask of its screens.
class HandlersTest : public ::testing::Test {
 protected:
  HandlersTest() {
    // Each row of set 0 holds its own number, so a copied row shows where it came from. Row 32 is
    // filled too: a save that copied one row too many would leave 32 in the target instead of 0.
    for (int row = 1; row <= 32; ++row) table.at(0, row) = static_cast<float>(row);
    program.rows = 31;
    program.item_text = &item_text;
    program.set_names = &names;
    program.show_current_side = [this] { calls.push_back("current"); };
    program.show_stored_side = [this](int set) { calls.push_back("stored " + std::to_string(set)); };
    program.show_comparison = [this](int first, int second, float& options_choice) {
      calls.push_back("compare " + std::to_string(first) + " " + std::to_string(second));
      // The value differs from the 1 and 3 the tests enter with, so finding 6 afterwards proves
      // that the handler keeps what the display left.
      options_choice = 6;
    };
  }
  // The whole script is queued before the step starts, because the handler takes its keys while it
  // runs. Input left over afterwards means that the handler asked fewer questions than expected.
  void run(const std::vector<std::vector<Input>>& script, const std::function<void()>& step) {
    for (const auto& part : script) rig.script(part);
    ASSERT_NO_THROW(step());
    EXPECT_FALSE(rig.script_left());
  }

  Rig rig;
  DataSetTable table{7, 32};
  dialogs::ItemTexts item_text{};
  dialogs::ItemTexts names = build_data_set_names();
  DataSetProgram program;
  std::vector<std::string> calls;
};

TEST_F(HandlersTest, SaveCopiesTheProgramsRowsOnly) {
  float options_choice = 2;
  // Item 4 of the picker is "Experiment 3", so the copy goes to set 3.
  run({{Snapshot()}, pick(4)}, [&] { save_data_set(rig.machine(), table, program, options_choice); });
  EXPECT_EQ(options_choice, 0);
  for (int row = 1; row <= 31; ++row) EXPECT_EQ(table.at(3, row), static_cast<float>(row));
  // Set 0 holds 32 in this row, so the 0 shows that the copy stopped at program.rows, 31.
  EXPECT_EQ(table.at(3, 32), 0);
  EXPECT_TRUE(calls.empty()) << "nothing is shown besides the picker";
  EXPECT_NE(rig.snapshot(0).row(2).find("SAVE AS"), std::string::npos);
  EXPECT_NE(rig.snapshot(0).row(4).find("<Control>"), std::string::npos);
}

TEST_F(HandlersTest, CompareShowsTheCurrentRunBesideTheChosenSet) {
  float options_choice = 1;
  // Item 1 is "Control", set 6. The current run is always the first side, set 0, which gives
  // "compare 0 6".
  run({{Snapshot()}, pick(1)}, [&] { compare_data_sets(rig.machine(), program, options_choice); });
  EXPECT_EQ(calls, (std::vector<std::string>{"current", "compare 0 6"}));
  EXPECT_EQ(options_choice, 6);
  EXPECT_NE(rig.snapshot(0).row(2).find("COMPARE WITH"), std::string::npos);
}

TEST_F(HandlersTest, ReviewShowsTwoChosenSets) {
  float options_choice = 3;
  // Items 6 and 2 are sets 5 and 1. The second snapshot comes between the two picks, so it catches
  // the second picker.
  run({{Snapshot()}, pick(6), {Snapshot()}, pick(2)},
      [&] { review_data_sets(rig.machine(), program, options_choice); });
  EXPECT_EQ(calls, (std::vector<std::string>{"stored 5", "compare 5 1"}));
  EXPECT_EQ(options_choice, 6);
  EXPECT_NE(rig.snapshot(0).row(2).find("FIRST DATA SET"), std::string::npos);
  EXPECT_NE(rig.snapshot(1).row(2).find("COMPARE WITH"), std::string::npos);
}

}  // namespace
}  // namespace datasets
