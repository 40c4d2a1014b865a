#pragma once

#include <cstddef>
#include <string_view>

namespace Rpn::App {

// Splits an expression into numbers, operators and parentheses, one token per MoveNext. The tokens are
// views into the expression, which must outlive the tokenizer.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view expression);

  // Advances to the next token; false at the end of the text. Throws the syntax error on a character
  // that is no part of an expression, when the tokenizing reaches it.
  bool MoveNext();
  std::string_view Current() const { return _current; }

  static bool IsSymbol(char c);

 private:
  char NextChar();
  bool AtEnd() const { return _currentIndex > _expression.size(); }
  bool ContinuesNumber(char c) const;
  void ExtendNumber();
  std::string_view TakeNumber();

  std::string_view _expression;
  std::size_t _currentIndex = 0;
  // The token sequence is resumed in place rather than run as a coroutine, so tokenizing allocates nothing:
  // the character read last, the pending number and whether that character has just ended a number.
  char _char = '\0';
  std::size_t _numberStart = 0;
  std::size_t _numberLength = 0;
  bool _numberHasPoint = false;
  bool _numberJustEnded = false;
  std::string_view _current;
};

}  // namespace Rpn::App
