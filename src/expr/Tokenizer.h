#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "decimal/Decimal.h"
#include "decimal/DecimalReader.h"

namespace Rpn::App {

// Splits an expression into numbers, operators and parentheses, one token per MoveNext. The tokens are
// views into the expression, which must outlive the tokenizer. A number's value is read as the number is
// scanned, so its digits are read once.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view expression) : _expression(expression) {}

  // Advances to the next token; false at the end of the text. Throws the syntax error on a character
  // that is no part of an expression, when the tokenizing reaches it.
  bool MoveNext();
  // The same without throwing: false at the end or at a rejected character, which Rejected() tells apart.
  // After either, the last token stays current; a rejected character stays rejected.
  bool TryMoveNext();
  bool Rejected() const { return _rejected; }
  std::string_view Current() const { return _current; }
  // The value of the current token with the sign given, or none when that token is no number or no valid
  // one (a point alone, an integer part too large).
  std::optional<dec::Decimal> Number(bool negative) const;
  // Where the current token starts in the expression, or where the rejected character stands.
  std::size_t Position() const;

  static bool IsSymbol(char c);

 private:
  std::string_view _expression;
  std::size_t _next = 0;  // where the next token is looked for
  std::string_view _current;
  bool _currentIsNumber = false;
  dec::DecimalReader _number;  // the current number's digits
  bool _rejected = false;
};

}  // namespace Rpn::App
