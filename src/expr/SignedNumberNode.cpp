#include "expr/SignedNumberNode.h"

#include "decimal/Decimal.h"

namespace Rpn::App {

// The sign is joined to the next token whatever blanks stand between ("- 5" is "-5"); the notation keeps
// the text, and the value read from it so that evaluating does not read it again.
bool SignedNumberNode::Parse(Context& context) {
  std::string text(context.CurrentToken());
  if (IsSignToken(text)) {
    context.MoveNext();
    text += context.CurrentToken();
  }
  const std::optional<dec::Decimal> value = dec::Decimal::TryParse(text);
  if (!value) return context.Fail();
  context.Notation.AddNumber(std::move(text), *value);
  return StepOver(context);
}

}  // namespace Rpn::App
