/*
 * Plays practice rounds on the quiz screen, from a set-up text such as "ops=+,time=180" to the
 * questions, clock, result and history that come of it. A test stores the parsed set-up in the
 * shared info and changes to the game scene, then answers by tapping and stepping. What was asked
 * is read back from the log, starting at the line count noted before the scene change, so
 * questions of an earlier round are left out.
 */
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "quiz/QuizFixture.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"
#include "support/StoredScores.h"

namespace {

using concent::PracticeSetup;
using numbrook::EGameState;
using numbrook::EMainLogicState;

// Practice rounds on the quiz's screen: each starts as a retry does, with the run's practice choice.
class PracticeRoundTest : public testing_support::QuizFixture {
 protected:
  concent::GameSharedInfo& Info() { return *gamelib::InstanceHolder<concent::GameSharedInfo>::Instance(); }
  // The set-up is stored before the scene change, so the new round starts with it. A text that
  // does not parse to a set-up makes std::get throw, which fails the test at once.
  void Play(const char* setup) {
    Info().Practice = std::get<PracticeSetup>(PracticeSetup::Parse(setup));
    Info().PracticeOn = true;
    Restart();
  }
  void Restart() {
    // Noted before the scene change: the old round may still be in PLAY, so the state alone could
    // end the wait at once. A log line beyond this index shows that the new round has begun.
    practiceFrom = logLines.size();
    manager->ChangeScene(game::eSceneType::GAME);
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == EGameState::PLAY && logLines.size() > practiceFrom; }));
  }
  // The questions logged since the round began.
  std::vector<Question> Questions() const {
    std::vector<Question> questions;
    for (std::size_t i = practiceFrom; i < logLines.size(); ++i) {
      Question q;
      char op = 0;
      // Four matched fields mark a question line; other log lines match fewer and are skipped.
      if (std::sscanf(logLines[i].text.c_str(), "exp:%d %c %d ans:%d", &q.left, &op, &q.right, &q.answer) != 4)
        continue;
      q.op = static_cast<int>(std::string("+-*/").find(op));
      questions.push_back(q);
    }
    return questions;
  }
  // Answers each question right until `done` holds.
  void AnswerUntil(const std::function<bool()>& done, int maxQuestions = 400) {
    for (int i = 0; i < maxQuestions && !done(); ++i) {
      if (scene->MainLogicState() == EMainLogicState::Question) TapOperator(LastQuestion().op);
      // One step judges the tap and 60 more run out the one-second feedback, so the next question
      // is up on the next pass. Running out of passes fails nothing here, so callers check the
      // outcome themselves.
      Step(61);
    }
  }
  std::vector<platform::ModeStats> History() {
    // The optional tells a read that has not answered yet from one that answered with an empty
    // history.
    std::optional<std::vector<platform::ModeStats>> read;
    gamelib::InstanceHolder<platform::GamesService>::Instance()->ReadHistory([&](const auto& s) { read = s; });
    EXPECT_TRUE(StepUntil([&] { return read.has_value(); }, 60));
    return read.value_or(std::vector<platform::ModeStats>{});
  }
  void AskToExit() {
    Tap(Find("BackButton"));
    Step(20);
  }

  std::size_t practiceFrom = 0;
};

TEST_F(PracticeRoundTest, OnlyTheSetUpsOperatorsAndNumbersAreAskedAndShown) {
  Play("ops=-/,max=10,whole");
  EXPECT_EQ(TextOf("PracticeLabel"),
            "Practice  \u00b7  \u2212 \u00f7  \u00b7  up to 10  \u00b7  whole \u00f7  \u00b7  60 s");
  EXPECT_EQ(TextOf("TimeCount"), "01:00:000");
  EXPECT_FALSE(Shown("ButtonPlus"));
  EXPECT_TRUE(Shown("ButtonMinus"));
  EXPECT_FALSE(Shown("ButtonMul"));
  EXPECT_TRUE(Shown("ButtonDiv"));
  AnswerUntil([&] { return Questions().size() >= 30; });
  bool divisionSeen = false, subtractionSeen = false;
  for (const Question& q : Questions()) {
    ASSERT_TRUE(q.op == 1 || q.op == 3) << q.op;
    ASSERT_LE(q.left, 10);
    ASSERT_LE(q.right, 10);
    subtractionSeen = subtractionSeen || q.op == 1;
    if (q.op != 3) continue;
    divisionSeen = true;
    // Multiplying back exposes a remainder: 7 / 2 shows 3, and 3 * 2 is 6, not 7.
    ASSERT_EQ(q.answer * q.right, q.left) << q.left << " / " << q.right;
  }
  EXPECT_TRUE(divisionSeen && subtractionSeen);
  // P pauses with the plus button hidden, as with any operator the player can tap.
  eng->QueueKey({engine::Key::P, true});
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);

  // A standard round after it shows every operator again, and no label.
  Info().PracticeOn = false;
  Restart();
  for (const char* button : kButtons) EXPECT_TRUE(Shown(button)) << button;
  EXPECT_FALSE(Shown("PracticeLabel"));
}

