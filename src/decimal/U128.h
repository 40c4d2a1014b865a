#pragma once

#include <array>
#include <cstdint>

namespace dec {

using u128 = unsigned __int128;

inline constexpr int kMaxScale = 28;
inline constexpr u128 kCoefficientLimit = u128{1} << 96;  // every coefficient stays below this

inline constexpr std::array<u128, 39> kPowersOfTen = [] {
  std::array<u128, 39> powers{};
  u128 power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

inline u128 Pow10(int exponent) { return kPowersOfTen[static_cast<std::size_t>(exponent)]; }

struct QuotientRemainder {
  u128 quotient;
  u128 remainder;
};

// The 128-bit library division is slow even for small operands, and most operands here fit in 64 bits.
inline QuotientRemainder DivMod(u128 dividend, u128 divisor) {
  if ((dividend >> 64) == 0 && (divisor >> 64) == 0) {
    const auto a = static_cast<std::uint64_t>(dividend);
    const auto b = static_cast<std::uint64_t>(divisor);
    return {a / b, a % b};
  }
  return {dividend / divisor, dividend % divisor};
}

}  // namespace dec
