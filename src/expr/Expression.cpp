#include "expr/Expression.h"

#include "expr/Context.h"
#include "expr/ExpressionNode.h"
#include "expr/RpnCalculator.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

dec::Decimal Expression::Calculate(std::string_view exp) { return RpnCalculator::Calculate(ConvertToRpn(exp)); }

ReversePolishNotation Expression::ConvertToRpn(std::string_view exp) {
  Context context(exp);
  ExpressionNode().Parse(context);
  if (!context.IsTerminate) throw SyntaxError();  // tokens left over
  return std::move(context.Notation);
}

}  // namespace Rpn::App
