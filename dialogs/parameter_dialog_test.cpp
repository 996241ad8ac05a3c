#include "dialogs/parameter_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace dialogs {
namespace {

using namespace dialog_rig;

// A program's inputs: a pressure with its messages below its hint, a level
// with a question of two rows whose 0 is refused, and an activity tested as
// its factor and shown as the factor's percentage.
struct Form {
  float pressure = 100, level = 100, activity = 100, factor = 1;
  int accepted = 0;
};

constexpr std::string_view kPressure[] = {"Pressure?"};
constexpr std::string_view kLevel[] = {"A level", " (% Control)?"};
constexpr std::string_view kActivity[] = {"Activity?"};
constexpr std::string_view kLow[] = {"Too low."};
constexpr std::string_view kHigh[] = {"Too high,", " really."};
constexpr std::string_view kNone[] = {"None at all!"};

// clang-format off
const InputRow<Form> kRows[] = {
    {kPressure, "(Cntrl = 100)", 1, 10, [](Form& f) -> float& { return f.pressure; },
     {50, kLow}, {200, kHigh}, true},
    {kLevel, " (Cntrl = 100)", 4, 14, [](Form& f) -> float& { return f.level; },
     {0, kNone, true}, {1000, kHigh}},
    {kActivity, "(Cntrl = 100)", 8, 10, [](Form& f) -> float& { return f.activity; },
     {1, kLow}, {7, kHigh}, false,
     [](Form& f) { return f.factor = f.activity / 100; },
     [](Form& f) { return f.factor * 100; },
     [](Form& f) { ++f.accepted; }},
};
// clang-format on

struct Case {
  const char* name;
  float which;
  // The entries in turn; every one but the last is refused and answered at
  // the continue prompt.
  std::vector<std::string> typed;
  std::vector<std::string> refused_screen;  // rows 1 to 4 at the first refusal
  int message_rows;                         // from row 2 or 3, kept when refused again
  Form after;
};

TEST(ParameterDialog, AsksUntilAValueLiesWithinItsLimits) {
  const Case cases[] = {
      {"bounds are accepted", 2, {"50"}, {}, 0, {50, 100, 100}},
      {"below: the messages under the hint, the question again",
       2,
       {"49.9", "", "200"},
       {"Pressure?49.9", "(Cntrl = 100)", "Too low.", ""},
       1,
       {200, 100, 100}},
      {"above: over the hint and the current value",
       3,
       {"1001", "999"},
       {"A level", " (% Control)?1001", "Too high,", " really."},
       2,
       {100, 999, 100}},
      {"a bound refused; an empty entry refuses it again",
       3,
       {"0", "", "5"},
       {"A level", " (% Control)?0", "None at all!", "(Current value:  100 )"},
       1,
       {100, 5, 100}},
      {"tested as its factor, shown as its percentage",
       4,
       {"99", "700"},
       {"Activity?99", "Too low.", "(Current value:  100 )", ""},
       1,
       {100, 100, 700, 7, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Form form;
    Script script;
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      script + entry(c.typed[i]);
      if (i + 1 < c.typed.size()) script + Snapshot() + Key(" ");
    }
    rig.script(script.inputs);
    ask_parameters<Form>(rig.machine(), form, kRows, c.which, NumberField::kEmptyKeeps);
    EXPECT_EQ(rig.snapshot_count(), c.typed.size() - 1);
    if (!c.refused_screen.empty()) {
      std::string expected;
      for (const std::string& row : c.refused_screen) expected += row + "\n";
      EXPECT_EQ(rig.snapshot(0).rows(1, 4), expected);
      const int first = c.which == 4 ? 2 : 3;
      for (std::size_t i = 1; i < rig.snapshot_count(); ++i) {
        EXPECT_EQ(rig.snapshot(i).rows(first, first + c.message_rows - 1),
                  rig.snapshot(0).rows(first, first + c.message_rows - 1));
      }
    }
    EXPECT_EQ(form.pressure, c.after.pressure);
    EXPECT_EQ(form.level, c.after.level);
    EXPECT_EQ(form.activity, c.after.activity);
    if (c.after.accepted != 0) {
      EXPECT_EQ(form.factor, c.after.factor);
      EXPECT_EQ(form.accepted, c.after.accepted);
    }
    EXPECT_EQ(rig.row(1), std::string(40, ' ')) << "the dialog clears the screen at its end";
  }
}

// The first dialog: each question at its row, no current values; the
// second question's prompt of two rows ends on its entry row.
TEST(ParameterDialog, TheFirstDialogPutsEachQuestionAtItsRow) {
  Rig rig;
  Form form;
  rig.script((Script{} + entry("") + entry("") + Snapshot() + entry("")).inputs);
  ask_parameters<Form>(rig.machine(), form, kRows, 1, NumberField::kEmptyKeeps);
  EXPECT_EQ(rig.snapshot(0).rows(1, 10),
            "Pressure?\n(Cntrl = 100)\n\nA level\n (% Control)?\n (Cntrl = 100)\n\nActivity?\n(Cntrl = 100)\n\n");
  EXPECT_EQ(rig.snapshot(0).colours(2, 1)->fg, 7);
  EXPECT_EQ(rig.snapshot(0).colours(1, 1)->fg, 15);
}

}  // namespace
}  // namespace dialogs
