/*
 * Checks the steps between text and value one at a time: the tokenizer that splits the text, the
 * conversion to postfix order, the notation that holds the postfix tokens and the calculator that
 * works through them on a stack. Notations are given and compared as blank-separated text.
 */
#include <gtest/gtest.h>

#include <string>

#include "decimal/FormatError.h"
#include "expr/Expression.h"
#include "expr/RpnCalculator.h"
#include "expr/Tokenizer.h"

namespace {

using Rpn::App::Expression;
using Rpn::App::ReversePolishNotation;
using Rpn::App::RpnCalculator;

TEST(ConvertToRpn, PutsEachOperatorAfterItsOperands) {
  // A sign joined to its number stays part of that token as written, so +5 keeps its plus.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1 + 2 * 3", "1 2 3 * +"},
      {"(1+2)*3", "1 2 + 3 *"},
      {"1 - 2 + 3", "1 2 - 3 +"},
      {"8 * 4 / 2", "8 4 2 / *"},
      {"8 / 2 * 4", "8 2 / 4 *"},
      {"3 - -5", "3 -5 -"},
      {"- 5", "-5"},
      {"+5", "+5"},
      {"(1+2 3", "1 2 +"},
      {"1*2/3-4/5*6+7", "1 2 3 / * 4 5 / 6 * - 7 +"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Expression::ConvertToRpn(text).ToString(), expected) << text;
}

TEST(ReversePolishNotation, SplitsAtBlanksAndDropsEmptyPieces) {
  const ReversePolishNotation notation("1  2 +");
  ASSERT_EQ(notation.Tokens().size(), 3u);
  EXPECT_EQ(notation.Tokens()[2], "+");
  EXPECT_EQ(notation.ToString(), "1 2 +");
  EXPECT_TRUE(ReversePolishNotation("").Tokens().empty());
  EXPECT_EQ(ReversePolishNotation(" 1 ").ToString(), "1");
}

TEST(RpnCalculator, EvaluatesANotationOnAStack) {
  EXPECT_EQ(RpnCalculator::Calculate(ReversePolishNotation("1 2 3 * +")).ToString(), "7");
  // With digits attached, the signs mark numbers; the lone minus then subtracts 5 from -5.
  EXPECT_EQ(RpnCalculator::Calculate(ReversePolishNotation("-5 +5 -")).ToString(), "-10");
  // The result is the top of the stack; the 1 below it is left over without an error.
  EXPECT_EQ(RpnCalculator::Calculate(ReversePolishNotation("1 2")).ToString(), "2");
}

TEST(RpnCalculator, RejectsMalformedNotations) {
  EXPECT_THROW(RpnCalculator::Calculate(ReversePolishNotation("1 x +")), dec::FormatError);
  // An operator needs two values: in 1 2 + * the sum leaves only a 3 for the last one. The empty
  // notation leaves no result to return.
  for (const char* text : {"", "+", "1 +", "1 2 + *"}) {
    EXPECT_THROW(RpnCalculator::Calculate(ReversePolishNotation(text)), dec::ArithmeticError) << text;
  }
}

TEST(Tokenizer, ProducesTokensLazilyUntilAnUnacceptedCharacter) {
  Rpn::App::Tokenizer tokenizer("12+(3.5)x");
  std::vector<std::string> tokens;
  EXPECT_THROW(
      {
        while (tokenizer.MoveNext()) tokens.emplace_back(tokenizer.Current());
      },
      dec::ArithmeticError);
  // The five tokens before the x come out before its error is raised.
  EXPECT_EQ(tokens, (std::vector<std::string>{"12", "+", "(", "3.5", ")"}));
}

TEST(Tokenizer, EndsANumberAtItsSecondPointAndThenRejectsThePoint) {
  Rpn::App::Tokenizer tokenizer("1.2.3");
  ASSERT_TRUE(tokenizer.MoveNext());
  EXPECT_EQ(tokenizer.Current(), "1.2");
  // A point may start a number, as in .5, but not straight after the number 1.2.
  EXPECT_THROW(tokenizer.MoveNext(), dec::ArithmeticError);
}

// Each number's value comes with its token; an operator, or a point alone, has none.
TEST(Tokenizer, GivesEachNumberTokenItsValue) {
  Rpn::App::Tokenizer tokenizer("12+ 3.50/.");
  std::vector<std::string> values;
  while (tokenizer.MoveNext()) {
    // `true` asks for the negated value; the scale is kept, so 3.50 gives -3.50.
    const std::optional<dec::Decimal> value = tokenizer.Number(true);
    values.push_back(std::string(tokenizer.Current()) + "=" + (value ? value->ToString() : "none"));
  }
  EXPECT_EQ(values, (std::vector<std::string>{"12=-12", "+=none", "3.50=-3.50", "/=none", ".=none"}));
}

}  // namespace
