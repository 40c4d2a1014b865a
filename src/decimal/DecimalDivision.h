#pragma once

#include "decimal/Decimal.h"

namespace dec {

// An exact quotient takes the smallest scale that holds it but not less than s1 - s2; any other keeps as
// many digits as fit, rounded to nearest, ties to even.
Decimal Divide(const Decimal& dividend, const Decimal& divisor);

}  // namespace dec
