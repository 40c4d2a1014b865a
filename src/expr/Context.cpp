#include "expr/Context.h"

#include "expr/SyntaxError.h"

namespace Rpn::App {

Context::Context(std::string_view expression) : _tokenizer(expression) { _tokenizer.MoveNext(); }

bool Context::MoveNext() {
  if (_tokenizer.MoveNext()) return true;
  IsTerminate = true;
  return false;
}

void Context::EnterGroup() {
  if (++_groupDepth > kMaxGroupDepth) throw SyntaxError();
}

}  // namespace Rpn::App
