/*
 * Calculates expressions from text and compares the results as text, so that the scale counts as
 * well as the value: 1.5 + 1.5 must give "3.0". Evaluate turns a raised arithmetic error into its
 * message, which lets values and errors be checked in the same way. TryCalculate is the second way
 * in, reporting malformed text by value.
 */
#include <gtest/gtest.h>

#include <string>

#include "decimal/DivideByZeroError.h"
#include "decimal/OverflowError.h"
#include "expr/Expression.h"

namespace {

using Rpn::App::Expression;

constexpr const char* kSyntaxError = "正しい式ではありません";

// The value, or the message of the arithmetic error raised.
std::string Evaluate(const std::string& text) {
  // Syntax errors are caught here too, since they are raised as an ArithmeticError.
  try {
    return Expression::Calculate(text).ToString();
  } catch (const dec::ArithmeticError& error) {
    return error.what();
  }
}

TEST(Expression, CalculatesWithDivisionBindingTighterThanMultiplication) {
  // In 6 * 2 / 3 the quotient 2 / 3 is rounded first and then multiplied by 6, where going left to
  // right would give a plain 4. Equal operators do go left to right, so 16 / 4 / 2 is 2 and not 8.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1 - 2 + 3", "2"},
      {"2 * 3 * 4", "24"},
      {"12 / 4", "3"},
      {"7 / 2", "3.5"},
      {"1 / 3", "0.3333333333333333333333333333"},
      {"8 * 4 / 2", "16"},
      {"8 / 2 * 4", "16"},
      {"6 * 2 / 3", "4.0000000000000000000000000002"},
      {"16 / 4 / 2", "2"},
      {"1 + 2 * 3", "7"},
      {"37 / 5", "7.4"},
      {"3 - 50", "-47"},
      {"1.5 + 1.5", "3.0"},
      {".5 + 5.", "5.5"},
      {"  12+3  ", "15"},
      // A quotient rounded to zero has no scale left to carry into the sum.
      {"(9 / 432891992049135408344485639) / 734363767857798802674613 + 9.5", "9.5"},
      {"4294967296 * 0.0 + 1", "1"},
      // 1e-28 × (1 / 7): a product with the wide coefficient of 1 / 7 is rounded to scale 28 and keeps it,
      // while the rounded quotient 1e-28 / 7 drops its zeros.
      {"0.0000000000000000000000000001 * 1 / 7", "0.0000000000000000000000000000"},
      {"(0.0000000000000000000000000001 * 1) / 7", "0"},
      {"0.0000000000000000000000001 * 0.0000000000000000000000001", "0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Evaluate(text), expected) << text;
}

TEST(Expression, JoinsASignOnlyToTheNumberRightAfterIt) {
  // A sign belongs to the number wherever an operand is due, even across a blank: in 3 - -5 the
  // first minus subtracts and the second makes -5, giving 8.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"+5", "5"}, {"-5", "-5"}, {"- 5", "-5"}, {"3 - -5", "8"}, {"2*-3", "-6"}, {"-0", "0"}, {"4 / - 2", "-2"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Evaluate(text), expected) << text;
}

TEST(Expression, GroupsAndSkipsTheClosingTokenUnexamined) {
  // Once the inner expression is complete, the next token is taken as the closing one whatever it
  // is. In (1+2 3 the 3 is used up that way, and the end of the text closes a group as well.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"((1))", "1"}, {"(1+2)*3", "9"}, {"2 * (3 - 1) / (1 + 1)", "2"}, {"(1+2", "3"}, {"(1+2 3", "3"},
      {"(1+2(", "3"}, {"(1+2)", "3"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Evaluate(text), expected) << text;
}

TEST(Expression, RejectsMalformedTextWithTheSyntaxError) {
  // Blanks are skipped, but tabs and carriage returns are not. The last entry, with 32 digits, is
  // more than the number type can hold and counts as malformed text, not as an overflow.
  for (const std::string text : {"",
                                 "   ",
                                 "1 2",
                                 "1 +",
                                 "1 + a",
                                 "1,5",
                                 "1.2.3",
                                 "-(2)",
                                 "--5",
                                 "+-5",
                                 "-",
                                 ".",
                                 "*",
                                 "1 * / 2",
                                 ")",
                                 "1 )",
                                 "2 (",
                                 "()",
                                 "\t1",
                                 "1\r",
                                 "1 = 1",
                                 "１",
                                 "99999999999999999999999999999999"}) {
    EXPECT_EQ(Evaluate(text), kSyntaxError) << text;
  }
  EXPECT_EQ(Evaluate(std::string("1\0+5", 4)), kSyntaxError) << "a NUL byte is no end of the text";
}

TEST(Expression, RejectsAnOpenParenthesisAtTheEndInsteadOfRecursingForever) {
  // After an open parenthesis an operand is still due, so here the end of the text cannot close
  // the group.
  for (const std::string text : {"(", "((", "1 + (", "2 * (3 - (", "(1+2)*("}) {
    EXPECT_EQ(Evaluate(text), kSyntaxError) << text;
  }
}

TEST(Expression, LimitsTheNestingDepthOfGroups) {
  const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
  EXPECT_EQ(Evaluate(nested(256)), "1");
  EXPECT_EQ(Evaluate(nested(257)), kSyntaxError);
  // The limit has to stop the descent early, or this many levels could exhaust the stack.
  EXPECT_EQ(Evaluate(std::string(100000, '(') + "1"), kSyntaxError);
}

TEST(Expression, LeavesDivisionByZeroAndOverflowToTheNumberType) {
  EXPECT_THROW(Expression::Calculate("1 / 0"), dec::DivideByZeroError);
  EXPECT_THROW(Expression::Calculate("1 / (2 - 2)"), dec::DivideByZeroError);
  EXPECT_THROW(Expression::Calculate("79228162514264337593543950335 + 1"), dec::OverflowError);
}

TEST(Expression, TryCalculateReportsMalformedTextByValueAndStillThrowsTheNumberTypesErrors) {
  const Expression::Calculation rejected = Expression::TryCalculate("12 + x");
  EXPECT_FALSE(rejected.value.has_value());
  // Offsets count from 0: the x is the sixth character.
  EXPECT_EQ(rejected.errorOffset, 5u);
  EXPECT_EQ(Expression::TryCalculate("12 + 3").value->ToString(), "15");
  EXPECT_THROW(Expression::TryCalculate("1 / 0"), dec::DivideByZeroError);
}

TEST(Expression, EvaluatesLongChainsBeyondTheInlineStorage) {
  std::string sum = "1";
  for (int i = 0; i < 999; ++i) sum += " + 1";
  EXPECT_EQ(Evaluate(sum), "1000");
  // In postfix order all twelve numbers wait before the innermost subtraction runs. The signs
  // alternate, 1 - 2 + 3 and so on to - 12, which makes -6.
  EXPECT_EQ(Evaluate("1 - (2 - (3 - (4 - (5 - (6 - (7 - (8 - (9 - (10 - (11 - 12))))))))))"), "-6");
}

}  // namespace
