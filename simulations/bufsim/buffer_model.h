// The blood buffer model: a test tube of whole blood with its bicarbonate and
// blood-protein buffers. Given the hemoglobin, the added base and the PCO2 it
// finds the pH at which both buffer systems and the PCO2 agree, by a bracketed
// secant iteration on the pH, and returns the eight rounded results that the
// program stores in set 0. Pure numerics: nothing here draws or waits.
#pragma once

#include <array>
#include <functional>

namespace bufsim {

// Elements 1 to 7 of the program's data list (index 0 unused), in its order.
using BufferConstants = std::array<float, 8>;
inline constexpr BufferConstants kBufferConstants{0.0f, 7.613f, .04167f, 2.303f, 94.99f, .612f, .627f, .44f};

struct BufferInputs {
  float hemoglobin = 15;   // g/100 ml blood
  float added_base = 0;    // mEq/L; the negative of the fixed acid
  float plasma_pco2 = 40;  // torr
};

// Rows 1 to 8 of a data set (index 0, the saved flag, is not the model's).
enum BufferRow : int {
  kHemoglobinRow = 1,
  kPco2Row = 2,
  kPhRow = 3,
  kPlasmaBicarbonateRow = 4,
  kBloodBicarbonateRow = 5,
  kProteinAnionRow = 6,
  kTotalBufferAnionRow = 7,
  kBaseExcessRow = 8,
};

struct BufferResults {
  bool converged = false;         // false: the pH iteration gave up
  std::array<float, 9> values{};  // rows 1 to 8 as stored; index 0 unused
};

// One evaluation of the model at a trial pH.
struct PhEvaluation {
  double residual = 0;       // model PCO2 minus the given PCO2
  double protein_anion = 0;  // E of this evaluation
};

struct PhIterationOutcome {
  bool converged = false;
  double ph = 0;
  PhEvaluation last;  // the evaluation at `ph` when converged
  int evaluations = 0;
};

inline constexpr int kPhStepLimit = 21;

// The bracketed secant iteration on the pH, starting from the residual the
// preparation gives at pH 7.4. Gives up after kPhStepLimit steps without a
// step below 0.001, and also when two successive residuals are equal (the
// secant step would divide by zero).
PhIterationOutcome iterate_ph(double start_residual, const std::function<PhEvaluation(double ph)>& evaluate);

BufferResults solve_buffers(const BufferInputs& inputs, const BufferConstants& constants = kBufferConstants);

}  // namespace bufsim
