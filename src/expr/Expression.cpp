/*
 * Parses a text into reverse Polish notation and, for a value, calculates from that notation only
 * after the whole text has been accepted.
 */
#include "expr/Expression.h"

#include "expr/Context.h"
#include "expr/ExpressionNode.h"
#include "expr/RpnCalculator.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

namespace {

bool ParseAll(Context& context) {
  // Failed is asked as well because ParseLeftAssociative ignores what MoveNext returns after an
  // operator.
  if (!ExpressionNode().Parse(context) || context.Failed()) return false;
  // In "1 2" the rules stop content after the 1, and the unused 2 becomes the error.
  return context.IsTerminate || context.Fail();  // else tokens are left over
}

}  // namespace

dec::Decimal Expression::Calculate(std::string_view exp) {
  Calculation calculation = TryCalculate(exp);
  if (!calculation.value) throw SyntaxError();
  return *calculation.value;
}

Expression::Calculation Expression::TryCalculate(std::string_view exp) {
  Context context(exp);
  if (!ParseAll(context)) return {std::nullopt, context.ErrorOffset()};
  return {RpnCalculator::Calculate(context.Notation)};
}

ReversePolishNotation Expression::ConvertToRpn(std::string_view exp) {
  Context context(exp);
  if (!ParseAll(context)) throw SyntaxError();
  return std::move(context.Notation);
}

}  // namespace Rpn::App
