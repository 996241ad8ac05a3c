// Keys of the SDL window as the original machine delivered them: one
// character, or a zero character followed by the scan character for keys
// without one (arrows, Home, End, PgUp, PgDn, Ins, Del, F1..F10). Keys are
// taken by position (scancode) on a US layout, so the result does not depend
// on the desktop's keyboard layout.
#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// "" for keys the original machine gave nothing for, and for keys pressed
// with Ctrl or Alt held (the suite uses neither; Alt+Enter is the window's).
std::string key_for(SDL_Scancode scancode, Uint16 modifiers);

// An extended key: "\0" + scan character.
std::string extended_key(char scan);

}  // namespace platform::sdl
