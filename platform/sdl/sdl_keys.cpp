#include "platform/sdl/sdl_keys.h"

#include "platform/keys.h"

namespace platform::sdl {

namespace {

using namespace platform::keys;

struct Pair {
  char plain;
  char shifted;
};

constexpr char kDigits[] = "1234567890";
constexpr char kShiftedDigits[] = "!@#$%^&*()";

// Punctuation and digits by position on a US keyboard.
bool us_character(SDL_Scancode scancode, Pair& pair) {
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    int i = scancode - SDL_SCANCODE_1;
    pair = {kDigits[i], kShiftedDigits[i]};
    return true;
  }
  switch (scancode) {
    case SDL_SCANCODE_SPACE: pair = {' ', ' '}; return true;
    case SDL_SCANCODE_MINUS: pair = {'-', '_'}; return true;
    case SDL_SCANCODE_EQUALS: pair = {'=', '+'}; return true;
    case SDL_SCANCODE_LEFTBRACKET: pair = {'[', '{'}; return true;
    case SDL_SCANCODE_RIGHTBRACKET: pair = {']', '}'}; return true;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:
    case SDL_SCANCODE_NONUSBACKSLASH: pair = {'\\', '|'}; return true;
    case SDL_SCANCODE_SEMICOLON: pair = {';', ':'}; return true;
    case SDL_SCANCODE_APOSTROPHE: pair = {'\'', '"'}; return true;
    case SDL_SCANCODE_GRAVE: pair = {'`', '~'}; return true;
    case SDL_SCANCODE_COMMA: pair = {',', '<'}; return true;
    case SDL_SCANCODE_PERIOD: pair = {'.', '>'}; return true;
    case SDL_SCANCODE_SLASH: pair = {'/', '?'}; return true;
    default: return false;
  }
}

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

// Keypad digits and the point with NumLock on.
bool keypad_character(SDL_Scancode scancode, char& c) {
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    c = static_cast<char>('1' + (scancode - SDL_SCANCODE_KP_1));
    return true;
  }
  // clang-format off
  if (scancode == SDL_SCANCODE_KP_0) { c = '0'; return true; }
  if (scancode == SDL_SCANCODE_KP_PERIOD) { c = '.'; return true; }
  // clang-format on
  return false;
}

}  // namespace

std::string extended_key(char scan) {
  std::string key(2, '\0');
  key[1] = scan;
  return key;
}

std::string key_for(SDL_Scancode scancode, Uint16 modifiers) {
  if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return {};
  const bool shift = (modifiers & KMOD_SHIFT) != 0;

  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    const bool upper = shift != ((modifiers & KMOD_CAPS) != 0);
    return character(static_cast<char>((upper ? 'A' : 'a') + (scancode - SDL_SCANCODE_A)));
  }
  Pair pair;
  if (us_character(scancode, pair)) return character(shift ? pair.shifted : pair.plain);

  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return character(kEnterCode);
    case SDL_SCANCODE_BACKSPACE: return character(kBackspaceCode);
    case SDL_SCANCODE_TAB: return character(kTabCode);
    case SDL_SCANCODE_ESCAPE: return character(kEscCode);
    case SDL_SCANCODE_KP_DIVIDE: return character('/');
    case SDL_SCANCODE_KP_MULTIPLY: return character('*');
    case SDL_SCANCODE_KP_MINUS: return character('-');
    case SDL_SCANCODE_KP_PLUS: return character('+');
    default: break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    const char base = shift ? kScanShiftF1 : kScanF1;
    return extended_key(static_cast<char>(base + (scancode - SDL_SCANCODE_F1)));
  }
  char keypad = 0;
  if ((modifiers & KMOD_NUM) && keypad_character(scancode, keypad)) return character(keypad);
  return navigation(scancode);
}

}  // namespace platform::sdl
