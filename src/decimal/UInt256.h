#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "decimal/U128.h"

namespace dec {

// Unsigned 256-bit integer for the exact intermediate results of decimal arithmetic (a 96-bit coefficient
// times 10^28, or the product of two coefficients) before they are rounded back to 96 bits.
class UInt256 {
 public:
  UInt256() = default;
  explicit UInt256(u128 value);

  static UInt256 Product(u128 left, u128 right);

  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend);
  void MultiplyPow10(int exponent);
  // Divides in place by 10^exponent, exponent 1 to 19, and returns the remainder.
  std::uint64_t DivideByPow10Limb(int exponent);
  // Divides by 10^exponent in place; returns whether a non-zero remainder was dropped.
  bool DividePow10(int exponent);

  UInt256& operator+=(const UInt256& other);
  UInt256& operator-=(const UInt256& other);  // requires *this >= other
  friend UInt256 operator+(UInt256 left, const UInt256& right) { return left += right; }
  friend UInt256 operator-(UInt256 left, const UInt256& right) { return left -= right; }
  friend std::strong_ordering operator<=>(const UInt256& left, const UInt256& right);
  friend bool operator==(const UInt256& left, const UInt256& right) = default;

  int BitLength() const;
  bool IsOdd() const { return (limbs_[0] & 1) != 0; }
  // The low 128 bits; the whole value when it is below 2^128.
  u128 Low128() const { return (static_cast<u128>(limbs_[1]) << 64) | limbs_[0]; }

 private:
  std::array<std::uint64_t, 4> limbs_{};  // least significant first
};

}  // namespace dec
