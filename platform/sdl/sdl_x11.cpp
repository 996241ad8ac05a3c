#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

#include <vector>

namespace platform::sdl {

namespace {

// A window manager that has gone leaves its check window's number behind; a
// request on that number is an X error, which must not end the suite.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// The values of a property of 32-bit items (windows, atoms); none when the
// window or the property is not there.
std::vector<unsigned long> property(Display* display, Window window, Atom name, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  const int status =
      XGetWindowProperty(display, window, name, 0, 4096, False, type, &actual_type, &format, &count, &remaining, &data);
  if (status == Success && actual_type == type && format == 32 && data != nullptr) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);  // format 32 comes as longs
    values.assign(items, items + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

// A live window manager that follows the desktop conventions names a check
// window on the root, and the check window names itself.
bool fullscreen_manager_runs(Display* display, Window root) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const std::vector<unsigned long> named = property(display, root, check, XA_WINDOW);
  if (named.size() != 1) return false;
  const std::vector<unsigned long> itself = property(display, static_cast<Window>(named[0]), check, XA_WINDOW);
  if (itself.size() != 1 || itself[0] != named[0]) return false;
  for (unsigned long atom : property(display, root, supported, XA_ATOM)) {
    if (atom == fullscreen) return true;
  }
  return false;
}

}  // namespace

bool window_system_does_fullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return true;
  XSync(display, False);
  const auto previous = XSetErrorHandler(ignore_error);
  const bool runs = fullscreen_manager_runs(display, attributes.root);
  XSync(display, False);
  XSetErrorHandler(previous);
  return runs;
}

}  // namespace platform::sdl
