#pragma once

#include <string_view>

#include "expr/Context.h"

namespace Rpn::App {

// A rule of the expression grammar. Each rule starts on the current token and leaves the cursor on the
// first token it did not use. Parse returns false once the text is found not to be an expression.
class Node {
 public:
  virtual ~Node() = default;
  virtual bool Parse(Context& context) = 0;

 protected:
  static bool IsSign(char c) { return c == '+' || c == '-'; }
  static bool IsSignToken(std::string_view token) { return !token.empty() && IsSign(token.front()); }

  // Operand { operator Operand }, each operator appended after its right operand: left-associative.
  template <typename Operand, typename IsOperator>
  static bool ParseLeftAssociative(Context& context, IsOperator isOperator) {
    if (!Operand().Parse(context)) return false;
    while (isOperator(context.CurrentToken())) {
      const std::string_view op = context.CurrentToken();
      context.MoveNext();
      if (!Operand().Parse(context)) return false;
      context.Notation.Add(op);
    }
    return true;
  }

  // Steps past a token the rule has used; only a rejected character there fails.
  static bool StepOver(Context& context) { return context.MoveNext() || !context.Failed(); }
};

}  // namespace Rpn::App
