#pragma once

#include <string_view>

#include "decimal/Decimal.h"
#include "expr/ReversePolishNotation.h"

namespace Rpn::App {

// Evaluates arithmetic text such as "12 / 4". Throws the syntax error for malformed text, and the decimal
// type's own errors for division by zero and overflow. Keeps no state between calls.
class Expression {
 public:
  static dec::Decimal Calculate(std::string_view exp);
  static ReversePolishNotation ConvertToRpn(std::string_view exp);
};

}  // namespace Rpn::App
