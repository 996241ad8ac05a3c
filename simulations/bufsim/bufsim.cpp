// bufsim's main program, run cycle, data sets and glyph table loading.
#include "simulations/bufsim/bufsim.h"

#include <span>

#include "platform/numbers.h"
#include "simulations/bufsim/picker_presets.h"
#include "suite/run_names.h"

namespace bufsim {
namespace {

// The program's data list of buffer constants, in the order the model reads them.
constexpr float kBufferConstantData[] = {7.613f, .04167f, 2.303f, 94.99f, .612f, .627f, .44f};

constexpr int kBadFileMode = 54;
constexpr int kFileNotFound = 53;
constexpr int kInputPastEnd = 62;

// The options menu's items and the change menu's "RUN MODEL again".
enum OptionsItem { kCompare = 1, kSave, kChangeValues, kQuit };
constexpr float kRunModelAgain = 4;
// Choices are floats because the dialogs write them; small whole numbers are exact in a float, so
// plain equality is enough.
bool chosen(float choice, OptionsItem item) { return choice == static_cast<float>(item); }

}  // namespace

std::string value_text(int row, float value) {
  // A negative zero has no sign to show.
  const float v = value + 0.0f;
  // Dropping the first character removes the sign position, so a negative number loses its minus
  // here and only row 8 gets it back: -10 becomes "10", then "-10".
  std::string text = platform::number_text(v).substr(1);
  if (row == kBaseExcessRow && v < 0) text = "-" + text;
  return text;
}

Bufsim::Bufsim(platform::Machine& machine)
    : run_cycle::Simulation(static_cast<float>(kChangeValues)), machine_(machine) {}

// Passes the member constants, not the model's default argument. They are zeros until
// after_introduction fills them, so that step has to come before the first run.
BufferResults Bufsim::solve(const BufferInputs& inputs) { return solve_buffers(inputs, buffer_constants_); }

void Bufsim::start_up() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  hemoglobin_ = 15;
  added_base_ = 0;
  plasma_pco2_ = 40;
  pco2_label_upper_ = {static_cast<char>(210), static_cast<char>(212)};
  pco2_label_lower_ = {static_cast<char>(211), static_cast<char>(213), static_cast<char>(214)};
  // Comes before anything draws with the glyphs. It throws when the table cannot be used, which
  // ends start-up before the experiment names are set.
  load_glyph_table();
  for (int k = 1; k <= 5; ++k) data_set_names_[k] = "Experiment " + std::to_string(k);
}

void Bufsim::after_introduction() {
  for (int k = 1; k < kDataSets; ++k) saved_sets_[k] = false;
  for (int i = 1; i <= 7; ++i) buffer_constants_[i] = kBufferConstantData[i - 1];
  model_computed_ = false;
}

// Gets the table in two stages, reading the bytes and then decoding them. A missing file or a
// failed decode is shown on the screen and then thrown as a RunError; glyph_table_ and the
// screen's glyphs change only after both stages succeed.
void Bufsim::load_glyph_table() {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = machine_.load_data_file(kGlyphFileName);
  } catch (const platform::RunError& e) {
    if (e.number != kFileNotFound) throw;
    // The program cannot draw its screens without the table and has none to
    // fall back on: say which file is missing and where it was looked for.
    const std::string where = machine_.program_dir();
    show_start_failure({std::string(kGlyphFileName) + " not found.", "It was looked for in " + where});
    throw platform::RunError{kFileNotFound, "load " + std::string(kGlyphFileName) + " from " + where};
  }
  const GlyphFileRead read = decode_glyph_file(bytes);
  if (!read.ok()) {
    // Like a missing file: the program says what is wrong with which file,
    // by how many bytes, and stops; it never draws with a partial table.
    using Fault = GlyphFileRead::Fault;
    const std::string name(kGlyphFileName);
    const std::string where = machine_.program_dir();
    std::string what = name + " is not a glyph table.";
    // These texts and the number 54 serve any fault not singled out below. A short file changes
    // the heading and the number; a short payload keeps the number but quotes the header's count
    // instead of the file size.
    std::string holds = "It holds " + std::to_string(read.file_size) + " bytes;";
    std::string should = "it should hold " + std::to_string(kGlyphFileSize) + ".";
    int number = kBadFileMode;
    if (read.fault == Fault::kTooShort) {
      what = name + " is too short.";
      number = kInputPastEnd;
    } else if (read.fault == Fault::kShortPayload) {
      what = name + " is damaged.";
      holds = "Its header gives " + std::to_string(read.payload_size) + " bytes;";
      should = "it should give " + std::to_string(kGlyphTableSize) + ".";
    }
    show_start_failure({what, holds, should, "It was read from " + where});
    throw platform::RunError{number, "load " + name + " from " + where + ": " + what + " " + holds + " " + should};
  }
  glyph_table_ = read.table;
  machine_.screen.install_glyphs(glyph_table_);
}

