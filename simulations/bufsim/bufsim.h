// "bufsim", the acid-base simulation: a test tube of blood whose hemoglobin,
// fixed acid and PCO2 the student sets. Start-up with its glyph table,
// introduction, the three inputs, and the cycle every simulation runs, with
// bufsim's own steps: model run, results screen and options menu (compare,
// save, change) until "QUIT" hands over to the program menu. Its data sets
// and its options menu are its own, not the nephron programs'.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"
#include "dialogs/pages.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "simulations/bufsim/buffer_model.h"
#include "simulations/bufsim/glyph_table.h"
#include "simulations/bufsim/scheme_rows.h"
#include "simulations/run_cycle/simulation.h"

namespace bufsim {

// The introduction's text pages.
std::span<const dialogs::Page> introduction_pages();

inline constexpr int kDataSets = 6;  // 0 the current run, 1 to 5 the experiments
inline constexpr int kValues = 9;    // the results 1 to 8 (BufferRow); 0 unused

using DataSetValues = std::array<std::array<float, kValues>, kDataSets>;
using DataSetTexts = std::array<std::array<std::string, kValues>, kDataSets>;
// Which experiments hold a saved run (the comparison table shows only those).
using SavedSets = std::array<bool, kDataSets>;

// The text the screens print for a stored value: the number's print form
// without its sign position; the base excess (row 8) keeps its minus sign.
std::string value_text(int row, float value);

class Bufsim : public run_cycle::Simulation {
 public:
  explicit Bufsim(platform::Machine& machine);
  ~Bufsim() override = default;

  // The steps of the program, reachable one by one for tests.
  void start_up() override;
  void after_introduction() override;  // saved flags cleared, buffer constants read
  void load_glyph_table();
  void show_introduction() override;
  void run_model();
  // which: 1 resets and asks all three inputs; 2 hemoglobin, 3 fixed acid, 4 PCO2.
  void ask_parameters(float which) override;
  void change_parameters();
  void save_data_set();
  void show_results() override;
  void show_comparison_table();

  float& hemoglobin() { return hemoglobin_; }
  float& added_base() { return added_base_; }
  float& plasma_pco2() { return plasma_pco2_; }
  // A run has been made: the dialog asks one input alone, with its value.
  bool model_computed() const { return model_computed_; }
  bool run_failed() const { return run_failed_; }  // the last run gave up
  float& options_choice() { return options_choice_; }
  DataSetValues& data_sets() { return data_sets_; }
  DataSetTexts& data_set_texts() { return data_set_texts_; }
  SavedSets& saved_sets() { return saved_sets_; }
  const dialogs::ItemTexts& data_set_names() const { return data_set_names_; }
  const GlyphTable& glyph_table() const { return glyph_table_; }

 protected:
  // The model solve of a run; tests replace it to drive the failure path.
  virtual BufferResults solve(const BufferInputs& inputs);

 private:
  void show_start_failure(std::initializer_list<std::string> lines);
  bool run() override;  // run_model, which shows a failure itself
  void options_menu() override;
  void dispatch() override;
  void ask_hemoglobin();
  void ask_fixed_acid(bool follows_hemoglobin);
  void ask_pco2(bool follows_fixed_acid);
  void select_four_colour_screen();
  void print_cells(int row, int column, std::initializer_list<int> codes);
  void print_value(int row, int column, int set, int value, int width);
  void draw_outline(std::initializer_list<std::array<int, 2>> points);
  void draw_scheme(const SchemeRows& rows, int row_offset);
  void draw_balance_block();

  platform::Machine& machine_;

  // The inputs and what the dialog asks for (the negative of added_base).
  float hemoglobin_ = 15;
  float added_base_ = 0;
  float plasma_pco2_ = 40;
  float fixed_acid_ = 0;

  BufferConstants buffer_constants_{};
  bool model_computed_ = false;
  bool run_failed_ = false;
  float change_choice_ = 0;
  std::string pco2_label_upper_;
  std::string pco2_label_lower_;
  dialogs::ItemTexts data_set_names_{};
  dialogs::ItemTexts item_text_{};
  DataSetValues data_sets_{};
  DataSetTexts data_set_texts_{};
  SavedSets saved_sets_{};
  GlyphTable glyph_table_{};
};

}  // namespace bufsim
