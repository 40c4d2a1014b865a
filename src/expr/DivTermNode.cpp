#include "expr/DivTermNode.h"

#include "expr/FactorNode.h"

namespace Rpn::App {

void DivTermNode::Parse(Context& context) {
  ParseLeftAssociative<FactorNode>(context, [](std::string_view token) { return token == "/"; });
}

}  // namespace Rpn::App
