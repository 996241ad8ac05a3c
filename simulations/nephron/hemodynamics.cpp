// The glomerular and peritubular flow network: a 4x4 linear system solved by
// Gauss-Jordan elimination inside an under-relaxed fixed-point iteration, an
// outer loop on the proximal reabsorption coefficient, and the total
// nephron's tubuloglomerular feedback on the afferent resistance.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "simulations/nephron/nephron_model.h"

namespace nephron {

namespace {
constexpr std::int32_t seconds_per_day = 86400;
constexpr std::int32_t run_time_limit = 90;

// Everything a round of the feedback loop reads that an earlier round may
// have changed: the afferent resistance, the four flows, the tubular
// coefficient and the capillary protein (the solver derives all else from
// these and from constants). As bits, so that two rounds starting from equal
// states do exactly the same arithmetic.
using FeedbackState = std::array<std::uint32_t, 7>;

FeedbackState feedback_state(const NephronModel& model) {
  const auto& flow = model.flow_unknowns;
  return {std::bit_cast<std::uint32_t>(model.afferent_resistance),
          std::bit_cast<std::uint32_t>(flow[1]),
          std::bit_cast<std::uint32_t>(flow[2]),
          std::bit_cast<std::uint32_t>(flow[3]),
          std::bit_cast<std::uint32_t>(flow[4]),
          std::bit_cast<std::uint32_t>(model.tubular_coefficient),
          std::bit_cast<std::uint32_t>(model.mean_capillary_protein)};
}

// Brent's cycle detection on the loop's state: the state is saved at the
// start and again after 1, 2, 4, 8, ... more rounds, and every round is
// compared with the latest saved one. The loop is deterministic, so once a
// state comes back it goes round the same cycle for ever; this finds the
// cycle and its length within about twice the rounds of its first repeat,
// in constant memory.
class RepeatDetector {
 public:
  explicit RepeatDetector(const FeedbackState& start) : saved_(start) {}
  // The state after one more round; true when it equals the saved one.
  bool repeats(const FeedbackState& state) {
    ++since_saved_;
    if (state == saved_) return true;
    if (since_saved_ == power_) {
      saved_ = state;
      power_ *= 2;
      since_saved_ = 0;
    }
    return false;
  }
  long cycle_length() const { return since_saved_; }

