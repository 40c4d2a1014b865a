#include "expr/FactorNode.h"

#include "expr/ExpressionNode.h"
#include "expr/SignedNumberNode.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

void FactorNode::Parse(Context& context) {
  if (context.CurrentToken() != "(") {
    SignedNumberNode().Parse(context);
    return;
  }
  // At the end of the tokens the "(" would stay current and be parsed again without end.
  if (!context.MoveNext()) throw SyntaxError();
  context.EnterGroup();
  ExpressionNode().Parse(context);
  context.LeaveGroup();
  // The token that closes the group is skipped without being examined, so "(1+2" reads as "(1+2)".
  context.MoveNext();
}

}  // namespace Rpn::App
