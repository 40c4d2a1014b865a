/*
 * Divides 256-bit values by powers of ten in place, checking the one-limb division by multiplying
 * quotient and remainder back together, and the division by a larger power by its quotient and its
 * report of lost digits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "decimal/UInt256.h"

namespace {

using dec::u128;
using dec::UInt256;

// Quotient × 10^k + remainder must give the value back, for values that fill every limb and for the
// shifts of each power of ten (10^19 needs none, 10 the largest).
TEST(UInt256, DividesByEachPowerOfTenInALimbExactly) {
  const u128 ones = ~u128{0};
  const std::vector<UInt256> values{UInt256(0),
                                    UInt256(9),
                                    UInt256(ones),
                                    UInt256::Product(ones, ones),
                                    UInt256::Product(ones, 0x8000000000000000ULL),
                                    UInt256::Product(u128{12345} << 90, u128{0xFEDCBA9876543210ULL} << 60)};
  for (const UInt256& value : values) {
    for (int exponent = 1; exponent <= 19; ++exponent) {
      UInt256 quotient = value;
      const std::uint64_t remainder = quotient.DivideByPow10Limb(exponent);
      // Without this bound, a quotient one too small with a remainder 10^k too large would still
      // multiply back to the value.
      EXPECT_LT(remainder, static_cast<std::uint64_t>(dec::Pow10(exponent))) << exponent;
      UInt256 back = quotient;
      back.MultiplyAdd(static_cast<std::uint64_t>(dec::Pow10(exponent)), remainder);
      EXPECT_EQ(back, value) << exponent;
    }
  }
}

TEST(UInt256, ReportsWhetherADivisionByAPowerOfTenDroppedDigits) {
  // 10^20 × 10^18 = 10^38, so the quotient is exactly 1; one more leaves it at 1 with a remainder
  // of 1.
  UInt256 exact = UInt256::Product(dec::Pow10(20), dec::Pow10(18));
  EXPECT_FALSE(exact.DividePow10(38));
  EXPECT_EQ(exact, UInt256(1));
  UInt256 inexact = UInt256::Product(dec::Pow10(20), dec::Pow10(18)) + UInt256(1);
  EXPECT_TRUE(inexact.DividePow10(38));
  EXPECT_EQ(inexact, UInt256(1));
}

}  // namespace
