/*
 * Plays the program from a script. Each test queues keys, menu picks and screen captures, then
 * calls a program method that uses them up in that order, and finally checks stored values, texts
 * and screen rows. A capture takes the screen at its own place in the queue, so moving a line of
 * the script changes which screen is compared. The run tests begin after start(), the glyph file
 * tests call start_up() on a directory of their own, and the whole-run tests call main(), which
 * ends by throwing HandOver.
 */
#include "simulations/bufsim/bufsim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "simulations/bufsim/test_support.h"

namespace bufsim::test_support {
namespace {

// A fraction has no zero before its point, so .85 gives ".85", and a base excess of -0.0 must read
// "0" although its sign bit is set.
TEST(ValueText, NoSignPositionButTheBaseExcessKeepsItsMinus) {
  struct Case {
    int row;
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{kHemoglobinRow, 15, "15"}, Case{kPhRow, 7.4f, "7.4"}, Case{kPlasmaBicarbonateRow, .85f, ".85"},
        Case{kBaseExcessRow, -5, "-5"}, Case{kBaseExcessRow, 5, "5"}, Case{kBaseExcessRow, -21.9f, "-21.9"},
        Case{kBaseExcessRow, -0.0f, "0"}, Case{kBaseExcessRow, 0, "0"}}) {
    EXPECT_EQ(value_text(c.row, c.value), c.text) << c.row << " " << c.value;
  }
}

// Tests that call main() or start_up() themselves use another fixture, because start() has already
// run here.
class RunTest : public BufsimTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(RunTest, RunStoresValuesAndTextsInSetZero) {
  // The answers are hemoglobin, fixed acid and PCO2; an empty one accepts the default. Here that
  // gives 15, 10 and 40.
  first_dialog("", "10", "");
  program.run_model();
  EXPECT_FALSE(program.run_failed());
  EXPECT_TRUE(program.model_computed());
  const auto& v = program.data_sets()[0];
  const auto& t = program.data_set_texts()[0];
  // Fixed acid is stored as added base with the sign turned round, so 10 mEq/L of acid comes out
  // as a base excess of -10.
  EXPECT_FLOAT_EQ(v[kBaseExcessRow], -10);
  EXPECT_EQ(t[kBaseExcessRow], "-10");
  EXPECT_EQ(t[kHemoglobinRow], "15");
  EXPECT_EQ(t[kPco2Row], "40");
  // Set zero holds the latest run, and running the model must not mark it as saved.
  EXPECT_FALSE(program.saved_sets()[0]);
  // Each text must be the formatted form of the number beside it, so the two arrays cannot drift
  // apart. The rows compared start at 1.
  for (int r = 1; r < kValues; ++r) EXPECT_EQ(t[r], value_text(r, v[r])) << r;
}

TEST_F(RunTest, AFailedRunShowsItsMessageAndKeepsSetZero) {
  // A good run comes first, so that set zero has contents a failed run could spoil.
  first_dialog("", "", "");
  program.run_model();
  const auto before = program.data_sets()[0];
  const auto texts_before = program.data_set_texts()[0];

  // With the PCO2 left at 40, a wrongly stored second run could equal the first and go unnoticed.
  program.plasma_pco2() = 70;
  program.give_up = true;
  std::vector<std::string> rows;
  // Queued ahead of the key, so the message is captured before the blank dismisses it.
  capture_at_next_wait(rows);
  backend.key(" ");
  program.run_model();
  EXPECT_TRUE(program.run_failed());
  // Still true from the first run: a failure does not take back an earlier result.
  EXPECT_TRUE(program.model_computed());
  EXPECT_EQ(program.data_sets()[0], before);
  EXPECT_EQ(program.data_set_texts()[0], texts_before);
  std::string shown;
  // Joining the rows lets the search find the text whichever row it stands on.
  for (const auto& r : rows) shown += r;
  EXPECT_NE(shown.find("SORRY, BUT YOUR SUBJECT'S VALUES ARE"), std::string::npos);
  EXPECT_NE(shown.find("PLAYING HAVOC WITH MY CIRCUITS"), std::string::npos);
  EXPECT_EQ(row(1), std::string(40, ' '));  // cleared afterwards
}

TEST_F(RunTest, SaveCopiesSetZeroAndSetsOnlyThatFlag) {
  first_dialog("", "", "");
  program.run_model();
  // The pick must be queued before save_data_set() is called, since the call itself waits for the
  // choice.
  pick(2);  // "SAVE AS": Experiment 2
  program.save_data_set();
  EXPECT_TRUE(program.saved_sets()[2]);
  for (int s : {0, 1, 3, 4, 5}) EXPECT_FALSE(program.saved_sets()[s]) << s;
  EXPECT_EQ(program.options_choice(), 0);
  EXPECT_EQ(program.data_set_texts()[2][kPhRow], "7.4");

  // Saving into it again keeps only the second run.
  program.plasma_pco2() = 60;
  // Set zero now holds the run at PCO2 60, so experiment 2 must change from 40 to 60 when it is
  // saved again.
  program.run_model();
  pick(2);
  program.save_data_set();
  EXPECT_EQ(program.data_set_texts()[2][kPco2Row], "60");
  for (int r = 1; r < kValues; ++r) {
    EXPECT_EQ(program.data_sets()[2][r], program.data_sets()[0][r]);
    EXPECT_EQ(program.data_set_texts()[2][r], program.data_set_texts()[0][r]);
  }
  EXPECT_EQ(program.data_set_names()[1], "Experiment 1");
  EXPECT_EQ(program.data_set_names()[5], "Experiment 5");
}

TEST_F(RunTest, ChangeMenuAsksTheChosenInputUntilRunModelAgain) {
  first_dialog("", "", "");
  // The model has to have run, or a question would lead on to the next one instead of returning to
  // the menu.
  program.run_model();
  // PCO2, then fixed acid, then "RUN MODEL again".
  pick(3);
  backend.type("55\r");
  pick(2);
  // Removing 3 mEq/L of acid is entered as -3 and stored as an added base of +3.
  backend.type("-3\r");
  pick(4);
  // Set by hand, because this test calls change_parameters() without going through the options
  // menu.
  program.options_choice() = 3;
  program.change_parameters();
  EXPECT_FLOAT_EQ(program.plasma_pco2(), 55);
  EXPECT_FLOAT_EQ(program.added_base(), 3);
  EXPECT_EQ(program.options_choice(), 3);  // the main program runs the model again
}

// Gives each test an empty program directory, so that it alone decides which glyph file start_up()
// finds.
class GlyphLoadTest : public BufsimTest {
 protected:
  void SetUp() override {
    // The test's name is part of the path, which keeps the tests of this fixture out of each
    // other's directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("bufsim_glyphs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    machine.set_program_dir(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const std::vector<std::uint8_t>& bytes) {
    // Opening the stream empties an existing file, so a 9-byte case leaves nothing of a longer one
    // before it. Binary mode keeps the bytes from being translated as line ends.
    std::ofstream out(dir_ / std::string(kGlyphFileName), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
};

TEST_F(GlyphLoadTest, MissingFileNamesTheFileAndWhereItWasLookedFor) {
  try {
    program.start_up();
    FAIL() << "started without a glyph file";
  } catch (const platform::RunError& e) {
    // A missing file has its own number, apart from the 62 of a short file and the 54 of a damaged
    // or foreign one.
    EXPECT_EQ(e.number, 53);
    EXPECT_NE(e.detail.find("GLYF_SET.DAT"), std::string::npos);
    EXPECT_NE(e.detail.find(dir_.string()), std::string::npos);
  }
  EXPECT_EQ(row(1).substr(0, 23), "GLYF_SET.DAT not found.");
  // The path can run over several rows, so they are joined, and only the first 10 characters of
  // the directory are looked for.
  std::string where;
  for (int r = 2; r <= 5; ++r) where += row(r);
  EXPECT_NE(where.find("It was looked for in " + dir_.string().substr(0, 10)), std::string::npos);
}

// A short or damaged file stops the program like a missing one: it says
// which file, how many bytes it holds and how many it should.
TEST_F(GlyphLoadTest, AShortOrDamagedFileStopsTheProgram) {
  const std::vector<std::uint8_t> whole = encode_glyph_file(build_glyph_table(glyph_art()));
  // Bytes 5 and 6 are the header's length, low byte first: 0 + 2 * 256 = 512. The file keeps all
  // its 1031 bytes, so only the header's claim is wrong.
  auto claims_half = whole;
  claims_half[5] = 0;
  claims_half[6] = 2;  // 512 bytes
  struct Case {
    std::vector<std::uint8_t> file;
    int error;
    std::vector<std::string> lines;
  };
  // The first two files are the header alone and the header with 100 table bytes. The last is
  // short as well, but its first byte is tested first, so it counts as foreign and not as too
  // short.
  const std::vector<Case> cases = {
      {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 7),
       62,
       {"GLYF_SET.DAT is too short.", "It holds 7 bytes;", "it should hold 1031."}},
      {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 107),
       62,
       {"GLYF_SET.DAT is too short.", "It holds 107 bytes;", "it should hold 1031."}},
      {claims_half, 54, {"GLYF_SET.DAT is damaged.", "Its header gives 512 bytes;", "it should give 1024."}},
      {{'#', '.', '#', '.', '#', '.', '#', '.', '#'},
       54,
       {"GLYF_SET.DAT is not a glyph table.", "It holds 9 bytes;", "it should hold 1031."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + " " + c.lines[1]);
    write(c.file);
    try {
      program.start_up();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "started with a glyph file of " << c.file.size() << " bytes";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.number, c.error);
      EXPECT_NE(e.detail.find("GLYF_SET.DAT"), std::string::npos);
    }
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      // The blank after the text proves that the line ends there and that no tail of an earlier
      // case's message is left on the row.
      EXPECT_EQ(row(static_cast<int>(i) + 1).substr(0, c.lines[i].size() + 1), c.lines[i] + " ");
    }
    EXPECT_EQ(row(4).substr(0, 17), "It was read from ");
  }
}

