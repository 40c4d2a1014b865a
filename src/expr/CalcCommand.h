#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace Rpn::App {

// `calc EXPRESSION`: the value on `out` and 0, or the error's message on `err` and 1.
// `calc -`: one answer line on `out` for every line of `in` (the value, or "error: " and the message, a
// syntax error followed by where it is); 0, or 1 when any line failed.
int RunCalc(const std::string& arg, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace Rpn::App
