#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace Rpn::App {

// The player's language, in which an error line also says what went wrong.
enum class CalcLanguage { English, Japanese };

// `calc EXPRESSION`: the value on `out` and 0, or an error line on `err` and 1.
// `calc -`: one answer line on `out` for every line of `in`, the value or an error line; 0, or 1 when any
// line failed.
// An error line is "error: " and the evaluator's own message (what callers match), then its wording in
// `language` where that differs, then for a syntax error where it is: "(at column 5)" or "(at the end)".
int RunCalc(const std::string& arg, std::istream& in, std::ostream& out, std::ostream& err, CalcLanguage language);

// What `calc --help` prints.
const char* CalcUsage();

}  // namespace Rpn::App
