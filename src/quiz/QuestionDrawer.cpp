#include "quiz/QuestionDrawer.h"

#include <vector>

#include "engine/core/Random.h"

namespace numbrook {

namespace {

constexpr int kDivide = 3;
constexpr int kStandardLargest = 99;

// The standard numbers: a coin picks one digit or up to two.
int DrawStandardOperand(engine::Random& random) {
  int coin = random.Range(0, 2);
  return coin == 0 ? random.Range(1, 10) : random.Range(1, 100);
}

// A number of the set-up, at least `least`: the standard ones, or 0 (or `least`) up to its largest.
int DrawOperand(engine::Random& random, const concent::PracticeSetup& setup, int least) {
  return setup.largest == 0 ? DrawStandardOperand(random) : random.Range(least, setup.largest + 1);
}

int DrawOperator(engine::Random& random, const concent::PracticeSetup& setup) {
  std::vector<int> allowed;
  for (int op = 0; op < static_cast<int>(concent::PracticeSetup::kSigns.size()); ++op)
    if (setup.Uses(op)) allowed.push_back(op);
  if (allowed.empty()) allowed = {0, 1, 2, 3};  // a set-up always names one; this keeps a damaged one playable
  return allowed[static_cast<std::size_t>(random.Range(0, static_cast<int>(allowed.size())))];
}

}  // namespace

QuizQuestion QuestionDrawer::Draw(engine::Random& random) const {
  return practice_ ? DrawPractice(random, *practice_) : DrawStandard(random);
}

QuizQuestion QuestionDrawer::DrawStandard(engine::Random& random) {
  QuizQuestion q;
  q.left = DrawStandardOperand(random);
  q.right = DrawStandardOperand(random);
  q.op = random.Range(0, 4);
  return q;
}

// The operator first, as it decides how the numbers are drawn: a division's divisor is at least 1, and a whole
// one's dividend a multiple of it within the largest number.
QuizQuestion QuestionDrawer::DrawPractice(engine::Random& random, const concent::PracticeSetup& setup) {
  QuizQuestion q;
  q.op = DrawOperator(random, setup);
  if (q.op != kDivide) {
    q.left = DrawOperand(random, setup, 0);
    q.right = DrawOperand(random, setup, 0);
  } else if (!setup.wholeDivisions) {
    q.left = DrawOperand(random, setup, 0);
    q.right = DrawOperand(random, setup, 1);
  } else {
    q.right = DrawOperand(random, setup, 1);
    const int largest = setup.largest == 0 ? kStandardLargest : setup.largest;
    const int leastQuotient = setup.largest == 0 ? 1 : 0;  // the standard numbers start at 1
    q.left = q.right * random.Range(leastQuotient, largest / q.right + 1);
  }
  return q;
}

}  // namespace numbrook
