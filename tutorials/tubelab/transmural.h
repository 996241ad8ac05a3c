// Judging a typed transmural pressure: which lines the entry takes, and the
// number it stands for.
#pragma once

#include <string_view>

namespace tubelab {

// Whether every character of the typed text is a digit, a blank or "-"; an
// entry that is not is asked again. difference_seen is set afresh: 1 when
// the text holds a "-", else 0.
bool entry_taken(std::string_view typed_text, float& difference_seen);

// The number judged: with a difference seen, the number the text before the
// first "-" begins with minus the number the text after it begins with (so
// "10 - 3" is 7, "7-" is 7 and "-7" is -7); otherwise the number the whole
// text begins with. A text without a number reads as 0.
float typed_value(std::string_view typed_text, float difference_seen);

}  // namespace tubelab
