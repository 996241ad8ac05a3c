// The one form of the tutorials' scripts. A script is rows, one a step, in
// the order it runs when nothing branches: a page, a question, a typed
// entry, a click, a drawing, an animation, the continue button alone, a
// branch point, or a step of the tutorial's own for what the form cannot
// say. Where it goes after a step is a pure function of the step, the answer
// the step gave and the facts gathered so far (next_step): the first rule
// from that step that holds, or else the next row, so that only the real
// branches are written, as a table. One runner (run_script) clears, draws,
// asks and waits; it decides nothing.
//
// A tutorial writes its Step enum (one value a row, in row order, and one
// past the last for the end), its Facts (what the rules and the composed
// texts read: kept answers, typed values, their texts; every member with a
// default), its rows, its rules and its texts; the form is shared.
//
//   enum class SameDiameter { kYes = 1, kNo, kDontKnow };
//   Row{.step = S::kSameDiameter,
//       .action = Ask<Facts>{.kind = Picker::kWide, .question = "Do the tubes have...?",
//                            .items = {"Yes", "No", "I don't know"}},
//       .after = {wipe_to(132)}}
//   Rule{S::kSameDiameter, {.answer = item(SameDiameter::kNo)}, S::kBiggest}
//
// Answers: a question gives the item chosen (1 to n), a click 1 inside its
// region and 0 outside, an entry what its judge makes of it, a tutorial's
// own step what it returns; the other rows give 0. A rule names an item by
// the enum of its question's items (item() below), never by its number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/common/shapes.h"
#include "tutorials/common/timed_frames.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

// What a script's steps work on: the machine, the page kit (the box in
// force, the picker's items, the last answer), the pointer's registers and
// the tutorial's facts.
template <typename Facts>
struct Stage {
  platform::Machine& machine;
  PageKit& kit;
  Facts facts{};
  platform::Registers registers{};
};

// ---------------------------------------------------------------- clearing
// What a row clears before or after its action: the whole screen (cursor
// home), the area from the top down to pixel row y, the area from (x, y) to
// the lower right corner, the last text box with its title, or the ten cells
// of the "<CONTINUE>" label.
struct Wipe {
  enum class Kind : std::uint8_t { kNone, kScreen, kTo, kToCorner, kLastBox, kContinueLabel };
  Kind kind = Kind::kNone;
  float x = 0, y = 0;
};
inline constexpr Wipe kClearScreen{Wipe::Kind::kScreen};
inline constexpr Wipe kLastBox{Wipe::Kind::kLastBox};
inline constexpr Wipe kContinueLabel{Wipe::Kind::kContinueLabel};
constexpr Wipe wipe_to(float y) { return {Wipe::Kind::kTo, 0, y}; }
constexpr Wipe wipe_from(float x, float y) { return {Wipe::Kind::kToCorner, x, y}; }
constexpr Wipe wipe_below(float y) { return wipe_from(0, y); }
// Up to two of them, in order; a single one converts, so that a row can
// name it alone.
struct Wipes {
  constexpr Wipes() = default;
  constexpr Wipes(Wipe only) : first(only) {}  // implicit, on purpose
  constexpr Wipes(Wipe one, Wipe then) : first(one), second(then) {}
  Wipe first, second;
};

// ---------------------------------------------------------------- the page
// A page that is its box alone, with no continue button.
inline constexpr std::optional<ContinueMode> kBoxAlone = std::nullopt;

// How a box is drawn: in the colours in force, or frame and text in 13 (a
// warning), with the foreground 15 again afterwards.
enum class BoxStyle : std::uint8_t { kPlain, kWarning };

// The tutorials' page: a text box in the box in force, then the continue
// button. It is dialogs::Page where they are the same thing: the box, the
// title, the text and what is drawn into the page after the text (`after`,
// the same hook). Unlike a dialogue's page it may leave its box to the one
// in force (the kit's box_coords, which later boxes, pickers and buttons
// also use), and it is closed by the tutorials' continue button, with its
// ESC to the menu and its modes. Its text is `text` and then `tail` (an
// ending that several pages share), joined with nothing between them, with
// the markers the script's fill_in replaces; or what `compose` makes of the
// facts. A page whose text needs more rows than its box holds is shown in
// roomier_box instead, for itself only.
template <typename Facts>
struct Page {
  std::string_view text = {};
  std::string_view title = {};
  std::optional<ContinueMode> mode = ContinueMode::kEraseBox;
  std::string_view tail = {};
  std::string (*compose)(const Facts&) = nullptr;
  std::optional<dialogs::BoxCoords> box = std::nullopt;  // set before the page, and kept
  void (*after)(platform::Screen&) = nullptr;
  BoxStyle style = BoxStyle::kPlain;
  std::optional<dialogs::BoxCoords> roomier_box = std::nullopt;
};

// ---------------------------------------------------------------- the other actions
// Pages chosen by the facts, each shown in turn.
template <typename Facts>
struct Pages {
  std::span<const Page<Facts>> (*chosen)(const Facts&);
};

