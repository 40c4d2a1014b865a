#include "expr/TermNode.h"

#include "expr/DivTermNode.h"

namespace Rpn::App {

// Division binds tighter than multiplication: 6 * 2 / 3 is 6 × (2 / 3).
bool TermNode::Parse(Context& context) {
  return ParseLeftAssociative<DivTermNode>(context, [](std::string_view token) { return token == "*"; });
}

}  // namespace Rpn::App
