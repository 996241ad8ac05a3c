// tubelab's questions: the items each one lists, and the answers its rules
// name by them (item(Widest::kTube2)); then what an entry and a click
// answer. A question that names no items lists those the question before
// it left.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tutorials/common/script_form.h"

namespace tubelab {

using tutorials::Items;

// "Do the tubes have the same diameter?"
enum class SameDiameter { kYes = 1, kNo, kDontKnow };
inline constexpr Items kSameDiameterItems = {"Yes", "No", "I don't know"};

// "Which one has the biggest diameter?"
enum class Widest { kTube1 = 1, kTube2, kTube3 };
inline constexpr Items kWidestItems = {"Tube 1", "Tube 2", "Tube 3"};

// "What happens to flow?"
enum class WhatHappens { kIncreases = 1, kDecreases, kNoChange, kNoClue, kWhatWasTheQuestion };
inline constexpr Items kWhatHappensItems = {"It increases", "It decreases", "It doesn't change", "I haven't a clue",
                                            "What was the question?"};

// "What will this do to flow?", asked twice in the one-step dialogue.
enum class Effect { kIncrease = 1, kDecrease, kNoEffect };
inline constexpr Items kEffectItems = {"Increase it", "Decrease it", "Have no effect"};

// "Will the flows be the same?", and the questions about the hoses after
// it, which keep its items; the heights question empties the third row,
// which can still be chosen.
enum class Hoses { kYes = 1, kNo, kNotSure };
inline constexpr Items kHosesItems = {"Yes", "No", "I'm not sure"};
inline constexpr Items kHeightsItems = {std::nullopt, std::nullopt, ""};

// A typed transmural pressure against the one expected, and a click on the
// drawing against its rectangle.
enum class Judged { kWrong = 0, kRight = 1 };
enum class Click { kOutside = 0, kInside = 1 };

}  // namespace tubelab
