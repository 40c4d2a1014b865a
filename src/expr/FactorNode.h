#pragma once

#include "expr/Node.h"

namespace Rpn::App {

// "(" Expression ")" | SignedNumber
class FactorNode : public Node {
 public:
  bool Parse(Context& context) override;
};

}  // namespace Rpn::App