// The file the build wrote is installed for the 4-colour mode only.
TEST_F(RunTest, BuiltGlyphFileIsInstalledForTheFourColourMode) {
  const GlyphTable expected = build_glyph_table(glyph_art());
  EXPECT_EQ(program.glyph_table(), expected);
  machine.screen.set_mode(platform::ScreenMode::kFourColour);
  const auto g = machine.screen.glyph(150);
  // Code 150 has its 8 bytes at (150 - 128) * 8 = 176 in the table.
  EXPECT_TRUE(std::equal(g.begin(), g.end(), expected.begin() + (150 - 128) * 8));
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  const auto standard = machine.screen.glyph(150);
  EXPECT_FALSE(std::equal(standard.begin(), standard.end(), expected.begin() + (150 - 128) * 8));
}

// From the introduction through input, results, save, compare and a change
// to "QUIT", which hands over to the program menu.
TEST_F(BufsimTest, WholeRunEndsByHandingOverToWaypick) {
  // The whole script is queued before main() is called, as control comes back only with the
  // exception.
  backend.type("     ");     // title and four introduction pages
  backend.type("\r10\r\r");  // first dialog: 10 mEq/L of acid added
  backend.key(" ");          // results
  pick(2);                   // SAVE DATA
  pick(1);                   // ... as Experiment 1
  pick(3);                   // CHANGE parameter VALUES
  pick(3);                   // ARTERIAL PCO2
  backend.type("60\r");
  pick(4);  // RUN MODEL again
  std::vector<std::string> results;
  // This captures the second results screen, after the PCO2 went from 40 to 60.
  capture_at_next_wait(results);
  backend.key(" ");
  pick(1);  // COMPARE with PREVIOUS DATA
  std::vector<std::string> table;
  capture_at_next_wait(table);
  backend.key(" ");
  pick(4);  // QUIT
  try {
    program.main();
    FAIL() << "main returned";
  } catch (const platform::HandOver& h) {
    EXPECT_EQ(h.to, "waypick");
    EXPECT_FALSE(h.chained);
  }
  ASSERT_EQ(results.size(), 25u);
  // The raised PCO2 gives the respiratory acid, the 10 mEq/L of fixed acid the metabolic one.
  EXPECT_EQ(results[0].substr(0, 33), "RESPIRATORY COMPONENT: ACID ADDED");
  EXPECT_EQ(results[8].substr(0, 31), "METABOLIC COMPONENT: ACID ADDED");
  ASSERT_EQ(table.size(), 25u);
  EXPECT_EQ(table[4].substr(8, 2), "60");   // current PCO2
  EXPECT_EQ(table[4].substr(16, 2), "40");  // experiment 1
  // Only the PCO2 was changed between the runs, so both columns keep the same base excess.
  EXPECT_EQ(table[20].substr(8, 3), "-10");
  EXPECT_EQ(table[20].substr(16, 3), "-10");
  // Keys left over would mean that main() skipped a wait the script had counted on.
  EXPECT_TRUE(backend.script_spent());
}

