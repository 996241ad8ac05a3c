// Build-time tool: reads the Debian console font (PSF1 with a Unicode table),
// picks the 256 glyphs of code page 437 by their Unicode code points and
// writes them as C++ source. The font orders its glyphs its own way, so the
// Unicode table is the only reliable way to find a code-page character.
//
// usage: tavemont_fontgen FONT.psf.gz OUTPUT.cpp
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Code page 437 as the original machine shows it: the control codes are
// pictures, 127 is the house, 255 a no-break space. Code 0 has no character
// of its own and shows blank.
constexpr std::array<char32_t, 256> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

using Glyph = std::array<std::uint8_t, 8>;

// Characters the console font does not carry, drawn here in the font's
// style (two-pixel strokes where the font uses them).
struct DrawnGlyph {
  char32_t unicode;
  Glyph rows;
};
constexpr std::array<DrawnGlyph, 5> kDrawn = {{
    {0x20A7, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC3}},  // peseta "Pts"
    {0x2310, {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}},  // reversed not
    {0x221E, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
    {0x2229, {0x00, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // intersection
    {0x2261, {0x00, 0xFC, 0x00, 0xFC, 0x00, 0xFC, 0x00, 0x00}},  // identical to
}};

// The console font shows every double-line box-drawing character with the
// glyph of its single-line counterpart (its Unicode table maps U+2550 to the
// glyph of U+2500, and so on), which would make a double frame look single.
// Those characters are drawn here, in the font's geometry: single lines are
// columns 3-4 and row 4; a double vertical is columns 1-2 and 5-6, a double
// horizontal rows 3 and 5.
struct BoxGlyph {
  char32_t unicode;
  int up, down, left, right;  // 0 none, 1 single, 2 double
};
constexpr std::array<BoxGlyph, 29> kBoxDrawing = {{
    {0x2561, 1, 1, 2, 0}, {0x2562, 2, 2, 1, 0}, {0x2556, 0, 2, 1, 0}, {0x2555, 0, 1, 2, 0}, {0x2563, 2, 2, 2, 0},
    {0x2551, 2, 2, 0, 0}, {0x2557, 0, 2, 2, 0}, {0x255D, 2, 0, 2, 0}, {0x255C, 2, 0, 1, 0}, {0x255B, 1, 0, 2, 0},
    {0x255E, 1, 1, 0, 2}, {0x255F, 2, 2, 0, 1}, {0x255A, 2, 0, 0, 2}, {0x2554, 0, 2, 0, 2}, {0x2569, 2, 0, 2, 2},
    {0x2566, 0, 2, 2, 2}, {0x2560, 2, 2, 0, 2}, {0x2550, 0, 0, 2, 2}, {0x256C, 2, 2, 2, 2}, {0x2567, 1, 0, 2, 2},
    {0x2568, 2, 0, 1, 1}, {0x2564, 0, 1, 2, 2}, {0x2565, 0, 2, 1, 1}, {0x2559, 2, 0, 0, 1}, {0x2558, 1, 0, 0, 2},
    {0x2552, 0, 1, 0, 2}, {0x2553, 0, 2, 0, 1}, {0x256B, 2, 2, 1, 1}, {0x256A, 1, 1, 2, 2},
}};

// A double arm is a thick band with its middle cleared; single arms are drawn
// last so that a single line crossing a double one runs through its gap.
Glyph box_glyph(const BoxGlyph& b) {
  bool px[8][8] = {};
  auto set = [&](int x0, int x1, int y0, int y1, bool v) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) px[y][x] = v;
  };
  const int vertical = std::max(b.up, b.down);  // weight of the perpendicular for the left/right arms
  const int horizontal = std::max(b.left, b.right);
  const bool vertical_double_through = b.up == 2 && b.down == 2;
  const bool horizontal_double_through = b.left == 2 && b.right == 2;
  // Thick bands of the double arms: through the whole junction where they meet
  // another double line, to the centre otherwise.
  if (b.left == 2) set(0, vertical == 2 ? 6 : 4, 3, 5, true);
  if (b.right == 2) set(vertical == 2 ? 1 : 3, 7, 3, 5, true);
  if (b.up == 2) set(1, 6, 0, horizontal == 2 ? 5 : 4, true);
  if (b.down == 2) set(1, 6, horizontal == 2 ? 3 : 4, 7, true);
  if (b.left == 2) set(0, 4, 4, 4, false);
  if (b.right == 2) set(3, 7, 4, 4, false);
  if (b.up == 2) set(3, 4, 0, 4, false);
  if (b.down == 2) set(3, 4, 4, 7, false);
  // Single arms: through when the opposite arm is single too; against a
  // double line that runs through, to its near stroke; against a double
  // corner, to its far stroke; otherwise to the centre.
  auto reach = [](bool through, bool double_through, int perpendicular, int centre, int near, int far) {
    if (through) return centre;
    if (perpendicular == 2) return double_through ? near : far;
    return centre;
  };
  if (b.left == 1) set(0, reach(b.right == 1, vertical_double_through, vertical, 4, 2, 6), 4, 4, true);
  if (b.right == 1) set(reach(b.left == 1, vertical_double_through, vertical, 3, 5, 1), 7, 4, 4, true);
  if (b.up == 1) set(3, 4, 0, reach(b.down == 1, horizontal_double_through, horizontal, 4, 3, 5), true);
  if (b.down == 1) set(3, 4, reach(b.up == 1, horizontal_double_through, horizontal, 4, 5, 3), 7, true);
  Glyph g{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (px[y][x])
        g[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(g[static_cast<std::size_t>(y)] | (0x80 >> x));
  return g;
}

// The font has the solid triangles of the geometric-shapes block under their
// "black pointer" neighbours' code points only.
char32_t font_substitute(char32_t u) {
  if (u == 0x25BA) return 0x25B6;
  if (u == 0x25C4) return 0x25C0;
  return u;
}

enum Origin { kFromFont = 0, kDrawnHere = 1, kBlank = 2 };

std::vector<std::uint8_t> read_gzip(const char* path) {
  gzFile f = gzopen(path, "rb");
  if (!f) return {};
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> buf{};
  int n = 0;
  while ((n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()))) > 0) {
    data.insert(data.end(), buf.begin(), buf.begin() + n);
  }
  gzclose(f);
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT.psf.gz OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const std::vector<std::uint8_t> data = read_gzip(argv[1]);
  // PSF1: magic 36 04, mode, glyph height; mode bit 0 = 512 glyphs, bit 1 = Unicode table.
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
    std::fprintf(stderr, "%s: not a PSF1 console font\n", argv[1]);
    return 1;
  }
  const int mode = data[2];
  const int height = data[3];
  const int count = (mode & 1) ? 512 : 256;
  if (height != 8 || !(mode & 2)) {
    std::fprintf(stderr, "%s: need an 8-pixel font with a Unicode table\n", argv[1]);
    return 1;
  }
  const std::size_t table = 4 + static_cast<std::size_t>(count) * 8;
  if (data.size() < table) {
    std::fprintf(stderr, "%s: truncated font\n", argv[1]);
    return 1;
  }
  // Unicode table: for each glyph, 16-bit code points, 0xFFFE starts a
  // combining sequence (ignored), 0xFFFF ends the glyph's entry.
  std::map<char32_t, int> glyph_of;
  int glyph = 0;
  bool in_sequence = false;
  for (std::size_t i = table; i + 1 < data.size() && glyph < count; i += 2) {
    const unsigned v = data[i] | (data[i + 1] << 8);
    if (v == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (v == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      glyph_of.emplace(v, glyph);
    }
  }

  std::array<Glyph, 256> glyphs{};
  std::array<int, 256> origin{};
  int missing = 0;
  for (int code = 0; code < 256; ++code) {
    const char32_t u = kCp437[code];
    if (u == 0) {
      glyphs[code] = Glyph{};
      origin[code] = kBlank;
      continue;
    }
    bool drawn = false;
    for (const DrawnGlyph& d : kDrawn) {
      if (d.unicode == u) {
        glyphs[code] = d.rows;
        origin[code] = kDrawnHere;
        drawn = true;
      }
    }
    for (const BoxGlyph& b : kBoxDrawing) {
      if (b.unicode == u) {
        glyphs[code] = box_glyph(b);
        origin[code] = kDrawnHere;
        drawn = true;
      }
    }
    if (drawn) continue;
    const auto it = glyph_of.find(font_substitute(u));
    if (it == glyph_of.end()) {
      std::fprintf(stderr, "%s: no glyph for code %d (U+%04X)\n", argv[1], code, static_cast<unsigned>(u));
      ++missing;
      continue;
    }
    for (int r = 0; r < 8; ++r) glyphs[code][r] = data[4 + static_cast<std::size_t>(it->second) * 8 + r];
    origin[code] = kFromFont;
  }
  if (missing) return 1;

  std::ofstream out(argv[2]);
  out << "// Generated by tavemont_fontgen from " << argv[1] << ". Do not edit.\n"
      << "#include \"platform/font.h\"\n\nnamespace platform {\nnamespace {\n"
      << "constexpr std::array<Glyph, 256> kGlyphs = {{\n";
  char hex[8];
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int r = 0; r < 8; ++r) {
      std::snprintf(hex, sizeof hex, "0x%02X", glyphs[code][r]);
      out << hex << (r < 7 ? ", " : "");
    }
    out << "},  // " << code << "\n";
  }
  out << "}};\nconstexpr std::array<char32_t, 256> kUnicode = {\n";
  for (int code = 0; code < 256; ++code)
    out << "    0x" << std::hex << static_cast<unsigned>(kCp437[code]) << std::dec << ",\n";
  out << "};\nconstexpr std::array<GlyphOrigin, 256> kOrigin = {\n";
  static const char* const names[] = {"GlyphOrigin::kFont", "GlyphOrigin::kDrawn", "GlyphOrigin::kBlank"};
  for (int code = 0; code < 256; ++code) out << "    " << names[origin[code]] << ",\n";
  out << "};\n}  // namespace\n\n"
      << "const std::array<Glyph, 256>& standard_glyphs() { return kGlyphs; }\n"
      << "char32_t cp437_unicode(std::uint8_t code) { return kUnicode[code]; }\n"
      << "GlyphOrigin glyph_origin(std::uint8_t code) { return kOrigin[code]; }\n"
      << "}  // namespace platform\n";
  return out ? 0 : 1;
}
