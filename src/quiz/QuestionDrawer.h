#pragma once

#include <optional>

#include "shared/PracticeSetup.h"

namespace engine {
class Random;
}

namespace numbrook {

// The numbers of a question and the operator it is made with (0 plus, 1 minus, 2 times, 3 divide).
struct QuizQuestion {
  int left = 0;
  int right = 0;
  int op = 0;
};

// Draws the quiz's questions from the run's random source: the standard round's five draws (left coin, left
// number, right coin, right number, operator), or within a practice set-up. No question divides by zero.
class QuestionDrawer {
 public:
  QuestionDrawer() = default;
  explicit QuestionDrawer(std::optional<concent::PracticeSetup> practice) : practice_(practice) {}

  QuizQuestion Draw(engine::Random& random) const;
  const std::optional<concent::PracticeSetup>& Practice() const { return practice_; }

 private:
  static QuizQuestion DrawStandard(engine::Random& random);
  static QuizQuestion DrawPractice(engine::Random& random, const concent::PracticeSetup& setup);

  std::optional<concent::PracticeSetup> practice_;
};

}  // namespace numbrook
