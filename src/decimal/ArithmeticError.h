#pragma once

#include <stdexcept>
#include <string>

namespace dec {

// Root of every error the decimal type and the evaluator raise, so callers can catch them as one family.
class ArithmeticError : public std::runtime_error {
 public:
  explicit ArithmeticError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dec