// The items a question sets, 1 to 9; an item not named keeps its last text.
using Items = std::array<std::optional<std::string_view>, 9>;

// The question picker of `kind`. An item or the question not named keeps
// what it was. `keep`: where in the facts the answer is also kept.
template <typename Facts>
struct Ask {
  dialogs::Kind kind;
  std::optional<std::string_view> question = std::nullopt;
  Items items = {};
  float Facts::*keep = nullptr;
};

// How an entry is read: a typed line, a single or a 32-bit whole number
// (the platform's line input), or key by key (read_number_entry).
enum class Reading : std::uint8_t { kLine, kSingle, kWhole, kKeys };
struct Typed {
  std::string text;        // kLine, kKeys
  float value = 0;         // the number typed: text_value of the text, or the single or the whole number
  std::int32_t whole = 0;  // kWhole
  EntryStatus status = EntryStatus::kPlainNumber;  // kKeys: read_number_entry's
};

// A typed entry: its question in a box alone (when given), then the entry
// at (row, column), or at the cursor when row is 0. The value typed is kept
// at `keep` in the facts, when given. The answer is what `judge` makes of
// it, which may keep more of it in the facts; without a judge, the value
// typed. With `expected`, the answer is 1 when it equals that, else 0.
template <typename Facts>
struct Entry {
  std::string_view question = {};
  int row = 0, column = 0;
  Reading reading = Reading::kLine;
  float (*judge)(Facts&, const Typed&) = nullptr;
  std::optional<float> expected = std::nullopt;
  float Facts::*keep = nullptr;  // where in the facts the value typed is also kept
};

// Prompt lines at rows 1 to 3 of column 1 (an empty one is not printed),
// then one click; the answer is 1 when it is released in the rectangle of
// text cells, else 0.
template <typename Facts>
struct ClickIn {
  std::int16_t left = 0, top = 0, right = 0, bottom = 0;
  std::array<std::string_view, 3> prompt = {};
  float Facts::*keep = nullptr;
};

// A drawing: its shapes, then what `draw` makes of the stage (a drawing that
// depends on the facts or takes random numbers).
template <typename Facts>
struct Drawing {
  std::span<const Shape> shapes = {};
  void (*draw)(Stage<Facts>&) = nullptr;
};

// Timed frames planned from the stage, played by the frames runner.
template <typename Facts>
struct Animation {
  std::vector<Frame> (*plan)(Stage<Facts>&);
};

// The continue button alone.
struct Button {
  ContinueMode mode = ContinueMode::kEraseBox;
};

// A point where only the rules decide.
struct Branch {};

// A step the form cannot say, written in the tutorial; its result is the
// row's answer.
template <typename Facts>
struct Own {
  float (*run)(Stage<Facts>&);
};

template <typename Facts>
using Action = std::variant<Page<Facts>, Pages<Facts>, Ask<Facts>, Entry<Facts>, ClickIn<Facts>, Drawing<Facts>,
                            Animation<Facts>, Button, Branch, Own<Facts>>;

// A step's row: what is cleared first, the box it sets (kept for what
// follows), its action, and what is cleared after it.
template <typename Step, typename Facts>
struct Row {
  Step step;
  Action<Facts> action;
  Wipes before = {};
  std::optional<dialogs::BoxCoords> box = std::nullopt;
  Wipes after = {};
};

// ---------------------------------------------------------------- the order
// When a rule holds: the row's answer is `answer` (any, when not given) and
// `holds` says so of the facts (when given).
template <typename Facts>
struct When {
  std::optional<float> answer = std::nullopt;
  bool (*holds)(const Facts&) = nullptr;
};

// An answer named by an enum of a question's items (Answer::kSucrose = 3),
// as the rules compare it.
template <typename Item>
constexpr float item(Item named) {
  return static_cast<float>(static_cast<int>(named));
}

template <typename Step, typename Facts>
struct Rule {
  Step from;
  When<Facts> when;
  Step to;
};

// A script: its rows in Step order, which may stand in up to four parts (a
// script may fill more than one file), each following on from the one
// before; its rules, of which the first that holds wins; the step it ends
// at, one past the last row; and what replaces the markers of its pages'
// texts, if any.
template <typename Step, typename Facts>
struct Script {
  std::array<std::span<const Row<Step, Facts>>, 4> parts;
  std::span<const Rule<Step, Facts>> rules;
  Step end;
  std::string (*fill_in)(std::string_view text, const Facts& facts) = nullptr;
};

// Whether every row stands at its step's place, counted from `first`.
template <typename Step, typename Facts>
constexpr bool in_step_order(std::span<const Row<Step, Facts>> rows, Step first) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (static_cast<std::size_t>(rows[i].step) != static_cast<std::size_t>(first) + i) return false;
  }
  return true;
}

