/*
 * Parses terms joined by signs, so 5 - 2 + 1 becomes 5 2 - 1 +.
 */
#include "expr/ExpressionNode.h"

#include "expr/TermNode.h"

namespace Rpn::App {

bool ExpressionNode::Parse(Context& context) { return ParseLeftAssociative<TermNode>(context, IsSignToken); }

}  // namespace Rpn::App
