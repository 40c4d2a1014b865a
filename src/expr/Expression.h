#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "decimal/Decimal.h"
#include "expr/ReversePolishNotation.h"

namespace Rpn::App {

// Evaluates arithmetic text such as "12 / 4". Throws the syntax error for malformed text, and the decimal
// type's own errors for division by zero and overflow. Keeps no state between calls.
class Expression {
 public:
  // A value, or for a malformed text none and where the text stops being an expression (its length when
  // it ends too early).
  struct Calculation {
    std::optional<dec::Decimal> value;
    std::size_t errorOffset = 0;
  };

  static dec::Decimal Calculate(std::string_view exp);
  // Reports a malformed text by value instead of throwing; still throws the decimal type's errors.
  static Calculation TryCalculate(std::string_view exp);
  // The notation's tokens are views into `exp`.
  static ReversePolishNotation ConvertToRpn(std::string_view exp);
};

}  // namespace Rpn::App
