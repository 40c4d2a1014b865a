#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "expr/ReversePolishNotation.h"
#include "expr/Tokenizer.h"

namespace Rpn::App {

// The parser's cursor over the tokens of one expression, and the notation being built from them. A syntax
// error is recorded here rather than thrown, so that a rejected text costs no unwinding through every rule.
class Context {
 public:
  // Parenthesised groups nest at most this deep; each level costs several stack frames.
  static constexpr int kMaxGroupDepth = 256;

  // Reads the first token, so that it is current.
  explicit Context(std::string_view expression);

  // Advances; at the end of the tokens sets IsTerminate and returns false, the last token staying current.
  // Also false at a character that is no part of an expression, which counts as the syntax error.
  bool MoveNext();
  std::string_view CurrentToken() const { return _tokenizer.Current(); }
  // The current token's value with the sign given; none when it is no number or not a valid one.
  std::optional<dec::Decimal> CurrentNumber(bool negative) const { return _tokenizer.Number(negative); }

  // Records the syntax error at the current token (at the end of the text once every token is used) unless
  // one was recorded before. Returns false, for a rule to return.
  bool Fail();
  bool Failed() const { return _errorOffset.has_value(); }
  // Where the first syntax error was found; the text's length for its end.
  std::size_t ErrorOffset() const { return _errorOffset.value_or(0); }

  // False, with the syntax error recorded, when the group nests too deep.
  bool EnterGroup();
  void LeaveGroup() { --_groupDepth; }

  ReversePolishNotation Notation;
  bool IsTerminate = false;

 private:
  std::size_t _length;
  Tokenizer _tokenizer;
  int _groupDepth = 0;
  std::optional<std::size_t> _errorOffset;
};

}  // namespace Rpn::App
