#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::sdl {
namespace {

std::string ext(char scan) { return std::string(1, '\0') + scan; }

TEST(KeyFor, GivesTheOriginalCharactersAndScanCodes) {
  struct Case {
    SDL_Scancode scancode;
    Uint16 mod;
    std::string key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, KMOD_NONE, "a"},
      {SDL_SCANCODE_Z, KMOD_LSHIFT, "Z"},
      {SDL_SCANCODE_Q, KMOD_CAPS, "Q"},
      {SDL_SCANCODE_Q, KMOD_CAPS | KMOD_RSHIFT, "q"},  // Shift undoes CapsLock for letters
      {SDL_SCANCODE_1, KMOD_NONE, "1"},
      {SDL_SCANCODE_0, KMOD_NONE, "0"},
      {SDL_SCANCODE_1, KMOD_CAPS, "1"},  // CapsLock leaves digits alone
      {SDL_SCANCODE_1, KMOD_LSHIFT, "!"},
      {SDL_SCANCODE_2, KMOD_LSHIFT, "@"},
      {SDL_SCANCODE_9, KMOD_LSHIFT, "("},
      {SDL_SCANCODE_0, KMOD_LSHIFT, ")"},
      {SDL_SCANCODE_MINUS, KMOD_NONE, "-"},
      {SDL_SCANCODE_EQUALS, KMOD_LSHIFT, "+"},
      {SDL_SCANCODE_SEMICOLON, KMOD_LSHIFT, ":"},
      {SDL_SCANCODE_APOSTROPHE, KMOD_LSHIFT, "\""},
      {SDL_SCANCODE_COMMA, KMOD_LSHIFT, "<"},
      {SDL_SCANCODE_PERIOD, KMOD_NONE, "."},
      {SDL_SCANCODE_SLASH, KMOD_LSHIFT, "?"},
      {SDL_SCANCODE_LEFTBRACKET, KMOD_LSHIFT, "{"},
      {SDL_SCANCODE_BACKSLASH, KMOD_NONE, "\\"},
      {SDL_SCANCODE_GRAVE, KMOD_LSHIFT, "~"},
      {SDL_SCANCODE_SPACE, KMOD_LSHIFT, " "},
      {SDL_SCANCODE_RETURN, KMOD_NONE, "\r"},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, "\r"},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, "\b"},
      {SDL_SCANCODE_TAB, KMOD_NONE, "\t"},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, "\x1b"},
      {SDL_SCANCODE_UP, KMOD_NONE, ext('H')},
      {SDL_SCANCODE_DOWN, KMOD_LSHIFT, ext('P')},
      {SDL_SCANCODE_LEFT, KMOD_NONE, ext('K')},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, ext('M')},
      {SDL_SCANCODE_HOME, KMOD_NONE, ext('G')},
      {SDL_SCANCODE_END, KMOD_NONE, ext('O')},
      {SDL_SCANCODE_PAGEUP, KMOD_NONE, ext('I')},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, ext('Q')},
      {SDL_SCANCODE_INSERT, KMOD_NONE, ext('R')},
      {SDL_SCANCODE_DELETE, KMOD_NONE, ext('S')},
      {SDL_SCANCODE_F1, KMOD_NONE, ext(';')},
      {SDL_SCANCODE_F2, KMOD_NONE, ext('<')},
      {SDL_SCANCODE_F10, KMOD_NONE, ext('D')},
      {SDL_SCANCODE_F1, KMOD_LSHIFT, ext('T')},  // Shift+F1..F10 have scan codes of their own
      {SDL_SCANCODE_KP_7, KMOD_NUM, "7"},
      {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, "."},
      {SDL_SCANCODE_KP_8, KMOD_NONE, ext('H')},  // keypad without NumLock: navigation
      {SDL_SCANCODE_KP_MINUS, KMOD_NONE, "-"},
      {SDL_SCANCODE_A, KMOD_LCTRL, ""},  // Ctrl and Alt combinations give nothing
      {SDL_SCANCODE_X, KMOD_LALT, ""},
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ""},  // modifiers alone give nothing
      {SDL_SCANCODE_CAPSLOCK, KMOD_NONE, ""},
      {SDL_SCANCODE_F11, KMOD_NONE, ""},
      {SDL_SCANCODE_KP_5, KMOD_NONE, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_for(c.scancode, c.mod), c.key) << SDL_GetScancodeName(c.scancode) << " mod " << c.mod;
  }
}

}  // namespace
}  // namespace platform::sdl
