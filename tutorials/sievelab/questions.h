// sievelab's questions: the items each one lists, and the answers its rules
// and composed pages name by them (item(Rate::kDecreased)); a picker gives
// the item chosen, 1 for the first. A question that names no items lists
// those the question before it left.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tutorials/common/script_form.h"

namespace sievelab {

using tutorials::Items;

// "Will they change significantly?", "Did the hydrostatic pressure
// change?", the particle-size question, and with a blank fourth item "Does
// this influence water movement?" and "Did the water move?".
enum class YesNo { kYes = 1, kNo, kDontKnow, kBlank };
inline constexpr Items kYesNoItems = {"Yes", "No", "I don't know"};
inline constexpr Items kYesNoBlankItems = {"Yes", "No", "I don't know", ""};

// "What did the RATE of water movement do?"
enum class Rate { kIncreased = 1, kDecreased, kStayedConstant, kDontRemember };
inline constexpr Items kRateItems = {"It increased", "It decreased", "It stayed constant", "I don't remember"};

// "Was your prediction right?"
enum class WasItRight { kYes = 1, kNo, kWhatDidISay };
inline constexpr Items kWasItRightItems = {"Yes", "No", "What did I say?"};

// "What did your data show?" after the particle-size series.
enum class SizeData { kFactor = 1, kNotAFactor, kNotSure };
inline constexpr Items kSizeDataItems = {"Particle size is a factor", "Particle size is not a factor", "I'm not sure"};

// "What did your data show?" after the concentration series.
enum class ConcentrationData { kFactor = 1, kNotAFactor, kBlank };
inline constexpr Items kConcentrationDataItems = {"Concentration is a factor", "Concentration is NOT a factor", ""};

// "What happened to osmotic pressure?"
enum class Pressure { kWentUp = 1, kWentDown, kStayedTheSame };
inline constexpr Items kPressureItems = {"It went up", "It went down", "It stayed the same"};

// "What does this 'stuff' consist of?" ("Plasma " with its trailing blank).
enum class Stuff { kWholeBlood = 1, kPlasma, kWaterIonsAndSmallMolecules, kJustWater };
inline constexpr Items kStuffItems = {"Whole blood", "Plasma ", "Water, ions, and small molecules", "Just water"};

// "protein concentration?" and "osmotic force due to the protein?", under
// "What happens to the".
enum class Protein { kIncreases = 1, kDecreases, kStaysConstant };
inline constexpr Items kProteinItems = {"It increases", "It decreases", "It stays constant"};

// "Which way does the water move?" (the fourth item is still blank).
enum class WhichWay { kInsideToOutside = 1, kOutsideToInside, kNotSure, kBlank };
inline constexpr Items kWhichWayItems = {"Inside to outside of the tubule", "Outside to inside of the tubule",
                                         "I'm not sure"};

// "Where is the higher concentration?"
enum class Higher { kInside = 1, kOutside, kBlank };
inline constexpr Items kHigherItems = {"Inside the tubule", "Outside the tubule", ""};

// The side click: a release on the left half of the drawing, or anywhere
// else.
enum class SideClick { kRight = 0, kLeft = 1 };

}  // namespace sievelab
