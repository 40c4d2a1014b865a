#include "expr/FactorNode.h"

#include "expr/ExpressionNode.h"
#include "expr/SignedNumberNode.h"

namespace Rpn::App {

bool FactorNode::Parse(Context& context) {
  if (context.CurrentToken() != "(") return SignedNumberNode().Parse(context);
  if (!context.EnterGroup()) return false;  // the error stands at the "(" that nests too deep
  // At the end of the tokens the "(" would stay current and be parsed again without end.
  if (!context.MoveNext()) return context.Fail();
  if (!ExpressionNode().Parse(context)) return false;
  context.LeaveGroup();
  // The token that closes the group is skipped without being examined, so "(1+2" reads as "(1+2)".
  return StepOver(context);
}

}  // namespace Rpn::App
