// tuftsim's pickers, by the kinds the program opens them with. The set
// pickers (kinds 3 to 5) are the nephron simulations' own, in datasets.
#pragma once

#include "dialogs/dialogs.h"

namespace tuftsim {

// The change menu is the same after a failed run and a successful one.
enum class Picker { kOptions = 1, kChange = 2 };

// clang-format off
inline constexpr dialogs::PickerPreset kPickerRows[] = {
    {Picker::kOptions, 5, 3, 3, 20, 38, "OPTIONS", false},
    {Picker::kChange,  5, 3, 3, 20, 38, "CHANGE",  false},
};
// clang-format on
inline constexpr dialogs::PickerTable kPickers{kPickerRows};

}  // namespace tuftsim
