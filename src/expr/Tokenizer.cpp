#include "expr/Tokenizer.h"

#include "expr/SyntaxError.h"

namespace Rpn::App {

Tokenizer::Tokenizer(std::string_view expression) : _expression(expression) { _char = NextChar(); }

bool Tokenizer::IsSymbol(char c) { return c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/'; }

// Reading past the end moves the index beyond it, so that a NUL inside the text is not taken for the end.
char Tokenizer::NextChar() {
  const char c = _currentIndex < _expression.size() ? _expression[_currentIndex] : '\0';
  if (!AtEnd()) ++_currentIndex;
  return c;
}

bool Tokenizer::ContinuesNumber(char c) const { return (c >= '0' && c <= '9') || (c == '.' && !_numberHasPoint); }

void Tokenizer::ExtendNumber() {
  if (_numberLength++ == 0) _numberStart = _currentIndex - 1;
  _numberHasPoint |= _char == '.';
  _char = NextChar();
}

std::string_view Tokenizer::TakeNumber() {
  const std::string_view number = _expression.substr(_numberStart, _numberLength);
  _numberLength = 0;
  _numberHasPoint = false;
  return number;
}

bool Tokenizer::MoveNext() {
  if (TryMoveNext()) return true;
  if (_rejected) throw SyntaxError();
  return false;
}

std::size_t Tokenizer::Position() const {
  return _rejected ? _currentIndex - 1 : static_cast<std::size_t>(_current.data() - _expression.data());
}

bool Tokenizer::TryMoveNext() {
  while (!AtEnd()) {
    // A character that has just ended a number is not read as the start of another one ("1.2.3").
    if (!_numberJustEnded && ContinuesNumber(_char)) {
      ExtendNumber();
      continue;
    }
    if (_numberLength > 0) {
      _numberJustEnded = true;
      _current = TakeNumber();
      return true;
    }
    _numberJustEnded = false;
    if (IsSymbol(_char)) {
      _current = _expression.substr(_currentIndex - 1, 1);
      _char = NextChar();
      return true;
    }
    if (_char != ' ') {
      _rejected = true;
      return false;
    }
    _char = NextChar();
  }
  if (_numberLength == 0) return false;
  _current = TakeNumber();
  return true;
}

}  // namespace Rpn::App
