#pragma once

#include "decimal/ArithmeticError.h"

namespace Rpn::App {

// Every malformed expression fails with this one arithmetic error.
inline dec::ArithmeticError SyntaxError() { return dec::ArithmeticError("正しい式ではありません"); }

}  // namespace Rpn::App
