/*
 * Turns the entered inputs and the finished model into the numbers of set 0 that the screens read
 * back. The inputs and the results go into separate rows, so storing one group leaves the other as
 * it was. Results are rounded as they are stored, and several rows are then computed from rows
 * already stored, so the order of the assignments matters. The kidney's plasma flow and filtration
 * rate are stored without the whole-body factor; the other flows and the reabsorbed amounts are
 * multiplied by it.
 */
#include "simulations/earlysim/rows.h"

#include "simulations/datasets/round_decimals.h"

namespace earlysim {

// The values go in unrounded, and the resistances as percentages, the form in which the diagram
// prints them.
void store_inputs(datasets::DataSetTable& table, const Inputs& inputs, float feedback_mode) {
  table.at(0, kArterialPressureRow) = inputs.arterial_pressure;
  table.at(0, kFeedbackModeRow) = feedback_mode;
  table.at(0, kAfferentResistanceRow) = inputs.afferent_resistance_percent;
  table.at(0, kEfferentResistanceRow) = inputs.efferent_resistance_percent;
  table.at(0, kNaHExchangeRow) = inputs.na_h_exchange_percent;
  table.at(0, kSixthInputRow) = inputs.sixth_input;
}

// Reads from the table only rows it has itself written earlier in the same call, so results left
// from a previous run cannot enter the new ones.
void store_results(datasets::DataSetTable& table, const EarlysimModel& m) {
  using datasets::round_decimals;
  auto row = [&table](int r) -> float& { return table.at(0, r); };
  const float scale = m.whole_body_factor;
  // Scales first and rounds afterwards; the other way round would multiply the rounding error by
  // the factor.
  auto scaled = [scale](float value) { return round_decimals(value * scale, 0); };

  row(kPlasmaFlowRow) = round_decimals(m.kidney_plasma_flow, 0);
  row(kFiltrationRateRow) = round_decimals(m.kidney_filtration_rate, 0);
  row(kEfferentFlowRow) = scaled(m.efferent_plasma_flow);
  // Rounds three parts separately, while row 32 rounds its two parts together. Late parts of 27.4
  // and 27.4 add 54 here but give 55 there, so this row can differ from the sum of rows 31 and 32.
  row(kWaterReabsorbedRow) =
      scaled(m.water_reabsorbed_early) + scaled(m.water_reabsorbed_active_late) + scaled(m.water_reabsorbed_late);
  row(kBicarbonateEndFlowRow) = scaled(m.bicarbonate_end_flow);
  row(kPeritubularFlowEarlyRow) = scaled(m.peritubular_flow_early);
  // Needs both rows stored already: 127 filtered less 77 reabsorbed leaves 50.
  row(kLoopFlowRow) = row(kFiltrationRateRow) - row(kWaterReabsorbedRow);
  row(kPeritubularFlowEndRow) = scaled(m.peritubular_flow_end);
  row(kBicarbonateEndChlorideRow) = round_decimals(m.bicarbonate_end_chloride, 0);
  // The loop's concentrations divide by the stored flow into the loop; when
  // that is 0 they are stored as 0 rather than as an infinity or a NaN.
  const float loop_inflow = row(kLoopFlowRow);
  auto loop_concentration = [&](float filtered, float reabsorbed) {
    if (loop_inflow == 0.0f) return 0.0f;
    return round_decimals((filtered - reabsorbed) / loop_inflow, 0);
  };
  // The reabsorbed amounts stay unrounded here; only the finished concentration is rounded.
  const float chloride_reabsorbed =
      (m.chloride_reabsorbed_early + m.chloride_reabsorbed_active_late + m.chloride_reabsorbed_late) * scale;
  const float bicarbonate_reabsorbed = (m.bicarbonate_reabsorbed_early + m.bicarbonate_reabsorbed_late) * scale;
  // 105 is the filtered concentration the diagram prints as "[Cl]=105". With 127 filtered, 7200
  // reabsorbed and 50 flowing on, (13335 - 7200) / 50 = 122.7 is stored as 123.
  row(kLoopChlorideRow) = loop_concentration(m.kidney_filtration_rate * 105.0f, chloride_reabsorbed);
  row(kInterstitialPressureRow) = round_decimals(m.interstitial_pressure, 1);
  row(kBicarbonateEndConcentrationRow) = round_decimals(m.bicarbonate_end_concentration, 0);
  row(kLoopBicarbonateRow) = loop_concentration(m.kidney_filtration_rate * 24.0f, bicarbonate_reabsorbed);
  // The length becomes a fraction of the 15 mm tubule: 7.5 mm is stored as 0.5.
  row(kBicarbonateLengthRow) = round_decimals(m.bicarbonate_length / 15.0f, 2);
  row(kPeritubularOncoticRow) = round_decimals(m.peritubular_oncotic_pressure, 0);
  row(kPeritubularOncoticEarlyRow) = round_decimals(m.peritubular_oncotic_early, 0);
  row(kPeritubularOncoticEndRow) = round_decimals(m.peritubular_oncotic_end, 0);
  row(kBowmanPressureRow) = round_decimals(m.bowman_pressure, 1);
  row(kBicarbonateReabsorbedEarlyRow) = scaled(m.bicarbonate_reabsorbed_early);
  row(kBicarbonateReabsorbedLateRow) = scaled(m.bicarbonate_reabsorbed_late);
  row(kChlorideReabsorbedEarlyRow) = scaled(m.chloride_reabsorbed_early);
  row(kChlorideReabsorbedLateRow) = scaled(m.chloride_reabsorbed_active_late + m.chloride_reabsorbed_late);
  // Adding the rounded rows keeps the table's columns consistent: 2740 + 582 = 3322.
  row(kSodiumReabsorbedEarlyRow) = row(kBicarbonateReabsorbedEarlyRow) + row(kChlorideReabsorbedEarlyRow);
  row(kSodiumReabsorbedLateRow) = row(kBicarbonateReabsorbedLateRow) + row(kChlorideReabsorbedLateRow);
  row(kWaterReabsorbedEarlyRow) = scaled(m.water_reabsorbed_early);
  row(kWaterReabsorbedLateRow) = scaled(m.water_reabsorbed_active_late + m.water_reabsorbed_late);
  // Uses the rounded filtration rate, so it agrees with the water shown: 127 * 24 = 3048.
  row(kFilteredBicarbonateRow) = round_decimals(row(kFiltrationRateRow) * 24.0f, 0);
  row(kFilteredChlorideRow) = round_decimals(row(kFiltrationRateRow) * 105.0f, 0);
  row(kFilteredSodiumRow) = row(kFilteredBicarbonateRow) + row(kFilteredChlorideRow);
}

}  // namespace earlysim
