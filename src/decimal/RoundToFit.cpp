#include "decimal/RoundToFit.h"

#include <algorithm>

namespace dec {

namespace {

// A lower bound for the digits to drop before `exact` can fit in 96 bits; 0.30102 is just under log10(2).
int DigitsBeyondCoefficient(const UInt256& exact) {
  const int excessBits = exact.BitLength() - 97;
  return excessBits > 0 ? excessBits * 30102 / 100000 : 0;
}

bool RoundsUp(std::uint64_t droppedDigit, bool sticky, bool odd) {
  return droppedDigit > 5 || (droppedDigit == 5 && (sticky || odd));
}

}  // namespace

std::optional<Decimal> RoundToFit(UInt256 exact, int scale, bool negative, bool sticky) {
  int dropped = std::max({0, scale - kMaxScale, DigitsBeyondCoefficient(exact)});
  std::uint64_t droppedDigit = 0;  // the most significant dropped digit; `sticky` covers the rest
  if (dropped > 0) {
    sticky |= exact.DividePow10(dropped - 1);
    droppedDigit = exact.DivideByPow10Limb(1);
  }
  const UInt256 limit(kCoefficientLimit);
  for (; dropped <= scale; ++dropped) {
    UInt256 rounded = exact;
    if (RoundsUp(droppedDigit, sticky, exact.IsOdd())) rounded += UInt256(1);
    if (rounded < limit) return Decimal::FromParts(rounded.Low128(), scale - dropped, negative);
    sticky |= droppedDigit != 0;
    droppedDigit = exact.DivideByPow10Limb(1);
  }
  return std::nullopt;
}

}  // namespace dec
