// tubelab's question pickers, by the kinds its script asks with.
#pragma once

#include "platform/toolkit.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tubelab {

enum class Picker {
  kWide = 4,         // the question from question_text over a wide, short window
  kClearScreen = 6,  // the same on a cleared screen, five items
};

// clang-format off
// kind, rows, offset, window interior, border, title, question lines, clears the screen, "TOPICS" box
inline constexpr tutorials::AnswerPreset kAnswerRows[] = {
    {Picker::kWide, 3, 0, 3, 2, 9, 30, platform::WindowBorder::kBlank, "", {tutorials::question_at(1, 1)}, false, false},
    {Picker::kClearScreen, 5, 0, 3, 3, 15, 38, platform::WindowBorder::kBlank, "", {tutorials::question_at(1, 1)}, true, false},
};
// clang-format on
inline constexpr tutorials::AnswerTable kAnswers{kAnswerRows};

}  // namespace tubelab
