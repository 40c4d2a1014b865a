#include "expr/RpnCalculator.h"

#include "expr/SmallVector.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

namespace {

using Stack = SmallVector<dec::Decimal, 16>;

dec::Decimal Pop(Stack& stack) {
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
  return nullptr;
}

dec::Decimal RpnCalculator::Calculate(const ReversePolishNotation& rpn) {
  Stack stack;
  const auto tokens = rpn.Tokens();
  const auto values = rpn.Values();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (values[i]) {
      stack.push_back(*values[i]);
    } else if (const BinaryOperator function = FindOperator(tokens[i])) {
      const dec::Decimal right = Pop(stack);
      const dec::Decimal left = Pop(stack);
      stack.push_back(function(left, right));
    } else {
      stack.push_back(dec::Decimal::Parse(tokens[i]));
    }
  }
  return Pop(stack);
}

}  // namespace Rpn::App
