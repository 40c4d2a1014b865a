#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decimal/Decimal.h"
#include "expr/SmallVector.h"

namespace Rpn::App {

// The tokens of an expression in postfix order. Their texts are views into the text they were read from,
// which must outlive the notation.
class ReversePolishNotation {
 public:
  // An operator or a number. A number the parser added carries the value read from it, so that evaluating
  // does not read the text again, and the sign joined to it apart when blanks stood between ("- 5").
  struct Token {
    std::string_view sign;
    std::string_view text;
    std::optional<dec::Decimal> value;
  };

  ReversePolishNotation() = default;
  // Splits at blanks; empty pieces are dropped.
  explicit ReversePolishNotation(std::string_view text);

  void Add(std::string_view token);
  void AddNumber(std::string_view sign, std::string_view digits, const dec::Decimal& value);
  std::span<const Token> Items() const { return _tokens.items(); }
  // Each token's text, a sign joined to its number.
  std::vector<std::string> Tokens() const;
  std::string ToString() const;

 private:
  SmallVector<Token, 8> _tokens;
};

}  // namespace Rpn::App
