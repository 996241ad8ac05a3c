// The rows of tubelab's script in its two halves, each in Step order: the
// distensible tubes (kLeak to kReviewContinued) and the soaker hoses
// (kSecondQuestion to kReviewAcrossContinued).
#pragma once

#include <span>

#include "tutorials/tubelab/script.h"

namespace tubelab {

std::span<const Row> distensible_tube_rows();
std::span<const Row> soaker_hose_rows();

// Every row stands at its step's place, so row_of is an index.
template <std::size_t N>
constexpr bool in_step_order(const Row (&rows)[N], Step first) {
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].step != static_cast<Step>(static_cast<std::size_t>(first) + i)) return false;
  }
  return true;
}

}  // namespace tubelab
