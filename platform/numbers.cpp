#include "platform/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

// Infinity and NaN cannot come from the original machine's arithmetic (it
// stops with an overflow instead), but a float here can hold them. They print
// as " Inf", "-Inf" and " NaN": short, plainly not a number, and never a run
// of garbage digits.
std::string number_text(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0.0f) return " 0";
  // Seven significant digits correctly rounded from the float's exact value
  // (a float widens to a double exactly, and printf rounds correctly).
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
  // buf: d.dddddde[+-]XX
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 6);
  const int exponent = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  // Digits the fixed form needs: the integer part, or the zeros after the point.
  const int fixed_digits = exponent >= 0 ? std::max(n, exponent + 1) : n - exponent - 1;
  // Built by appending to one string: concatenating temporaries here makes
  // GCC 12 at -O3 report a false -Wrestrict inside std::string.
  std::string text(1, value < 0 ? '-' : ' ');
  const std::string_view all_digits(digits);
  if (fixed_digits <= 7) {
    if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent + 1);
      if (digits.size() <= whole) {
        text.append(all_digits).append(whole - digits.size(), '0');
      } else {
        text.append(all_digits.substr(0, whole)).append(1, '.').append(all_digits.substr(whole));
      }
    } else {
      text.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(all_digits);
    }
  } else {
    text.append(all_digits.substr(0, 1));
    if (n > 1) text.append(1, '.').append(all_digits.substr(1));
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text.append(e);
  }
  return text;
}

namespace {

// The characters of the number a text begins with, ready for strtof/strtod;
// empty when it holds none. Blanks are skipped wherever they stand, as the
// original conversion skips them: "1 0" is 10, "- 5" is -5, "1 . 5E 2" 150.
std::string number_prefix(std::string_view typed) {
  std::string text;
  for (char c : typed) {
    if (c != ' ' && c != '\t') text += c;
  }
  std::size_t i = 0;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  bool any_digit = false;
  while (digit(i)) {
    number += text[i++];
    any_digit = true;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (digit(i)) {
      number += text[i++];
      any_digit = true;
    }
  }
  if (!any_digit) return {};
  // An exponent counts only with at least one digit: "2E" is 2, "2E+" is 2.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t k = i + 1;
    std::string exponent = "e";
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) exponent += text[k++];
    if (digit(k)) {
      while (digit(k)) exponent += text[k++];
      number += exponent;
    }
  }
  return number;
}

}  // namespace

float text_value(std::string_view text) {
  const std::string number = number_prefix(text);
  if (number.empty()) return 0.0f;
  const float v = std::strtof(number.c_str(), nullptr);
  if (std::isinf(v)) return v < 0 ? -FLT_MAX : FLT_MAX;
  return v;
}

double text_value_double(std::string_view text) {
  const std::string number = number_prefix(text);
  if (number.empty()) return 0.0;
  const double v = std::strtod(number.c_str(), nullptr);
  if (std::isinf(v)) return v < 0 ? -DBL_MAX : DBL_MAX;
  return v;
}

// NaN gives 0; values beyond the 32-bit range saturate.
std::int32_t round_half_even(double value) {
  if (std::isnan(value)) return 0;
  double r = std::floor(value);
  const double fraction = value - r;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(r);
}

}  // namespace platform
