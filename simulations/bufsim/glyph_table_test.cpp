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
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.bytes_read, kGlyphTableSize);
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
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.table, build_glyph_table(glyph_art()));
}

TEST(GlyphFile, ShortAndOversizedFilesAreReadOnlyAsFarAsTheyGo) {
  const GlyphTable table = build_glyph_table(glyph_art());
  auto bytes = encode_glyph_file(table);

  // Truncated payload: what is there is read, the rest stays blank.
  std::vector<std::uint8_t> shortened(bytes.begin(), bytes.begin() + kGlyphFileHeaderSize + 40);
  GlyphFileRead read = decode_glyph_file(shortened);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.bytes_read, 40u);
  EXPECT_TRUE(std::equal(table.begin(), table.begin() + 40, read.table.begin()));
  EXPECT_TRUE(std::all_of(read.table.begin() + 40, read.table.end(), [](auto b) { return b == 0; }));

  // A header claiming more than the table, and more bytes than the table:
  // never more than 1024 are taken.
  auto oversized = bytes;
  oversized[5] = 0xFF;
  oversized[6] = 0xFF;
  oversized.insert(oversized.end(), 500, 0xAB);
  read = decode_glyph_file(oversized);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.bytes_read, kGlyphTableSize);
  EXPECT_EQ(read.table, table);

  // A header claiming less than the file holds: only the claimed bytes.
  auto claimed_less = bytes;
  claimed_less[5] = 16;
  claimed_less[6] = 0;
  read = decode_glyph_file(claimed_less);
  EXPECT_EQ(read.bytes_read, 16u);
  EXPECT_EQ(read.table[16], 0);
}

TEST(GlyphFile, EmptyOrForeignFilesAreNotMemoryImages) {
  const std::vector<std::vector<std::uint8_t>> files = {{}, {0xFD, 0, 0}, {'#', '.', '#', '.', '#', '.', '#', '.'}};
  for (const auto& f : files) {
    const GlyphFileRead read = decode_glyph_file(f);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty());
  }
}

}  // namespace
}  // namespace bufsim
