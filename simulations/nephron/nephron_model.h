// The single-nephron model that the four nephron simulations share: the
// glomerular and peritubular flow network, the proximal tubule with its
// diluting segment, and the medullary collecting duct. The routines work on
// the model variables below and take no arguments; what differs between the
// programs is data in NephronOptions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace nephron {

// How one program's copy of the shared routines behaves: each program's
// model passes its own.
struct NephronOptions {
  // A pass of the flow network has converged when the fourth flow changes by
  // no more than this.
  float convergence_limit = 0.07f;
  // A network without a unique solution: true sets failure code 1 silently,
  // false prints the solver's message through print_line.
  bool no_unique_solution_fails = false;
  // Only the total nephron shows the efferent plasma flow and the scaled
  // proximal outflow.
  bool writes_efferent_and_proximal_flows = false;
  // The distal nephron drives the network with perfusion_pressure instead of
  // arterial_pressure.
  bool uses_perfusion_pressure = false;
  // Passes of the collecting duct before the run gives up with failure code 1.
  float duct_pass_limit = 100.0f;
  // The collecting duct leaves on any failure code 1 of the run, not only on
  // a failure of its own solve: the distal nephron drops the run's results
  // then, while the total nephron still classifies the run from them.
  bool duct_leaves_on_failure_code = false;
  // Rounds of the tubuloglomerular feedback loop before the run gives up with
  // failure code 1. Close to the inputs where the feedback starts to
  // oscillate, converging runs need many thousand rounds (the feedback scan
  // benchmark shows the largest count it finds). An oscillating loop that
  // repeats a state ends long before (detect_feedback_repeats); this is the
  // backstop for one that would wander without ever repeating: a round costs
  // a couple of microseconds, so it ends in about two seconds instead of the
  // 90 of the run's time limit.
  float feedback_round_limit = 1000000.0f;
  // A feedback loop whose state repeats exactly can never settle: it is
  // ended within one more cycle, in the state the round limit would leave.
  // Tests turn it off to compare with the loop that runs to its limit.
  bool detect_feedback_repeats = true;
  // The 25 iterations per pass of either linear system.
  float iteration_limit = 25.0f;
};

// Work counters of the last run (diagnostics for tests and benchmarks; the
// model never reads them).
struct SolveCounts {
  long solves = 0;  // calls of solve_hemodynamics
  long hemodynamic_passes = 0;
  long hemodynamic_iterations = 0;
  long feedback_rounds = 0;  // rounds of the feedback loop after the first solve
  long duct_passes = 0;
  long duct_iterations = 0;
  float last_pass_iterations = 0;         // iterations of the latest network pass
  float last_change = 0;                  // change of the fourth flow in the latest iteration
  bool feedback_round_limit_hit = false;  // the loop ran to its round limit
  bool feedback_repeat_detected = false;  // the loop came back to an earlier state (and ended early)
  long feedback_repeat_round = 0;         // the round at which it was found
  long feedback_cycle_length = 0;         // rounds between the two equal states
  bool duct_pass_limit_hit = false;
};

// The four medullary profiles, levels 1 to 4 (element 0 unused).
struct MedullaryLevels {
  std::array<float, 5> duct_osmolality{};
  std::array<float, 5> interstitial_osmolality{};
  std::array<float, 5> duct_urea{};
  std::array<float, 5> interstitial_urea{};
};

class NephronModel {
 public:
  // time_of_day: seconds since midnight, with fractions (the platform clock).
  NephronModel(NephronOptions options, std::function<double()> time_of_day);

  void solve_hemodynamics();
  void autoregulate_afferent();
  void apply_feedback();
  void compute_proximal_tubule();
  void compute_distal_nephron();
  // The oncotic pressure of plasma with protein concentration c (g/dl).
  float oncotic(float c) const { return oncotic_coefficient * c / (1.0f - oncotic_saturation * c); }
  void solve_collecting_duct();

  // Gauss-Jordan elimination of solver_matrix rows 1 to 4 with the first
  // non-zero pivot; false when a column has no non-zero entry from its
  // diagonal down (the matrix is then left part way).
  bool eliminate_solver_matrix();
  // The 90 seconds since run_start_time have passed (measured across midnight).
  bool run_time_is_up();
  // The clock in whole seconds, rounded to the nearest (half to even).
  std::int32_t clock_whole_seconds();
  // Seeds the four medullary profiles from the current steps.
  void seed_medullary_levels();

  NephronOptions options;
  SolveCounts counts;
  // Where the network solver's one-line message goes (the program's text
  // cursor, followed by a line break); nothing is printed when empty.
  std::function<void(const std::string&)> print_line;

