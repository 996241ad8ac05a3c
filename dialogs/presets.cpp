// Every program's table of picker kinds. The rows are small constants; each
// program passes its own table to choose_option.
#include "dialogs/dialogs.h"

namespace dialogs {
namespace {

// The three set pickers are the same in the four nephron simulations.
constexpr PickerPreset kSaveAs{3, 6, 3, 10, 20, 30, "SAVE AS", true};
constexpr PickerPreset kCompareWith{4, 6, 3, 10, 20, 30, "COMPARE WITH", true};
constexpr PickerPreset kFirstDataSet{5, 6, 3, 10, 20, 30, "FIRST DATA SET", true};

// clang-format off
constexpr PickerPreset kWholesim[] = {
    {1, 5, 3, 3, 20, 38, "OPTIONS", false},       // options menu
    {2, 6, 3, 3, 20, 38, "CHANGE", false},        // change menu after a failed run
    kSaveAs,
    kCompareWith,
    kFirstDataSet,
    {6, 6, 3, 3, 20, 37, "DATA OPTIONS", false},  // view menu
    {7, 6, 3, 3, 20, 38, "OPTIONS", false},       // change menu after a successful run
};

constexpr PickerPreset kTailsim[] = {
    {1, 5, 3, 3, 20, 38, "OPTIONS", false},
    {2, 4, 3, 3, 20, 38, "CHANGE", false},
    kSaveAs,
    kCompareWith,
    kFirstDataSet,
    {6, 4, 3, 3, 20, 38, "OPTIONS", false},
};

constexpr PickerPreset kEarlysim[] = {
    {1, 5, 3, 3, 20, 38, "OPTIONS", false},  // also the change menu after a successful run
    {2, 5, 3, 3, 20, 38, "CHANGE", false},
    kSaveAs,
    kCompareWith,
    kFirstDataSet,
};

constexpr PickerPreset kTuftsim[] = {
    {1, 5, 3, 3, 20, 38, "OPTIONS", false},
    {2, 5, 3, 3, 20, 38, "CHANGE", false},
    kSaveAs,
    kCompareWith,
    kFirstDataSet,
};

constexpr PickerPreset kBufsim[] = {
    {1, 4, 3, 3, 20, 38, "OPTIONS", false},
    {2, 4, 3, 3, 20, 38, "CHANGE", false},
    {3, 5, 3, 10, 20, 30, "SAVE AS", true},  // the five experiments only
};

constexpr PickerPreset kWaypick[] = {
    {1, 7, 3, 3, 21, 38, "PROGRAM OPTIONS", false},
};

// clang-format on

constexpr PickerPreset kSalutor[] = {
    {1, 5, 3, 3, 20, 38, "OPTIONS", false},  // the menu practice
};

}  // namespace

const PickerTable wholesim_pickers{kWholesim};
const PickerTable tailsim_pickers{kTailsim};
const PickerTable earlysim_pickers{kEarlysim};
const PickerTable tuftsim_pickers{kTuftsim};
const PickerTable bufsim_pickers{kBufsim, true, false};
const PickerTable waypick_pickers{kWaypick, false, true};
const PickerTable salutor_pickers{kSalutor};

}  // namespace dialogs
