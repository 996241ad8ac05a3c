// The steps every script of the water-movement family is written in: a
// *page* (a framed text box, then the continue button, which erases the box
// unless told otherwise), a *box only*, *ask kind k* (the question picker),
// *clear below y* and *erase to y*. The kit holds what the scripts keep between steps: the box
// rectangle (kept until set again), the picker's items (an ask sets only the
// items it names, so the others keep their last text; a blank item is a row
// like any other) and the last answer. question_text lives in the shared
// block, machine.common.question_text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

// Texts joined from constant pieces and values, with nothing added between
// them.
template <typename... Pieces>
std::string join(const Pieces&... pieces) {
  std::string text;
  (text.append(std::string_view(pieces)), ...);
  return text;
}

// A page text with its markers ("{time}") replaced by their values, marker
// by marker; a marker may stand more than once. The search for a marker
// goes on after each value put in for it, so a value that holds its own
// marker is not filled in again; a later marker is, so no value holds one.
struct Marker {
  std::string_view name;
  std::string value;
};
std::string fill_markers(std::string_view text, std::initializer_list<Marker> markers);

class PageKit {
 public:
  PageKit(platform::Machine& machine, const AnswerTable& kinds, EscapeRule escape);

  dialogs::BoxCoords box_coords{};
  dialogs::ItemTexts item_text{};
  float answer = 0;

  // The text box at box_coords, then the continue button (row 1, `mode`).
  void page(std::string_view text, std::string_view title = {}, ContinueMode mode = ContinueMode::kEraseBox);
  // The text box alone.
  void box_only(std::string_view text, std::string_view title = {});
  // The continue button; kEraseBox erases the last box with its title.
  void continue_button(ContinueMode mode, int row = 1);
  // Erases the last text box as the chapters do by hand: its frame widened
  // by 2 more pixels (box_frame), and its title.
  void erase_last_box();
  // Sets items 1.. to `items` (the others keep their text), and the question
  // when one is given; returns the chosen item, also kept in `answer`.
  float ask(dialogs::Kind kind, std::initializer_list<std::string_view> items);
  float ask(dialogs::Kind kind, std::string_view question, std::initializer_list<std::string_view> items);
  void clear_below(float y);
  void erase_to(float y);

  platform::Machine& machine() { return machine_; }

 private:
  // The frame erasures stop 5 pixels above the box's top row, which is
  // where its title stands; without this the title's top pixel rows would
  // be left standing after the box has gone.
  void erase_title();

  platform::Machine& machine_;
  const AnswerTable& kinds_;
  EscapeRule escape_;
  dialogs::TitleCells last_title_;
};

}  // namespace tutorials
