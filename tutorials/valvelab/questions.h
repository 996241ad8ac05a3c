// "valvelab"'s questions, each with its answers named beside their texts
// (the items in picker order, numbered from 1 as the picker gives them), so
// that the rules and the chosen pages read the answers by name.
#pragma once

#include "tutorials/valvelab/answer_presets.h"
#include "tutorials/valvelab/steps.h"

namespace valvelab {

// How much water goes into the right leg, compared with the left (the
// apparatus draws it as amount_of the item). The first two items end with a
// blank.
enum class PutIn { kMore = 1, kLess = 2, kTheSame = 3 };
inline constexpr Ask kShouldWePutIn{.kind = Picker::kUnderUTube,
                                    .question = "Should we put in",
                                    .items = {"More ", "Less ", "The same amount"},
                                    .keep = &Facts::amount};
inline bool more_on_the_right(const Facts& facts) { return facts.amount == tutorials::item(PutIn::kMore); }
inline bool less_on_the_right(const Facts& facts) { return facts.amount == tutorials::item(PutIn::kLess); }

// What the left level will do when the valve opens; asked in both
// experiments.
enum class Level { kMoveUp = 1, kMoveDown = 2, kStayTheSame = 3 };
inline constexpr Ask kWillTheLevel{.kind = Picker::kUnderUTube,
                                   .question = "Will the level",
                                   .items = {"Move up?", "Move down?", "Stay the same?"},
                                   .keep = &Facts::prediction};

// Asked after the same amount and a wrong prediction.
enum class Difference { kYes = 1, kNo = 2, kDontKnow = 3 };
inline constexpr Ask kWasThereADifference{.kind = Picker::kUnderUTube,
                                          .question = "Was there a pressure difference?",
                                          .items = {"Yes", "No", "I don't know"},
                                          .keep = &Facts::pressure_difference};

// Asked with less plasma on the right and "Move down?".
enum class HowFarDown { kSameAsBefore = 1, kNotAsFar = 2, kFarther = 3 };
inline constexpr Ask kHowFarDownWillItGo{.kind = Picker::kUnderUTube,
                                         .question = "How far down will it go?",
                                         .items = {"Same as before", "Not as far as before", "Farther than before"},
                                         .keep = &Facts::distance_prediction};

// "Click on the side that had the higher pressure": the left side is the
// left half of the drawing, text columns 0 to 14 of rows up to 15; a
// release anywhere else, even on the text rows or the margin, is the right
// side.
enum class Side { kRight = 0, kLeft = 1 };
inline constexpr ClickIn kClickTheHigherSide{.left = 0, .top = 0, .right = 14, .bottom = 15, .keep = &Facts::side};

}  // namespace valvelab
