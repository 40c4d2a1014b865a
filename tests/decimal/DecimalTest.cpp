/*
 * These tests pin down a decimal number made of a sign, a 96-bit coefficient and a scale of up to
 * 28 places. Arithmetic cases are rows of text: Apply parses both operands, runs one operator and
 * gives back the printed result or the name of the error, which ExpectAll compares. Comparing
 * print rather than value matters, because 1.0 and 1 are equal but print differently, and the
 * scale is part of what is tested. Parsing, conversion to a 32-bit integer, ordering and the error
 * types are then tested directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "decimal/Decimal.h"
#include "decimal/DivideByZeroError.h"
#include "decimal/FormatError.h"
#include "decimal/OverflowError.h"

namespace {

using dec::Decimal;

// It has 29 digits, but not every 29-digit number fits: a coefficient above this one has to give
// up a digit, which leaves 28.
constexpr const char* kMax = "79228162514264337593543950335";  // 2^96 - 1

struct OperationCase {
  std::string left;
  char op;
  std::string right;
  std::string expected;  // the printed value, "overflow" or "divide by zero"
};

std::string Apply(const OperationCase& c) {
  // The operands are parsed outside the try block, so a mistyped case escapes as a FormatError and
  // is not mistaken for a result.
  const Decimal left = Decimal::Parse(c.left);
  const Decimal right = Decimal::Parse(c.right);
  try {
    switch (c.op) {
      case '+':
        return (left + right).ToString();
      case '-':
        return (left - right).ToString();
      case '*':
        return (left * right).ToString();
      // Any operator other than the three above is taken as division.
      default:
        return (left / right).ToString();
    }
  } catch (const dec::OverflowError&) {
    return "overflow";
  } catch (const dec::DivideByZeroError&) {
    return "divide by zero";
  }
}

void ExpectAll(const std::vector<OperationCase>& cases) {
  for (const auto& c : cases) {
    // EXPECT lets the remaining rows run after a failure, and the message spells out the failed
    // calculation.
    EXPECT_EQ(Apply(c), c.expected) << c.left << ' ' << c.op << ' ' << c.right;
  }
}

// Half to even decides the long cases. 10^28 + 1.5 ends in 1.5 and goes up to the even 2, while
// 10^28 + 0.5 ends in 0.5 and goes down to the even 0. At the top of the range kMax + 0.4 rounds
// back to kMax, but kMax + 0.5 is a tie on an odd last digit, so it rounds up to 2^96 and
// overflows.
TEST(DecimalArithmetic, AdditionAndSubtractionAreExactAtTheLargerScale) {
  ExpectAll({
      {"1.0", '+', "2", "3.0"},
      {"1.25", '+', "-0.25", "1.00"},
      {"-1.5", '-', "2.25", "-3.75"},
      {"3", '-', "50", "-47"},
      {"-3", '-', "-3.000", "0.000"},
      {"0.0000000000000000000000000001", '+', "1", "1.0000000000000000000000000001"},
      // Too many digits: the scale drops until the coefficient fits, rounding half to even.
      {"10000000000000000000000000000", '+', "0.5", "10000000000000000000000000000"},
      {"10000000000000000000000000000", '+', "1.5", "10000000000000000000000000002"},
      {"-10000000000000000000000000000", '-', "1.5", "-10000000000000000000000000002"},
      {kMax, '+', "0.4", kMax},
      {kMax, '+', "0.0000000000000000000000000001", kMax},
      // Rounding that carries to 2^96 takes one digit fewer.
      {"7922816251426433759354395033.5", '+', "0.1", "7922816251426433759354395034"},
      {kMax, '+', "0.5", "overflow"},
      {kMax, '+', "1", "overflow"},
      {"-79228162514264337593543950335", '-', "1", "overflow"},
      {kMax, '-', kMax, "0"},
      // 2^36 × 10^28 has a zero low limb, so the aligned subtraction borrows.
      {"68719476736", '-', "0.0000000000000000000000000001", "68719476736.000000000000000000"},
      {"0.0000000000000000000000000001", '-', "68719476736", "-68719476736.000000000000000000"},
  });
}

// Coefficients multiply and scales add, and a scale above 28 is then rounded back. 1.5 × 10^-28 is
// 15 at scale 29, a tie that goes up to 2; 2.5 × 10^-28 is 25 at scale 29, a tie that stays at 2.
// kMax × 1.0 is too wide at scale 1 but exact at scale 0, so it is no overflow.
TEST(DecimalArithmetic, MultiplicationIsExactAtTheSumOfScales) {
  ExpectAll({
      {"1.25", '*', "2", "2.50"},
      {"-1.5", '*', "1.5", "-2.25"},
      {"-2", '*', "-3", "6"},
      {"0.00000000000001", '*', "0.000000000000001", "0.0000000000000000000000000000"},
      {"1.5", '*', "0.0000000000000000000000000001", "0.0000000000000000000000000002"},
      {"2.5", '*', "0.0000000000000000000000000001", "0.0000000000000000000000000002"},
      {"-1.5", '*', "0.0000000000000000000000000001", "-0.0000000000000000000000000002"},
      // A negative result that rounds to zero prints without its sign.
      {"-0.5", '*', "0.0000000000000000000000000001", "0.0000000000000000000000000000"},
      {"1.1111111111111111111111111111", '*', "1.1111111111111111111111111111", "1.2345679012345679012345679012"},
      {kMax, '*', "1.0", kMax},
      {kMax, '*', "0.1", "7922816251426433759354395033.5"},
      {kMax, '*', kMax, "overflow"},
      {kMax, '*', "-2", "overflow"},
  });
}

// The scale starts at the dividend's minus the divisor's, or at 0 if that is negative, and grows
// until the quotient is exact. 1.000 / 0.5 starts at 3 - 1 = 2 and prints 2.00; 10 / 4 starts at 0
// and needs one place, giving 2.5; 1 / 0.5 would start at -1 and prints 2. The zero of 100 / 10
// belongs to the integer and stays.
TEST(DecimalArithmetic, ExactQuotientTakesTheSmallestScaleNotBelowTheDifferenceOfScales) {
  ExpectAll({
      {"1.00", '/', "1", "1.00"},
      {"1.000", '/', "0.5", "2.00"},
      {"10", '/', "4", "2.5"},
      {"12", '/', "4", "3"},
      {"100", '/', "10", "10"},
      {"37", '/', "5", "7.4"},
      {"1", '/', "0.5", "2"},
      {"-7", '/', "2", "-3.5"},
      {"1", '/', "1024", "0.0009765625"},
      {kMax, '/', kMax, "1"},
      {kMax, '/', "3", "26409387504754779197847983445"},
      {"0", '/', "-5", "0"},
  });
}

// Digits stop at scale 28 or where the coefficient is full: 100 / 3 has two digits before the
// point and so only 27 after it. In the 0.7 cases kMax × 0.7 is 55459713759985036315480765234.5.
// The dividend ending in 234 therefore gives about …334.29, which fits, and the one ending in 235
// gives about …335.71, which rounds to 2^96 and overflows.
TEST(DecimalArithmetic, InexactQuotientKeepsTheDigitsThatFitRoundedHalfToEven) {
  ExpectAll({
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"-2", '/', "3", "-0.6666666666666666666666666667"},
      {"1", '/', "-7", "-0.1428571428571428571428571429"},
      {"22", '/', "7", "3.1428571428571428571428571429"},
      {"10", '/', "3", "3.3333333333333333333333333333"},
      {"100", '/', "3", "33.333333333333333333333333333"},
      {"0.0000000000000000000000000005", '/', "2", "0.0000000000000000000000000002"},
      {"0.0000000000000000000000000015", '/', "2", "0.0000000000000000000000000008"},
      // 7922816251426433759354395033.555… would round to 2^96 at one more digit.
      {"71305346262837903834189555302", '/', "9", "7922816251426433759354395034"},
      {"55459713759985036315480765234", '/', "0.7", "79228162514264337593543950334"},
      {"55459713759985036315480765235", '/', "0.7", "overflow"},
      {kMax, '/', "0.5", "overflow"},
      {"1", '/', "0", "divide by zero"},
      {"0", '/', "0.000", "divide by zero"},
  });
}

// Rounding and zero removal go together: 10^-28 / 7 is 0.14 of the last place, rounds to zero at
// scale 28 and then loses all its decimals. An exact quotient keeps its zeros, as in the last row,
// because its scale comes from the operands.
TEST(DecimalArithmetic, RoundedQuotientDropsItsTrailingZerosDownToAnInteger) {
  ExpectAll({
      {"0.0000000000000000000000000001", '/', "7", "0"},
      {"-0.0000000000000000000000000001", '/', "7", "0"},
      {"1", '/', kMax, "0"},
      {"1", '/', "81", "0.012345679012345679012345679"},  // rounds to …6790
      {"6.00", '/', "4", "1.50"},                         // exact: the scale stays
  });
}

// The other operand's coefficient decides. 4294967295 is 2^32 - 1 and fits 32 bits, so the zero
// keeps the sum of the scales; 4294967296 does not, and the zero falls to scale 0. Between narrow
// operands a sum of 29 to 47 is cut to 28, and from 48 on the result is again a plain 0.
TEST(DecimalArithmetic, ZeroProductTakesTheScaleOfThePlatformDecimal) {
  const std::string zeros24 = "0.000000000000000000000000";
  const std::string zeros23 = "0.00000000000000000000000";
  ExpectAll({
      {"4294967295", '*', "0.0", "0.0"},
      {"4294967296", '*', "0.0", "0"},
      {"0.0", '*', "4294967296", "0"},
      {kMax, '*', "0.00", "0"},
      {"-2", '*', "0.00", "0.00"},
      {"0.00000000000000", '*', "0.000000000000000", "0.0000000000000000000000000000"},
      {zeros24, '*', zeros23, "0.0000000000000000000000000000"},  // scale 47
      {zeros24, '*', zeros24, "0"},                               // scale 48
  });
}

// Two coefficients of 32 bits are rounded to scale 28 in one step, which reaches scale 47 at most: past
// it, the platform's decimal gives zero at scale 0. A wider coefficient is rounded however far it takes.
TEST(DecimalArithmetic, ProductOfNarrowCoefficientsPastScale47IsZeroAtScale0) {
  // Its product with 4294967295 at scale 19 is about 1.84 × 10^19 at scale 47, which is 1.84 ×
  // 10^-28 and rounds up to 2 in the last place. One more decimal place makes the scale 48 and the
  // result 0.
  const std::string narrow28 = "0.0000000000000000004294967295";  // 2^32 - 1 at scale 28
  ExpectAll({
      {"0.0000000000000000000000001", '*', "0.0000000000000000000000001", "0"},
      {"-0.0000000000000000000000001", '*', "0.0000000000000000000000001", "0"},
      {"0.0000000000000000000000000001", '*', "0.0000000000000000001", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000001", '*', "0.00000000000000000001", "0"},
      {narrow28, '*', "0.0000000004294967295", "0.0000000000000000000000000002"},  // scale 47, rounded up
      {"-" + narrow28, '*', "0.0000000004294967295", "-0.0000000000000000000000000002"},
      {narrow28, '*', "0.00000000004294967295", "0"},
      {"0.0000000000000000004294967296", '*', "0.00000000000000000001", "0.0000000000000000000000000000"},
  });
}

TEST(DecimalParse, AcceptsDigitsWithOnePointAndAnOptionalSign) {
  // Digits beyond the limit still count towards rounding, however far away. The row with 25
  // followed by many zeros and a final 1 is just above a tie and goes up to 3, while the plain 25
  // stays at 2. Leading zeros take up no room in the coefficient, so 40 digits can mean 1. Written
  // decimals are kept: 1.2500 does not become 1.25.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"0", "0"},
      {"-0", "0"},
      {"-0.00", "0.00"},
      {"+7", "7"},
      {"007", "7"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {"5.", "5"},
      {"1.2500", "1.2500"},
      {kMax, kMax},
      {"-79228162514264337593543950335", "-79228162514264337593543950335"},
      {"0000000000000000000000000000000000000001", "1"},
      {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
      // Digits beyond what fits are rounded half to even.
      {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"0.000000000000000000000000000250000000000000000000000000001", "0.0000000000000000000000000003"},
      {"1.00000000000000000000000000000000000000", "1.0000000000000000000000000000"},
      {"9.9999999999999999999999999999", "10.000000000000000000000000000"},
      {"9999999999999999999999999999.9999", "10000000000000000000000000000"},
      {"7922816251426433759354395033.55", "7922816251426433759354395034"},
      {"79228162514264337593543950335.4", kMax},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = Decimal::TryParse(text);
    // This must hold before the value is read below; as an ASSERT it ends the test instead of
    // reading an empty optional.
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(value->ToString(), expected) << text;
  }
}

// Digits are gathered several at a time: each case puts the last digit that fits, or the first to be
// rounded, at another place of such a run.
TEST(DecimalParse, RoundsAtTheSameDigitWhereverARunOfDigitsEnds) {
  // The second and third rows differ in one digit. …03355 would round to 2^96 at 29 digits, so it
  // falls back to 28 digits and ends in 034; …03345 is a tie on an even 4 and keeps all 29, ending
  // in 0334.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"7922816251426.4337593543950335", "7922816251426.4337593543950335"},
      {"7922816251426.43375935439503355", "7922816251426.433759354395034"},
      {"7922816251426.43375935439503345", "7922816251426.4337593543950334"},
      {"123456789.123456789123456789", "123456789.123456789123456789"},
      {"0.12345678912345678912345678915", "0.1234567891234567891234567892"},
      {"0.12345678912345678912345678925", "0.1234567891234567891234567892"},
      {"000000000.0000000001234567891234567891", "0.0000000001234567891234567891"},
      {"1234567890123456789012345678.95", "1234567890123456789012345679.0"},
      {"79228162514264337593543950335.00000", kMax},
      {"9999999999.999999999999999999999", "10000000000.000000000000000000"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Decimal::Parse(text).ToString(), expected) << text;
}

TEST(DecimalParse, RejectsEverythingElse) {
  // The last three numbers are too large, not malformed: kMax + 1, a longer integer, and kMax with
  // .5, which rounds half to even up to 2^96. Parsing reports these as format errors as well, not
  // as overflow.
  for (const std::string text :
       {"", ".", "+", "-", "+.", "--5", "+-5", "1.2.3", "1e5", " 1", "1 ", "1,000", "0x10", "١",
        "79228162514264337593543950336", "100000000000000000000000000000000", "79228162514264337593543950335.5"}) {
    EXPECT_FALSE(Decimal::TryParse(text).has_value()) << text;
    EXPECT_THROW(Decimal::Parse(text), dec::FormatError) << text;
  }
  // The length is given because a string built from the literal alone would stop at the zero byte
  // and parse as a valid 1. The literal is split because "\02" would be read as a single octal
  // escape.
  EXPECT_FALSE(Decimal::TryParse(std::string("1\0"
                                             "2",
                                             3))
                   .has_value());
}

TEST(DecimalToInt32, TruncatesTowardZeroWithinTheInt32Range) {
  // The fraction is cut before the range is checked, so -2147483648.9 still fits, while a whole
  // step further, in the cases below, throws.
  const std::vector<std::pair<std::string, std::int32_t>> cases{
      {"7.4", 7},
      {"-7.9", -7},
      {"-0.9", 0},
      {"2147483647.9", 2147483647},
      {"-2147483648.9", -2147483648},
      {"0.0000000000000000000000000001", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Decimal::Parse(text).ToInt32(), expected) << text;
  for (const std::string text : {"2147483648", "-2147483649", kMax}) {
    EXPECT_THROW(Decimal::Parse(text).ToInt32(), dec::OverflowError) << text;
  }
}

TEST(DecimalCompare, OrdersByValueWhateverTheForm) {
  const auto d = [](const char* text) { return Decimal::Parse(text); };
  EXPECT_EQ(d("1.0"), d("1"));
  EXPECT_EQ(d("-0.00"), d("0"));
  EXPECT_LT(d("-1"), d("0.5"));
  EXPECT_LT(d("-2"), d("-1.5"));
  EXPECT_GT(d("0.0000000000000000000000000001"), d("0"));
  // Both sides have the same coefficient, at scales 0 and 28, so comparing coefficients alone
  // would call them equal. Bringing them to one scale multiplies kMax by 10^28, far beyond 96
  // bits, and the comparison has to cope with that.
  EXPECT_GT(d(kMax), d("7.9228162514264337593543950335"));
  EXPECT_LT(d("-79228162514264337593543950335"), d("-7.9228162514264337593543950335"));
  // The two differ by 1 in the 28th decimal place, so a comparison that rounded would miss it.
  EXPECT_NE(d("2.5000000000000000000000000001"), d("2.5"));
}

TEST(DecimalErrors, FormOneArithmeticFamily) {
  const auto one = Decimal::Parse("1");
  // EXPECT_THROW accepts types derived from the one named, so one handler for ArithmeticError
  // catches division by zero, overflow and bad text alike. A default Decimal is zero.
  EXPECT_THROW(one / Decimal(), dec::ArithmeticError);
  EXPECT_THROW(Decimal::Parse(kMax) * Decimal::Parse("2"), dec::ArithmeticError);
  EXPECT_THROW(Decimal::Parse("x"), dec::ArithmeticError);
}

}  // namespace
