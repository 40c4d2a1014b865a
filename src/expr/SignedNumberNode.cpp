#include "expr/SignedNumberNode.h"

#include "decimal/Decimal.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

// The sign is joined to the next token whatever blanks stand between ("- 5" is "-5"); the notation keeps
// the text, not the converted value.
void SignedNumberNode::Parse(Context& context) {
  std::string text(context.CurrentToken());
  if (IsSignToken(text)) {
    context.MoveNext();
    text += context.CurrentToken();
  }
  if (!dec::Decimal::TryParse(text)) throw SyntaxError();
  context.Notation.Add(std::move(text));
  context.MoveNext();
}

}  // namespace Rpn::App
