// Every program's table of question-picker kinds. Each program of the
// water-movement family passes its own table to choose_answer.
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {

namespace {

using platform::WindowBorder;

constexpr QuestionLine question_at(int row, int column) { return {row, column, {}, true}; }
constexpr QuestionLine fixed_line(int row, int column, std::string_view text) { return {row, column, text, false}; }

// clang-format off
// kind, rows, offset, window interior, border, title, question lines, clears the screen, "TOPICS" box
constexpr AnswerPreset kPipelab[] = {
    {2, 3, 0, 3, 2, 16, 22, WindowBorder::kBlank, "", {question_at(1, 1)}, false, false},
    {3, 3, 0, 3, 2, 16, 22, WindowBorder::kBlank, "",
     {fixed_line(1, 1, "Will the flow through"), fixed_line(2, 1, "the pipes be equal?")}, false, false},
    {4, 3, 0, 3, 2, 9, 30, WindowBorder::kBlank, "", {question_at(1, 1)}, false, false},
    {6, 4, 0, 3, 3, 12, 38, WindowBorder::kBlank, "", {}, false, true},  // the topics menu
};

constexpr AnswerPreset kTubelab[] = {
    {4, 3, 0, 3, 2, 9, 30, WindowBorder::kBlank, "", {question_at(1, 1)}, false, false},
    {6, 5, 0, 3, 3, 15, 38, WindowBorder::kBlank, "", {question_at(1, 1)}, true, false},
};

constexpr AnswerPreset kSievelab[] = {
    {1, 4, 0, 3, 2, 24, 35, WindowBorder::kBlank, "", {question_at(1, 2)}, false, false},
    {2, 3, 0, 3, 2, 16, 22, WindowBorder::kBlank, "",
     {fixed_line(1, 1, "Was the size of the sucrose"), fixed_line(2, 1, "molecules the important factor?")}, false, false},
    {4, 4, 0, 3, 2, 12, 37, WindowBorder::kBlank, "", {question_at(1, 1)}, false, false},
    {5, 3, 0, 3, 2, 14, 35, WindowBorder::kBlank, "",
     {fixed_line(1, 1, "What happens to the"), question_at(2, 1)}, false, false},
    {6, 3, 14, 17, 2, 24, 35, WindowBorder::kBlank, "", {question_at(16, 2)}, false, false},  // under the drawing
};

constexpr AnswerPreset kValvelab[] = {
    {6, 3, 15, 18, 2, 24, 35, WindowBorder::kBlank, "", {question_at(17, 2)}, false, false},  // under the U-tube
};

constexpr AnswerPreset kRillpick[] = {
    {1, 4, 0, 3, 3, 12, 38, WindowBorder::kDoubleLine, "DO YOU WANT TO", {}, false, false},
};
// clang-format on

}  // namespace

const AnswerTable pipelab_answers{kPipelab};
const AnswerTable tubelab_answers{kTubelab};
const AnswerTable sievelab_answers{kSievelab};
const AnswerTable valvelab_answers{kValvelab};
const AnswerTable rillpick_answers{kRillpick};

}  // namespace tutorials
