#include "simulations/bufsim/glyph_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bufsim {
namespace {

// Every code the screens print has a drawing, and no code that they never
// print has one.
TEST(GlyphTable, EveryPrintedCodeIsDrawnAndNoOther) {
  std::array<bool, 256> printed{};
  for (int c : {133, 134, 136}) printed[c] = true;
  for (int c = 138; c <= 177; ++c) printed[c] = true;
  for (int c = 182; c <= 207; ++c) printed[c] = true;
  for (int c = 210; c <= 215; ++c) printed[c] = true;
  const GlyphTable table = build_glyph_table(glyph_art());
  for (int c = 128; c < 256; ++c) {
    bool lit = false;
    for (int y = 0; y < 8; ++y) lit = lit || table[(c - 128) * 8 + y] != 0;
    // A glyph may be blank in its own cell only where its drawing leaves it
    // so; every printed code here has at least one pixel.
    EXPECT_EQ(lit, printed[c]) << c;
  }
}

// Every printed code has a pattern of its own, so that no two symbols look
// alike (and the screen can be read back cell by cell).
TEST(GlyphTable, PrintedPatternsAreAllDifferent) {
  const GlyphTable table = build_glyph_table(glyph_art());
  std::vector<std::array<std::uint8_t, 8>> seen;
  for (int c = 128; c < 256; ++c) {
    std::array<std::uint8_t, 8> p{};
    std::copy_n(table.begin() + (c - 128) * 8, 8, p.begin());
    if (std::all_of(p.begin(), p.end(), [](auto b) { return b == 0; })) continue;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), p), 0) << "code " << c;
    seen.push_back(p);
  }
}

TEST(GlyphTable, ArtRowsBecomeBytesHighBitLeft) {
  const GlyphTable t = build_glyph_table(
      {{1, {128}, {"#.......", ".......#", "########", "........", "#.#.#.#.", "........", "........", "...##..."}}});
  EXPECT_EQ(t[0], 0x80);
  EXPECT_EQ(t[1], 0x01);
  EXPECT_EQ(t[2], 0xFF);
  EXPECT_EQ(t[4], 0xAA);
  EXPECT_EQ(t[7], 0x18);
  EXPECT_EQ(t[8], 0);  // code 129 untouched
}

TEST(GlyphTable, MalformedArtIsRefused) {
  const std::vector<std::vector<GlyphArt>> bad = {
      {{1, {128}, {"#......."}}},                             // too few rows
      {{1, {128}, {"#......", "", "", "", "", "", "", ""}}},  // short row
      {{1,
        {100},
        {"........", "........", "........", "........", "........", "........", "........",
         "........"}}},  // code below 128
      {{2,
        {128, 0},
        {"........#.......", "................", "................", "................", "................",
         "................", "................", "................"}}},  // pixels in a blank cell
  };
  for (const auto& art : bad) EXPECT_THROW(build_glyph_table(art), std::invalid_argument);
}

TEST(GlyphFile, RoundTripGivesTheTableBack) {
  const GlyphTable table = build_glyph_table(glyph_art());
  const auto bytes = encode_glyph_file(table);
  ASSERT_EQ(bytes.size(), kGlyphFileHeaderSize + kGlyphTableSize);
  EXPECT_EQ(bytes[0], 0xFD);
  const GlyphFileRead read = decode_glyph_file(bytes);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.table, table);
}

// The build writes the file beside the executable; it is the table of the art.
TEST(GlyphFile, BuiltFileBesideTheExecutableHoldsTheArt) {
  const char* bin = std::getenv("TAVEMONT_BIN");
  ASSERT_NE(bin, nullptr);
  std::ifstream in(std::string(bin) + "/" + std::string(kGlyphFileName), std::ios::binary);
  ASSERT_TRUE(in) << "no glyph file in " << bin;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const GlyphFileRead read = decode_glyph_file(bytes);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.table, build_glyph_table(glyph_art()));
}

// A file must hold a whole table: anything less would draw blank symbols.
TEST(GlyphFile, OnlyAWholeTableIsRead) {
  using Fault = GlyphFileRead::Fault;
  const GlyphTable table = build_glyph_table(glyph_art());
  const std::vector<std::uint8_t> whole = encode_glyph_file(table);
  const auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(whole.begin(), whole.begin() + size); };
  const auto with_length = [&](int low, int high, std::size_t extra) {
    auto file = whole;
    file[5] = static_cast<std::uint8_t>(low);
    file[6] = static_cast<std::uint8_t>(high);
    file.insert(file.end(), extra, 0xAB);
    return file;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    Fault fault;
  };
  const Case cases[] = {
      {"the whole file", whole, Fault::kNone},
      {"a header claiming more, and bytes past the table", with_length(0xFF, 0xFF, 500), Fault::kNone},
      {"the header alone", cut(kGlyphFileHeaderSize), Fault::kTooShort},
      {"a table cut short", cut(kGlyphFileHeaderSize + 100), Fault::kTooShort},
      {"one byte short", cut(kGlyphFileSize - 1), Fault::kTooShort},
      {"empty", {}, Fault::kTooShort},
      {"three bytes of a header", {0xFD, 0, 0}, Fault::kTooShort},
      {"a header giving less than a table", with_length(16, 0, 0), Fault::kShortPayload},
      {"no memory image", {'#', '.', '#', '.', '#', '.', '#', '.'}, Fault::kNotAMemoryImage},
  };
  for (const Case& c : cases) {
    const GlyphFileRead read = decode_glyph_file(c.file);
    EXPECT_EQ(read.fault, c.fault) << c.name;
    EXPECT_EQ(read.file_size, c.file.size()) << c.name;
    if (c.fault == Fault::kNone) {
      EXPECT_EQ(read.table, table) << c.name;
    }
  }
}

}  // namespace
}  // namespace bufsim
