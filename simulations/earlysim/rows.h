// The rows of earlysim's data sets: the inputs stored before a run and the
// rounded results stored after a successful one.
#pragma once

#include "simulations/datasets/data_set_table.h"
#include "simulations/earlysim/model.h"

namespace earlysim {

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control
inline constexpr int kRows = 35;

// The inputs as the dialog keeps them (percentages as entered).
struct Inputs {
  float arterial_pressure = 100;
  float afferent_resistance_percent = 100;
  float efferent_resistance_percent = 100;
  float na_h_exchange_percent = 100;
  float sixth_input = 100;  // set by the first dialog, never asked, never shown
};

// Rows 1 to 6 of set 0, before the run.
void store_inputs(datasets::DataSetTable& table, const Inputs& inputs, float feedback_mode);
// Rows 7 to 35 of set 0, after a successful run.
void store_results(datasets::DataSetTable& table, const EarlysimModel& model);

}  // namespace earlysim
