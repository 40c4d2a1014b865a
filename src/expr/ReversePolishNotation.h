#pragma once

#include <span>
#include <string>
#include <string_view>

#include "expr/SmallVector.h"

namespace Rpn::App {

class ReversePolishNotation {
 public:
  ReversePolishNotation() = default;
  // Splits at blanks; empty pieces are dropped.
  explicit ReversePolishNotation(std::string_view text);

  void Add(std::string token);
  std::span<const std::string> Tokens() const { return _tokens.items(); }
  std::string ToString() const;

 private:
  SmallVector<std::string, 8> _tokens;
};

}  // namespace Rpn::App
