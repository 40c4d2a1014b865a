#pragma once

#include "expr/Node.h"

namespace Rpn::App {

// Term { ("+" | "-") Term }
class ExpressionNode : public Node {
 public:
  bool Parse(Context& context) override;
};

}  // namespace Rpn::App
