/*
 * Carries out the steps of a tutorial script on the machine's screen: it draws a box, waits for
 * the button, erases, and asks a question. box_only remembers where the title stands, and the
 * erasing steps use that once and then forget it. The box's frame is not kept here but read from
 * the machine's common block.
 */
#include "tutorials/common/page_kit.h"

namespace tutorials {

// Machine and table are held by reference, so both must outlive the kit.
PageKit::PageKit(platform::Machine& machine, const AnswerTable& kinds, EscapeRule escape)
    : machine_(machine), kinds_(kinds), escape_(escape) {}

void PageKit::box_only(std::string_view text, std::string_view title) {
  // An empty title resets the record, so a later erasure does not blank the cells of an earlier
  // box's title.
  last_title_ = title.empty() ? dialogs::TitleCells{}
                              : dialogs::title_cells(box_coords, title, dialogs::kFrameKeepingBox.title_rule);
  const std::string lost = dialogs::show_text_box(machine_, text, box_coords, title, dialogs::kFrameKeepingBox);
  if (!lost.empty()) machine_.report_text_cut(lost);
}

void PageKit::page(std::string_view text, std::string_view title, ContinueMode mode) {
  box_only(text, title);
  continue_button(mode);
}

void PageKit::continue_button(ContinueMode mode, int row) {
  wait_continue_button(machine_, row, mode, box_coords, escape_);
  // Not reached when Esc hands over to the menu, as the wait then leaves by an exception.
  if (mode == ContinueMode::kEraseBox) erase_title();
}

void PageKit::erase_last_box() {
  const platform::CommonBlock& block = machine_.common;
  machine_.screen.fill_box(static_cast<int>(block.box_frame_x1) - 2, static_cast<int>(block.box_frame_y1) - 2,
                           static_cast<int>(block.box_frame_x2) + 2, static_cast<int>(block.box_frame_y2) + 2, 0);
  erase_title();
}

void PageKit::erase_title() {
  if (last_title_.text.empty()) return;
  const int x = 8 * (last_title_.column - 1);
  const int y = 8 * (last_title_.row - 1);
  // A title of 7 characters at column 17, row 3 covers x 128 to 183 and y 16 to 23.
  machine_.screen.fill_box(x, y, x + 8 * static_cast<int>(last_title_.text.size()) - 1, y + 7, 0);
  last_title_ = {};
}

float PageKit::ask(dialogs::Kind kind, std::initializer_list<std::string_view> items) {
  int k = 1;
  // Items count from 1, so slot 0 is never written.
  for (std::string_view item : items) item_text[static_cast<std::size_t>(k++)] = std::string(item);
  answer = choose_answer(machine_, kind, kinds_, item_text, box_coords);
  return answer;
}

float PageKit::ask(dialogs::Kind kind, std::string_view question, std::initializer_list<std::string_view> items) {
  machine_.common.question_text = std::string(question);
  return ask(kind, items);
}

std::string fill_markers(std::string_view text, std::initializer_list<Marker> markers) {
  std::string filled(text);
  for (const Marker& marker : markers) {
    for (std::size_t at = filled.find(marker.name); at != std::string::npos;
         at = filled.find(marker.name, at + marker.value.size())) {
      filled.replace(at, marker.name.size(), marker.value);
    }
  }
  return filled;
}

void PageKit::clear_below(float y) { clear_to_corner(machine_.screen, 0, y); }

// Without the namespace the name would find this member instead of the free function.
void PageKit::erase_to(float y) { tutorials::erase_to(machine_.screen, y); }

}  // namespace tutorials
