/*
 * Gives division by zero its own catchable type with a fixed message.
 */
#pragma once

#include "decimal/ArithmeticError.h"

namespace dec {

class DivideByZeroError : public ArithmeticError {
 public:
  DivideByZeroError() : ArithmeticError("division by zero") {}
};

}  // namespace dec
