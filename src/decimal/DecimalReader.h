#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "decimal/Decimal.h"
#include "decimal/UInt256.h"

namespace dec {

// Reads a number's digits into its coefficient as it finds where the number ends, so that scanning a number
// and reading its value are one pass over its characters: digits with at most one '.', no sign.
class DecimalReader {
 public:
  // Whether `c` can start a number: a digit or a point.
  static bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }

  // Reads the longest start of `text` that continues a number (digits and a first point) and returns how
  // many characters that is: 0 when `text` starts with none. A reader reads one number.
  std::size_t Read(std::string_view text);

  // The number read with the sign given; digits beyond what fits are rounded, ties to even. Empty without
  // a digit, or when the integer part does not fit.
  std::optional<Decimal> Value(bool negative) const;

 private:
  void TakeFractionDigit(unsigned digit);

  u128 coefficient_ = 0;
  int scale_ = 0;
  bool anyDigit_ = false;
  bool tooLarge_ = false;
  // Once a fraction digit no longer fits in the coefficient, the digits go on in `exact_`, one past the
  // largest scale as the rounding digit; `sticky_` notes whether anything below that is non-zero.
  bool wide_ = false;
  bool sticky_ = false;
  UInt256 exact_;
};

}  // namespace dec
