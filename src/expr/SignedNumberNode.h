#pragma once

#include "expr/Node.h"

namespace Rpn::App {

// [ "+" | "-" ] number, the sign joined to the number
class SignedNumberNode : public Node {
 public:
  bool Parse(Context& context) override;
};

}  // namespace Rpn::App
