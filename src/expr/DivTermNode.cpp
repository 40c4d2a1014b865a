/*
 * Parses factors joined by "/", so 8 / 4 / 2 becomes 8 4 / 2 /.
 */
#include "expr/DivTermNode.h"

#include "expr/FactorNode.h"

namespace Rpn::App {

bool DivTermNode::Parse(Context& context) {
  return ParseLeftAssociative<FactorNode>(context, [](std::string_view token) { return token == "/"; });
}

}  // namespace Rpn::App
