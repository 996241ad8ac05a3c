#include "simulations/bufsim/buffer_model.h"

#include <cmath>

namespace bufsim {

// The inputs, the constants and the stored results are singles, but every
// quantity from the derived coefficients to the last rounding is a double.
// In single precision the control case fails its own check: the first secant
// step from pH 7.5 lands exactly on the bracket end 7.4, the bisection takes
// over, and the plasma bicarbonate comes out 24.1 instead of 24 (for every
// hemoglobin, at PCO2 40 without fixed acid). In double precision the step
// stops just above 7.4 and converges there. Elsewhere in the accepted ranges
// the two precisions agree except where a result sits on a rounding edge,
// where it moves by one in its last stored digit.

namespace {

constexpr double kReferenceBicarbonate = 24.47831;  // b0, mEq/L
constexpr double kReferencePco2 = 40;
constexpr double kStepSmallEnough = 0.001;

double round1(double v) { return std::floor(v * 10 + 0.5) / 10; }
double round2(double v) { return std::floor(v * 100 + 0.5) / 100; }
// The typed inputs are singles and are shown as the singles round them: in
// double, 55.55 typed (55.5499992 as a single) would round down to 55.5.
float single_round1(float v) { return std::floor(v * 10.0f + 0.5f) / 10.0f; }

// The coefficients that depend on the hemoglobin only.
struct Blood {
  double buffer_base, c, p, g, h, cr, a, cb, pp, h1, h2, h0, t0, nb;
};

// A preparation for one PCO2, added base and plasma bicarbonate.
struct Preparation {
  double p74;  // the PCO2 that gives pH 7.4 with this bicarbonate
  double total_buffer_base;
  double anion_constant;
};

Blood derive_blood(double hemoglobin, const std::array<double, 8>& k) {
  Blood b{};
  b.buffer_base = std::floor(hemoglobin * 4.2 + 417.5) / 10;
  b.c = hemoglobin / 33.4;
  b.p = 1 - b.c;
  b.g = b.c * 0.4813 + b.p;
  b.h = b.c * 20.1;
  b.cr = b.c * 0.7676;
  b.a = 0.8238 / k[5];
  b.cb = b.h / k[5] * 0.2658;
  b.pp = b.p * 7.488;
  b.h1 = b.h * 10.625;
  b.h2 = b.h * 0.5;
  b.h0 = (b.h1 - b.h2 * 7.1973) * 7.1973;
  const double b0 = kReferenceBicarbonate;
  b.t0 = b0 * b.g + b.cb / (b.a * b0 + k[4]) * b0;
  b.nb = b.buffer_base - b.t0;
  return b;
}

Preparation prepare(const Blood& blood, double added_base, double bicarbonate) {
  return {bicarbonate * 1.6341, added_base + blood.buffer_base, bicarbonate * blood.g + blood.h0};
}

PhEvaluation evaluate_at(const Blood& blood, const Preparation& prep, double pco2, double x,
                         const std::array<double, 8>& k) {
  const double d = x - 7.4;
  const double q = k[6] - d * k[7];
  const double pk = k[1] - d * k[2];
  const double y = std::log(q) / k[3] + x;
  const double e = blood.pp * d + (blood.h1 - y * blood.h2) * y;
  const double f = q * blood.cr + blood.p;
  const double h = (prep.anion_constant - e) / f;
  const double model_pco2 = std::exp((pk - x) * k[3]) * h;
  return {model_pco2 - pco2, e};
}

PhIterationOutcome run_pass(const Blood& blood, const Preparation& prep, double pco2, const std::array<double, 8>& k) {
  return iterate_ph(prep.p74 - pco2, [&](double x) { return evaluate_at(blood, prep, pco2, x, k); });
}

}  // namespace

PhIterationOutcome iterate_ph(double start_residual, const std::function<PhEvaluation(double ph)>& evaluate) {
  PhIterationOutcome outcome;
  double x0 = 7.4;
  double r0 = start_residual;
  double x, low, high;
  if (r0 > 0) {
    x = 7.5, low = 7.4, high = 8.5;
  } else {
    x = 7.3, low = 6.5, high = 7.4;
  }
  for (int steps = 0;;) {
    const PhEvaluation here = evaluate(x);
    ++outcome.evaluations;
    const double r = here.residual;
    if (r == r0) return outcome;  // a flat secant has no step: give up as below
    const double s = (x0 - x) / (r - r0) * r;
    if (std::fabs(s) < kStepSmallEnough) {
      outcome.converged = true;
      outcome.ph = x;
      outcome.last = here;
      return outcome;
    }
    if (++steps >= kPhStepLimit) return outcome;
    double next = x + s;
    if (next <= low) {
      next = (x + low) / 2;
    } else if (next >= high) {
      next = (x + high) / 2;
    }
    x0 = x;
    r0 = r;
    x = next;
  }
}

BufferResults solve_buffers(const BufferInputs& inputs, const BufferConstants& constants) {
  std::array<double, 8> k{};
  for (int i = 1; i < 8; ++i) k[i] = constants[i];
  const Blood blood = derive_blood(inputs.hemoglobin, k);
  const Preparation reference = prepare(blood, 0, kReferenceBicarbonate);

  BufferResults results;
  if (!run_pass(blood, reference, kReferencePco2, k).converged) return results;

  const double pco2 = inputs.plasma_pco2;
  const double added_base = inputs.added_base;
  Preparation prep = reference;
  if (added_base != 0) {
    // The plasma bicarbonate that carries the new total CO2 buffer: the
    // positive root of g b + cb b / (a b + k4) = t.
    const double t = blood.t0 + added_base;
    const double a2 = blood.g * blood.a;
    const double m = (blood.g * k[4] - t * blood.a + blood.cb) * 0.5;
    const double b = (std::sqrt(m * m + a2 * t * k[4]) - m) / a2;
    prep = prepare(blood, added_base, b);
  }
  const PhIterationOutcome main = run_pass(blood, prep, pco2, k);
  if (!main.converged) return results;

  const double x = main.ph;
  const double protein_anion = round1((main.last.protein_anion - blood.h0) + blood.nb);
  const double plasma_bicarbonate = std::exp((x - 6.1) * k[3]) * pco2 * 0.0301;
  const double total = prep.total_buffer_base;
  results.converged = true;
  auto& v = results.values;
  v[kHemoglobinRow] = inputs.hemoglobin;
  v[kPco2Row] = single_round1(inputs.plasma_pco2);
  v[kPhRow] = static_cast<float>(round2(x));
  v[kPlasmaBicarbonateRow] = static_cast<float>(round1(plasma_bicarbonate));
  v[kBloodBicarbonateRow] = static_cast<float>(round1(total - protein_anion));
  v[kProteinAnionRow] = static_cast<float>(protein_anion);
  v[kTotalBufferAnionRow] = static_cast<float>(round1(total));
  // No fixed acid must not come back as a negative zero (it would print "-0").
  v[kBaseExcessRow] = single_round1(inputs.added_base) + 0.0f;
  return results;
}

}  // namespace bufsim
