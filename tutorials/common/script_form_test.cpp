// The script form on a small script of every kind of row: its order as a
// table of rules, and its runner on the headless machine, read back from
// the screen at each wait.
#include "tutorials/common/script_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace tutorials {
namespace {

using namespace dialog_rig;

enum class S { kWelcome, kQuestion, kRight, kWrong, kWeigh, kTooLight, kPoint, kDraw, kPour, kCount, kAgain, kEnd };

struct Facts {
  float said = 0;
  std::string typed;
  float grams = 0;
  float hit = 0;
  int counted = 0;
};

enum class Heavy { kYes = 1, kNo = 2 };
enum class Picker { kTwoItems = 4 };

std::string fill_in(std::string_view text, const Facts&) {
  std::string filled(text);
  if (const std::size_t at = filled.find("{who}"); at != std::string::npos) filled.replace(at, 5, "student");
  return filled;
}
std::string said_yes(const Facts& f) { return "You said " + std::string(f.said == 1 ? "yes" : "no") + "."; }
float weighed(Facts& f, const Typed& typed) {
  f.typed = typed.text;
  return typed.value;
}
void label_weight(Stage<Facts>& stage) { draw_shape(stage.machine.screen, text(20, 1, stage.facts.typed + " g")); }
std::vector<Frame> pour(Stage<Facts>&) {
  return {{.shapes = {filled_box(0, 190, 9, 199, 3)}, .wait = pause_for(0.5f)},
          {.shapes = {filled_box(10, 190, 19, 199, 3)}, .wait = pause_for(0.25f)}};
}
float count(Stage<Facts>& stage) { return static_cast<float>(++stage.facts.counted); }
bool said_no(const Facts& f) { return f.said == item(Heavy::kNo); }
bool counted_once(const Facts& f) { return f.counted < 2; }

constexpr dialogs::BoxCoords kBox{3, 3, 10, 37};
constexpr Shape kPan[] = {line(100, 150, 140, 150, 15), filled_box(118, 140, 122, 149, 7)};

using Row = tutorials::Row<S, Facts>;
constexpr Row kRows[] = {
    {.step = S::kWelcome, .action = Page<Facts>{.text = "Welcome, ", .tail = "{who}."}, .box = kBox},
    {.step = S::kQuestion,
     .action =
         Ask<Facts>{
             .kind = Picker::kTwoItems, .question = "Is it heavy?", .items = {"Yes", "No"}, .keep = &Facts::said},
     .after = {wipe_to(80)}},
    {.step = S::kRight, .action = Page<Facts>{.mode = ContinueMode::kEraseLabel, .compose = said_yes}},
    {.step = S::kWrong, .action = Page<Facts>{.text = "Are you sure?", .style = BoxStyle::kWarning}},
    {.step = S::kWeigh,
     .action = Entry<Facts>{.question = "How many grams?",
                            .row = 6,
                            .column = 5,
                            .judge = weighed,
                            .expected = 100,
                            .keep = &Facts::grams},
     .before = {kClearScreen}},
    {.step = S::kTooLight, .action = Page<Facts>{.text = "Try again."}, .before = {kLastBox}},
    {.step = S::kPoint,
     .action =
         ClickIn<Facts>{
             .left = 1, .top = 1, .right = 12, .bottom = 3, .prompt = {"Click the pan."}, .keep = &Facts::hit},
     .before = {kClearScreen}},
    {.step = S::kDraw, .action = Drawing<Facts>{.shapes = kPan, .draw = label_weight}},
    {.step = S::kPour, .action = Animation<Facts>{pour}},
    {.step = S::kCount, .action = Own<Facts>{count}},
    {.step = S::kAgain, .action = Branch{}},
};
static_assert(in_step_order<S, Facts>(kRows, S::kWelcome));

const Rule<S, Facts> kRules[] = {
    {S::kRight, {.holds = said_no}, S::kWrong},      {S::kRight, {}, S::kWeigh},
    {S::kWeigh, {.answer = 1}, S::kPoint},           {S::kTooLight, {}, S::kWeigh},  // as often as needed
    {S::kAgain, {.holds = counted_once}, S::kCount},
};

const Script<S, Facts> kScript{{kRows}, kRules, S::kEnd, fill_in};

TEST(ScriptForm, WhereEachStepLeads) {
  struct Case {
    S from;
    float answer;
    float said;
    int counted;
    S to;
  };
  // clang-format off
  const Case cases[] = {
      {S::kWelcome,  0, 0, 0, S::kQuestion},  // the next row
      {S::kQuestion, 1, 1, 0, S::kRight},
      {S::kQuestion, 2, 2, 0, S::kRight},
      {S::kRight,    0, 1, 0, S::kWeigh},     // past the warning
      {S::kRight,    0, 2, 0, S::kWrong},     // by the facts
      {S::kWrong,    0, 2, 0, S::kWeigh},
      {S::kWeigh,    1, 0, 0, S::kPoint},     // the weight expected
      {S::kWeigh,    0, 0, 0, S::kTooLight},
      {S::kTooLight, 0, 0, 0, S::kWeigh},
      {S::kAgain,    0, 0, 1, S::kCount},
      {S::kAgain,    0, 0, 2, S::kEnd},       // after the last row, the end
      {S::kEnd,      0, 0, 0, S::kEnd},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    Facts facts;
    facts.said = c.said;
    facts.counted = c.counted;
    EXPECT_EQ(next_step(kScript, c.from, c.answer, facts), c.to);
  }
}

// Rows in two parts are found in both; a row out of its place is a fault
// of the script.
TEST(ScriptForm, RowsInPartsAndOutOfPlace) {
  const Script<S, Facts> halves{{std::span(kRows).first(4), std::span(kRows).subspan(4)}, kRules, S::kEnd};
  EXPECT_EQ(row_of(halves, S::kWrong).step, S::kWrong);
  EXPECT_EQ(row_of(halves, S::kAgain).step, S::kAgain);
  const Row swapped[] = {kRows[1], kRows[0]};
  const Script<S, Facts> wrong{{swapped}, {}, S::kEnd};
  EXPECT_THROW(row_of(wrong, S::kWelcome), std::logic_error);
  EXPECT_THROW(row_of(kScript, S::kEnd), std::logic_error);
}

constexpr AnswerPreset kQuestion[] = {{Picker::kTwoItems,
                                       3,
                                       0,
                                       3,
                                       2,
                                       9,
                                       30,
                                       platform::WindowBorder::kBlank,
                                       "",
                                       {QuestionLine{1, 1, {}, true}},
                                       false,
                                       false}};
const AnswerTable kQuestions{kQuestion};

// The runner on the script: "No", then a weight too light and the right
// one, and a click on the pan.
TEST(ScriptForm, TheRunnerClearsDrawsAsksAndWaits) {
  Rig rig;
  PageKit kit(rig.machine(), kQuestions, EscapeRule::kLeavesForMenu);
  Stage<Facts> stage{rig.machine(), kit};
  dialog_rig::Script inputs;
  inputs + Snapshot() + Key(" ") + Snapshot() + pick(2) + Snapshot() + Key(" ") + Snapshot() + Key(" ") + entry("90") +
      Snapshot() + Key(" ") + entry("100") + Snapshot() + dialog_rig::Click(2, 5);
  rig.script(inputs.inputs);
  run_script(kScript, stage, S::kWelcome);

  ASSERT_EQ(rig.snapshot_count(), 6u);
  // The page in the row's box, its marker filled in.
  EXPECT_EQ(rig.snapshot(0).text(5, 5, 16), "Welcome, student");
  EXPECT_EQ(rig.snapshot(1).text(1, 1, 12), "Is it heavy?");
  // The page made from the answer kept; the question was wiped.
  EXPECT_EQ(rig.snapshot(2).text(5, 5, 12), "You said no.");
  EXPECT_EQ(rig.snapshot(2).row(1), std::string(40, ' '));
  // "No" leads on to the warning, in colour 13, over the box kept.
  EXPECT_EQ(rig.snapshot(3).text(5, 5, 13), "Are you sure?");
  EXPECT_EQ(rig.snapshot(3).colours(5, 5)->fg, 13);
  // 90 g is not the weight expected: the page, then the entry again.
  EXPECT_EQ(rig.snapshot(4).text(5, 5, 16), "Try again.      ");
  EXPECT_EQ(rig.snapshot(5).text(1, 1, 14), "Click the pan.");

  EXPECT_EQ(stage.facts.said, 2);
  EXPECT_EQ(stage.facts.typed, "100");
  EXPECT_EQ(stage.facts.grams, 100);
  EXPECT_EQ(stage.facts.hit, 1);
  EXPECT_EQ(stage.facts.counted, 2);  // the branch sent it back once
  // The drawing with its label from the facts, and both frames.
  const platform::Screen& screen = rig.machine().screen;
  EXPECT_EQ(screen.point(120, 145), 7);
  EXPECT_EQ(rig.text(20, 1, 5), "100 g");
  EXPECT_EQ(screen.point(5, 195), 3);
  EXPECT_EQ(screen.point(15, 195), 3);
  EXPECT_FALSE(rig.script_left());
}

// From the drawing on, nothing asks: the frames' pauses are the only waits.
TEST(ScriptForm, AnAnimationRowWaitsItsFramesPauses) {
  Rig rig;
  PageKit kit(rig.machine(), kQuestions, EscapeRule::kLeavesForMenu);
  Stage<Facts> stage{rig.machine(), kit};
  const long long before = rig.backend().idle_steps();
  run_script(kScript, stage, S::kDraw);
  const double waited = static_cast<double>(rig.backend().idle_steps() - before) * platform::HeadlessBackend::kIdleStep;
  EXPECT_GE(waited, 0.75 - 1e-9);
  EXPECT_LE(waited, 0.75 + 2 * platform::HeadlessBackend::kIdleStep + 1e-9);
  EXPECT_EQ(stage.facts.counted, 2);
}

}  // namespace
}  // namespace tutorials
