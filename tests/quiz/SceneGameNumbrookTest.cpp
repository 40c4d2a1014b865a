/*
 * Plays standard rounds on the headless engine and checks the screen, log, sounds, scores and play
 * history after counted steps. A tap or key takes effect in the step that follows it, so the tests
 * act, step and then look. A round alternates between a question and one second of feedback until
 * the clock reaches 60 seconds, then shows the finish banner and the result. Many step counts sit
 * exactly on a frame boundary, so a change in the order of work within a frame makes them fail.
 * The second group of tests leaves the round through the exit question.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "quiz/NumbrookOperator.h"
#include "quiz/QuizFixture.h"
#include "results/ScoreManager.h"
#include "services/GameSocial.h"
#include "support/StoredScores.h"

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
  // The label reads right answers over questions asked, and a question counts as soon as it is
  // shown, so a fresh round starts at 00/01.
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

TEST_F(SceneGameNumbrookTest, TheRoundSoundsItsStartEachAcceptedTapAndItsFinish) {
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gamestart"}));
  TapOperator(LastQuestion().op);
  Step();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"decision"}));
  TapOperator(0);  // during the feedback second: ignored, silently
  Step();
  EXPECT_TRUE(Sounds().empty());
  // The default limit of 5000 steps is about 83 seconds, enough to outlast the 60-second round.
  StepUntil([&] { return Shown("FinishObj"); });
  std::vector<std::string> rest = Sounds();
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "gamefinish"), 1);
}

TEST_F(SceneGameNumbrookTest, TheCountdownBeepsAtEveryWholeSecondOfTheLastTen) {
  std::vector<int> secondsLeft;  // whole seconds left at each beep
  double firstBeepAt = -1;
  while (!scene->IsTimeup()) {
    Step();
    // Sounds() empties the journal, so taking it after each step ties a beep to the clock value of
    // that very step.
    for (auto& key : Sounds())
      if (key == "select") {
        if (secondsLeft.empty()) firstBeepAt = scene->PlayTime();
        // The cast cuts off the fraction: a beep at 59.01 seconds leaves 0.99 and is noted as 0,
        // which is why the list ends in 0 and not in 1.
        secondsLeft.push_back(static_cast<int>(60.0 - scene->PlayTime()));
      }
  }
  // The float clock passes 50 s a hair late, so the first beep already reads 9 seconds left.
  EXPECT_EQ(secondsLeft, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_NEAR(firstBeepAt, 50.0, kDt);
  Step(200);
  for (auto& key : Sounds()) EXPECT_NE(key, "select") << "no beep once the clock stands at zero";
}

TEST_F(SceneGameNumbrookTest, QuestionsFollowTheirOwnRulesAndTheCountsAgreeEverywhere) {
  // Every question of a long run: operands 1..99, the result is the generated operator's truncated value;
  // the label and the score manager agree after each question and each judged answer.
  auto agree = [&] {
    // Both counts are padded to two digits, so one right answer in two questions gives "01/02".
    char label[16];
    std::snprintf(label, sizeof label, "%02d/%02d", Score().CorrectCount, Score().QuestionCount);
    return TextOf("ScoreCount") == label && Score().CorrectCount == scene->CorrectCount() &&
           Score().QuestionCount == scene->QuestionCount();
  };
  // 55 answers at 61 steps each take 3355 steps, about 56 seconds. Many more would run past the
  // round's 60 seconds, and the wait for the next question would fail.
  for (int i = 0; i < 55; ++i) {
    ASSERT_TRUE(agree());
    Question q = LastQuestion();
    ASSERT_GE(q.left, 1);
    ASSERT_LE(q.left, 99);
    ASSERT_GE(q.right, 1);
    ASSERT_LE(q.right, 99);
    ASSERT_EQ(q.answer, ResultWith(q, q.op)) << q.left << " " << q.op << " " << q.right;
    // The tap ignores what was asked, so right and wrong answers mix and the counts are checked
    // after both kinds.
    TapOperator(i % 4);
    Step();
    ASSERT_TRUE(agree());
    // The first question was logged before the loop, so after the answer with i = 0 there must be
    // two lines. Waiting for the exact number also catches a question logged twice.
    ASSERT_TRUE(StepUntil([&] { return QuestionLines() == i + 2; }, 120));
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
  // The effect is still up 59 steps after the step that judged the tap and gone after the 60th.
  // These 61 steps in all are the Step(61) that other tests use to get from a tap to the next
  // question.
  EXPECT_TRUE(Shown("CorrectEffectObj"));
  EXPECT_EQ(QuestionLines(), 1);
  Step();
  EXPECT_FALSE(Shown("CorrectEffectObj"));
  EXPECT_EQ(QuestionLines(), 2);
  EXPECT_EQ(TextOf("ScoreCount"), "01/02");
  EXPECT_EQ(Score().QuestionCount, 2);

  // WrongOperator() passes over operators that happen to give the same result, which would be
  // judged right.
  TapOperator(WrongOperator());
  Step();
  EXPECT_TRUE(Shown("IncorrectEffectObj"));
  EXPECT_EQ(TextOf("ScoreCount"), "01/02");
  EXPECT_EQ(Score().CorrectCount, 1);
}

TEST_F(SceneGameNumbrookTest, AnOperatorThatAlsoGivesTheShownResultIsRight) {
  // Find a question whose shown equation another operator also satisfies, such as 2 ? 2 = 4 or 7 ? 1 = 7.
  for (int i = 0; i < 400; ++i) {
    Question q = LastQuestion();
    for (int other = 0; other < 4; ++other) {
      // Skips the operator that was asked and those giving another result. For 2 ? 2 = 4 asked as
      // a plus, the multiply gets through. ResultWith() works out the quotient for whichever
      // operator is passed, so it relies on the right number not being zero, which holds for
      // standard questions.
      if (other == q.op || ResultWith(q, other) != q.answer) continue;
      TapOperator(other);
      Step();
      EXPECT_TRUE(Shown("CorrectEffectObj")) << q.left << " " << other << " " << q.right;
      // The i questions before this one were answered with their own operator, and this answer
      // adds one more.
      EXPECT_EQ(Score().CorrectCount, i + 1) << "every answer so far was right";
      EXPECT_EQ(OperatorShown(), other) << "the player's operator stays";
      return;
    }
    // No second operator fits, so the question is answered right and the search goes on. If the
    // clock runs out first, no new question comes and the search cannot succeed.
    TapOperator(q.op);
    Step(61);
  }
  FAIL() << "no question with two fitting operators in 400 (about 5 in 100 have one)";
}

TEST_F(SceneGameNumbrookTest, AfterAWrongAnswerTheRightOperatorShowsForTheRestOfTheFeedback) {
  const int right = LastQuestion().op;
  TapOperator(WrongOperator());
  Step();
  EXPECT_TRUE(Shown("IncorrectEffectObj"));
  // The wrong operator that was tapped is already replaced in the step that judged it.
  EXPECT_EQ(OperatorShown(), right);
  EXPECT_TRUE(Shown("OperatorDrawer/OperatorImgs" + std::to_string(right)));
  Step(59);
  EXPECT_TRUE(Shown("OperatorDrawer/OperatorImgs" + std::to_string(right)));
  Step();
  EXPECT_EQ(QuestionLines(), 2);
  EXPECT_FALSE(Shown("OperatorDrawer/OperatorImgs" + std::to_string(right))) << "the next question's slot is empty";
}

TEST_F(SceneGameNumbrookTest, TapsOutsideAQuestionAreIgnored) {
  TapOperator(LastQuestion().op);
  Step();
  const int shown = OperatorShown();
  // Adding one modulo 4 gives a different operator from the one shown, so a tap that got through
  // would change the slot.
  TapOperator((shown + 1) % 4);  // during the feedback second
  Step();
  EXPECT_EQ(OperatorShown(), shown);
  EXPECT_EQ(TextOf("ScoreCount"), "01/01");
}

TEST_F(SceneGameNumbrookTest, ATapInTheFrameThatReachesTheLimitCounts) {
  // Stops where one more step takes the clock to the limit, so the tap below is handled in that
  // very step.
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
  // This step brings the clock to the limit but leaves the logic in Question, because the time-up
  // check comes earlier in a frame than the clock update. The next step is the one that finds the
  // time up.
  Step();
  ASSERT_TRUE(scene->IsTimeup());
  ASSERT_EQ(scene->MainLogicState(), EMainLogicState::Question);
  const int right = LastQuestion().op;
  TapOperator(right);
  // The tap and the time-up check meet in this step: the slot takes the operator, but the round
  // goes to its finish, so neither the score nor the effect changes.
  Step();
  EXPECT_EQ(OperatorShown(), right);
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  EXPECT_FALSE(Shown("CorrectEffectObj"));
  EXPECT_EQ(scene->GameState(), EGameState::FINISH);
  EXPECT_FALSE(Shown("QuestionRootObj"));

  // With the round finished, a tap on another operator no longer reaches the slot.
  TapOperator((right + 1) % 4);
  Step();
  EXPECT_EQ(OperatorShown(), right);
}

TEST_F(SceneGameNumbrookTest, TheFeedbackWaitRunsOutBeforeTheFinishStarts) {
  // Answer half a second before the end: the one-second effect outlasts the round.
  StepUntil([&] { return scene->PlayTime() >= 59.5f; });
  // The feedback runs until about 60.5 seconds, so the clock reaches 60 with some 30 steps of it
  // left.
  TapOperator(LastQuestion().op);
  Step();
  StepUntil([&] { return scene->IsTimeup(); });
  EXPECT_TRUE(Shown("CorrectEffectObj"));
  EXPECT_FALSE(Shown("FinishObj"));
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
  // Those 30 steps fit within the limit of 40, so a wait that started over at the time-up would
  // fail here.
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
  // From 49.9 seconds the clock needs about 6 steps to reach 50, so the limit of 10 is enough.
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
  // One step has run since the tap on retry, so the new round's clock can hold one frame's time at
  // most; more would mean time carried over.
  EXPECT_LE(scene->PlayTime(), static_cast<float>(kDt)) << "only the frame of the retry has run";
}

TEST_F(SceneGameNumbrookTest, PauseFreezesTheClockAndTheResumeFrameAddsNoTime) {
  Step(30);
  // Sending the program to the background pauses the round just as the pause button does, with the
  // overlay shown.
  backend->QueueBackground(true);
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  EXPECT_TRUE(Shown("PauseObj"));
  const float frozen = scene->PlayTime();
  backend->QueueBackground(false);
  // A second and a half back in the foreground would show in the clock if the round had resumed.
  Step(90);
  EXPECT_EQ(scene->PlayTime(), frozen) << "coming back does not resume by itself";
  EXPECT_TRUE(Shown("PauseObj"));

  Tap(Find("PauseObj/ResumeButton"));
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
  EXPECT_FALSE(Shown("PauseObj"));
  EXPECT_EQ(scene->PlayTime(), frozen);
  // The step that handled the resume tap added nothing; this is the first one that moves the clock
  // again.
  Step();
  EXPECT_GT(scene->PlayTime(), frozen);
}

TEST_F(SceneGameNumbrookTest, WhilePausedTheRoundGoesOnButNothingCanBeAnswered) {
  TapOperator(LastQuestion().op);
  Step();
  // The pause comes one step into the feedback, so the 60 steps after it are just enough for the
  // wait to end and the second question to be logged.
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
  // The first step takes the clock to the limit, and the second finds the time up and puts up the
  // banner.
  Step(2);
  EXPECT_TRUE(Shown("FinishObj"));
  EXPECT_FALSE(Shown("QuestionRootObj"));
  EXPECT_FALSE(Shown("BackButton"));
  EXPECT_FALSE(Shown("SceneResult"));
  // The banner stands for 90 steps, a second and a half: after 89 the result is still hidden, and
  // the next step brings it.
  Step(89);
  EXPECT_FALSE(Shown("SceneResult"));
  Step();
  EXPECT_TRUE(Shown("SceneResult"));
  EXPECT_TRUE(Shown("UIFotter"));
  EXPECT_EQ(Find("FinishObj").LocalPosition(), (engine::Vec3{0, 180, 0}));
  EXPECT_EQ(TextOf("SceneResult/CorrectNumL"), "0");
  // No question was answered, but the one on screen counts as asked, so the result reads 0 of 1.
  EXPECT_EQ(TextOf("SceneResult/CorrectNumR"), "1");
}

TEST_F(SceneGameNumbrookTest, TheFinishSendsTheCorrectCountToTheLeaderboardOnceBeforeTheResult) {
  game::GameSocial::SetCurrentSocial(gamelib::eSocialType::GOOGLEPLAYGAMES);
  game::GameSocial::Login({});
  auto* games = gamelib::InstanceHolder<platform::GamesService>::Instance();
  // The login completes some steps after the call, so the round goes on once the service reports
  // it.
  ASSERT_TRUE(StepUntil([&] { return games->Authenticated(); }, 60));
  // One right answer makes the expected score 1, which cannot be mistaken for a count that was
  // never set.
  TapOperator(LastQuestion().op);
  StepUntil([&] { return Shown("FinishObj"); });
  EXPECT_TRUE(testing_support::StoredScores(games->databasePath).empty()) << "sent after the banner's wait";
  StepUntil([&] { return Shown("SceneResult"); });
  // Gives the score two seconds to reach the database; a second one sent in that time would show
  // in the size check below.
  Step(120);
  auto best = testing_support::StoredScores(games->databasePath);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].score, 1);
  EXPECT_EQ(best[0].board, "numbrook_ranking.quiz");
}

}  // namespace

namespace {

// Adds the steps that bring up the exit question to the quiz fixture's helpers. The question
// pauses the round: YES leaves for the title and NO resumes play.
class ExitQuestionTest : public SceneGameNumbrookTest {
 protected:
  void AskToExit() {
    Tap(Find("BackButton"));
    Step(20);
  }
  bool DialogShown() { return Shown("Dialog/Window"); }
};

TEST_F(ExitQuestionTest, TheBackButtonPausesAndAsks) {
  TapOperator(LastQuestion().op);
  Step();
  // Drops the sounds of the start and the answer, so the next take holds what the back button
  // caused.
  Sounds();
  AskToExit();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel"}));
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(TextOf("Dialog/Message"), "Do you want to exit a game?");
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  EXPECT_TRUE(Shown("PauseObj"));
}

TEST_F(ExitQuestionTest, EscapeIsTheBackButtonAndKeysStopAtTheQuestion) {
  eng->QueueKey({engine::Key::Escape, true});
  Step(20);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  Sounds();
  // The question covers everything below it: no key reaches the round or asks again.
  for (engine::Key key : {engine::Key::P, engine::Key::Plus}) {
    eng->QueueKey({key, true});
    // Stepping after each key handles them one at a time. Two presses of P in a row would cancel
    // out and hide a leak, but here P is sent once.
    Step();
  }
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  // Escape at the question is its NO: back to the round, not a second question.
  eng->QueueKey({engine::Key::Escape, true});
  Step(20);
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel"}));
}

TEST_F(ExitQuestionTest, YesLeavesForTheTitleWithoutBannerOrResultAndKeepsTheCounts) {
  TapOperator(LastQuestion().op);
  // Runs the feedback out so that a second question is asked, which makes the counts kept after
  // the exit 1 of 2.
  Step(61);
  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  Step(30);
  EXPECT_EQ(manager->CurrentScene, game::eSceneType::TITLE);
  EXPECT_FALSE(Shown("SceneGameNumbrook"));
  EXPECT_FALSE(Find("FinishObj").ActiveSelf());
  EXPECT_FALSE(Find("SceneResult").ActiveSelf());
  EXPECT_TRUE(Shown("UIFotter"));
  auto* score = gamelib::InstanceHolder<concent::ScoreManager>::Instance();
  EXPECT_EQ(score->CorrectCount, 1);
  EXPECT_EQ(score->QuestionCount, 2);
}

TEST_F(ExitQuestionTest, YesKeepsTheRoundInThePlayHistoryAsAbandonedWithEveryQuestionAnswered) {
  const Question right = LastQuestion();
  // Thirty steps are the half second that the history must report as the time taken to answer this
  // question.
  Step(30);
  TapOperator(right.op);
  Step(61);
  // Copied before the tap, because LastQuestion() returns the next question once the feedback has
  // run out.
  const Question missed = LastQuestion();
  TapOperator(WrongOperator());
  Step(61);
  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  Step(30);
  auto* games = gamelib::InstanceHolder<platform::GamesService>::Instance();
  std::optional<std::vector<platform::ModeStats>> read;
  games->ReadHistory([&](const auto& stats) { read = stats; });
  // The history comes back through the callback some steps later, so the test steps until the
  // optional is filled.
  ASSERT_TRUE(StepUntil([&] { return read.has_value(); }, 60));
  ASSERT_TRUE(read.value().size() == 1u);
  const platform::ModeStats& quiz = read->front();
  EXPECT_EQ(quiz.game, "quiz");
  EXPECT_EQ(quiz.rounds, 0);
  EXPECT_EQ(quiz.abandoned, 1);
  EXPECT_FALSE(quiz.best) << "an abandoned round is no best";
  std::int64_t asked = 0;
  for (const auto& op : quiz.operators) {
    asked += op.asked;
    // The index of the operator is turned into its sign, since the history names operators by
    // character. The missed question may have used the same operator, and the count of right
    // answers is still 1.
    if (op.op == "+-*/"[right.op]) {
      EXPECT_EQ(op.correct, 1);
      EXPECT_NEAR(op.meanSeconds, 0.5, 0.05) << "the answer came half a second after the question";
    }
  }
  // Three questions were shown: one answered right, one wrong, and the third left open at the
  // exit. The sum over the operators counts the first two.
  EXPECT_EQ(asked, 2) << "the question on screen at the exit was not answered";
  ASSERT_EQ(quiz.missedMost.size(), 1u);
  EXPECT_EQ(quiz.missedMost[0].left, missed.left);
  EXPECT_EQ(quiz.missedMost[0].right, missed.right);
  EXPECT_EQ(quiz.missedMost[0].shown, missed.answer);
  EXPECT_EQ(quiz.missedMost[0].op, "+-*/"[missed.op]);
}

