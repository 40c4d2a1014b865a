#include "decimal/Decimal.h"

#include <array>
#include <cassert>
#include <cstdlib>
#include <limits>

#include "decimal/DecimalDivision.h"
#include "decimal/DecimalParser.h"
#include "decimal/FormatError.h"
#include "decimal/OverflowError.h"
#include "decimal/RoundToFit.h"
#include "decimal/UInt256.h"

namespace dec {

namespace {

// Up to this scale difference an aligned coefficient (< 2^96 × 10^9) and a sum of two stay within 128 bits.
constexpr int kNarrowAlignment = 9;
constexpr u128 kPow10Of19 = 10'000'000'000'000'000'000ULL;

Decimal Fit(const UInt256& exact, int scale, bool negative) {
  const auto fitted = RoundToFit(exact, scale, negative);
  if (!fitted) throw OverflowError();
  return *fitted;
}

Decimal Fit(u128 exact, int scale, bool negative) {
  if (exact < kCoefficientLimit) return Decimal::FromParts(exact, scale, negative);
  return Fit(UInt256(exact), scale, negative);
}

// Sum of two magnitudes already aligned to one scale, each with its own sign.
template <typename Magnitude>
Decimal SignedSum(const Magnitude& x, bool xNegative, const Magnitude& y, bool yNegative, int scale) {
  if (xNegative == yNegative) return Fit(x + y, scale, xNegative);
  if (x < y) return Fit(y - x, scale, yNegative);
  return Fit(x - y, scale, xNegative);
}

UInt256 AlignedWide(const Decimal& value, int scale) {
  UInt256 aligned(value.Coefficient());
  aligned.MultiplyPow10(scale - value.Scale());
  return aligned;
}

Decimal Add(const Decimal& left, const Decimal& right, bool rightNegative) {
  const int scale = std::max(left.Scale(), right.Scale());
  if (std::abs(left.Scale() - right.Scale()) <= kNarrowAlignment) {
    return SignedSum(left.Coefficient() * Pow10(scale - left.Scale()), left.IsNegative(),
                     right.Coefficient() * Pow10(scale - right.Scale()), rightNegative, scale);
  }
  return SignedSum(AlignedWide(left, scale), left.IsNegative(), AlignedWide(right, scale), rightNegative, scale);
}

// A product of two coefficients that both fit in 32 bits, as the platform's decimal makes it: rounded to
// the widest scale in one 64-bit step, and zero at scale 0 (whatever the coefficients) once the sum of the
// scales is past what that step reaches.
Decimal NarrowProduct(u128 product, int scale, bool negative) {
  constexpr int kWidestRoundedScale = kMaxScale + 19;
  if (scale > kWidestRoundedScale) return Decimal();
  if (scale <= kMaxScale) return Decimal::FromParts(product, scale, negative);
  return Fit(UInt256(product), scale, negative);
}

std::weak_ordering CompareMagnitudes(const Decimal& left, const Decimal& right) {
  const int scale = std::max(left.Scale(), right.Scale());
  return AlignedWide(left, scale) <=> AlignedWide(right, scale);
}

// Room for the most digits a value prints: 29, a coefficient's below 2^96 or a zero and 28 after the point.
using DigitBuffer = std::array<char, 29>;

// Writes `value`'s digits, at least `minWidth`, to the left of `end`; returns where they start.
char* DigitsBefore(char* end, std::uint64_t value, std::size_t minWidth) {
  char* const widthStart = end - minWidth;
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 || end > widthStart);
  return end;
}

// The coefficient's digits, with zeros before them up to `minWidth`, to the left of the buffer's end.
char* CoefficientDigits(DigitBuffer& buffer, u128 coefficient, std::size_t minWidth) {
  char* const end = buffer.data() + buffer.size();
  const auto [high, low] = DivMod(coefficient, kPow10Of19);
  if (high == 0) return DigitsBefore(end, static_cast<std::uint64_t>(low), minWidth);
  char* const highEnd = DigitsBefore(end, static_cast<std::uint64_t>(low), 19);
  return DigitsBefore(highEnd, static_cast<std::uint64_t>(high), minWidth > 19 ? minWidth - 19 : 1);
}

}  // namespace

Decimal Decimal::FromParts(u128 coefficient, int scale, bool negative) {
  assert(coefficient < kCoefficientLimit && scale >= 0 && scale <= kMaxScale);
  Decimal value;
  value.low_ = static_cast<std::uint64_t>(coefficient);
  value.high_ = static_cast<std::uint32_t>(coefficient >> 64);
  value.scale_ = static_cast<std::uint8_t>(scale);
  value.negative_ = negative && coefficient != 0;
  return value;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) { return ParseDecimal(text); }

Decimal Decimal::Parse(std::string_view text) {
  const auto value = ParseDecimal(text);
  if (!value) throw FormatError();
  return *value;
}

// Built in one buffer and copied once: a value's text is most of what `calc -` writes.
std::string Decimal::ToString() const {
  DigitBuffer buffer;
  const auto scale = static_cast<std::size_t>(scale_);
  const char* const digits = CoefficientDigits(buffer, Coefficient(), scale + 1);  // a zero before the point
  const auto count = static_cast<std::size_t>(buffer.data() + buffer.size() - digits);
  const std::size_t whole = count - scale;
  std::string text;
  text.reserve(count + 2);
  if (negative_) text.push_back('-');
  text.append(digits, whole);
  if (scale > 0) text.append(1, '.').append(digits + whole, scale);
  return text;
}

std::int32_t Decimal::ToInt32() const {
  const u128 whole = DivMod(Coefficient(), Pow10(scale_)).quotient;
  const u128 limit = negative_ ? u128{1} << 31 : std::numeric_limits<std::int32_t>::max();
  if (whole > limit) throw OverflowError("value is outside the 32-bit integer range");
  const auto magnitude = static_cast<std::int64_t>(whole);
  return static_cast<std::int32_t>(negative_ ? -magnitude : magnitude);
}

Decimal operator+(const Decimal& left, const Decimal& right) { return Add(left, right, right.IsNegative()); }

Decimal operator-(const Decimal& left, const Decimal& right) { return Add(left, right, !right.IsNegative()); }

Decimal operator*(const Decimal& left, const Decimal& right) {
  const bool negative = left.IsNegative() != right.IsNegative();
  const int scale = left.Scale() + right.Scale();
  const u128 a = left.Coefficient();
  const u128 b = right.Coefficient();
  constexpr u128 k32Bits = u128{1} << 32;
  if (a < k32Bits && b < k32Bits) return NarrowProduct(a * b, scale, negative);
  if (a == 0 || b == 0) return Decimal();  // a wider zero product keeps no scale
  if ((a >> 64) == 0 && (b >> 64) == 0) {
    const u128 product = a * b;
    if (product < kCoefficientLimit && scale <= kMaxScale) return Decimal::FromParts(product, scale, negative);
    return Fit(UInt256(product), scale, negative);
  }
  return Fit(UInt256::Product(a, b), scale, negative);
}

Decimal operator/(const Decimal& left, const Decimal& right) { return Divide(left, right); }

std::weak_ordering operator<=>(const Decimal& left, const Decimal& right) {
  if (left.IsNegative() != right.IsNegative()) {
    return left.IsNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  const std::weak_ordering magnitudes = CompareMagnitudes(left, right);
  return left.IsNegative() ? 0 <=> magnitudes : magnitudes;
}

}  // namespace dec
