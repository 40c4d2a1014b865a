#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "engine/core/Random.h"
#include "expr/Expression.h"
#include "quiz/QuestionDrawer.h"

namespace {

using concent::PracticeSetup;
using numbrook::QuestionDrawer;
using numbrook::QuizQuestion;

constexpr int kDraws = 3000;

PracticeSetup Named(const char* text) { return std::get<PracticeSetup>(PracticeSetup::Parse(text)); }

// Every question of many stays within its set-up: its operators and no other, numbers from 0 (1 for the
// standard numbers) to the largest, a divisor never 0, whole quotients when asked for; the evaluator, which
// throws on a division by zero, computes each one.
TEST(QuestionDrawer, PracticeQuestionsStayWithinTheirSetUp) {
  for (const char* text : {"ops=+-*/,max=10", "ops=/,max=10,whole", "ops=/,max=20", "ops=-*,max=100", "ops=/,whole",
                           "ops=+/", "ops=+-*/,max=20,whole,untimed"}) {
    SCOPED_TRACE(text);
    const PracticeSetup setup = Named(text);
    const QuestionDrawer drawer(setup);
    engine::Random random(11);
    std::set<int> seen;
    const int least = setup.largest == 0 ? 1 : 0;
    const int largest = setup.largest == 0 ? 99 : setup.largest;
    bool zeroSeen = false;
    for (int i = 0; i < kDraws; ++i) {
      const QuizQuestion q = drawer.Draw(random);
      seen.insert(q.op);
      ASSERT_TRUE(setup.Uses(q.op)) << "operator " << q.op;
      ASSERT_GE(q.left, least);
      ASSERT_LE(q.left, largest);
      ASSERT_GE(q.right, least);
      ASSERT_LE(q.right, largest);
      zeroSeen = zeroSeen || q.left == 0 || q.right == 0;
      if (q.op == 3) {
        ASSERT_NE(q.right, 0);
        if (setup.wholeDivisions) {
          ASSERT_EQ(q.left % q.right, 0) << q.left << " / " << q.right;
        }
      }
      const std::string exp = std::to_string(q.left) + " " + "+-*/"[q.op] + " " + std::to_string(q.right);
      EXPECT_NO_THROW(Rpn::App::Expression::Calculate(exp)) << exp;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), __builtin_popcount(setup.operators)) << "every operator it names";
    EXPECT_EQ(zeroSeen, least == 0) << "a zero is among the numbers up to a largest, never among the standard";
  }
}

// The largest number is reached, and whole divisions are not all the trivial n / 1 or 0 / n.
TEST(QuestionDrawer, PracticeQuestionsSpanTheirRange) {
  engine::Random random(3);
  const QuestionDrawer drawer(Named("ops=/,max=20,whole"));
  bool largestSeen = false;
  std::set<int> quotients;
  for (int i = 0; i < kDraws; ++i) {
    const QuizQuestion q = drawer.Draw(random);
    largestSeen = largestSeen || q.left == 20 || q.right == 20;
    quotients.insert(q.left / q.right);
  }
  EXPECT_TRUE(largestSeen);
  EXPECT_GT(quotients.size(), 10u);
}

TEST(QuestionDrawer, TheStandardRoundDrawsItsFiveNumbersInTheirOrder) {
  engine::Random drawn(42), expected(42);
  const QuestionDrawer standard;
  for (int i = 0; i < 500; ++i) {
    const QuizQuestion q = standard.Draw(drawn);
    int operands[2];
    for (int& operand : operands) operand = expected.Range(0, 2) == 0 ? expected.Range(1, 10) : expected.Range(1, 100);
    ASSERT_EQ(q.left, operands[0]);
    ASSERT_EQ(q.right, operands[1]);
    ASSERT_EQ(q.op, expected.Range(0, 4));
  }
}

}  // namespace
