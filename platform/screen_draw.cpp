// Circles and ellipses, flood fill, draw strings and images.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/screen.h"

namespace platform {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Arc angles: a negative angle is taken by its size (and draws the radius to
// that end, as the original does); angles beyond a full turn wrap.
float arc_angle(float a) {
  a = std::fabs(a);
  if (a > kTwoPi) a = std::fmod(a, kTwoPi);
  return a;
}

}  // namespace

// Midpoint ellipse over one quadrant, mirrored into the other three. With
// partial set, a point is drawn only when its parametric angle (measured on
// the circle the ellipse is squashed from, counter-clockwise, y up) lies in
// [start, end], or outside (end, start) when the arc wraps through 0.
void Screen::plot_ellipse(int cx, int cy, int rx, int ry, int colour, bool partial, float start, float end) {
  auto put = [&](int dx, int dy) {  // dy: up is positive
    if (partial) {
      float t = std::atan2(static_cast<float>(dy) * static_cast<float>(std::max(rx, 1)),
                           static_cast<float>(dx) * static_cast<float>(std::max(ry, 1)));
      if (t < 0) t += kTwoPi;
      const bool in = start <= end ? (t >= start && t <= end) : (t >= start || t <= end);
      if (!in) return;
    }
    plot(cx + dx, cy - dy, colour);
  };
  auto put4 = [&](int x, int y) {
    put(x, y);
    if (x != 0) put(-x, y);
    if (y != 0) put(x, -y);
    if (x != 0 && y != 0) put(-x, -y);
  };
  if (rx == 0 || ry == 0) {
    for (int x = 0; x <= rx; ++x) put4(x, 0);
    for (int y = 0; y <= ry; ++y) put4(0, y);
    return;
  }
  const long long a2 = static_cast<long long>(rx) * rx;
  const long long b2 = static_cast<long long>(ry) * ry;
  long long x = 0;
  long long y = ry;
  // Decision values scaled by 4 to stay in integers.
  long long d = 4 * b2 - 4 * a2 * ry + a2;
  while (b2 * x < a2 * y) {
    put4(static_cast<int>(x), static_cast<int>(y));
    if (d < 0) {
      ++x;
      d += 4 * b2 * (2 * x + 1);
    } else {
      ++x;
      --y;
      d += 4 * b2 * (2 * x + 1) - 8 * a2 * y;
    }
  }
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    put4(static_cast<int>(x), static_cast<int>(y));
    if (d > 0) {
      --y;
      d += 4 * a2 * (1 - 2 * y);
    } else {
      --y;
      ++x;
      d += 8 * b2 * x + 4 * a2 * (1 - 2 * y);
    }
  }
}

// Radii are rounded to whole pixels: radius 25 at the default aspect 5/6 is
// 25 across and 21 (20.8) up and down.
void Screen::circle(int cx, int cy, float radius, int colour, std::optional<float> start, std::optional<float> end,
                    float aspect) {
  last_x_ = cx;
  last_y_ = cy;
  // A radius beyond any use on this screen is refused so that the integer
  // decision values cannot overflow; !(r >= 0) also refuses NaN.
  if (!(radius >= 0) || radius > 16000.0f) return;
  if (!std::isfinite(aspect)) aspect = kDefaultAspect;
  aspect = std::fabs(aspect);
  float rxf = radius;
  float ryf = radius * aspect;
  if (aspect > 1.0f) {
    rxf = radius / aspect;
    ryf = radius;
  }
  const int rx = static_cast<int>(std::lround(rxf));
  const int ry = static_cast<int>(std::lround(ryf));
  const bool partial = start.has_value() || end.has_value();
  const float s = arc_angle(start.value_or(0.0f));
  const float e = end.has_value() ? arc_angle(*end) : kTwoPi;
  if (partial) {
    // A negative angle also draws the radius from the centre to that end.
    for (const auto& [given, angle] : {std::pair{start, s}, std::pair{end, e}}) {
      if (given && *given < 0) {
        style_line(cx, cy, cx + static_cast<int>(std::lround(rxf * std::cos(angle))),
                   cy - static_cast<int>(std::lround(ryf * std::sin(angle))), colour, 0xFFFF);
      }
    }
  }
  plot_ellipse(cx, cy, rx, ry, colour, partial, s, e);
}

// Scan-line flood fill over an explicit stack. Every pixel that is not the
// border colour is filled, whatever colour it had (the fill colour included),
// so a visited map keeps the fill from going round in circles.
void Screen::paint(int x, int y, int fill_colour, int border_colour) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  const int mask = colour_mask();
  const auto fill = static_cast<std::uint8_t>(fill_colour & mask);
  const auto border = static_cast<std::uint8_t>(border_colour & mask);
  Page& p = active_page_pixels();
  auto at = [](int px, int py) { return static_cast<std::size_t>(py * kScreenWidth + px); };
  if (p[at(x, y)] == border) return;
  std::vector<std::uint8_t> done(p.size(), 0);
  auto open = [&](int px, int py) { return !done[at(px, py)] && p[at(px, py)] != border; };
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(x, y);
  while (!stack.empty()) {
    const auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    int right = sx;
    while (right < kScreenWidth - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      p[at(px, sy)] = fill;
      done[at(px, sy)] = 1;
    }
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kScreenHeight) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !in_run) stack.emplace_back(px, ny);
        in_run = o;
      }
    }
  }
}

