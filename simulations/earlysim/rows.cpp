/*
 * Fills set 0 of the data-set table around a run: the inputs go into rows 1 to 6 and the rounded
 * results into rows 7 to 35. Results are written in ascending order because derived rows read
 * earlier ones back from the table, and so start from rounded figures. Flows and amounts other
 * than the two kidney totals are multiplied by whole_body_factor before rounding.
 */
#include "simulations/earlysim/rows.h"

#include "simulations/datasets/round_decimals.h"

namespace earlysim {

void store_inputs(datasets::DataSetTable& table, const Inputs& inputs, float feedback_mode) {
  table.at(0, 1) = inputs.arterial_pressure;
  table.at(0, 2) = feedback_mode;
  table.at(0, 3) = inputs.afferent_resistance_percent;
  table.at(0, 4) = inputs.efferent_resistance_percent;
  table.at(0, 5) = inputs.na_h_exchange_percent;
  table.at(0, 6) = inputs.sixth_input;
}

void store_results(datasets::DataSetTable& table, const EarlysimModel& m) {
  using datasets::round_decimals;
  auto row = [&table](int r) -> float& { return table.at(0, r); };
  const float scale = m.whole_body_factor;
  auto scaled = [scale](float value) { return round_decimals(value * scale, 0); };

  row(7) = round_decimals(m.kidney_plasma_flow, 0);
  row(8) = round_decimals(m.kidney_filtration_rate, 0);
  row(9) = scaled(m.efferent_plasma_flow);
  // Each part is rounded before adding, while row 32 rounds a sum: scaled parts of 22.4, 27.4 and
  // 27.4 give 76 here but 22 + 55 = 77 in rows 31 and 32.
  row(10) = scaled(m.water_reabsorbed_early) + scaled(m.water_reabsorbed_active_late) + scaled(m.water_reabsorbed_late);
  row(11) = scaled(m.bicarbonate_end_flow);
  row(12) = scaled(m.peritubular_flow_early);
  // A difference of two whole numbers, so it can be exactly 0, which loop_concentration tests for.
  row(13) = row(8) - row(10);
  row(14) = scaled(m.peritubular_flow_end);
  row(15) = round_decimals(m.bicarbonate_end_chloride, 0);
  // The loop's concentrations divide by the stored flow into the loop; when
  // that is 0 they are stored as 0 rather than as an infinity or a NaN.
  const float loop_inflow = row(13);
  auto loop_concentration = [&](float filtered, float reabsorbed) {
    if (loop_inflow == 0.0f) return 0.0f;
    return round_decimals((filtered - reabsorbed) / loop_inflow, 0);
  };
  const float chloride_reabsorbed =
      (m.chloride_reabsorbed_early + m.chloride_reabsorbed_active_late + m.chloride_reabsorbed_late) * scale;
  const float bicarbonate_reabsorbed = (m.bicarbonate_reabsorbed_early + m.bicarbonate_reabsorbed_late) * scale;
  // The amounts are unrounded but the divisor is the rounded row 13: (13335 - 7150) / 50 = 123.7,
  // stored as 124.
  row(16) = loop_concentration(m.kidney_filtration_rate * 105.0f, chloride_reabsorbed);
  row(17) = round_decimals(m.interstitial_pressure, 1);
  row(18) = round_decimals(m.bicarbonate_end_concentration, 0);
  row(19) = loop_concentration(m.kidney_filtration_rate * 24.0f, bicarbonate_reabsorbed);
  row(20) = round_decimals(m.bicarbonate_length / 15.0f, 2);
  row(21) = round_decimals(m.peritubular_oncotic_pressure, 0);
  row(22) = round_decimals(m.peritubular_oncotic_early, 0);
  row(23) = round_decimals(m.peritubular_oncotic_end, 0);
  row(24) = round_decimals(m.bowman_pressure, 1);
  row(25) = scaled(m.bicarbonate_reabsorbed_early);
  row(26) = scaled(m.bicarbonate_reabsorbed_late);
  row(27) = scaled(m.chloride_reabsorbed_early);
  row(28) = scaled(m.chloride_reabsorbed_active_late + m.chloride_reabsorbed_late);
  row(29) = row(25) + row(27);
  row(30) = row(26) + row(28);
  row(31) = scaled(m.water_reabsorbed_early);
  row(32) = scaled(m.water_reabsorbed_active_late + m.water_reabsorbed_late);
  // Starts from the rounded filtration rate: 127 gives 3048 here, 13335 in row 34 and 16383 in row
  // 35.
  row(33) = round_decimals(row(8) * 24.0f, 0);
  row(34) = round_decimals(row(8) * 105.0f, 0);
  row(35) = row(33) + row(34);
}

}  // namespace earlysim
