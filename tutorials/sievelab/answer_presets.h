// sievelab's question pickers, by the kinds its script asks with.
#pragma once

#include "platform/toolkit.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace sievelab {

enum class Picker {
  kTall = 1,          // the question from question_text at column 2 over a tall window
  kSizeFactor = 2,    // "Was the size of the sucrose molecules the important factor?"
  kWide = 4,          // the question from question_text over a wide window
  kWhatHappens = 5,   // "What happens to the" and question_text under it
  kUnderDrawing = 6,  // the question and the window under the osmometer
};

// clang-format off
// kind, rows, offset, window interior, border, title, question lines, clears the screen, "TOPICS" box
inline constexpr tutorials::AnswerPreset kAnswerRows[] = {
    {Picker::kTall, 4, 0, 3, 2, 24, 35, platform::WindowBorder::kBlank, "", {tutorials::question_at(1, 2)}, false, false},
    {Picker::kSizeFactor, 3, 0, 3, 2, 16, 22, platform::WindowBorder::kBlank, "",
     {tutorials::fixed_line(1, 1, "Was the size of the sucrose"), tutorials::fixed_line(2, 1, "molecules the important factor?")},
     false, false},
    {Picker::kWide, 4, 0, 3, 2, 12, 37, platform::WindowBorder::kBlank, "", {tutorials::question_at(1, 1)}, false, false},
    {Picker::kWhatHappens, 3, 0, 3, 2, 14, 35, platform::WindowBorder::kBlank, "",
     {tutorials::fixed_line(1, 1, "What happens to the"), tutorials::question_at(2, 1)}, false, false},
    {Picker::kUnderDrawing, 3, 14, 17, 2, 24, 35, platform::WindowBorder::kBlank, "", {tutorials::question_at(16, 2)}, false, false},
};
// clang-format on
inline constexpr tutorials::AnswerTable kAnswers{kAnswerRows};

}  // namespace sievelab