namespace {

struct DrawParser {
  std::string_view text;
  std::size_t pos = 0;

  void skip_blanks() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == ';' || text[pos] == '\t')) ++pos;
  }
  bool at_sign() {
    skip_blanks();
    return pos < text.size() && (text[pos] == '+' || text[pos] == '-');
  }
  bool at_number() {
    skip_blanks();
    return pos < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[pos])) || text[pos] == '+' || text[pos] == '-');
  }
  // A signed whole number; missing digits give 0. Held to 16 bits.
  int number() {
    skip_blanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long v = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      v = std::min(v * 10 + (text[pos++] - '0'), 32768L);
    }
    return static_cast<int>(negative ? -v : std::min(v, 32767L));
  }
  bool comma() {
    skip_blanks();
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
      return true;
    }
    return false;
  }
};

}  // namespace

// Commands: M x,y (absolute), M+dx,+dy (relative when x carries a sign),
// U D L R E F G H with an optional count, C n (colour for the rest of the
// string), and the prefixes B (move without drawing) and N (return to the
// start point afterwards). Unknown letters are skipped with their argument.
void Screen::draw(std::string_view commands) {
  DrawParser in{commands};
  int colour = fg_;
  bool blank = false;
  bool back = false;
  for (;;) {
    in.skip_blanks();
    if (in.pos >= commands.size()) break;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(commands[in.pos++])));
    int nx = last_x_;
    int ny = last_y_;
    bool move = true;
    switch (c) {
      case 'B': blank = true; continue;
      case 'N': back = true; continue;
      case 'M': {
        const bool relative = in.at_sign();
        const int x = in.number();
        const int y = in.comma() ? in.number() : 0;
        nx = relative ? last_x_ + x : x;
        ny = relative ? last_y_ + y : y;
        break;
      }
      case 'U':
      case 'D':
      case 'L':
      case 'R':
      case 'E':
      case 'F':
      case 'G':
      case 'H': {
        const int n = in.at_number() ? in.number() : 1;
        const int dx = (c == 'R' || c == 'E' || c == 'F') ? n : (c == 'L' || c == 'G' || c == 'H') ? -n : 0;
        const int dy = (c == 'D' || c == 'F' || c == 'G') ? n : (c == 'U' || c == 'E' || c == 'H') ? -n : 0;
        nx = last_x_ + dx;
        ny = last_y_ + dy;
        break;
      }
      case 'C':
        colour = in.number();
        move = false;
        break;
      default:
        if (in.at_number()) in.number();
        move = false;
        break;
    }
    if (!move) continue;
    if (!blank) style_line(last_x_, last_y_, nx, ny, colour, 0xFFFF);
    if (!back) {
      last_x_ = nx;
      last_y_ = ny;
    }
    blank = false;
    back = false;
  }
}

// Off-screen pixels are taken as 0.
Image Screen::get_image(int x1, int y1, int x2, int y2) const {
  Image image;
  const int left = std::clamp(std::min(x1, x2), -kScreenWidth, 2 * kScreenWidth);
  const int right = std::clamp(std::max(x1, x2), -kScreenWidth, 2 * kScreenWidth);
  const int top = std::clamp(std::min(y1, y2), -kScreenHeight, 2 * kScreenHeight);
  const int bottom = std::clamp(std::max(y1, y2), -kScreenHeight, 2 * kScreenHeight);
  image.width = right - left + 1;
  image.height = bottom - top + 1;
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) image.pixels.push_back(static_cast<std::uint8_t>(point(x, y)));
  }
  return image;
}

// Pixels that would land off screen are dropped.
void Screen::put_image(int x, int y, const Image& image, PutAction action) {
  const int mask = colour_mask();
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return;
  }
  Page& p = active_page_pixels();
  for (int j = 0; j < image.height; ++j) {
    const int py = y + j;
    if (py < 0 || py >= kScreenHeight) continue;
    for (int i = 0; i < image.width; ++i) {
      const int px = x + i;
      if (px < 0 || px >= kScreenWidth) continue;
      const int src = image.pixels[static_cast<std::size_t>(j * image.width + i)] & mask;
      std::uint8_t& dst = p[static_cast<std::size_t>(py * kScreenWidth + px)];
      int v = src;
      switch (action) {
        case PutAction::kPset: v = src; break;
        case PutAction::kPreset: v = ~src; break;
        case PutAction::kAnd: v = dst & src; break;
        case PutAction::kOr: v = dst | src; break;
        case PutAction::kXor: v = dst ^ src; break;
      }
      dst = static_cast<std::uint8_t>(v & mask);
    }
  }
}

}  // namespace platform
