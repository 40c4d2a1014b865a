#include "expr/SignedNumberNode.h"

namespace Rpn::App {

// The sign is joined to the next token whatever blanks stand between ("- 5" is "-5"); the notation keeps
// the text, and the value read from it so that evaluating does not read it again.
bool SignedNumberNode::Parse(Context& context) {
  std::string_view sign;
  if (IsSignToken(context.CurrentToken())) {
    sign = context.CurrentToken();
    context.MoveNext();
  }
  const std::optional<dec::Decimal> value = context.CurrentNumber(sign == "-");
  if (!value) return context.Fail();
  context.Notation.AddNumber(sign, context.CurrentToken(), *value);
  return StepOver(context);
}

}  // namespace Rpn::App
