// tailsim's pickers, by the kinds the program opens them with. The set
// pickers (kinds 3 to 5) are the nephron simulations' own, in datasets.
#pragma once

#include "dialogs/dialogs.h"

namespace tailsim {

enum class Picker { kOptions = 1, kChangeAfterFailure = 2, kChangeAfterSuccess = 6 };

// clang-format off
inline constexpr dialogs::PickerPreset kPickerRows[] = {
    {Picker::kOptions,            5, 3, 3, 20, 38, "OPTIONS", false},
    {Picker::kChangeAfterFailure, 4, 3, 3, 20, 38, "CHANGE",  false},
    {Picker::kChangeAfterSuccess, 4, 3, 3, 20, 38, "OPTIONS", false},
};
// clang-format on
inline constexpr dialogs::PickerTable kPickers{kPickerRows};

}  // namespace tailsim