TEST_F(ExitQuestionTest, AnAnswerMarkLeftByAnExitDoesNotShowInTheNextRound) {
  // Leave while the correct mark of an answer is still up: its one-second wait never ends.
  TapOperator(LastQuestion().op);
  Step();
  ASSERT_TRUE(Shown("CorrectEffectObj"));
  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  Step(30);
  ASSERT_EQ(manager->CurrentScene, game::eSceneType::TITLE);
  manager->ChangeScene(game::eSceneType::GAME);
  // Waits until the new round asks its first question, so that the marks are checked in that round
  // and not during the scene change.
  StepUntil([&] { return scene->MainLogicState() == EMainLogicState::Question; }, 60);
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  EXPECT_FALSE(Shown("CorrectEffectObj"));
  EXPECT_FALSE(Shown("IncorrectEffectObj"));
}

TEST_F(ExitQuestionTest, NoResumesTheRound) {
  AskToExit();
  // The round has been paused since the back button was handled, so this is the value the clock
  // must still have after the step that takes the NO.
  const float frozen = scene->PlayTime();
  Tap(Find("Dialog/ButtonNO"));
  Step();
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
  EXPECT_FALSE(Shown("PauseObj"));
  EXPECT_EQ(scene->PlayTime(), frozen);
  // The round is already running while the window closes, so these steps both hide the dialog and
  // move the clock.
  Step(20);
  EXPECT_FALSE(DialogShown());
  EXPECT_GT(scene->PlayTime(), frozen);
}

TEST_F(ExitQuestionTest, TheFinishClosesAnOpenQuestionWithoutItsNoAction) {
  StepUntil([&] { return scene->PlayTime() >= 59.5f; });
  // The question comes up after a pause the player ended with the pause overlay's button.
  scene->PauseOn();
  // Leaves the round playing, so the clock can run out under the dialog opened next. A round still
  // in pause would stay short of its limit.
  scene->PauseOff();
  auto* dialog = gamelib::InstanceHolder<game::Dialog>::Instance();
  dialog->Open(game::Dialog::Type::YESNO, "open");
  bool noRan = false;
  // A flag stands in for the NO action, so a finish that closed the window by answering NO would
  // be noticed. That action must not run here, as resuming would take the round out of its finish.
  dialog->ActionNO = [&] { noRan = true; };
  StepUntil([&] { return scene->GameState() == EGameState::FINISH; });
  Step(20);
  EXPECT_FALSE(DialogShown());
  EXPECT_FALSE(noRan);
  EXPECT_EQ(scene->GameState(), EGameState::FINISH);
}

}  // namespace
