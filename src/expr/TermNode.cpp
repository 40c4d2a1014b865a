#include "expr/TermNode.h"

#include "expr/DivTermNode.h"

namespace Rpn::App {

// Division binds tighter than multiplication: 6 * 2 / 3 is 6 × (2 / 3).
void TermNode::Parse(Context& context) {
  ParseLeftAssociative<DivTermNode>(context, [](std::string_view token) { return token == "*"; });
}

}  // namespace Rpn::App
