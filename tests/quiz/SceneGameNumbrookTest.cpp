#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "frame/InstanceHolder.h"
#include "quiz/NumbrookOperator.h"
#include "quiz/QuizFixture.h"
#include "results/ScoreManager.h"

namespace {

using numbrook::EGameState;
using numbrook::EMainLogicState;
using numbrook::SceneGameNumbrook;

class SceneGameNumbrookTest : public testing_support::QuizFixture {
 protected:
  concent::ScoreManager& Score() { return *gamelib::InstanceHolder<concent::ScoreManager>::Instance(); }
  int OperatorShown() { return Find("OperatorDrawer").GetComponent<numbrook::NumbrookOperator>()->OperatorIndex; }
  engine::Color ClockColor() { return Find("TimeCount").GetComponent<engine::Text>()->color; }
};

TEST_F(SceneGameNumbrookTest, FirstQuestionIsShownInTheFrameTheRoundBegins) {
  EXPECT_TRUE(Shown("QuestionRootObj"));
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  EXPECT_EQ(TextOf("TimeCount"), "01:00:000");
  EXPECT_EQ(QuestionLines(), 1);
  Question q = LastQuestion();
  EXPECT_EQ(TextOf("NumberDrawerL"), std::to_string(q.left));
  EXPECT_EQ(TextOf("NumberDrawerR"), std::to_string(q.right));
  EXPECT_EQ(TextOf("NumberDrawerA"), std::to_string(q.answer));
  EXPECT_EQ(scene->MainLogicState(), EMainLogicState::Question);
  EXPECT_FALSE(Shown("OperatorDrawer/OperatorImgs0"));
  EXPECT_FALSE(Shown("UIFotter"));
  EXPECT_TRUE(Shown("BackButton"));
  EXPECT_FALSE(Shown("PauseButton"));
}

TEST_F(SceneGameNumbrookTest, QuestionsFollowTheirOwnRules) {
  // Every question of a long run: operands 1..99, the result is the generated operator's truncated value.
  for (int i = 0; i < 60; ++i) {
    Question q = LastQuestion();
    ASSERT_GE(q.left, 1);
    ASSERT_LE(q.left, 99);
    ASSERT_GE(q.right, 1);
    ASSERT_LE(q.right, 99);
    const int expected[] = {q.left + q.right, q.left - q.right, q.left * q.right, q.left / q.right};
    ASSERT_EQ(q.answer, expected[q.op]) << q.left << " " << q.op << " " << q.right;
    TapOperator(i % 4);
    Step();
    StepUntil([&] { return QuestionLines() == i + 2; }, 120);
  }
}

TEST_F(SceneGameNumbrookTest, RightAndWrongAnswersAreJudgedInTheFrameOfTheTap) {
  TapOperator(LastQuestion().op);
  Step();
  EXPECT_TRUE(Shown("CorrectEffectObj"));
  EXPECT_FALSE(Shown("IncorrectEffectObj"));
  EXPECT_EQ(TextOf("ScoreCount"), "01/01");
  EXPECT_EQ(Score().CorrectCount, 1);
  EXPECT_EQ(Score().QuestionCount, 1);
  EXPECT_TRUE(Shown("OperatorDrawer/OperatorImgs" + std::to_string(LastQuestion().op)));

  // The effect stays one second, then the next question comes.
  Step(59);
  EXPECT_TRUE(Shown("CorrectEffectObj"));
  EXPECT_EQ(QuestionLines(), 1);
  Step();
  EXPECT_FALSE(Shown("CorrectEffectObj"));
  EXPECT_EQ(QuestionLines(), 2);
  EXPECT_EQ(TextOf("ScoreCount"), "01/02");
  EXPECT_EQ(Score().QuestionCount, 2);

  TapOperator(WrongOperator());
  Step();
  EXPECT_TRUE(Shown("IncorrectEffectObj"));
  EXPECT_EQ(TextOf("ScoreCount"), "01/02");
  EXPECT_EQ(Score().CorrectCount, 1);
}

TEST_F(SceneGameNumbrookTest, AnOperatorThatAlsoFitsButDidNotMakeTheQuestionIsWrong) {
  // Find a question whose shown equation another operator also satisfies, such as 2 ? 2 = 4.
  for (int i = 0; i < 400; ++i) {
    Question q = LastQuestion();
    const int values[] = {q.left + q.right, q.left - q.right, q.left * q.right, q.left / q.right};
    for (int other = 0; other < 4; ++other) {
      if (other == q.op || values[other] != q.answer) continue;
      TapOperator(other);
      Step();
      EXPECT_TRUE(Shown("IncorrectEffectObj")) << q.left << " " << other << " " << q.right;
      return;
    }
    TapOperator(q.op);
    Step(61);
  }
  GTEST_SKIP() << "no ambiguous question came up with this seed";
}

TEST_F(SceneGameNumbrookTest, TapsOutsideAQuestionAreIgnored) {
  TapOperator(LastQuestion().op);
  Step();
  const int shown = OperatorShown();
  TapOperator((shown + 1) % 4);  // during the feedback second
  Step();
  EXPECT_EQ(OperatorShown(), shown);
  EXPECT_EQ(TextOf("ScoreCount"), "01/01");
}

TEST_F(SceneGameNumbrookTest, ATapInTheFrameThatReachesTheLimitCounts) {
  StepToLastFrameOfRound();
  ASSERT_FALSE(scene->IsTimeup());
  TapOperator(LastQuestion().op);
  Step();
  EXPECT_TRUE(scene->IsTimeup());
  EXPECT_EQ(TextOf("ScoreCount"), "01/01");
  EXPECT_EQ(TextOf("TimeCount"), "00:00:000");
  EXPECT_EQ(scene->MainLogicState(), EMainLogicState::Answer) << "the time-up check ran before the clock update";
  Step();
  EXPECT_EQ(scene->MainLogicState(), EMainLogicState::Finish);
}

TEST_F(SceneGameNumbrookTest, ATapInTheFrameAfterTheLimitShowsTheOperatorButIsNotJudged) {
  StepToLastFrameOfRound();
  Step();
  ASSERT_TRUE(scene->IsTimeup());
  ASSERT_EQ(scene->MainLogicState(), EMainLogicState::Question);
  const int right = LastQuestion().op;
  TapOperator(right);
  Step();
  EXPECT_EQ(OperatorShown(), right);
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  EXPECT_FALSE(Shown("CorrectEffectObj"));
  EXPECT_EQ(scene->GameState(), EGameState::FINISH);
  EXPECT_FALSE(Shown("QuestionRootObj"));

  TapOperator((right + 1) % 4);
  Step();
  EXPECT_EQ(OperatorShown(), right);
}

TEST_F(SceneGameNumbrookTest, TheFeedbackWaitRunsOutBeforeTheFinishStarts) {
  // Answer half a second before the end: the one-second effect outlasts the round.
  StepUntil([&] { return scene->PlayTime() >= 59.5f; });
  TapOperator(LastQuestion().op);
  Step();
  StepUntil([&] { return scene->IsTimeup(); });
  EXPECT_TRUE(Shown("CorrectEffectObj"));
  EXPECT_FALSE(Shown("FinishObj"));
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
  StepUntil([&] { return Shown("FinishObj"); }, 40);
  EXPECT_FALSE(Shown("CorrectEffectObj"));
  EXPECT_EQ(scene->GameState(), EGameState::FINISH);
  EXPECT_EQ(TextOf("ScoreCount"), "01/01");
  EXPECT_EQ(QuestionLines(), 1) << "no question after the time is up";
}

TEST_F(SceneGameNumbrookTest, TheClockTurnsOrangeForTheLastTenSecondsUntilTheNextRound) {
  const engine::Color orange = engine::Color::Rgb(255, 164, 0);
  StepUntil([&] { return scene->PlayTime() >= 49.9f; });
  EXPECT_EQ(ClockColor(), engine::Color::White());
  StepUntil([&] { return scene->PlayTime() >= 50.0f; }, 10);
  EXPECT_EQ(ClockColor(), orange);
  EXPECT_EQ(Find("TimeLabel").GetComponent<engine::Text>()->color, orange);
  StepUntil([&] { return Shown("SceneResult"); });
  EXPECT_EQ(ClockColor(), orange);
  Step(61);
  Tap(Find("RetryButton"));
  Step();
  EXPECT_EQ(ClockColor(), engine::Color::White());
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  EXPECT_LE(scene->PlayTime(), static_cast<float>(kDt)) << "only the frame of the retry has run";
}

TEST_F(SceneGameNumbrookTest, PauseFreezesTheClockAndTheResumeFrameAddsNoTime) {
  Step(30);
  backend->QueueBackground(true);
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  EXPECT_TRUE(Shown("PauseObj"));
  const float frozen = scene->PlayTime();
  backend->QueueBackground(false);
  Step(90);
  EXPECT_EQ(scene->PlayTime(), frozen) << "coming back does not resume by itself";
  EXPECT_TRUE(Shown("PauseObj"));

  Tap(Find("PauseObj/ResumeButton"));
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
  EXPECT_FALSE(Shown("PauseObj"));
  EXPECT_EQ(scene->PlayTime(), frozen);
  Step();
  EXPECT_GT(scene->PlayTime(), frozen);
}

TEST_F(SceneGameNumbrookTest, WhilePausedTheRoundGoesOnButNothingCanBeAnswered) {
  TapOperator(LastQuestion().op);
  Step();
  scene->PauseOn();
  Step(60);
  EXPECT_EQ(QuestionLines(), 2) << "the feedback wait runs out while paused";
  TapOperator(LastQuestion().op);
  eng->QueueKey({engine::Key::Plus, true});
  Step();
  EXPECT_EQ(TextOf("ScoreCount"), "01/02") << "the pause overlay takes taps, and keys follow it";
  EXPECT_EQ(scene->MainLogicState(), EMainLogicState::Question);
}

TEST_F(SceneGameNumbrookTest, KeysPressTheOperatorButtonsAndTogglePause) {
  const engine::Key keys[] = {engine::Key::Plus, engine::Key::Minus, engine::Key::Multiply, engine::Key::Divide};
  eng->QueueKey({keys[LastQuestion().op], true});
  Step();
  EXPECT_EQ(TextOf("ScoreCount"), "01/01");
  eng->QueueKey({engine::Key::P, true});
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  eng->QueueKey({engine::Key::P, true});
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
}

TEST_F(SceneGameNumbrookTest, TheFinishShowsTheBannerThenTheResultWithTheFooter) {
  StepToLastFrameOfRound();
  Step(2);
  EXPECT_TRUE(Shown("FinishObj"));
  EXPECT_FALSE(Shown("QuestionRootObj"));
  EXPECT_FALSE(Shown("BackButton"));
  EXPECT_FALSE(Shown("SceneResult"));
  Step(89);
  EXPECT_FALSE(Shown("SceneResult"));
  Step();
  EXPECT_TRUE(Shown("SceneResult"));
  EXPECT_TRUE(Shown("UIFotter"));
  EXPECT_EQ(Find("FinishObj").localPosition, (engine::Vec3{0, 180, 0}));
  EXPECT_EQ(TextOf("SceneResult/CorrectNumL"), "0");
  EXPECT_EQ(TextOf("SceneResult/CorrectNumR"), "1");
}

}  // namespace
