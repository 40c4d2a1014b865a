/*
 * Does fixed-width arithmetic on four 64-bit limbs, least significant first, carrying through
 * 128-bit intermediates. Division is by powers of ten, at most 10^19 per step, using reciprocals
 * built at compile time; larger exponents are split into several steps. Results past 2^256 wrap
 * without notice, so callers must keep values in range.
 */
#include "decimal/UInt256.h"

#include <algorithm>
#include <bit>

namespace dec {

namespace {

// 10^19 is the largest power of ten below 2^64.
constexpr int kLargestPow10InLimb = 19;

std::uint64_t Pow10Limb(int exponent) { return static_cast<std::uint64_t>(Pow10(exponent)); }

// A divisor shifted until its top bit is set, with the reciprocal that lets a two-limb by one-limb division
// run as multiplications (Möller and Granlund, "Improved division by invariant integers"): the compiler
// would otherwise call the 128-bit library division once per limb.
struct Reciprocal {
  std::uint64_t divisor;
  std::uint64_t inverse;
  int shift;
};

// The full reciprocal lies between 2^64 and 2^65, so its top bit is implied and only the low 64
// bits are kept. For 10 the shift is 60 and the inverse 0x9999999999999999. The divisor must not
// be zero.
constexpr Reciprocal MakeReciprocal(std::uint64_t divisor) {
  const int shift = std::countl_zero(divisor);
  const std::uint64_t normalized = divisor << shift;
  return {normalized, static_cast<std::uint64_t>(~u128{0} / normalized - (u128{1} << 64)), shift};
}

constexpr std::array<Reciprocal, kLargestPow10InLimb + 1> kPow10Reciprocals = [] {
  std::array<Reciprocal, kLargestPow10InLimb + 1> reciprocals{};
  for (std::size_t i = 0; i < reciprocals.size(); ++i) {
    reciprocals[i] = MakeReciprocal(static_cast<std::uint64_t>(kPowersOfTen[i]));
  }
  return reciprocals;
}();

// (high, low) / divisor for high < divisor; the remainder replaces high.
std::uint64_t DivideTwoLimbs(std::uint64_t& high, std::uint64_t low, const Reciprocal& r) {
  // With high < divisor this sum stays below 2^128; its upper half is the quotient guess, its
  // lower half the check on it.
  const u128 estimate = static_cast<u128>(r.inverse) * high + ((static_cast<u128>(high) << 64) | low);
  std::uint64_t quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
  std::uint64_t remainder = low - quotient * r.divisor;
  // The guess was one too large: the remainder wrapped below zero, and adding the divisor wraps it
  // back.
  if (remainder > static_cast<std::uint64_t>(estimate)) {
    --quotient;
    remainder += r.divisor;
  }
  // In rare cases the guess is one too small instead.
  if (remainder >= r.divisor) {
    ++quotient;
    remainder -= r.divisor;
  }
  high = remainder;
  return quotient;
}

}  // namespace

UInt256::UInt256(u128 value)
    : limbs_{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0} {}

UInt256 UInt256::Product(u128 left, u128 right) {
  const std::array<std::uint64_t, 2> a{static_cast<std::uint64_t>(left), static_cast<std::uint64_t>(left >> 64)};
  const std::array<std::uint64_t, 2> b{static_cast<std::uint64_t>(right), static_cast<std::uint64_t>(right >> 64)};
  UInt256 result;
  for (std::size_t i = 0; i < 2; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < 2; ++j) {
      // The largest possible cell, (2^64 - 1)^2 + 2 × (2^64 - 1), is exactly 2^128 - 1, so it
      // cannot overflow.
      const u128 cell = static_cast<u128>(a[i]) * b[j] + result.limbs_[i + j] + carry;
      result.limbs_[i + j] = static_cast<std::uint64_t>(cell);
      carry = static_cast<std::uint64_t>(cell >> 64);
    }
    result.limbs_[i + 2] = carry;
  }
  return result;
}

void UInt256::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
  // The addend enters as the first carry; a carry out of the top limb is dropped.
  std::uint64_t carry = addend;
  for (auto& limb : limbs_) {
    const u128 cell = static_cast<u128>(limb) * factor + carry;
    limb = static_cast<std::uint64_t>(cell);
    carry = static_cast<std::uint64_t>(cell >> 64);
  }
}

void UInt256::MultiplyPow10(int exponent) {
  // An exponent of 28 takes two passes, by 10^19 and then 10^9.
  for (; exponent > 0; exponent -= kLargestPow10InLimb) {
    MultiplyAdd(Pow10Limb(std::min(exponent, kLargestPow10InLimb)), 0);
  }
}

// Divides the value shifted left with the divisor, so the quotient is unchanged and the remainder comes out
// shifted too.
std::uint64_t UInt256::DivideByPow10Limb(int exponent) {
  const Reciprocal& r = kPow10Reciprocals[static_cast<std::size_t>(exponent)];
  const int shift = r.shift;
  const auto shiftedLimb = [&](std::size_t i) {
    // The shift is 0 for 10^19, whose top bit is already set, and shifting a limb by 64 would be
    // undefined.
    const std::uint64_t carried = i > 0 && shift > 0 ? limbs_[i - 1] >> (64 - shift) : 0;
    return (limbs_[i] << shift) | carried;
  };
  std::uint64_t remainder = shift > 0 ? limbs_.back() >> (64 - shift) : 0;
  // Works from the top limb down, so limb i - 1 is still the original when its high bits are
  // borrowed.
  for (std::size_t i = limbs_.size(); i-- > 0;) limbs_[i] = DivideTwoLimbs(remainder, shiftedLimb(i), r);
  return remainder >> shift;
}

bool UInt256::DividePow10(int exponent) {
  bool dropped = false;
  for (; exponent > 0; exponent -= kLargestPow10InLimb) {
    // The full remainder is non-zero exactly when some step's remainder is, so OR-ing them loses
    // nothing.
    dropped |= DivideByPow10Limb(std::min(exponent, kLargestPow10InLimb)) != 0;
  }
  return dropped;
}

UInt256& UInt256::operator+=(const UInt256& other) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const u128 cell = static_cast<u128>(limbs_[i]) + other.limbs_[i] + carry;
    limbs_[i] = static_cast<std::uint64_t>(cell);
    carry = static_cast<std::uint64_t>(cell >> 64);
  }
  return *this;
}

UInt256& UInt256::operator-=(const UInt256& other) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // A negative difference wraps and sets the upper half, which signals the borrow.
    const u128 cell = static_cast<u128>(limbs_[i]) - other.limbs_[i] - borrow;
    limbs_[i] = static_cast<std::uint64_t>(cell);
    borrow = (cell >> 64) != 0 ? 1 : 0;
  }
  return *this;
}

std::strong_ordering operator<=>(const UInt256& left, const UInt256& right) {
  // Reverse iteration compares the most significant limbs first.
  return std::lexicographical_compare_three_way(left.limbs_.rbegin(), left.limbs_.rend(), right.limbs_.rbegin(),
                                                right.limbs_.rend());
}

int UInt256::BitLength() const {
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    // For 2^96 the highest non-zero limb is limb 1, holding 2^32, which gives 64 + 33 = 97.
    if (limbs_[i] != 0) return static_cast<int>(i * 64) + std::bit_width(limbs_[i]);
  }
  return 0;
}

}  // namespace dec
