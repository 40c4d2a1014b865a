/*
 * Reports a value outside the decimal range, with a default message that callers may replace.
 */
#pragma once

#include "decimal/ArithmeticError.h"

namespace dec {

class OverflowError : public ArithmeticError {
 public:
  explicit OverflowError(const std::string& message = "value is outside the decimal range")
      : ArithmeticError(message) {}
};

}  // namespace dec
