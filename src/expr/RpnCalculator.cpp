/*
 * Evaluates postfix tokens from left to right on a stack whose first 16 operands need no heap. A
 * token that carries a value is pushed as it is, an operator replaces the top two operands with
 * its result, and other text is parsed as a number.
 */
#include "expr/RpnCalculator.h"

#include "expr/SmallVector.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

namespace {

using Stack = SmallVector<dec::Decimal, 16>;

dec::Decimal Pop(Stack& stack) {
  // pop_back requires a non-empty stack: on an empty one its inline size would wrap below zero.
  if (stack.empty()) throw SyntaxError();
  return stack.pop_back();
}

}  // namespace

const std::array<std::pair<std::string_view, RpnCalculator::BinaryOperator>, 4> RpnCalculator::binaryOperators{{
    {"+", [](const dec::Decimal& left, const dec::Decimal& right) { return left + right; }},
    {"-", [](const dec::Decimal& left, const dec::Decimal& right) { return left - right; }},
    {"*", [](const dec::Decimal& left, const dec::Decimal& right) { return left * right; }},
    {"/", [](const dec::Decimal& left, const dec::Decimal& right) { return left / right; }},
}};

RpnCalculator::BinaryOperator RpnCalculator::FindOperator(std::string_view token) {
  for (const auto& [text, function] : binaryOperators) {
    if (text == token) return function;
  }
  // Null sends Calculate on to parse the token as a number.
  return nullptr;
}

dec::Decimal RpnCalculator::Calculate(const ReversePolishNotation& rpn) {
  Stack stack;
  for (const ReversePolishNotation::Token& token : rpn.Items()) {
    if (token.value) {
      stack.push_back(*token.value);
    } else if (const BinaryOperator function = FindOperator(token.text)) {
      // The right operand was pushed last, so it comes off first: "6 2 -" gives 4, not -4.
      const dec::Decimal right = Pop(stack);
      const dec::Decimal left = Pop(stack);
      stack.push_back(function(left, right));
    } else {
      stack.push_back(dec::Decimal::Parse(token.text));
    }
  }
  return Pop(stack);
}

}  // namespace Rpn::App
