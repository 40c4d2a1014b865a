#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "decimal/Decimal.h"
#include "expr/ReversePolishNotation.h"

namespace Rpn::App {

// Evaluates a notation on a stack of decimals.
class RpnCalculator {
 public:
  using BinaryOperator = dec::Decimal (*)(const dec::Decimal& left, const dec::Decimal& right);

  static const std::array<std::pair<std::string_view, BinaryOperator>, 4> binaryOperators;

  // Throws FormatError for a token that is neither an operator nor a number, and the syntax error when an
  // operator lacks operands or there are no tokens.
  static dec::Decimal Calculate(const ReversePolishNotation& rpn);

 private:
  static BinaryOperator FindOperator(std::string_view token);
};

}  // namespace Rpn::App
