/*
 * Runs the calculator command on in-memory streams and checks its exit code, its output and its
 * error text. An expression given as the argument is answered on out, or with an error line on
 * err; the argument "-" makes the command read expressions line by line and put answers and errors
 * alike on out. Exit code 1 tells that at least one expression failed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "expr/CalcCommand.h"

namespace {

struct CalcRun {
  int exitCode;
  std::string out;
  std::string err;
};

using Rpn::App::CalcLanguage;

CalcRun Calc(const std::string& arg, const std::string& input = "", CalcLanguage language = CalcLanguage::Japanese) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = Rpn::App::RunCalc(arg, in, out, err, language);
  return {exitCode, out.str(), err.str()};
}

TEST(CalcCommand, PrintsTheValueOfOneExpression) {
  const CalcRun run = Calc("6 * 2 / 3");
  EXPECT_EQ(run.exitCode, 0);
  // Division binds tighter: 2 / 3 is rounded to 0.6666666666666666666666666667 first, and six
  // times that ends in 2.
  EXPECT_EQ(run.out, "4.0000000000000000000000000002\n");
  EXPECT_EQ(run.err, "");
}

// One expression and a line of `calc -` give the same error line, on err and on out.
TEST(CalcCommand, GivesTheSameErrorLineInBothModes) {
  for (const auto& [arg, line] : std::vector<std::pair<std::string, std::string>>{
           {"1 +", "error: 正しい式ではありません (at the end)\n"},
           {"1 + a", "error: 正しい式ではありません (at column 5)\n"},
           {"", "error: 正しい式ではありません (at the end)\n"},
           {"1 / 0", "error: division by zero — ゼロで割ることはできません\n"}}) {
    const CalcRun run = Calc(arg);
    EXPECT_EQ(run.exitCode, 1) << arg;
    EXPECT_EQ(run.out, "") << arg;
    EXPECT_EQ(run.err, line) << arg;
    const CalcRun lines = Calc("-", arg + "\n");
    EXPECT_EQ(lines.exitCode, 1) << arg;
    EXPECT_EQ(lines.out, line) << arg;
    EXPECT_EQ(lines.err, "") << arg;
  }
}

// The evaluator's own message stays first, for callers that match it; the player's wording follows.
TEST(CalcCommand, AddsThePlayersLanguageToTheEvaluatorsMessage) {
  // The first number is 2^96 - 1, the largest a 96-bit decimal can hold.
  const std::string overflow = "79228162514264337593543950335 + 1";
  const struct {
    std::string arg;
    CalcLanguage language;
    std::string line;
  } cases[] = {
      {"1 2", CalcLanguage::English, "error: 正しい式ではありません — not a valid expression (at column 3)\n"},
      {"2 *", CalcLanguage::English, "error: 正しい式ではありません — not a valid expression (at the end)\n"},
      {"1 / 0", CalcLanguage::English, "error: division by zero\n"},
      {overflow, CalcLanguage::English, "error: value is outside the decimal range\n"},
      {"1 2", CalcLanguage::Japanese, "error: 正しい式ではありません (at column 3)\n"},
      {overflow, CalcLanguage::Japanese, "error: value is outside the decimal range — 値が扱える範囲を超えています\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Calc(c.arg, "", c.language).err, c.line) << c.arg;
    // No newline ends the input here, and the line is still answered.
    EXPECT_EQ(Calc("-", c.arg, c.language).out, c.line) << c.arg;
  }
}

TEST(CalcCommand, AnswersEveryLineOfInputWithOneLine) {
  std::string longSum = "1";
  // Adds 49,999 ones to the first, so the sum is 50000 and the text has 1 + 2 × 49,999 characters
  // before the blank.
  for (int i = 1; i < 50000; ++i) longSum += "+1";
  longSum += ' ';  // 100 000 characters
  // Refused at column 257, the first parenthesis beyond the 256 levels allowed.
  const std::string deepGroups(100000, '(');
  // The explicit length keeps the NUL byte and what follows it in the string; the NUL is the
  // character refused, at column 2.
  const std::string binary("1\0\x01\xff+2", 6);
  const std::string invalidUtf8 = "\xc3\x28 + \xed\xa0\x80";

  const std::string input =
      "37 / 5\n\n1 / 0\n" + longSum + "\n" + deepGroups + "\n" + binary + "\n" + invalidUtf8 + "\n(1+2";
  const CalcRun run = Calc("-", input);

  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "7.4\n"
            "error: 正しい式ではありません (at the end)\n"
            "error: division by zero — ゼロで割ることはできません\n"
            "50000\n"
            "error: 正しい式ではありません (at column 257)\n"
            "error: 正しい式ではありません (at column 2)\n"
            "error: 正しい式ではありません (at column 1)\n"
            "3\n");
}

TEST(CalcCommand, ExitsWithZeroOnlyWhenEveryLineWasAnswered) {
  EXPECT_EQ(Calc("-", "1 + 1\n2 * 3\n").exitCode, 0);
  // An error in the middle decides the exit code even though the last line is fine.
  EXPECT_EQ(Calc("-", "1 + 1\n1 / 0\n2 * 3\n").exitCode, 1);
  EXPECT_EQ(Calc("-", "1 +\n2 * 3").exitCode, 1);
}

TEST(CalcCommand, TellsWhereEachSyntaxErrorIs) {
  // Columns count from 1. In "1.2.3" the number 1.2 ends before the second point, so the error is
  // at column 4.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1 + a", "column 5"},    // a rejected character
      {"1.2.3", "column 4"},    // the second point
      {"1 2", "column 3"},      // a token left over
      {"-(2)", "column 2"},     // no number after the sign
      {"1 * / 2", "column 5"},  // an operator where a number belongs
      {"１", "column 1"},      {"1 +", "the end"}, {"(1 + (", "the end"}, {"   ", "the end"},
  };
  for (const auto& [line, where] : cases) {
    EXPECT_EQ(Calc("-", line).out, "error: 正しい式ではありません (at " + where + ")\n") << line;
  }
}

TEST(CalcCommand, AnswersNothingForEmptyInput) {
  // No input means no lines, unlike a single blank line, which counts as a malformed expression.
  const CalcRun run = Calc("-");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

}  // namespace