TEST_F(PracticeRoundTest, AThreeMinuteRoundRunsThreeMinutes) {
  Play("ops=+,time=180");
  EXPECT_EQ(TextOf("TimeCount"), "03:00:000");
  AnswerUntil([&] { return scene->PlayTime() > 61; });
  EXPECT_EQ(scene->GameState(), EGameState::PLAY) << "past the standard minute";
  // About 119 seconds remain here, some 7140 steps; the default limit of 5000 steps would give up
  // after 83 seconds.
  EXPECT_TRUE(StepUntil([&] { return scene->IsTimeup(); }, 130 * 60));
  EXPECT_NEAR(scene->PlayTime(), 180, 0.05);
  EXPECT_EQ(TextOf("TimeCount"), "00:00:000");
}

// An untimed round never runs out: the player ends it at the exit question, and it finishes as a round that ran
// out of time does, with its banner, its result and its place in the history; it is not abandoned, since ending
// it is the only way a drill without a clock can end.
TEST_F(PracticeRoundTest, AnUntimedRoundEndsAtTheExitQuestionWithItsResult) {
  game::GameSocial::SetCurrentSocial(gamelib::eSocialType::GOOGLEPLAYGAMES);
  game::GameSocial::Login({});
  auto* games = gamelib::InstanceHolder<platform::GamesService>::Instance();
  ASSERT_TRUE(StepUntil([&] { return games->Authenticated(); }, 60));
  Play("ops=+*,max=20,untimed");
  EXPECT_EQ(TextOf("TimeCount"), "00:00:000");
  // At 61 steps an answer, 74 answers take about 75.2 seconds, which is why the clock reads 01:15
  // and well over 30 are right.
  AnswerUntil([&] { return scene->PlayTime() > 75; });
  EXPECT_FALSE(scene->IsTimeup());
  EXPECT_EQ(TextOf("TimeCount").substr(0, 5), "01:15") << "the clock counts the time played";
  const int right = scene->CorrectCount();
  ASSERT_GT(right, 30);

  AskToExit();
  EXPECT_EQ(TextOf("Dialog/Message"), "End this round and see the result?");
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  Tap(Find("Dialog/ButtonNO"));
  Step(20);
  EXPECT_EQ(scene->GameState(), EGameState::PLAY) << "NO plays on";
  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  EXPECT_TRUE(StepUntil([&] { return Shown("FinishObj"); }, 60));
  EXPECT_FALSE(Shown("PauseObj"));
  ASSERT_TRUE(StepUntil([&] { return Shown("SceneResult"); }, 300));
  // The result appears with the quiz still the current scene; leaving a standard round by YES goes
  // to the title instead.
  EXPECT_EQ(manager->CurrentScene, game::eSceneType::GAME);
  EXPECT_EQ(TextOf("SceneResult/CorrectNumL"), std::to_string(right));
  // Two seconds for a score to arrive, so that the empty leaderboard below means none was sent and
  // not that it was read too early.
  Step(120);

  EXPECT_TRUE(testing_support::StoredScores(games->databasePath).empty()) << "no practice on the leaderboard";
  const auto history = History();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].game, "quiz");
  EXPECT_EQ(history[0].mode, "PRACTICE:ops=+*,max=20,untimed");
  EXPECT_EQ(history[0].rounds, 1);
  EXPECT_EQ(history[0].abandoned, 0);
  EXPECT_EQ(history[0].best, right);
  EXPECT_NEAR(history[0].secondsPlayed, scene->PlayTime(), 1);
}

TEST_F(PracticeRoundTest, AQuestionWithAZeroTakesADivideTapAsWrong) {
  Play("ops=+-*/,max=10");
  // The loop stops with the zero question still open, since a tap during the feedback would be
  // ignored and prove nothing.
  for (int i = 0; i < 400 && !(LastQuestion().right == 0 && scene->MainLogicState() == EMainLogicState::Question);
       ++i) {
    if (scene->MainLogicState() == EMainLogicState::Question) TapOperator(LastQuestion().op);
    Step(61);
  }
  const Question q = LastQuestion();
  ASSERT_EQ(q.right, 0) << "no question with a zero on the right in 400";
  ASSERT_NE(q.op, 3) << "no division by zero is asked";
  TapOperator(3);
  Step();
  EXPECT_TRUE(Shown("IncorrectEffectObj")) << q.left << " / 0 has no result";
}

}  // namespace
