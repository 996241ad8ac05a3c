// The rows of earlysim's data sets: the inputs stored before a run and the
// rounded results stored after a successful one.
#pragma once

#include "simulations/datasets/data_set_table.h"
#include "simulations/earlysim/model.h"

namespace earlysim {

inline constexpr int kDataSets = 7;  // 0 current run, 1-5 experiments, 6 control

// The rows, named for what the run cycle stores in them and the diagram and
// the table read back. Flows are ml/min of the whole body, amounts mM/min,
// concentrations mEq/L, pressures mmHg; rows count from 1. "Early" is the
// tubule's first 5 mm, "late" the 5 to 15 mm after them.
enum Row : int {
  // The conditions of the run.
  kArterialPressureRow = 1,
  kFeedbackModeRow,        // 2, stored, never shown
  kAfferentResistanceRow,  // 3, % of control
  kEfferentResistanceRow,  // 4, % of control
  kNaHExchangeRow,         // 5, % of control
  kSixthInputRow,          // 6, stored, never shown
  // The flows of the nephron and its capillaries.
  kPlasmaFlowRow,                   // 7
  kFiltrationRateRow,               // 8
  kEfferentFlowRow,                 // 9, the efferent plasma flow
  kWaterReabsorbedRow,              // 10, along the whole tubule
  kBicarbonateEndFlowRow,           // 11, where the bicarbonate reabsorption ends
  kPeritubularFlowEarlyRow,         // 12
  kLoopFlowRow,                     // 13, into the loop of Henle
  kPeritubularFlowEndRow,           // 14
  kBicarbonateEndChlorideRow,       // 15
  kLoopChlorideRow,                 // 16
  kInterstitialPressureRow,         // 17
  kBicarbonateEndConcentrationRow,  // 18
  kLoopBicarbonateRow,              // 19
  kBicarbonateLengthRow,            // 20, the fraction of the tubule that reabsorbs bicarbonate
  // The oncotic pressures of the peritubular plasma, and Bowman's space.
  kPeritubularOncoticRow,       // 21
  kPeritubularOncoticEarlyRow,  // 22
  kPeritubularOncoticEndRow,    // 23
  kBowmanPressureRow,           // 24
  // The distribution of the reabsorption, and what was filtered.
  kBicarbonateReabsorbedEarlyRow,  // 25
  kBicarbonateReabsorbedLateRow,   // 26
  kChlorideReabsorbedEarlyRow,     // 27
  kChlorideReabsorbedLateRow,      // 28
  kSodiumReabsorbedEarlyRow,       // 29
  kSodiumReabsorbedLateRow,        // 30
  kWaterReabsorbedEarlyRow,        // 31
  kWaterReabsorbedLateRow,         // 32
  kFilteredBicarbonateRow,         // 33
  kFilteredChlorideRow,            // 34
  kFilteredSodiumRow,              // 35
};

inline constexpr int kRows = kFilteredSodiumRow;

// The inputs as the dialog keeps them (percentages as entered).
struct Inputs {
  float arterial_pressure = 100;
  float afferent_resistance_percent = 100;
  float efferent_resistance_percent = 100;
  float na_h_exchange_percent = 100;
  float sixth_input = 100;  // set by the first dialog, never asked, never shown
};

// The input rows of set 0, before the run. The feedback mode goes in as
// the model keeps it, a single: it is a value of the set and nothing else.
void store_inputs(datasets::DataSetTable& table, const Inputs& inputs, float feedback_mode);
// The result rows of set 0, after a successful run.
void store_results(datasets::DataSetTable& table, const EarlysimModel& model);

}  // namespace earlysim
