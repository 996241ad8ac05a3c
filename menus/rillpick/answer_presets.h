// The water-movement menu's question picker.
#pragma once

#include "platform/toolkit.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace rillpick {

enum class Picker { kMenu = 1 };

// clang-format off
// kind, rows, offset, window interior, border, title, question lines, clears the screen, "TOPICS" box
inline constexpr tutorials::AnswerPreset kAnswerRows[] = {
    {Picker::kMenu, 4, 0, 3, 3, 12, 38, platform::WindowBorder::kDoubleLine, "DO YOU WANT TO", {}, false, false},
};
// clang-format on
inline constexpr tutorials::AnswerTable kAnswers{kAnswerRows};

}  // namespace rillpick
