#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "decimal/U128.h"

namespace dec {

// sign × coefficient / 10^scale with a coefficient below 2^96 and a scale of 0 to 28. Trailing zeros are
// part of the value's form (2.50 and 2.5 compare equal but print differently).
class Decimal {
 public:
  Decimal() = default;

  // Requires coefficient < 2^96 and 0 <= scale <= 28. A zero is never negative.
  static Decimal FromParts(u128 coefficient, int scale, bool negative);

  static std::optional<Decimal> TryParse(std::string_view text);
  static Decimal Parse(std::string_view text);  // throws FormatError

  std::string ToString() const;
  std::int32_t ToInt32() const;  // truncates toward zero; throws OverflowError outside int32

  u128 Coefficient() const { return (static_cast<u128>(high_) << 64) | low_; }
  int Scale() const { return scale_; }
  bool IsNegative() const { return negative_; }

  friend Decimal operator+(const Decimal& left, const Decimal& right);
  friend Decimal operator-(const Decimal& left, const Decimal& right);
  friend Decimal operator*(const Decimal& left, const Decimal& right);
  friend Decimal operator/(const Decimal& left, const Decimal& right);
  friend std::weak_ordering operator<=>(const Decimal& left, const Decimal& right);
  friend bool operator==(const Decimal& left, const Decimal& right) { return (left <=> right) == 0; }

 private:
  // Split so that a Decimal takes 16 bytes rather than the 32 of an aligned 128-bit field.
  std::uint64_t low_ = 0;
  std::uint32_t high_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;
};

}  // namespace dec
