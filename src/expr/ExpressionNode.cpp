#include "expr/ExpressionNode.h"

#include "expr/TermNode.h"

namespace Rpn::App {

void ExpressionNode::Parse(Context& context) { ParseLeftAssociative<TermNode>(context, IsSignToken); }

}  // namespace Rpn::App
