#include "decimal/RoundToFit.h"

#include <algorithm>
#include <array>

namespace dec {

namespace {

// No 256-bit value needs more digits dropped; 2^96 × 10^d still fits in 256 bits below it.
constexpr int kMostDigitsToDrop = 49;
constexpr int kDigitsInLimb = 19;

// 2^96 × 10^d for d below kMostDigitsToDrop.
const std::array<UInt256, kMostDigitsToDrop>& CoefficientLimits() {
  static const auto limits = [] {
    std::array<UInt256, kMostDigitsToDrop> table;
    UInt256 limit(kCoefficientLimit);
    for (auto& entry : table) {
      entry = limit;
      limit.MultiplyAdd(10, 0);
    }
    return table;
  }();
  return limits;
}

// The digits to drop before `exact` fits in 96 bits. 0.30102 is just under log10(2), so the estimate from
// the bit length is at most one short.
int DigitsBeyondCoefficient(const UInt256& exact) {
  const int excessBits = exact.BitLength() - 97;
  int digits = excessBits > 0 ? excessBits * 30102 / 100000 : 0;
  const auto& limits = CoefficientLimits();
  while (digits < kMostDigitsToDrop && exact >= limits[static_cast<std::size_t>(digits)]) ++digits;
  return digits;
}

bool RoundsUp(std::uint64_t droppedDigit, bool sticky, bool odd) {
  return droppedDigit > 5 || (droppedDigit == 5 && (sticky || odd));
}

// Drops `count` (> 0) digits and returns the most significant of them; `sticky` collects the rest. Up to a
// limb's worth this takes one division.
std::uint64_t DropDigits(UInt256& exact, int count, bool& sticky) {
  if (count > kDigitsInLimb) {
    sticky |= exact.DividePow10(count - 1);
    return exact.DivideByPow10Limb(1);
  }
  const std::uint64_t dropped = exact.DivideByPow10Limb(count);
  const auto below = static_cast<std::uint64_t>(Pow10(count - 1));
  sticky |= dropped % below != 0;
  return dropped / below;
}

}  // namespace

std::optional<Decimal> RoundToFit(UInt256 exact, int scale, bool negative, bool sticky) {
  int dropped = std::max(scale - kMaxScale, DigitsBeyondCoefficient(exact));
  std::uint64_t droppedDigit = 0;  // the most significant dropped digit; `sticky` covers the rest
  if (dropped > 0) droppedDigit = DropDigits(exact, dropped, sticky);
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
