#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "decimal/Decimal.h"
#include "expr/SmallVector.h"

namespace Rpn::App {

class ReversePolishNotation {
 public:
  ReversePolishNotation() = default;
  // Splits at blanks; empty pieces are dropped.
  explicit ReversePolishNotation(std::string_view text);

  void Add(std::string token);
  // A number token with the value already read from it, so that evaluating does not read the text again.
  void AddNumber(std::string text, const dec::Decimal& value);
  std::span<const std::string> Tokens() const { return _tokens.items(); }
  // For each token of Tokens(), the value it was added with, if any.
  std::span<const std::optional<dec::Decimal>> Values() const { return _values.items(); }
  std::string ToString() const;

 private:
  SmallVector<std::string, 8> _tokens;
  SmallVector<std::optional<dec::Decimal>, 8> _values;
};

}  // namespace Rpn::App
