#include "expr/CalcCommand.h"

#include <string>
#include <string_view>

#include "decimal/ArithmeticError.h"
#include "expr/Expression.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

namespace {

// Every character before an error is ASCII (the tokenizer rejects the rest), so bytes count as columns.
std::string WhereText(std::string_view line, std::size_t offset) {
  if (offset >= line.size()) return " (at the end)";
  return " (at column " + std::to_string(offset + 1) + ")";
}

// One answer line; false when the line was no expression or could not be evaluated.
bool AnswerLine(const std::string& line, std::ostream& out) {
  try {
    const Expression::Calculation calculation = Expression::TryCalculate(line);
    if (calculation.value) {
      out << calculation.value->ToString() << '\n';
      return true;
    }
    out << "error: " << kSyntaxErrorMessage << WhereText(line, calculation.errorOffset) << '\n';
  } catch (const dec::ArithmeticError& error) {
    out << "error: " << error.what() << '\n';
  }
  return false;
}

int AnswerLines(std::istream& in, std::ostream& out) {
  bool allAnswered = true;
  std::string line;
  while (std::getline(in, line)) allAnswered &= AnswerLine(line, out);
  return allAnswered ? 0 : 1;
}

}  // namespace

int RunCalc(const std::string& arg, std::istream& in, std::ostream& out, std::ostream& err) {
  if (arg == "-") return AnswerLines(in, out);
  try {
    out << Expression::Calculate(arg).ToString() << '\n';
    return 0;
  } catch (const dec::ArithmeticError& error) {
    err << error.what() << '\n';
    return 1;
  }
}

}  // namespace Rpn::App
