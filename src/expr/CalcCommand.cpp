#include "expr/CalcCommand.h"

#include "decimal/ArithmeticError.h"
#include "expr/Expression.h"

namespace Rpn::App {

namespace {

int AnswerLines(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    try {
      out << Expression::Calculate(line).ToString() << '\n';
    } catch (const dec::ArithmeticError& error) {
      out << "error: " << error.what() << '\n';
    }
  }
  return 0;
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
