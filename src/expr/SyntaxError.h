#pragma once

#include <string>
#include <string_view>

#include "decimal/ArithmeticError.h"

namespace Rpn::App {

inline constexpr std::string_view kSyntaxErrorMessage = "正しい式ではありません";

// Every malformed expression fails with this one arithmetic error.
inline dec::ArithmeticError SyntaxError() { return dec::ArithmeticError(std::string(kSyntaxErrorMessage)); }

}  // namespace Rpn::App
