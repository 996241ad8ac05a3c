#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::sdl {
namespace {

std::string ext(char scan) { return std::string(1, '\0') + scan; }

TEST(KeyFor, GivesTheOriginalCodesOfTheKeysThatTypeNoCharacter) {
  struct Case {
    SDL_Scancode scancode;
    Uint16 mod;
    std::string key;
  };
  const Case cases[] = {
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
      {SDL_SCANCODE_KP_8, KMOD_NONE, ext('H')},  // keypad without NumLock: navigation
      {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, ext('S')},
      // Keys that type a character give none here: it comes as text, from
      // the user's layout.
      {SDL_SCANCODE_A, KMOD_NONE, ""},
      {SDL_SCANCODE_1, KMOD_LSHIFT, ""},
      {SDL_SCANCODE_MINUS, KMOD_NONE, ""},
      {SDL_SCANCODE_SLASH, KMOD_NONE, ""},
      {SDL_SCANCODE_SPACE, KMOD_NONE, ""},
      {SDL_SCANCODE_KP_7, KMOD_NUM, ""},
      {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, "."},  // the keypad's point, whatever the layout types
      {SDL_SCANCODE_KP_MINUS, KMOD_NONE, ""},
      {SDL_SCANCODE_RETURN, KMOD_LCTRL, ""},  // Ctrl and Alt combinations give nothing
      {SDL_SCANCODE_UP, KMOD_LALT, ""},
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ""},  // modifiers alone give nothing
      {SDL_SCANCODE_CAPSLOCK, KMOD_NONE, ""},
      {SDL_SCANCODE_F11, KMOD_NONE, ""},
      {SDL_SCANCODE_KP_5, KMOD_NONE, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_for(c.scancode, c.mod), c.key) << SDL_GetScancodeName(c.scancode) << " mod " << c.mod;
  }
}

TEST(KeyEvents, TheKeypadsDecimalKeyTypesAPointOnEveryLayout) {
  struct Event {
    SDL_Scancode scancode;  // SDL_SCANCODE_UNKNOWN: a text event
    Uint16 mod;
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> keys;
  };
  const SDL_Scancode kText = SDL_SCANCODE_UNKNOWN;
  const Case cases[] = {
      {"German: the layout types a comma", {{SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""}, {kText, 0, ","}}, {"."}},
      {"US: the layout types the point", {{SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""}, {kText, 0, "."}}, {"."}},
      {"-2,3 typed on the keypad",
       {{SDL_SCANCODE_KP_MINUS, KMOD_NUM, ""},
        {kText, 0, "-"},
        {SDL_SCANCODE_KP_2, KMOD_NUM, ""},
        {kText, 0, "2"},
        {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""},
        {kText, 0, ","},
        {SDL_SCANCODE_KP_3, KMOD_NUM, ""},
        {kText, 0, "3"}},
       {"-", "2", ".", "3"}},
      {"held down: each repeat is one point",
       {{SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""},
        {kText, 0, ","},
        {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""},
        {kText, 0, ","}},
       {".", "."}},
      {"the main block's comma stays a comma", {{SDL_SCANCODE_COMMA, KMOD_NONE, ""}, {kText, 0, ","}}, {","}},
      {"NumLock off: Del, and the next text is kept",
       {{SDL_SCANCODE_KP_PERIOD, KMOD_NONE, ""}, {SDL_SCANCODE_X, KMOD_NONE, ""}, {kText, 0, "x"}},
       {ext('S'), "x"}},
      {"a layout that types nothing for it: the next key's text is kept",
       {{SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""}, {SDL_SCANCODE_X, KMOD_NONE, ""}, {kText, 0, "x"}},
       {".", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyEvents stream;
    std::vector<std::string> keys;
    for (const Event& e : c.events) {
      if (e.scancode == kText) {
        for (std::string& key : stream.text(e.text)) keys.push_back(std::move(key));
      } else if (std::string key = stream.key_down(e.scancode, e.mod); !key.empty()) {
        keys.push_back(std::move(key));
      }
    }
    EXPECT_EQ(keys, c.keys);
  }
}

TEST(KeysForText, EachCharacterTheFontShowsIsOneKey) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"a", {"a"}},
      {"-", {"-"}},
      {".", {"."}},
      {"ab", {"a", "b"}},        // a composed or pasted text: one key per character
      {"\xC3\xA9", {"\x82"}},    // e with acute
      {"\xC3\x9F", {"\xE1"}},    // sharp s
      {"\xC2\xA3", {"\x9C"}},    // pound sign
      {"\xE2\x82\xAC", {}},      // the euro sign: no glyph, no key
      {"\xE2\x98\xBA", {}},      // a smiling face is code 1, a control key to the programs
      {"\xE2\x8C\x82", {}},      // the house is code 127
      {"x\xFFy", {"x", "y"}},    // a byte that is no UTF-8
      {"\xC3", {}},              // a character cut short
      {"\xF0\x9F\x98\x80", {}},  // beyond the basic plane
  };
  for (const Case& c : cases) EXPECT_EQ(keys_for_text(c.text), c.keys) << c.text;
}

}  // namespace
}  // namespace platform::sdl
