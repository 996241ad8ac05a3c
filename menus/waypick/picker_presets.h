// The program menu's picker. One key typed before the menu is shown is
// dropped, so it does not choose from the menu.
#pragma once

#include "dialogs/dialogs.h"

namespace waypick {

enum class Picker { kProgramOptions = 1 };

inline constexpr dialogs::PickerPreset kPickerRows[] = {
    {Picker::kProgramOptions, 7, 3, 3, 21, 38, "PROGRAM OPTIONS", false},
};
inline constexpr dialogs::PickerTable kPickers{kPickerRows, /*select_sixteen_colour_mode_first=*/false,
                                               /*drop_pending_key=*/true};

}  // namespace waypick
