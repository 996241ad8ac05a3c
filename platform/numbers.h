// The original machine's number conversions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Print form of a single: sign position (" " or "-"), at most 7 significant
// digits correctly rounded from the float, no zero before the point (".85"),
// exponent form only where fixed form would need more than 7 digits
// ("1E-08", "1.234568E+07"); -0 prints as " 0". No trailing blank.
std::string number_text(float value);

// The number a text begins with: blanks skipped wherever they stand ("1 0"
// is 10), optional sign, digits, one point, optional exponent; stops at the
// first other character that cannot continue it; 0 when none; overflow
// saturates to the largest single.
float text_value(std::string_view text);
// The same number in double precision, for a whole number read into 32 bits
// (a single would keep only its first 7 digits).
double text_value_double(std::string_view text);

// The platform's integer conversion: nearest, halves to even.
std::int32_t round_half_even(double value);

}  // namespace platform
