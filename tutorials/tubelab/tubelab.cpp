#include "tutorials/tubelab/tubelab.h"

#include <variant>

#include "platform/screen.h"
#include "suite/run_names.h"
#include "tutorials/tubelab/answer_presets.h"
#include "tutorials/tubelab/apparatus.h"
#include "tutorials/tubelab/transmural.h"

namespace tubelab {

namespace {

// Where the typed transmural pressure is read: right after the question's
// second line.
constexpr int kEntryRow = 6, kEntryColumn = 21;
// The entry's question box, and the typed line, lie above this row.
constexpr float kEntryErase = 132;

int text_rows(const dialogs::BoxCoords& box) { return box.bottom - box.top - 1; }

int rows_needed(const std::string& text, const dialogs::BoxCoords& box) {
  return static_cast<int>(dialogs::wrap_text(text, box.right - box.left - 1, platform::kTextRows).size());
}

}  // namespace

Tubelab::Tubelab(platform::Machine& machine)
    : machine_(machine), kit_(machine, kAnswers, tutorials::EscapeRule::kLeavesForMenu) {}

void Tubelab::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  screen.cls();
  kit_.box_coords = kMainBox;
  script();
  machine_.common.returning_from_tutorial = 1;
  machine_.chain_program(suite::kRillpick);
}

void Tubelab::script() {
  Step step = Step::kLeak;
  while (step != Step::kEnd) {
    const Row& row = row_of(step);
    wipe(row.before);
    if (row.box) kit_.box_coords = *row.box;
    const float answer = std::visit([this](const auto& action) { return run(action); }, row.action);
    wipe(row.after);
    step = next_step(step, answer, flows_answer_);
  }
  machine_.screen.cls();
}

void Tubelab::wipe(const Wipe& wipe) {
  switch (wipe.kind) {
    case Wipe::Kind::kNone: break;
    case Wipe::Kind::kScreen: machine_.screen.cls(); break;
    case Wipe::Kind::kTo: kit_.erase_to(wipe.y); break;
  }
}

float Tubelab::run(const Page& page) {
  box_text_ =
      tutorials::join(page.lead, page.typed ? std::string_view(typed_text_) : std::string_view(), page.text, page.tail);
  const dialogs::BoxCoords kept = kit_.box_coords;
  if (page.roomier_box && rows_needed(box_text_, kept) > text_rows(kept)) kit_.box_coords = *page.roomier_box;
  kit_.page(box_text_, page.title, page.mode);
  kit_.box_coords = kept;
  return 0;
}

float Tubelab::run(const Ask& ask) {
  if (ask.question) machine_.common.question_text = std::string(*ask.question);
  for (std::size_t k = 0; k < ask.items.size(); ++k) {
    if (ask.items[k]) kit_.item_text[k + 1] = std::string(*ask.items[k]);
  }
  const float answer = kit_.ask(ask.kind, {});
  if (ask.kept_as_flows_answer) flows_answer_ = answer;
  return answer;
}

// Asked again, with no message, until the typed line holds only digits,
// blanks and "-".
float Tubelab::run(const Entry& entry) {
  TypedPressure judged;
  do {
    kit_.erase_to(kEntryErase);
    kit_.box_only(entry.question);
    machine_.screen.locate(kEntryRow, kEntryColumn);
    typed_text_ = machine_.input_line();
    judged = judge_typed(typed_text_);
    difference_seen_ = judged.difference_seen;
  } while (!judged.taken);
  typed_value_ = judged.value;
  kit_.erase_to(kEntryErase);
  return typed_value_ == entry.expected ? 1.0f : 0.0f;
}

float Tubelab::run(const Draw& draw) {
  switch (draw.picture) {
    case Picture::kPressureTable: draw_pressure_table(machine_.screen); break;
    case Picture::kHoses: draw_hoses(machine_.screen); break;
  }
  return 0;
}

float Tubelab::run(const Button& button) {
  kit_.continue_button(button.mode);
  return 0;
}

float Tubelab::run(const ClickIn& click) {
  platform::Screen& screen = machine_.screen;
  for (std::size_t line = 0; line < click.prompt.size(); ++line) {
    if (click.prompt[line].empty()) continue;
    screen.locate(static_cast<int>(line) + 1, 1);
    screen.print(click.prompt[line]);
  }
  kit_.answer = tutorials::wait_click_in_region(machine_, click.left, click.top, click.right, click.bottom).answer();
  return kit_.answer;
}

}  // namespace tubelab
