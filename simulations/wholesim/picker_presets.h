// wholesim's pickers, by the kinds the program opens them with. The set
// pickers (kinds 3 to 5) are the nephron simulations' own, in datasets.
#pragma once

#include "dialogs/dialogs.h"

namespace wholesim {

enum class Picker { kOptions = 1, kChangeAfterFailure = 2, kViewMenu = 6, kChangeAfterSuccess = 7 };

// clang-format off
inline constexpr dialogs::PickerPreset kPickerRows[] = {
    {Picker::kOptions,             5, 3, 3, 20, 38, "OPTIONS",      false},
    {Picker::kChangeAfterFailure,  6, 3, 3, 20, 38, "CHANGE",       false},
    {Picker::kViewMenu,            6, 3, 3, 20, 37, "DATA OPTIONS", false},
    {Picker::kChangeAfterSuccess,  6, 3, 3, 20, 38, "OPTIONS",      false},
};
// clang-format on
inline constexpr dialogs::PickerTable kPickers{kPickerRows};

}  // namespace wholesim
