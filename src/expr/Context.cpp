/*
 * Moves the parser through the tokens and remembers where the text first went wrong.
 */
#include "expr/Context.h"

namespace Rpn::App {

Context::Context(std::string_view expression) : _length(expression.size()), _tokenizer(expression) { MoveNext(); }

bool Context::MoveNext() {
  if (_tokenizer.TryMoveNext()) return true;
  if (_tokenizer.Rejected()) return Fail();
  IsTerminate = true;
  return false;
}

bool Context::Fail() {
  // The first offset wins, so outer rules that fail in turn cannot move it away from the real
  // spot.
  if (!_errorOffset) _errorOffset = IsTerminate ? _length : _tokenizer.Position();
  return false;
}

bool Context::EnterGroup() {
  if (++_groupDepth > kMaxGroupDepth) return Fail();
  return true;
}

}  // namespace Rpn::App
