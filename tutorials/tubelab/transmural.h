// Judging a typed transmural pressure: which lines the entry takes, and the
// number it stands for; and the judge of the script's entry rows.
#pragma once

#include <string_view>

#include "tutorials/common/script_form.h"
#include "tutorials/tubelab/steps.h"

namespace tubelab {

struct TypedPressure {
  // Every character of the typed text is a digit, a blank or "-"; a line
  // not taken is asked again.
  bool taken = false;
  // A "-" stands in the text, before any character that refuses it.
  bool difference_seen = false;
  // For a line taken: with a difference seen, the number the text before the
  // first "-" begins with minus the number the text after it begins with
  // (so "10 - 3" is 7, "7-" is 7 and "-7" is -7); otherwise the number the
  // whole text begins with. A text without a number reads as 0.
  float value = 0;
};
TypedPressure judge_typed(std::string_view typed_text);

// The judge of an entry row: keeps the typed text, whether it was taken and
// (only when it was) its value in the facts, and answers the value kept.
float judge_transmural(Facts& facts, const tutorials::Typed& typed);

}  // namespace tubelab
