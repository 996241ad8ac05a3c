// What the X window system can tell about a window that SDL does not.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Whether asking for full screen makes the window full screen: on X, only a
// window manager that supports the full-screen state (_NET_WM_STATE_FULLSCREEN)
// does it; without one (a kiosk, a lab session, a bare X server) the request
// changes nothing but SDL's idea of the window's size, so the picture would
// be drawn for a window larger than the one shown. Every other window system
// makes a window full screen itself: true.
bool window_system_does_fullscreen(SDL_Window* window);

}  // namespace platform::sdl