 private:
  FeedbackState saved_;
  long power_ = 1;
  long since_saved_ = 0;
};

}  // namespace

NephronModel::NephronModel(NephronOptions model_options, std::function<double()> time_of_day)
    : options(model_options), time_of_day_(std::move(time_of_day)) {}

std::int32_t NephronModel::clock_whole_seconds() { return static_cast<std::int32_t>(std::nearbyint(time_of_day_())); }

bool NephronModel::run_time_is_up() {
  // The time of day starts again at midnight; a negative difference means the
  // day has changed since the run started, so add the day back.
  std::int32_t elapsed = clock_whole_seconds() - run_start_time;
  if (elapsed < 0) elapsed += seconds_per_day;
  return elapsed >= run_time_limit;
}

bool NephronModel::eliminate_solver_matrix() {
  auto& m = solver_matrix;
  for (int i = 1; i <= 4; ++i) {
    // The first non-zero entry is the pivot, not the largest one: the
    // results depend on it in the last digit.
    int pivot_row = 0;
    for (int j = i; j <= 4; ++j) {
      if (m[j][i] != 0.0f) {
        pivot_row = j;
        break;
      }
    }
    if (pivot_row == 0) return false;
    std::swap(m[i], m[pivot_row]);
    const float scale = 1.0f / m[i][i];
    for (int k = 1; k <= 5; ++k) m[i][k] = m[i][k] * scale;
    for (int j = 1; j <= 4; ++j) {
      if (j == i) continue;
      const float f = -m[j][i];
      for (int k = 1; k <= 5; ++k) m[j][k] = m[j][k] + f * m[i][k];
    }
  }
  return true;
}

void NephronModel::solve_hemodynamics() {
  ++counts.solves;
  auto& flow = flow_unknowns;
  auto& m = solver_matrix;
  for (;;) {
    ++counts.hemodynamic_passes;
    float previous_fourth_flow = 0.0f;
    float change = 1.0f;
    float iterations = 0.0f;
    do {
      compute_proximal_tubule();
      const float ra = afferent_resistance;
      const float re = efferent_resistance;
      const float rv = venous_resistance;
      const float kf = filtration_coefficient;
      const float tc = tubular_coefficient;
      const float kp = peritubular_coefficient;
      const float rp = proximal_lumen_resistance;
      const float rd = distal_lumen_resistance;
      const float wc = cortical_water_permeability;
      const float pa = options.uses_perfusion_pressure ? perfusion_pressure : arterial_pressure;
      const float da = anion_drive;
      const float db = bicarbonate_drive;
      const float dc = cotransport_drive;
      const float dd = distal_drive;
      const float po = oncotic_pressure;
      m = {};
      m[1] = {0.0f, ra + re + rv, -re, 0.0f, -rv, pa};
      m[2] = {0.0f, -re, 1.0f / kf + re + 1.0f / tc + 1.0f / kp, -1.0f / tc, -1.0f / kp, da + db + dc};
      m[3] = {0.0f, 0.0f, -1.0f / tc, 1.0f / tc + rp + 1.0f / wc, -1.0f / wc, -da - db + dd - dc};
      m[4] = {0.0f, -rv, -1.0f / kp, -1.0f / wc, rv + rd + 1.0f / wc + 1.0f / kp, -po - dd};

      if (eliminate_solver_matrix()) {
        for (int j = 1; j <= 4; ++j) flow[j] = flow[j] + 0.5f * (m[j][5] - flow[j]);
      } else if (options.no_unique_solution_fails) {
        failure_code = 1.0f;
      } else if (print_line) {
        print_line("csol --no unique solution");
      }

      filtration_fraction = flow[2] / ((1.0f - hematocrit) * flow[1]);
      mean_capillary_protein = plasma_protein / (1.0f - filtration_fraction / 2.0f);
      change = std::fabs(flow[4] - previous_fourth_flow);
      previous_fourth_flow = flow[4];
      counts.last_change = change;
      iterations = iterations + 1.0f;
      ++counts.hemodynamic_iterations;
      counts.last_pass_iterations = iterations;
      if (iterations > options.iteration_limit) {
        failure_code = 1.0f;
        return;
      }
      if (run_time_is_up()) {
        failure_code = 1.0f;
        return;
      }
    } while (change > options.convergence_limit);

    const float pa = options.uses_perfusion_pressure ? perfusion_pressure : arterial_pressure;
    network_results_written = true;
    glomerular_pressure = pa - flow[1] * afferent_resistance;
    bowman_pressure = glomerular_pressure - oncotic_pressure - flow[2] / filtration_coefficient;
    peritubular_pressure = (flow[1] - flow[4]) * venous_resistance;
    interstitial_pressure = peritubular_pressure - oncotic_pressure - (flow[4] - flow[2]) / peritubular_coefficient;
    // From the flows of this pass: the copies below still hold the previous
    // pass's flows (or nothing at all on the first pass of a run).
    filtration_fraction = flow[2] / ((1.0f - hematocrit) * flow[1]);
    proximal_reabsorption = flow[2] - flow[3];
    renal_blood_flow = flow[1];
    filtration_rate = flow[2];
    proximal_outflow = flow[3];
    distal_outflow = flow[4];
    kidney_filtration_rate = filtration_rate * whole_body_factor;
    kidney_blood_flow = renal_blood_flow * whole_body_factor;
    if (options.writes_efferent_and_proximal_flows) {
      kidney_efferent_plasma_flow = (1.0f - hematocrit) * kidney_blood_flow - kidney_filtration_rate;
      kidney_proximal_outflow = proximal_outflow * whole_body_factor;
    }

    compute_proximal_tubule();

    const float old_coefficient = tubular_coefficient;
    tubular_coefficient = (bowman_pressure * tubular_coefficient_slope + tubular_coefficient_base) * 0.004f;
    if (tubular_coefficient_base * 0.004f > tubular_coefficient) {
      tubular_coefficient = tubular_coefficient_base * 0.004f;
    }
    if (!(std::fabs(old_coefficient - tubular_coefficient) >= 0.01f)) return;
  }
}

void NephronModel::autoregulate_afferent() {
  if (feedback_gain < 0.1f) {
    solve_hemodynamics();
    return;
  }
  solve_hemodynamics();
  const float error = flow_unknowns[3] - feedback_target_flow;
  if (std::fabs(error) < 0.05f) return;
  const float target = feedback_target_flow + error / (feedback_gain + 1.0f);
  float rounds = 0.0f;
  RepeatDetector detector(feedback_state(*this));
  float last_round = options.feedback_round_limit;
  for (;;) {
    solve_hemodynamics();
    const float deviation = flow_unknowns[3] - target;
    if (std::fabs(deviation) > 0.05f) {
      afferent_resistance = afferent_resistance + 0.01f * deviation;
    }
    if (afferent_resistance < afferent_resistance_min) afferent_resistance = afferent_resistance_min;
    if (afferent_resistance > afferent_resistance_max) afferent_resistance = afferent_resistance_max;
    if (afferent_resistance == afferent_resistance_min || afferent_resistance == afferent_resistance_max) {
      solve_hemodynamics();
      return;
    }
    // A deviation of exactly 0.05 no longer moves the resistance, so the
    // loop would repeat the same solve for ever: it ends here too.
    if (!(std::fabs(deviation) > 0.05f)) return;
    rounds = rounds + 1.0f;
    ++counts.feedback_rounds;
    // Some inputs (renin near the bottom of its range) make the feedback
    // oscillate for ever. Such a loop comes back to a state it had before
    // (within some tens of thousands of rounds for every input found) and
    // from there goes round the same cycle: it can never settle. The round
    // limit would end it in the state it has a whole number of cycles before
    // the limit, so the loop runs on only to that state (less than one more
    // cycle) and fails there: the run's results are those of the limit,
    // reached in a few milliseconds.
    if (options.detect_feedback_repeats && !counts.feedback_repeat_detected &&
        detector.repeats(feedback_state(*this))) {
      counts.feedback_repeat_detected = true;
      counts.feedback_repeat_round = counts.feedback_rounds;
      counts.feedback_cycle_length = detector.cycle_length();
      const float cycle = static_cast<float>(detector.cycle_length());
      last_round = rounds + std::fmod(options.feedback_round_limit - rounds, cycle);
    }
    // The round limit also ends a loop that would wander without repeating;
    // a converging run never needs a tenth of this many rounds. The run's 90
    // seconds stay the last guard.
    if (rounds >= last_round) {
      counts.feedback_round_limit_hit = !counts.feedback_repeat_detected;
      failure_code = 1.0f;
      return;
    }
    if (run_time_is_up()) {
      failure_code = 1.0f;
      return;
    }
  }
}

void NephronModel::apply_feedback() { solve_hemodynamics(); }

}  // namespace nephron
