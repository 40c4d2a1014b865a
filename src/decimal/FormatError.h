#pragma once

#include "decimal/ArithmeticError.h"

namespace dec {

// A text that is not a decimal number. The text itself is left out so the message stays one line.
class FormatError : public ArithmeticError {
 public:
  FormatError() : ArithmeticError("not a decimal number") {}
};

}  // namespace dec
