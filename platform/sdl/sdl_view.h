// The geometry of the SDL window: where the 320x200 picture sits in a window
// of any size, how window positions map back to screen pixels, and how far
// the picture is pre-scaled before smoothing.
#pragma once

#include <cstdint>

namespace platform::sdl {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};

// The display of the original machine was 4:3 for 320x200 pixels, so each
// pixel is 1.2 times as tall as wide.
inline constexpr int kAspectWidth = 4;
inline constexpr int kAspectHeight = 3;

// The largest 4:3 rectangle centred in a window (or drawable) of this size;
// the rest is black bars. Never smaller than 1x1.
Rect letterbox(int width, int height);

// A window position inside (or outside) the letterbox to the screen pixel it
// shows, clamped to 0..319 and 0..199 so a pointer over the bars stays on the
// nearest edge.
Pixel window_to_screen(int window_x, int window_y, const Rect& box);

// The whole-number factor the picture is enlarged by with nearest sampling
// before the smoothing pass: the smallest that is at least the vertical
// enlargement, so the smoothing pass only ever shrinks a little and the pixel
// edges stay crisp. Capped so the intermediate texture stays small.
int prescale_factor(const Rect& box, int max_factor = 8);

}  // namespace platform::sdl
