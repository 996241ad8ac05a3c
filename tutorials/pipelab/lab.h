// What the chapters of "pipelab" and its collection runs share: the machine
// with the program's page kit and interrupt registers that a collection runs
// on, the answers the chapters' rules name, and the small text steps they
// are all written in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/common/script_form.h"

namespace pipelab {

struct Lab {
  platform::Machine& machine;
  tutorials::PageKit& kit;
  platform::Registers& registers;  // for the pointer's display page

  platform::Screen& screen() { return machine.screen; }
};

// A collection run from a chapter's step works on the chapter's stage.
template <typename Facts>
Lab lab_of(tutorials::Stage<Facts>& stage) {
  return {stage.machine, stage.kit, stage.registers};
}

// The words of the script form the chapters' rows are written in, which a
// file of rows names unqualified with `using namespace script_words;`.
namespace script_words {
using namespace tutorials::shapes;
using tutorials::Ask;
using tutorials::Button;
using tutorials::ClickIn;
using tutorials::ContinueMode;
using tutorials::Drawing;
using tutorials::Entry;
using tutorials::kBoxAlone;
using tutorials::kClearScreen;
using tutorials::kContinueLabel;
using tutorials::kLastBox;
using tutorials::Own;
using tutorials::Pages;
using tutorials::Reading;
using tutorials::Stage;
using tutorials::Typed;
using tutorials::wipe_from;
using tutorials::wipe_to;
}  // namespace script_words

// ---------------------------------------------------------------- answers
using tutorials::item;

using tutorials::Items;

// "Yes", "No", "I don't know": the items of most of the chapters' questions.
enum class Reply : std::uint8_t { kYes = 1, kNo = 2, kDontKnow = 3 };
inline constexpr Items kYesNoDontKnow = {"Yes", "No", "I don't know"};

// A click in the region asked for, or elsewhere.
enum class Hit : std::uint8_t { kOutside = 0, kInside = 1 };

// The shortest collection time taken, in seconds: a shorter one has too
// much error in its measurement.
inline constexpr std::int32_t kShortestTime = 5;

// A typed value the chapter takes, or refuses with a warning and asks again.
enum class Acceptance : std::uint8_t { kRefused = 0, kAccepted = 1 };
constexpr float accepted_if(bool accepted) { return item(accepted ? Acceptance::kAccepted : Acceptance::kRefused); }

// ---------------------------------------------------------------- texts
// The number text of a single: its print form without the sign position
// (a minus stays) and without the trailing blank.
std::string plain_text(float value);
// The texts of a whole number (a collection time, an elapsed count): all its
// digits, as a 32-bit whole number prints; the printed form has the sign
// position in front and one blank behind.
std::string whole_text(std::int64_t value);
std::string printed_whole(std::int64_t value);

// Prints a text at a cell, cut at column 40: a label, read-out or summary
// value never runs on into the next row.
void print_at(platform::Screen& screen, int row, int column, std::string_view text);

// A pixel row that may be fractional (the series' 2.5-pixel steps): every
// such row goes through this one rounding, half to even.
int pixel_row(float y);

}  // namespace pipelab
