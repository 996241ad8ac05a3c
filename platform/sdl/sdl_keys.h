// Keys of the SDL window as the original machine delivered them: one
// character, or a zero character followed by the scan character for keys
// without one (arrows, Home, End, PgUp, PgDn, Ins, Del, F1..F10).
//
// Printable characters come from SDL's text input, so they are what the
// user's keyboard layout types (a German "-", a French Shift+digit); the keys
// that type no character (the extended keys, Enter, Esc, Backspace and Tab)
// are taken by position (scancode) from the key events.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// The key a key event gives: "" for every key that types a character (its
// character arrives as text input), for keys the original machine gave
// nothing for, and for keys pressed with Ctrl, Alt or the system key held
// (the suite uses none of them; Alt+Enter is the window's). The one key that
// types a character and gives it here is the keypad's decimal key with
// NumLock on: it types "." on every layout (a German one would type ","), as
// every number here is written with a point.
std::string key_for(SDL_Scancode scancode, Uint16 modifiers);

// The keys of one text input event (UTF-8), one per character, each the
// code-page character that shows it. A character the suite's character set
// cannot show, a control character and bytes that are no UTF-8 give no key:
// better nothing than a different character.
std::vector<std::string> keys_for_text(std::string_view utf8);

// The keys of the window's key and text events, in the order they come: the
// keys of key_for and keys_for_text, less the text that the layout sends
// after the keypad's decimal key, whose point its key event already gave.
class KeyEvents {
 public:
  std::string key_down(SDL_Scancode scancode, Uint16 modifiers);
  std::vector<std::string> text(std::string_view utf8);

 private:
  bool keypad_point_given_ = false;
};

// An extended key: "\0" + scan character.
std::string extended_key(char scan);

}  // namespace platform::sdl
