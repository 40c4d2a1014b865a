#pragma once

#include <string_view>

#include "expr/ReversePolishNotation.h"
#include "expr/Tokenizer.h"

namespace Rpn::App {

// The parser's cursor over the tokens of one expression, and the notation being built from them.
class Context {
 public:
  // Parenthesised groups nest at most this deep; each level costs several stack frames.
  static constexpr int kMaxGroupDepth = 256;

  // Reads the first token, so that it is current.
  explicit Context(std::string_view expression);

  // Advances; at the end of the tokens sets IsTerminate and returns false, the last token staying current.
  bool MoveNext();
  std::string_view CurrentToken() const { return _tokenizer.Current(); }

  void EnterGroup();
  void LeaveGroup() { --_groupDepth; }

  ReversePolishNotation Notation;
  bool IsTerminate = false;

 private:
  Tokenizer _tokenizer;
  int _groupDepth = 0;
};

}  // namespace Rpn::App
