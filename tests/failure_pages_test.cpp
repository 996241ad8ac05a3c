// The failure page of every code a nephron program's run can end with,
// through each program's run cycle: a first run that fails shows the page
// of its code, and the change menu, titled "CHANGE", follows it; nothing but
// the inputs reached the current run's set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulations/earlysim/earlysim.h"
#include "simulations/tailsim/tailsim.h"
#include "simulations/tuftsim/tuftsim.h"
#include "simulations/wholesim/wholesim.h"
#include "tests/support/dialog_rig.h"

namespace {

using namespace dialog_rig;

// The page of each code, row by row from row 3, column 6.
std::vector<std::string> page_lines(int code) {
  const std::vector<std::string> sodium = {
      "All of the filtered sodium", "has been reabsorbed before",   "the collecting duct.", "",
      "Reabsorptive mechanisms in", "the collecting duct will not", "function properly."};
  switch (code) {
    case 1:
      return {"I'm having trouble calculating",  "", "pressures and flows consistent", "",
              "with your values. -- Perhaps if", "", "you chose slightly different ",  "",
              "values, I could try again."};
    case 2:
      return {"", "Not enough flow is entering", "", "the proximal tubule to supply",
              "", "reabsorptive mechanisms.",    "", "So -- Reabsorption has stopped!",
              ""};
    case 3: {
      std::vector<std::string> lines = sodium;
      lines.insert(lines.end(), {"", "Try a lower aldosterone level."});
      return lines;
    }
    case 4: return {"The nephron is no longer", "producing urine."};
    case 5:
      return {"The lack of water reabsorption", "resulting from the low ADH level", "has led to solute concentrations",
              "incompatible with normal",       "reabsorptive mechanisms in the",   "collecting duct."};
    case 6: return sodium;
    default: return {};
  }
}

// What a failed first run leaves: the screens after the first dialog and
// the current run's set.
struct Outcome {
  std::vector<platform::Screen> screens;
  std::vector<float> set0;  // rows 1.., index 0 unused
};

// The program with every run failing with `code`: the introduction, the
// first dialog kept at control, the failure page, then the change menu,
// where the script ends.
template <class Program, class Model>
Outcome fail_first_run(int code, int inputs) {
  Rig rig;
  ModelReplaced<Program, Model> program(rig.machine());
  program.results = [code](Model& m, int) { m.failure_code = static_cast<float>(code); };
  rig.script((Script{} + repeat(" ", 5) + repeat(kEnter, inputs) + Snapshot() + Key(" ") + Snapshot()).inputs);
  EXPECT_THROW(program.main(), platform::InputEnded);
  Outcome outcome;
  for (std::size_t i = 0; i < rig.snapshot_count(); ++i) outcome.screens.push_back(rig.snapshot(i).screen);
  const datasets::DataSetTable& sets = program.data_sets();
  for (int row = 0; row <= sets.rows(); ++row) outcome.set0.push_back(sets.at(0, row));
  return outcome;
}

struct NephronProgram {
  const char* name;
  int inputs;  // the questions of the first dialog, and the change menu's items before "RUN MODEL again"
  std::map<int, float> input_rows;  // what the run step stores, at control
  std::vector<int> codes;
  std::function<Outcome(int code, int inputs)> fail_first_run;
};

const std::vector<NephronProgram>& programs() {
  static const std::vector<NephronProgram> kPrograms = {
      {"wholesim",
       5,
       {{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}},
       {1, 2, 3, 4, 5, 6},
       fail_first_run<wholesim::Wholesim, wholesim::WholesimModel>},
      {"tailsim",
       3,
       {{1, 100}, {2, 100}, {3, 100}},
       {1, 3, 4, 5, 6},
       fail_first_run<tailsim::Tailsim, tailsim::TailsimModel>},
      {"tuftsim",
       4,
       {{1, 100}, {5, 100}, {6, 100}, {9, 9.1f}},
       {1, 2},
       fail_first_run<tuftsim::Tuftsim, tuftsim::TuftsimModel>},
      {"earlysim",
       4,
       {{1, 100}, {2, 0}, {3, 100}, {4, 100}, {5, 100}, {6, 100}},
       {1},
       fail_first_run<earlysim::Earlysim, earlysim::EarlysimModel>},
  };
  return kPrograms;
}

struct FailedRun {
  const NephronProgram* program;
  int code;
};

std::vector<FailedRun> failed_runs() {
  std::vector<FailedRun> runs;
  for (const NephronProgram& program : programs()) {
    for (int code : program.codes) runs.push_back({&program, code});
  }
  return runs;
}

class FailurePage : public ::testing::TestWithParam<FailedRun> {};

TEST_P(FailurePage, ThenTheChangeMenuAndOnlyTheInputsStored) {
  const NephronProgram& program = *GetParam().program;
  const int code = GetParam().code;
  const Outcome outcome = program.fail_first_run(code, program.inputs);
  ASSERT_EQ(outcome.screens.size(), 2u);

  const ScreenText page{outcome.screens[0]};
  const std::vector<std::string> lines = page_lines(code);
  for (std::size_t i = 0; i < 11; ++i) {
    const int row = 3 + static_cast<int>(i);
    const std::string expected = i < lines.size() ? lines[i] : "";
    EXPECT_EQ(page.text(row, 6, 33), expected + std::string(33 - expected.size(), ' ')) << "row " << row;
  }
  EXPECT_EQ(page.text(25, 14, 10), "<CONTINUE>");

  const ScreenText change{outcome.screens[1]};
  EXPECT_NE(change.row(2).find("CHANGE"), std::string::npos) << change.row(2);
  EXPECT_EQ(change.text(4, 5, 19), "<ARTERIAL PRESSURE>");
  EXPECT_EQ(change.text(2 * (program.inputs + 1) + 2, 6, 15), "RUN MODEL again");

  for (std::size_t row = 1; row < outcome.set0.size(); ++row) {
    const auto input = program.input_rows.find(static_cast<int>(row));
    EXPECT_EQ(outcome.set0[row], input != program.input_rows.end() ? input->second : 0.0f) << "row " << row;
  }
}

std::string run_name(const ::testing::TestParamInfo<FailedRun>& info) {
  return std::string(info.param.program->name) + "_code" + std::to_string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(NephronPrograms, FailurePage, ::testing::ValuesIn(failed_runs()), run_name);

}  // namespace
