// valvelab's question picker: its only kind, under the U-tube.
#pragma once

#include "platform/toolkit.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace valvelab {

enum class Picker { kUnderUTube = 6 };

// clang-format off
// kind, rows, offset, window interior, border, title, question lines, clears the screen, "TOPICS" box
inline constexpr tutorials::AnswerPreset kAnswerRows[] = {
    {Picker::kUnderUTube, 3, 15, 18, 2, 24, 35, platform::WindowBorder::kBlank, "", {tutorials::question_at(17, 2)}, false, false},
};
// clang-format on
inline constexpr tutorials::AnswerTable kAnswers{kAnswerRows};

}  // namespace valvelab
