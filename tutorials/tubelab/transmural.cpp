#include "tutorials/tubelab/transmural.h"

#include "platform/numbers.h"

namespace tubelab {

namespace {

float value_of(std::string_view typed_text, bool difference_seen) {
  if (!difference_seen) return platform::text_value(typed_text);
  const std::size_t minus = typed_text.find('-');
  // The part after the first "-" is read as far as a number goes, so a
  // second "-" right after the first is that number's sign.
  return platform::text_value(typed_text.substr(0, minus)) - platform::text_value(typed_text.substr(minus + 1));
}

}  // namespace

TypedPressure judge_typed(std::string_view typed_text) {
  TypedPressure judged;
  for (char c : typed_text) {
    if (c == '-') {
      judged.difference_seen = true;
    } else if ((c < '0' || c > '9') && c != ' ') {
      return judged;
    }
  }
  judged.taken = true;
  judged.value = value_of(typed_text, judged.difference_seen);
  return judged;
}

float judge_transmural(Facts& facts, const tutorials::Typed& typed) {
  const TypedPressure judged = judge_typed(typed.text);
  facts.typed_text = typed.text;
  facts.rejected = !judged.taken;
  if (judged.taken) facts.typed_value = judged.value;
  return facts.typed_value;
}

}  // namespace tubelab
