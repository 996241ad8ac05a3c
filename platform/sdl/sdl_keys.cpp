/*
 * Turns SDL key events and text input into the key strings the programs read. A key event goes
 * through key_for, which yields a code for keys that type nothing and an empty string for the
 * others, whose characters come later through keys_for_text. KeyEvents joins the two paths and
 * remembers between calls whether the keypad's decimal key has already given its point, so its
 * calls must follow the order of the window's events.
 */
#include "platform/sdl/sdl_keys.h"

#include "platform/font.h"
#include "platform/keys.h"

namespace platform::sdl {

namespace {

using namespace platform::keys;

std::string character(char c) { return std::string(1, c); }

// The navigation keys, from the main block or from the keypad with NumLock off.
std::string navigation(SDL_Scancode scancode) {
  // clang-format off
  switch (scancode) {
    case SDL_SCANCODE_UP: case SDL_SCANCODE_KP_8: return extended_key(kScanUp);
    case SDL_SCANCODE_DOWN: case SDL_SCANCODE_KP_2: return extended_key(kScanDown);
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_KP_4: return extended_key(kScanLeft);
    case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_KP_6: return extended_key(kScanRight);
    case SDL_SCANCODE_HOME: case SDL_SCANCODE_KP_7: return extended_key(kScanHome);
    case SDL_SCANCODE_END: case SDL_SCANCODE_KP_1: return extended_key(kScanEnd);
    case SDL_SCANCODE_PAGEUP: case SDL_SCANCODE_KP_9: return extended_key(kScanPgUp);
    case SDL_SCANCODE_PAGEDOWN: case SDL_SCANCODE_KP_3: return extended_key(kScanPgDn);
    case SDL_SCANCODE_INSERT: case SDL_SCANCODE_KP_0: return extended_key(kScanIns);
    case SDL_SCANCODE_DELETE: case SDL_SCANCODE_KP_PERIOD: return extended_key(kScanDel);
    default: return {};
  }
  // clang-format on
}

// The keypad keys that type a character with NumLock on (it comes as text).
bool keypad_types(SDL_Scancode scancode) {
  // SDL numbers the keypad digits 1 to 9 and then 0, so this one range holds all ten.
  return (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) || scancode == SDL_SCANCODE_KP_PERIOD;
}

// One UTF-8 character from the front of text (advancing it), or -1 for a
// byte that starts none (the byte is skipped).
long next_code_point(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // Reading text[0] above needs a non-empty text; this check keeps the loop below from reading
  // past the end of a character cut short.
  if (length == 0 || static_cast<int>(text.size()) < length) {
    text.remove_prefix(1);
    return -1;
  }
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C3
  // A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
  long code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte goes, so the byte that broke the sequence is read again as a possible
      // start: C3 followed by "a" still gives "a".
      text.remove_prefix(1);
      return -1;
    }
    code = (code << 6) | (next & 0x3F);
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return code;
}

}  // namespace

std::string extended_key(char scan) {
  std::string key(2, '\0');
  key[1] = scan;
  return key;
}

std::string key_for(SDL_Scancode scancode, Uint16 modifiers) {
  if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return {};
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return character(kEnterCode);
    case SDL_SCANCODE_BACKSPACE: return character(kBackspaceCode);
    case SDL_SCANCODE_TAB: return character(kTabCode);
    case SDL_SCANCODE_ESCAPE: return character(kEscCode);
    default: break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    const char base = (modifiers & KMOD_SHIFT) ? kScanShiftF1 : kScanF1;
    // F1 to F10 are consecutive in both numberings, so F10 is base + 9: ';' becomes 'D'.
    return extended_key(static_cast<char>(base + (scancode - SDL_SCANCODE_F1)));
  }
  // Must precede the next test, since keypad_types also accepts the decimal key and would leave it
  // empty.
  if ((modifiers & KMOD_NUM) && scancode == SDL_SCANCODE_KP_PERIOD) return character('.');
  if ((modifiers & KMOD_NUM) && keypad_types(scancode)) return {};
  return navigation(scancode);
}

std::string KeyEvents::key_down(SDL_Scancode scancode, Uint16 modifiers) {
  std::string key = key_for(scancode, modifiers);
  // Set afresh on every key press, so a point whose text never came cannot swallow the next key's
  // text.
  keypad_point_given_ = scancode == SDL_SCANCODE_KP_PERIOD && key == ".";
  return key;
}

std::vector<std::string> KeyEvents::text(std::string_view utf8) {
  if (keypad_point_given_) {
    keypad_point_given_ = false;
    return {};
  }
  return keys_for_text(utf8);
}

std::vector<std::string> keys_for_text(std::string_view utf8) {
  std::vector<std::string> keys;
  while (!utf8.empty()) {
    const long code_point = next_code_point(utf8);
    // Even a failed call removed a byte, so the loop still ends.
    if (code_point < 0) continue;
    const int code = cp437_code(static_cast<char32_t>(code_point));
    // Codes below 32 (and 127) are control keys to the programs, whatever
    // their glyphs show.
    if (code < 32 || code == 127) continue;
    keys.push_back(character(static_cast<char>(code)));
  }
  return keys;
}

}  // namespace platform::sdl
