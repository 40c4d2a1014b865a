#pragma once

#include "expr/Node.h"

namespace Rpn::App {

// DivTerm { "*" DivTerm }
class TermNode : public Node {
 public:
  bool Parse(Context& context) override;
};

}  // namespace Rpn::App
