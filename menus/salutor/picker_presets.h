// The start program's picker: the menu on which a student practises
// choosing options.
#pragma once

#include "dialogs/dialogs.h"

namespace salutor {

enum class Picker { kPracticeMenu = 1 };

inline constexpr dialogs::PickerPreset kPickerRows[] = {
    {Picker::kPracticeMenu, 5, 3, 3, 20, 38, "OPTIONS", false},
};
inline constexpr dialogs::PickerTable kPickers{kPickerRows};

}  // namespace salutor
