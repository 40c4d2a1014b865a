/*
 * Answers arithmetic expressions as text, either one from the argument or one for each line of a
 * stream. Both ways go through AnswerFor, which turns a value, a syntax error or an arithmetic
 * error into one line and a success flag. The flag then picks the exit code and, for a single
 * expression, the output stream.
 */
#include "expr/CalcCommand.h"

#include <string>
#include <string_view>

#include "decimal/ArithmeticError.h"
#include "decimal/DivideByZeroError.h"
#include "decimal/FormatError.h"
#include "decimal/OverflowError.h"
#include "expr/Expression.h"
#include "expr/SyntaxError.h"

namespace Rpn::App {

namespace {

// The value, or the error line, of one expression.
struct Answer {
  // Tells a value from an error line, since both travel in the same text.
  bool ok;
  std::string text;
};

// Every character before an error is ASCII (the tokenizer rejects the rest), so bytes count as columns.
std::string WhereText(std::string_view line, std::size_t offset) {
  // Offsets count from 0 and columns from 1: offset 4 in "1 + x" prints as column 5. An offset
  // equal to the length means the text ended too early.
  if (offset >= line.size()) return " (at the end)";
  return " (at column " + std::to_string(offset + 1) + ")";
}

// The evaluator speaks Japanese for a malformed text and English for the number type's errors; the player
// reads both in their own language too.
std::string_view PlayerWording(const dec::ArithmeticError* error, CalcLanguage language) {
  // A null error stands for a malformed text. In English the number type's message already reads
  // well, so only the syntax error gets a wording.
  if (language == CalcLanguage::English) return error ? "" : "not a valid expression";
  // With a null error each of these casts gives null, so a malformed text falls through to the
  // empty wording.
  if (dynamic_cast<const dec::DivideByZeroError*>(error)) return "ゼロで割ることはできません";
  if (dynamic_cast<const dec::OverflowError*>(error)) return "値が扱える範囲を超えています";
  if (dynamic_cast<const dec::FormatError*>(error)) return "数として読めません";
  return "";
}

// An empty wording is left out together with its dash, so the message is never followed by a bare
// separator.
std::string ErrorLine(std::string_view message, std::string_view wording, std::string_view where) {
  std::string line = "error: ";
  line += message;
  if (!wording.empty()) line.append(" — ").append(wording);
  return line.append(where);
}

// A malformed text comes back by value with its offset, while the number type's errors arrive as
// exceptions and carry no position. Other exceptions pass through to the caller.
Answer AnswerFor(const std::string& line, CalcLanguage language) {
  try {
    const Expression::Calculation calculation = Expression::TryCalculate(line);
    if (calculation.value) return {true, calculation.value->ToString()};
    return {false,
            ErrorLine(kSyntaxErrorMessage, PlayerWording(nullptr, language), WhereText(line, calculation.errorOffset))};
  } catch (const dec::ArithmeticError& error) {
    return {false, ErrorLine(error.what(), PlayerWording(&error, language), "")};
  }
}

// Errors go to `out` in their line's place, so the nth answer belongs to the nth input line. A
// failed line does not stop the reading.
int AnswerLines(std::istream& in, std::ostream& out, CalcLanguage language) {
  bool allAnswered = true;
  std::string line;
  while (std::getline(in, line)) {
    const Answer answer = AnswerFor(line, language);
    out << answer.text << '\n';
    // Once false it stays false, so one failed line makes the exit code 1 even when later lines
    // succeed.
    allAnswered &= answer.ok;
  }
  return allAnswered ? 0 : 1;
}

}  // namespace

int RunCalc(const std::string& arg, std::istream& in, std::ostream& out, std::ostream& err, CalcLanguage language) {
  // A lone "-" is taken as the stream mode before any evaluation, so it is never read as an
  // expression.
  if (arg == "-") return AnswerLines(in, out, language);
  const Answer answer = AnswerFor(arg, language);
  (answer.ok ? out : err) << answer.text << '\n';
  return answer.ok ? 0 : 1;
}

const char* CalcUsage() {
  return "usage: numbrook calc EXPRESSION\n"
         "       numbrook calc -\n"
         "\n"
         "Evaluates arithmetic with the game's evaluator, in decimal numbers that keep up\n"
         "to 28 digits after the point (1 / 3 is 0.3333333333333333333333333333).\n"
         "\n"
         "  EXPRESSION  numbers, + - * / and parentheses, with or without blanks:\n"
         "              37 / 5, (1 + 2) * 3, 3 - -5. Division binds tighter than\n"
         "              multiplication (6 * 2 / 3 is 6 * (2 / 3)); a sign belongs to the\n"
         "              number right after it.\n"
         "  -           read one expression a line from standard input and answer each\n"
         "              with one line on standard output.\n"
         "  -h, --help  print this help and exit.\n"
         "\n"
         "The value is printed on standard output, with exit code 0. An error is one\n"
         "line: \"error: \", the evaluator's message, the same in your language (from\n"
         "LANGUAGE, LC_ALL, LC_MESSAGES or LANG) and, for a malformed expression, where\n"
         "it stops being one. It goes to standard error for EXPRESSION and in place of\n"
         "the value for -; the exit code is then 1 (for -, when any line failed).\n";
}

}  // namespace Rpn::App