  // --- shared state
  std::array<float, 9> flow_unknowns{};                 // 1..8 used
  std::array<std::array<float, 6>, 5> solver_matrix{};  // rows 1..4, columns 1..5
  std::int32_t run_start_time = 0;
  float failure_code = 0;
  // Set by every pass of the network that writes its results; a driver that
  // must know whether its run computed them clears it first.
  bool network_results_written = false;
  MedullaryLevels medullary_levels;

  // --- subject
  std::string species;
  float age = 0;
  float plasma_pco2 = 0;
  float plasma_ph = 0;

  // --- network inputs
  float arterial_pressure = 100.0f;
  float perfusion_pressure = 0;
  float afferent_resistance = 0;
  float efferent_resistance = 0;
  float venous_resistance = 0;
  float filtration_coefficient = 0;
  float tubular_coefficient = 0;
  float peritubular_coefficient = 0;
  float proximal_lumen_resistance = 0;
  float distal_lumen_resistance = 0;
  float cortical_water_permeability = 0;
  float hematocrit = 0;
  float plasma_protein = 0;
  float tubular_coefficient_slope = 0;
  float tubular_coefficient_base = 0;
  float whole_body_factor = 0;

  // --- tubuloglomerular feedback
  float feedback_gain = 0;
  float feedback_target_flow = 0;
  float afferent_resistance_min = 0;
  float afferent_resistance_max = 0;

  // --- driving terms and the capillary protein
  float oncotic_pressure = 0;
  float anion_drive = 0;
  float bicarbonate_drive = 0;
  float cotransport_drive = 0;
  float distal_drive = 0;
  float mean_capillary_protein = 0;
  float filtration_fraction = 0;

  // --- network results
  float renal_blood_flow = 0;
  float filtration_rate = 0;
  float proximal_outflow = 0;
  float distal_outflow = 0;
  float proximal_reabsorption = 0;
  float glomerular_pressure = 0;
  float bowman_pressure = 0;
  float peritubular_pressure = 0;
  float interstitial_pressure = 0;
  float kidney_filtration_rate = 0;
  float kidney_blood_flow = 0;
  float kidney_efferent_plasma_flow = 0;
  float kidney_proximal_outflow = 0;
  float kidney_plasma_flow = 0;

  // --- proximal tubule and diluting segment
  float oncotic_coefficient = 0;
  float oncotic_saturation = 0;
  float plasma_bicarbonate = 0;
  float na_h_exchange_capacity = 0;
  float cotransport_capacity = 0;
  float chloride_reflection = 0;
  float bicarbonate_reflection = 0;
  float plasma_urea = 0;
  float diluting_pump_capacity = 0;
  float urea_entry_permeability = 0;
  float plasma_potassium = 0;
  float potassium_secretion_factor = 0;
  float bicarbonate_reabsorbed = 0;
  float cotransport_reabsorbed = 0;
  float diluting_load = 0;
  float diluting_removed = 0;
  float diluting_osmolality = 0;
  float distal_urea = 0;
  float distal_osmolality = 0;
  float duct_entry_potassium = 0;
  float duct_entry_osmolality = 0;

  // --- medullary collecting duct
  float duct_osmolality_step = 0;
  float duct_urea_step = 0;
  float interstitial_osmolality_step = 0;
  float interstitial_urea_step = 0;
  float medullary_water_permeability = 0;
  float medullary_uptake_coefficient = 0;
  float medullary_nacl_reflection = 0;
  float medullary_urea_reflection = 0;
  float medullary_nacl_permeability = 0;
  float medullary_urea_permeability = 0;
  float sodium_pump_rate = 0;
  float duct_level_pressure_drop = 0;
  std::array<float, 5> level_driving_pressure{};
  std::array<float, 5> level_inflow{};
  std::array<float, 5> level_outflow{};
  std::array<float, 5> level_water_reabsorbed{};
  std::array<float, 5> level_solute_in{};
  std::array<float, 5> level_solute_out{};
  std::array<float, 5> level_solute_reabsorbed{};
  std::array<float, 5> level_urea_in{};
  std::array<float, 5> level_urea_out{};
  std::array<float, 5> level_urea_reabsorbed{};
  // Entry and exit concentrations of each level (non-urea solute and urea).
  std::array<float, 5> level_entry_osmolality{};
  std::array<float, 5> level_exit_osmolality{};
  std::array<float, 5> level_entry_urea{};
  std::array<float, 5> level_exit_urea{};

  float duct_entry_urea = 0;
  float duct_entry_nonurea_osmolality = 0;
  float duct_entry_sodium = 0;
  float urine_flow = 0;
  float urine_nonurea_osmolality = 0;
  float urine_urea = 0;
  float urine_potassium = 0;
  float urine_sodium = 0;
  float urine_osmolality = 0;
  float kidney_urine_flow = 0;
  float medullary_potassium_reabsorption = 0;

 private:
  std::function<double()> time_of_day_;
  bool duct_solve_failed_ = false;  // the latest solve_collecting_duct gave up
};

}  // namespace nephron
