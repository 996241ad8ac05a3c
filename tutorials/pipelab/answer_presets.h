// pipelab's question pickers, by the kinds its chapters ask with.
#pragma once

#include "platform/toolkit.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace pipelab {

enum class Picker {
  kNarrow = 2,      // the question from question_text over a narrow window
  kFlowsEqual = 3,  // "Will the flow through the pipes be equal?"
  kWide = 4,        // the question from question_text over a wide, short window
  kTopics = 6,      // the topics menu in its "TOPICS" box
};

// clang-format off
// kind, rows, offset, window interior, border, title, question lines, clears the screen, "TOPICS" box
inline constexpr tutorials::AnswerPreset kAnswerRows[] = {
    {Picker::kNarrow, 3, 0, 3, 2, 16, 22, platform::WindowBorder::kBlank, "", {tutorials::question_at(1, 1)}, false, false},
    {Picker::kFlowsEqual, 3, 0, 3, 2, 16, 22, platform::WindowBorder::kBlank, "",
     {tutorials::fixed_line(1, 1, "Will the flow through"), tutorials::fixed_line(2, 1, "the pipes be equal?")}, false, false},
    {Picker::kWide, 3, 0, 3, 2, 9, 30, platform::WindowBorder::kBlank, "", {tutorials::question_at(1, 1)}, false, false},
    {Picker::kTopics, 4, 0, 3, 3, 12, 38, platform::WindowBorder::kBlank, "", {}, false, true},
};
// clang-format on
inline constexpr tutorials::AnswerTable kAnswers{kAnswerRows};

}  // namespace pipelab
