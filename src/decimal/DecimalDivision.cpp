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
      if (Append(std::min(kDigitsPerStep, kMaxScale - scale_))) {
        if (IsExact()) DropTrailingZeros();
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
    while (scale_ > 0 && DivMod(quotient_, 10).remainder == 0) DropDigit();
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

  // Only the digits of the last step can be trailing zeros, and not all of them.
  void DropTrailingZeros() {
    while (DivMod(quotient_, 10).remainder == 0) DropDigit();
  }

  void DropDigit() {
    quotient_ = DivMod(quotient_, 10).quotient;
    --scale_;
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
