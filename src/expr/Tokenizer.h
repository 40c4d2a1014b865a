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
  // The same without throwing: false at the end or at a rejected character, which Rejected() tells apart.
  bool TryMoveNext();
  bool Rejected() const { return _rejected; }
  std::string_view Current() const { return _current; }
  // Where the current token starts in the expression, or where the rejected character stands.
  std::size_t Position() const;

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
  bool _rejected = false;
  std::string_view _current;
};

}  // namespace Rpn::App
