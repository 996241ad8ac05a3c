// bufsim's pickers, by the kinds the program opens them with. The program
// draws in the four-colour mode, so its pickers select the sixteen-colour
// mode first.
#pragma once

#include "dialogs/dialogs.h"

namespace bufsim {

enum class Picker { kOptions = 1, kChange = 2, kSaveAs = 3 };

// clang-format off
inline constexpr dialogs::PickerPreset kPickerRows[] = {
    {Picker::kOptions, 4, 3, 3,  20, 38, "OPTIONS", false},
    {Picker::kChange,  4, 3, 3,  20, 38, "CHANGE",  false},
    {Picker::kSaveAs,  5, 3, 10, 20, 30, "SAVE AS", true},  // the five experiments only
};
// clang-format on
inline constexpr dialogs::PickerTable kPickers{kPickerRows, /*select_sixteen_colour_mode_first=*/true};

}  // namespace bufsim
