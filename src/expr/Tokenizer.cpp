/*
 * Cuts an expression into tokens on demand by moving one index, _next, forward through the text.
 * TryMoveNext does the scanning, and MoveNext wraps it to turn a rejection into the syntax error.
 * After a rejection _next stays on the refused character.
 */
#include "expr/Tokenizer.h"

#include "expr/SyntaxError.h"

namespace Rpn::App {

bool Tokenizer::IsSymbol(char c) { return c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/'; }

bool Tokenizer::MoveNext() {
  if (TryMoveNext()) return true;
  if (_rejected) throw SyntaxError();
  return false;
}

std::optional<dec::Decimal> Tokenizer::Number(bool negative) const {
  if (!_currentIsNumber) return std::nullopt;
  return _number.Value(negative);
}

std::size_t Tokenizer::Position() const {
  // Needs a token read before it. After a rejection _current still views the last good token, so
  // the place comes from _next: 3 for "1.2.3".
  return _rejected ? _next : static_cast<std::size_t>(_current.data() - _expression.data());
}

bool Tokenizer::TryMoveNext() {
  if (_rejected) return false;
  // A number stops at its second point, which starts no other number ("1.2.3"): it is rejected.
  if (_currentIsNumber && _next < _expression.size() && _expression[_next] == '.') {
    _rejected = true;
    return false;
  }
  while (_next < _expression.size() && _expression[_next] == ' ') ++_next;
  if (_next == _expression.size()) return false;
  if (IsSymbol(_expression[_next])) {
    _current = _expression.substr(_next++, 1);
    _currentIsNumber = false;
    return true;
  }
  if (!dec::DecimalReader::StartsNumber(_expression[_next])) {
    _rejected = true;
    return false;
  }
  // A fresh reader, so that nothing of the previous number carries into this one.
  _number = dec::DecimalReader();
  const std::size_t length = _number.Read(_expression.substr(_next));
  _current = _expression.substr(_next, length);
  _currentIsNumber = true;
  _next += length;
  return true;
}

}  // namespace Rpn::App
