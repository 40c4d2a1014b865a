/*
 * These tests run the card game's scene as a whole: its clock, pause, exit question, score display
 * and finish, including a last pair that settles while something else is happening. Input goes in
 * as taps, clicks, background changes or direct calls, frames are stepped, and the scene's state
 * is compared with what is shown, heard and stored. Sign-in comes before the finish wherever
 * stored scores are checked. Later tests share a stage manager holder and a helper that counts
 * deals from the log, which tell whether the scene waits for a wind-up and whether a second board
 * is dealt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardsFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "services/GameSocial.h"
#include "shared/IStageManager.h"
#include "support/StoredScores.h"

namespace {

using concent::eGameDifficulty;
using concent::eGameMode;
using concent::eGameTime;
using State = concent::SceneGame::eGameState;

class SceneGameTest : public testing_support::CardsFixture {
 protected:
  engine::Color ClockColor() { return Find("TimeCount").GetComponent<engine::Text>()->color; }
  // The 20 frames give the question time to open, so that callers can tap its answers next.
  void AskToExit() {
    Tap(Find("BackButton"));
    Step(20);
  }
};

TEST_F(SceneGameTest, TimeLimitCountsDownTicksTheLastTenSecondsAndFinishesOnce) {
  // BeginGame is used so that the clock can be read before it has moved; StartGame would return
  // only after the deal.
  BeginGame(eGameMode::TIME_LIMIT, eGameDifficulty::EASY, eGameTime::MIN_1);
  EXPECT_EQ(TextOf("TimeCount"), "01:00:000");
  EXPECT_EQ(ClockColor(), engine::Color::White());
  SignIn();
  auto* games = &Games();
  Sounds();
  ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 200));
  TurnPair(0, Partner(0, true));  // some points to submit

  std::vector<int> ticks;  // whole seconds left at each tick
  int finishes = 0;
  bool orangeTooEarly = false;
  while (scene->GameState() != State::FINISH) {
    Step();
    // PlayTime counts up even in this mode, so 49.9 means 10.1 seconds left. The tenth of a second
    // keeps the check clear of the frame on which the colour changes.
    if (scene->PlayTime() < 49.9f && ClockColor() != engine::Color::White()) orangeTooEarly = true;
    for (auto& key : Sounds()) {
      // The cast drops the fraction: a tick at 50.01 seconds leaves 9.99 and is noted as 9. Ten
      // ticks therefore read 9 down to 0, not 10 down to 1.
      if (key == "select") ticks.push_back(static_cast<int>(60.0f - scene->PlayTime()));
      finishes += key == "gamefinish";
    }
  }
  EXPECT_FALSE(orangeTooEarly);
  EXPECT_EQ(ClockColor(), engine::Color::Rgb(255, 164, 0, 1));
  EXPECT_EQ(ticks, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(TextOf("TimeCount"), "00:00:000");
  // More than three further seconds, enough to expose a second finish and to let the banner give
  // way to the result.
  Step(200);
  for (auto& key : Sounds()) finishes += key == "gamefinish";
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(Shown("CardsResult")) << "the banner gives way to the result";
  EXPECT_FALSE(Shown("PauseButton"));
  EXPECT_FALSE(Shown("BackButton"));
  EXPECT_TRUE(Shown("UIFotter")) << "the way out of a finished game";
  auto best = testing_support::StoredScores(games->databasePath);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].score, Score().TotalScore());
  EXPECT_GT(best[0].score, 0);
}

TEST_F(SceneGameTest, OneMatchCountsUpAndNeverEndsByItself) {
  BeginGame(eGameMode::ONE_MATCH);
  EXPECT_EQ(TextOf("TimeCount"), "00:00:000");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gamestart"}));
  // 3,930 frames make 65.5 seconds. The half second keeps small errors in the summed frame times
  // from changing the seconds that are read below.
  Step(60 * 65 + 30);
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_EQ(TextOf("TimeCount").substr(0, 5), "01:05");
  EXPECT_EQ(ClockColor(), engine::Color::White());
}

TEST_F(SceneGameTest, PauseStopsTheClockAndHidesTheBoardAndTheFirstFrameAfterAddsNothing) {
  StartGame(eGameMode::ONE_MATCH);
  Step(30);
  Tap(Find("PauseButton"));
  Step();
  ASSERT_EQ(scene->GameState(), State::PAUSE);
  EXPECT_TRUE(Shown("PauseObj"));
  EXPECT_FALSE(Shown("BoardGrid"));
  EXPECT_TRUE(Shown("PauseButton/Off"));
  EXPECT_FALSE(Shown("PauseButton/On"));
  const float paused = scene->PlayTime();
  // The board is hidden here, and a tap that still reached the card would raise its open count.
  TapCard(0);
  Step(300);
  // Compared exactly, since a paused clock must not take even a tiny step in these five seconds.
  EXPECT_EQ(scene->PlayTime(), paused);
  EXPECT_EQ(CardAt(0).OpenCount(), 0) << "no turns while paused";
  Tap(Find("ResumeButton"));
  Step();
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_TRUE(Shown("BoardGrid"));
  EXPECT_EQ(scene->PlayTime(), paused) << "the frame of the resume adds no time";
  Step();
  // Counting starts on the second frame after the tap, with one frame's time and no catching up
  // for the pause.
  EXPECT_NEAR(scene->PlayTime(), paused + kDt, 1e-5);
}

TEST_F(SceneGameTest, PauseButtonClicksCloserThanTwentyFramesAreDropped) {
  // The pause overlay covers the button, so the clicks are sent to it straight.
  StartGame(eGameMode::ONE_MATCH);
  Sounds();
  auto& button = *scene->m_pauseButton.button.Get();
  button.Click();
  Step(5);
  button.Click();
  Step();
  EXPECT_EQ(scene->GameState(), State::PAUSE);
  // The click five frames after the first was dropped. By now 26 frames have passed since the
  // first, so the next one is accepted.
  Step(20);
  button.Click();
  Step();
  EXPECT_EQ(scene->GameState(), State::PLAY);
  auto sounds = Sounds();
  // Two sounds for three clicks: the dropped one is silent as well.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "decision"), 2);
}

TEST_F(SceneGameTest, GoingToTheBackgroundPausesOnlyARunningGame) {
  StartGame(eGameMode::ONE_MATCH);
  auto& services = eng->services();
  services.SetBackground(true);
  Step();
  EXPECT_EQ(scene->GameState(), State::PAUSE);
  EXPECT_TRUE(Shown("PauseObj"));
  services.SetBackground(false);
  Step(10);
  EXPECT_EQ(scene->GameState(), State::PAUSE) << "coming back does not unpause";
  // The switch there and back happens with no frame between, and must not toggle a game that is
  // already paused.
  services.SetBackground(true);
  services.SetBackground(false);
  EXPECT_EQ(scene->GameState(), State::PAUSE);

  // The pause has to be lifted before the board can be cleared, because cards do not turn while
  // paused.
  scene->PauseOff();
  ClearBoard();  // one-match: the last pair finishes the game
  ASSERT_EQ(scene->GameState(), State::FINISH);
  services.SetBackground(true);
  Step();
  EXPECT_EQ(scene->GameState(), State::FINISH);
  EXPECT_FALSE(Shown("PauseObj"));
}

TEST_F(SceneGameTest, BackButtonPausesAndAsksNoResumesYesLeavesForModeSelect) {
  StartGame(eGameMode::ONE_MATCH);
  AskToExit();
  EXPECT_EQ(scene->GameState(), State::PAUSE);
  EXPECT_TRUE(Shown("Dialog/Window"));
  Tap(Find("Dialog/ButtonNO"));
  Step(30);
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_FALSE(Shown("PauseObj"));

  // A game paused by the player before the question resumes on NO as well.
  Tap(Find("PauseButton"));
  // This pause is the player's own, so the exit question opens over a game already in PAUSE.
  Step();
  AskToExit();
  Tap(Find("Dialog/ButtonNO"));
  Step(30);
  EXPECT_EQ(scene->GameState(), State::PLAY);

  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  // One second is enough for the dialog to close and the scene change to complete.
  Step(60);
  EXPECT_EQ(manager->CurrentScene, game::eSceneType::SELECT);
  EXPECT_FALSE(Shown("SceneGame"));
  EXPECT_TRUE(board->Cards().empty()) << "the board is taken down with the scene";
  EXPECT_TRUE(Shown("UIFotter"));

  // The game left from its pause starts again unpaused, its new board in view.
  manager->ChangeScene(game::eSceneType::GAME);
  ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 300));
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_TRUE(Shown("BoardGrid"));
  EXPECT_TRUE(Shown("SceneGame/Cards15"));
}

// Stands for a stage manager that another screen registers: its wind-up takes a while.
class SlowStageManager : public concent::IStageManager {
 public:
  engine::Routine Final() override {
    // The wait spreads the wind-up over 30 frames, so a scene that failed to await it would open
    // the footer while finished is still false.
    co_await engine::Frames(30);
    finished = true;
  }
  bool finished = false;
};

TEST_F(SceneGameTest, TheEndWaitsForARegisteredStageManagerToWindUp) {
  EXPECT_EQ(gamelib::InstanceHolder<concent::IStageManager>::Instance(), nullptr)
      << "the card screen holds no stage manager of its own";
  SlowStageManager stage;
  gamelib::InstanceHolder<concent::IStageManager>::SetInstance(&stage);
  StartGame(eGameMode::ONE_MATCH);
  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  bool footerEarly = false;
  // The loop ends on the frame the wind-up completes; the cap keeps a scene that never runs it
  // from hanging the test.
  for (int i = 0; i < 300 && !stage.finished; ++i) {
    Step();
    // The flag is read after the step, so a footer that opens on the very frame the wind-up ends
    // does not count as early.
    footerEarly = footerEarly || (!stage.finished && Shown("UIFotter"));
  }
  ASSERT_TRUE(stage.finished);
  EXPECT_FALSE(footerEarly) << "the footer opens only once the stage manager has wound up";
  ASSERT_TRUE(StepUntil([&] { return Shown("UIFotter"); }, 60));
  // The stage is a local of this test, so the holder must drop its address before the stage is
  // destroyed.
  gamelib::InstanceHolder<concent::IStageManager>::SetInstance(nullptr);
}

TEST_F(SceneGameTest, TheScoreShowsEightZeroPaddedDigits) {
  StartGame(eGameMode::ONE_MATCH);
  EXPECT_EQ(TextOf("ScoreCount"), "00000000");
  TurnPair(0, Partner(0, true));
  // The displayed score runs up to the total over several frames, so the label is read only once
  // both agree and one more frame has passed.
  ASSERT_TRUE(StepUntil([&] { return Score().DispScore() == Score().TotalScore(); }, 300));
  Step();
  char expected[16];
  std::snprintf(expected, sizeof expected, "%08d", Score().TotalScore());
  EXPECT_EQ(TextOf("ScoreCount"), expected);
  EXPECT_EQ(std::string(expected).size(), 8u);
  EXPECT_GT(Score().TotalScore(), 0);
}

// The settle of a board's last pair, where a finish or a new board used to run at the wrong moment.
class LastPairTest : public SceneGameTest {
 protected:
  // Leaves one pair on the board and turns it: its half-second settle has begun.
  void TurnLastPair() {
    // The argument is the number of pairs to leave unmatched.
    ClearBoard(1);
    Sounds();
    HitNextPair();
  }
  int Deals() {
    int deals = 0;
    // With a start position of 0, rfind can match only at the beginning of the line, so this is a
    // prefix test. The log is not emptied here, so the count includes the first deal: a second
    // board makes it 2.
    for (auto& line : logLines) deals += line.text.rfind("deal:", 0) == 0;
    return deals;
  }
};

TEST_F(LastPairTest, ATimeLimitGameWhoseLastPairSettlesAfterTheTimeIsUpFinishesOnce) {
  BeginGame(eGameMode::TIME_LIMIT, eGameDifficulty::EASY, eGameTime::MIN_1);
  SignIn();
  ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 200));
  ClearBoard(1);
  // The pair is turned with a quarter second left. Its half-second settle would end near 60.25,
  // after the time is up at 60, so the time's finish comes first and the cleared board must add
  // nothing to it.
  ASSERT_TRUE(StepUntil([&] { return scene->PlayTime() >= 59.75f; }, 60 * 60));
  Sounds();
  HitNextPair();
  Step(200);
  EXPECT_EQ(scene->GameState(), State::FINISH);
  EXPECT_EQ(Count(Sounds(), "gamefinish"), 1);
  EXPECT_EQ(Deals(), 1) << "no board is dealt after the finish";
  EXPECT_FALSE(Shown("PauseButton"));
  auto best = testing_support::StoredScores(Games().databasePath);
  ASSERT_EQ(best.size(), 1u) << "one score sent";
  EXPECT_EQ(best[0].score, Score().TotalScore()) << "nothing scores after the finish";
}

// Paused by the pause button or by the exit question; resumed by RESUME or by NO.
struct PauseWay {
  const char* name;
  const char* pause;
  const char* resume;
};
const PauseWay kPauseWays[] = {{"button", "PauseButton", "ResumeButton"},
                               {"question", "BackButton", "Dialog/ButtonNO"}};

TEST_F(LastPairTest, AOneMatchBoardClearedBehindAPauseFinishesOnceAfterTheResume) {
  for (const PauseWay& way : kPauseWays) {
    SCOPED_TRACE(way.name);
    StartGame(eGameMode::ONE_MATCH);
    TurnLastPair();
    Tap(Find(way.pause));
    // Sixty frames are twice the settle, so the last pair's check falls due while the game is
    // paused.
    Step(60);
    ASSERT_EQ(scene->GameState(), State::PAUSE);
    EXPECT_TRUE(Shown("PauseObj"));
    EXPECT_EQ(Count(Sounds(), "gamefinish"), 0) << "nothing finishes behind the pause";
    Tap(Find(way.resume));
    Step(40);
    EXPECT_EQ(scene->GameState(), State::FINISH);
    EXPECT_EQ(Count(Sounds(), "gamefinish"), 1);
    EXPECT_FALSE(Shown("PauseObj"));
    EXPECT_FALSE(Shown("Dialog/Window"));
    // A finished game takes no pause and no resume: its clock stays stopped.
    const float finishedAt = scene->PlayTime();
    // Both are called directly because they must leave a finished game alone whichever way they
    // are reached.
    scene->SwitchPause();
    scene->PauseOff();
    Step(60);
    EXPECT_EQ(scene->GameState(), State::FINISH);
    EXPECT_EQ(scene->PlayTime(), finishedAt);
    EXPECT_FALSE(Shown("PauseObj"));
  }
}

TEST_F(LastPairTest, AnEndlessBoardClearedBehindThePauseWaitsForOneResumeBeforeTheNextDeal) {
  StartGame(eGameMode::NONE);
  TurnLastPair();
  Tap(Find("PauseButton"));
  Step();
  const float pausedAt = scene->PlayTime();
  Step(120);
  EXPECT_EQ(scene->GameState(), State::PAUSE);
  EXPECT_TRUE(Shown("PauseObj"));
  EXPECT_EQ(scene->PlayTime(), pausedAt) << "no clock behind the pause";
  EXPECT_EQ(Deals(), 1) << "no deal behind the pause";
  Tap(Find("ResumeButton"));
  Step();
  // Only PAUSE is ruled out at this point; PLAY is required once the new board has been dealt.
  EXPECT_NE(scene->GameState(), State::PAUSE) << "one tap resumes";
  EXPECT_FALSE(Shown("PauseObj"));
  // The old board can still count as dealt, so the second log line and an unmatched card in slot 0
  // show that the new one is in place.
  ASSERT_TRUE(StepUntil([&] { return Deals() == 2 && Dealt() && !CardAt(0).IsCorrected(); }, 300));
  EXPECT_EQ(scene->GameState(), State::PLAY);
}

TEST_F(LastPairTest, AGameLeftByYesDuringTheLastSettleSendsAndPlaysNothing) {
  StartGame(eGameMode::ONE_MATCH);
  SignIn();
  TurnLastPair();
  // Opening the question takes 20 frames of the 30-frame settle, so YES is tapped while the last
  // pair is still pending.
  AskToExit();
  Tap(Find("Dialog/ButtonYES"));
  Step(90);
  EXPECT_EQ(manager->CurrentScene, game::eSceneType::SELECT);
  EXPECT_EQ(Count(Sounds(), "gamefinish"), 0);
  // The player was signed in, so an empty store means that no score was sent.
  EXPECT_TRUE(testing_support::StoredScores(Games().databasePath).empty());
}

}  // namespace
