// The question picker of the water-movement family: the option picker's
// selection loop in a window that may sit low under a drawing, with the
// question printed above it.
#include <string>

#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

float choose_answer(platform::Machine& machine, dialogs::Kind kind, const AnswerTable& table,
                    const dialogs::ItemTexts& item_text, const dialogs::BoxCoords& box_coords) {
  platform::Screen& screen = machine.screen;
  platform::Toolkit& toolkit = machine.toolkit;
  const AnswerPreset& preset = dialogs::preset_of(table.presets, kind, "choose_answer");
  if (preset.clears_screen) screen.cls();

  toolkit.show_mouse();
  screen.locate(1, 1);

  toolkit.open_window(1, {.top = preset.top,
                          .left = preset.left,
                          .bottom = preset.bottom,
                          .right = preset.right,
                          .title = std::string(preset.title),
                          .border = preset.border});

  // In whatever colours are in force (the window leaves its own, 15 on 1).
  for (const QuestionLine& line : preset.lines) {
    const std::string_view text = line.from_question_text ? machine.common.question_text : line.text;
    if (line.row == 0 || text.empty()) continue;
    screen.locate(line.row, line.column);
    screen.print(text);
  }
  if (preset.topics_box) {
    toolkit.hide_mouse();
    dialogs::show_text_box(machine, "", box_coords, "TOPICS", dialogs::kFrameKeepingBox);
    toolkit.show_mouse();
  }

  return static_cast<float>(dialogs::select_item(machine, item_text, preset.rows, preset.offset));
}

}  // namespace tutorials