void Bufsim::show_start_failure(std::initializer_list<std::string> lines) {
  platform::Screen& screen = machine_.screen;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.color(15, 1);
  screen.cls();
  for (const std::string& line : lines) screen.print_line(line);
}

void Bufsim::options_menu() {
  item_text_[1] = "COMPARE with PREVIOUS DATA";
  item_text_[2] = "SAVE DATA";
  item_text_[3] = "CHANGE parameter VALUES";
  item_text_[4] = "QUIT";
  dialogs::choose_option(machine_, options_choice_, Picker::kOptions, kPickers, item_text_, data_set_names_);
  if (chosen(options_choice_, kQuit)) machine_.run_program(suite::kWaypick);
}

void Bufsim::dispatch() {
  if (chosen(options_choice_, kCompare)) {
    show_comparison_table();
  } else if (chosen(options_choice_, kSave)) {
    save_data_set();
  } else if (chosen(options_choice_, kChangeValues)) {
    change_parameters();
  }
}

bool Bufsim::run() {
  run_model();
  return !run_failed_;
}

void Bufsim::run_model() {
  model_computed_ = true;
  run_failed_ = false;
  const BufferResults results = solve({hemoglobin_, added_base_, plasma_pco2_});
  if (!results.converged) {
    platform::Screen& screen = machine_.screen;
    screen.print_line("SORRY, BUT YOUR SUBJECT'S VALUES ARE");
    screen.print_line("PLAYING HAVOC WITH MY CIRCUITS");
    dialogs::wait_continue_click(machine_, 1, dialogs::ContinueStyle::kLabelInColoursInForce);
    run_failed_ = true;
    screen.cls();
    return;
  }
  for (int v = 1; v < kValues; ++v) {
    data_sets_[0][v] = results.values[v];
    data_set_texts_[0][v] = value_text(v, results.values[v]);
  }
}

void Bufsim::change_parameters() {
  platform::Screen& screen = machine_.screen;
  for (;;) {
    screen.set_mode(platform::ScreenMode::kSixteenColour);
    screen.color(15, 1);
    screen.cls();
    item_text_[1] = "HEMOGLOBIN CONCENTRATION";
    item_text_[2] = "mEq/L of FIXED ACID";
    item_text_[3] = "ARTERIAL PCO2";
    item_text_[4] = "RUN MODEL again";
    // Its own choice: the options menu's choice must stay 3 so that the
    // main program runs the model again.
    dialogs::choose_option(machine_, change_choice_, Picker::kChange, kPickers, item_text_, data_set_names_);
    if (change_choice_ == kRunModelAgain) return;
    float which = change_choice_ + 1;
    ask_parameters(which);
  }
}

void Bufsim::save_data_set() {
  dialogs::choose_option(machine_, options_choice_, Picker::kSaveAs, kPickers, item_text_, data_set_names_);
  const int k = platform::round_half_even(options_choice_);
  for (int v = 1; v < kValues; ++v) {
    data_sets_[k][v] = data_sets_[0][v];
    data_set_texts_[k][v] = data_set_texts_[0][v];
  }
  saved_sets_[k] = true;
  machine_.screen.cls();
  options_choice_ = 0;
}

}  // namespace bufsim
