#pragma once

#include <optional>

#include "decimal/Decimal.h"
#include "decimal/UInt256.h"

namespace dec {

// Rounds an exact result (exact / 10^scale, with `sticky` set when non-zero digits below it were already
// dropped) to the nearest decimal that fits, ties to even, dropping as few digits as needed. Empty when
// even an integer does not fit.
std::optional<Decimal> RoundToFit(UInt256 exact, int scale, bool negative, bool sticky = false);

}  // namespace dec