// A run that gives up goes straight from its message to the CHANGE menu;
// "RUN MODEL again" without a change runs the same inputs again.
TEST_F(BufsimTest, AFailedRunLeadsStraightToTheChangeMenu) {
  program.give_up = true;
  backend.type("     ");   // introduction
  backend.type("\r\r\r");  // first dialog
  std::vector<std::string> message, change, results;
  capture_at_next_wait(message);
  backend.key(" ");
  capture_at_next_wait(change);
  // Queued before the pick, so the flag drops after the first run has failed and before "RUN MODEL
  // again" starts the second.
  backend.at_next_wait([this](platform::Machine&) { program.give_up = false; });
  pick(4);  // RUN MODEL again
  capture_at_next_wait(results);
  backend.key(" ");
  pick(4);  // QUIT
  EXPECT_THROW(program.main(), platform::HandOver);
  std::string shown;
  for (const auto& r : message) shown += r;
  EXPECT_NE(shown.find("PLAYING HAVOC WITH MY CIRCUITS"), std::string::npos);
  ASSERT_EQ(change.size(), 25u);
  EXPECT_NE(change[1].find("CHANGE"), std::string::npos) << change[1];
  EXPECT_NE(change[3].find("<HEMOGLOBIN CONCENTRATION>"), std::string::npos) << change[3];
  ASSERT_EQ(results.size(), 25u);
  EXPECT_EQ(results[0].substr(0, 29), "RESPIRATORY COMPONENT: NORMAL");
  EXPECT_FALSE(program.run_failed());
  // Set zero is filled by the second run, from the defaults that the first dialog left.
  EXPECT_FLOAT_EQ(program.data_sets()[0][kPlasmaBicarbonateRow], 24);
}

}  // namespace
}  // namespace bufsim::test_support
