#include "decimal/DecimalDivision.h"

#include <algorithm>

#include "decimal/DivideByZeroError.h"
#include "decimal/OverflowError.h"

namespace dec {

namespace {

// Digits per step: remainder (< 2^96) × 10^9 and quotient × 10^9 both stay within 128 bits.
constexpr int kDigitsPerStep = 9;

// Schoolbook long division that produces the quotient's decimal digits a step at a time.
class LongDivision {
 public:
  LongDivision(const Decimal& dividend, const Decimal& divisor)
      : divisor_(divisor.Coefficient()), scale_(dividend.Scale() - divisor.Scale()) {
    const auto [quotient, remainder] = DivMod(dividend.Coefficient(), divisor_);
    quotient_ = quotient;
    remainder_ = remainder;
  }

  // Appends `digits` quotient digits unless the quotient would no longer fit in 96 bits.
  bool Append(int digits) {
    const u128 power = Pow10(digits);
    const auto [next, remainder] = DivMod(remainder_ * power, divisor_);
    const u128 quotient = quotient_ * power + next;
    if (quotient >= kCoefficientLimit) return false;
    quotient_ = quotient;
    remainder_ = remainder;
    scale_ += digits;
    return true;
  }

  // A negative scale stands for missing integer digits; they must all fit.
  void ReachIntegerScale() {
    while (scale_ < 0) {
      if (!Append(std::min(kDigitsPerStep, -scale_))) throw OverflowError();
    }
  }

  void AppendWhatFits() {
    while (!IsExact() && scale_ < kMaxScale) {
      const int scaleBefore = scale_;
      if (Append(std::min(kDigitsPerStep, kMaxScale - scale_))) {
        // Only the digits of this step can be trailing zeros, and not all of them.
        if (IsExact()) DropTrailingZeros(scaleBefore);
        continue;
      }
      while (!IsExact() && scale_ < kMaxScale && Append(1)) {
      }
      return;
    }
  }

  // A rounded quotient keeps no trailing zeros, down to an integer: 1e-28 / 7 is 0, not 0.000…0.
  void RoundInexact() {
    RoundHalfEven();
    if ((quotient_ & 1) == 0 && LastDigit(quotient_) == 0) DropTrailingZeros(0);
  }

  bool IsExact() const { return remainder_ == 0; }
  u128 Quotient() const { return quotient_; }
  int Scale() const { return scale_; }

 private:
  void RoundHalfEven() {
    const u128 twice = remainder_ * 2;
    if (twice < divisor_ || (twice == divisor_ && (quotient_ & 1) == 0)) return;
    if (++quotient_ < kCoefficientLimit) return;
    // Only 2^96 - 1 rounds up to 2^96; one digit fewer rounds to (2^96 + 5) / 10 whatever followed.
    if (scale_ == 0) throw OverflowError();
    quotient_ = (quotient_ + 5) / 10;
    --scale_;
  }

  void DropTrailingZeros(int lowestScale) {
    while (scale_ > lowestScale) {
      const auto [quotient, remainder] = DivMod(quotient_, 10);
      if (remainder != 0) return;
      quotient_ = quotient;
      --scale_;
    }
  }

  // Without a 128-bit division: 2^64 ends in 6.
  static unsigned LastDigit(u128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const auto low = static_cast<std::uint64_t>(value);
    return static_cast<unsigned>((high % 10 * 6 + low % 10) % 10);
  }

  u128 divisor_;
  u128 quotient_ = 0;
  u128 remainder_ = 0;
  int scale_;
};

}  // namespace

Decimal Divide(const Decimal& dividend, const Decimal& divisor) {
  if (divisor.Coefficient() == 0) throw DivideByZeroError();
  LongDivision division(dividend, divisor);
  division.ReachIntegerScale();
  division.AppendWhatFits();
  if (!division.IsExact()) division.RoundInexact();
  return Decimal::FromParts(division.Quotient(), division.Scale(), dividend.IsNegative() != divisor.IsNegative());
}

}  // namespace dec
