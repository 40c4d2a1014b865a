#pragma once

#include "expr/Node.h"

namespace Rpn::App {

// Factor { "/" Factor }
class DivTermNode : public Node {
 public:
  bool Parse(Context& context) override;
};

}  // namespace Rpn::App
