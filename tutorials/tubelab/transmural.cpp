#include "tutorials/tubelab/transmural.h"

#include "platform/numbers.h"

namespace tubelab {

bool entry_taken(std::string_view typed_text, float& difference_seen) {
  difference_seen = 0;
  for (char c : typed_text) {
    if (c == '-') {
      difference_seen = 1;
    } else if ((c < '0' || c > '9') && c != ' ') {
      return false;
    }
  }
  return true;
}

float typed_value(std::string_view typed_text, float difference_seen) {
  if (difference_seen == 0) return platform::text_value(typed_text);
  const std::size_t minus = typed_text.find('-');
  if (minus == std::string_view::npos) return platform::text_value(typed_text);
  // The part after the first "-" is read as far as a number goes, so a
  // second "-" right after the first is that number's sign.
  return platform::text_value(typed_text.substr(0, minus)) - platform::text_value(typed_text.substr(minus + 1));
}

}  // namespace tubelab
