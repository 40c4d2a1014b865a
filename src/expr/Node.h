#pragma once

#include <string>
#include <string_view>

#include "expr/Context.h"

namespace Rpn::App {

// A rule of the expression grammar. Each rule starts on the current token and leaves the cursor on the
// first token it did not use.
class Node {
 public:
  virtual ~Node() = default;
  virtual void Parse(Context& context) = 0;

 protected:
  static bool IsSign(char c) { return c == '+' || c == '-'; }
  static bool IsSignToken(std::string_view token) { return !token.empty() && IsSign(token.front()); }

  // Operand { operator Operand }, each operator appended after its right operand: left-associative.
  template <typename Operand, typename IsOperator>
  static void ParseLeftAssociative(Context& context, IsOperator isOperator) {
    Operand().Parse(context);
    while (isOperator(context.CurrentToken())) {
      const std::string_view op = context.CurrentToken();
      context.MoveNext();
      Operand().Parse(context);
      context.Notation.Add(std::string(op));
    }
  }
};

}  // namespace Rpn::App
