/*
 * Searches the byte-to-Unicode table backwards for single characters and walks it forwards to
 * encode whole strings, so both directions rest on cp437_unicode.
 */
#include "platform/font.h"

namespace platform {

int cp437_code(char32_t unicode) {
  // Zero is what code 0 yields for having no character, so it counts as no match.
  if (unicode == 0) return -1;
  for (int code = 1; code < 256; ++code) {
    if (cp437_unicode(static_cast<std::uint8_t>(code)) == unicode) return code;
  }
  return -1;
}

std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    char32_t u = cp437_unicode(static_cast<std::uint8_t>(ch));
    if (u == 0) u = U' ';
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      // Three bytes suffice because the table holds nothing above U+FFFF: U+2550 becomes E2 95 90.
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

}  // namespace platform