// The row of `step`; a script whose rows are not in Step order is a fault
// of the program (std::logic_error).
template <typename Step, typename Facts>
const Row<Step, Facts>& row_of(const Script<Step, Facts>& script, Step step) {
  auto index = static_cast<std::size_t>(step);
  for (const std::span<const Row<Step, Facts>>& part : script.parts) {
    if (part.empty()) continue;
    const auto first = static_cast<std::size_t>(part.front().step);
    if (index >= first && index < first + part.size()) {
      const Row<Step, Facts>& row = part[index - first];
      if (row.step != step) break;
      return row;
    }
  }
  throw std::logic_error("a script's rows are not in step order");
}

// Where the script goes after `step` gave `answer`: the first rule from it
// that holds, else the next step (the end after the last row).
template <typename Step, typename Facts>
Step next_step(const Script<Step, Facts>& script, Step step, float answer, const Facts& facts) {
  for (const Rule<Step, Facts>& rule : script.rules) {
    if (rule.from != step) continue;
    if (rule.when.answer && answer != *rule.when.answer) continue;
    if (rule.when.holds != nullptr && !rule.when.holds(facts)) continue;
    return rule.to;
  }
  if (step == script.end) return step;
  return static_cast<Step>(static_cast<std::size_t>(step) + 1);
}

// ---------------------------------------------------------------- the runner
namespace form {

void wipe(PageKit& kit, const Wipe& wipe);
void wipe(PageKit& kit, const Wipes& wipes);
// The box alone and, when it has a mode, the continue button; in the
// roomier box, for this page only, when the text needs more rows.
void show_page(PageKit& kit, std::string_view text, std::string_view title, std::optional<ContinueMode> mode,
               void (*after)(platform::Screen&), BoxStyle style, const std::optional<dialogs::BoxCoords>& roomier_box);
Typed read_entry(platform::Machine& machine, Reading reading);
float click(PageKit& kit, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
            const std::array<std::string_view, 3>& prompt);

template <typename Step, typename Facts>
struct Runner {
  const Script<Step, Facts>& script;
  Stage<Facts>& stage;

  float operator()(const Page<Facts>& page) const {
    if (page.box) stage.kit.box_coords = *page.box;
    std::string text;
    if (page.compose != nullptr) {
      text = page.compose(stage.facts);
    } else {
      text = std::string(page.text).append(page.tail);
      if (script.fill_in != nullptr) text = script.fill_in(text, stage.facts);
    }
    show_page(stage.kit, text, page.title, page.mode, page.after, page.style, page.roomier_box);
    return 0;
  }
  float operator()(const Pages<Facts>& pages) const {
    for (const Page<Facts>& page : pages.chosen(stage.facts)) (*this)(page);
    return 0;
  }
  float operator()(const Ask<Facts>& ask) const {
    if (ask.question) stage.machine.common.question_text = std::string(*ask.question);
    for (std::size_t k = 0; k < ask.items.size(); ++k) {
      if (ask.items[k]) stage.kit.item_text[k + 1] = std::string(*ask.items[k]);
    }
    const float answer = stage.kit.ask(ask.kind, {});
    if (ask.keep != nullptr) stage.facts.*ask.keep = answer;
    return answer;
  }
  float operator()(const Entry<Facts>& entry) const {
    if (!entry.question.empty()) stage.kit.box_only(entry.question);
    if (entry.row != 0) stage.machine.screen.locate(entry.row, entry.column);
    const Typed typed = read_entry(stage.machine, entry.reading);
    if (entry.keep != nullptr) stage.facts.*entry.keep = typed.value;
    const float value = entry.judge != nullptr ? entry.judge(stage.facts, typed) : typed.value;
    if (entry.expected) return value == *entry.expected ? 1.0f : 0.0f;
    return value;
  }
  float operator()(const ClickIn<Facts>& c) const {
    const float hit = click(stage.kit, c.left, c.top, c.right, c.bottom, c.prompt);
    if (c.keep != nullptr) stage.facts.*c.keep = hit;
    return hit;
  }
  float operator()(const Drawing<Facts>& drawing) const {
    draw_shapes(stage.machine.screen, drawing.shapes);
    if (drawing.draw != nullptr) drawing.draw(stage);
    return 0;
  }
  float operator()(const Animation<Facts>& animation) const {
    FrameRunner(stage.machine).play(animation.plan(stage));
    return 0;
  }
  float operator()(const Button& button) const {
    stage.kit.continue_button(button.mode);
    return 0;
  }
  float operator()(const Branch&) const { return 0; }
  float operator()(const Own<Facts>& own) const { return own.run(stage); }
};

}  // namespace form

// Runs the script from `from` to its end: each row's wipes, box and action,
// then the step next_step gives.
template <typename Step, typename Facts>
void run_script(const Script<Step, Facts>& script, Stage<Facts>& stage, Step from) {
  const form::Runner<Step, Facts> runner{script, stage};
  for (Step step = from; step != script.end;) {
    const Row<Step, Facts>& row = row_of(script, step);
    form::wipe(stage.kit, row.before);
    if (row.box) stage.kit.box_coords = *row.box;
    const float answer = std::visit(runner, row.action);
    form::wipe(stage.kit, row.after);
    step = next_step(script, step, answer, stage.facts);
  }
}

}  // namespace tutorials
