/*
 * Checks the round state, play clock and pause handling of the GameScene base through a small
 * subclass that starts play at once. The fixture wires the pause button and cover by hand and runs
 * Begin as a routine; running it again on the same object stands for the next round.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "frame/GameScene.h"
#include "support/EngineFixture.h"

namespace {

using game::eRoundState;

// The base alone on plain objects: a round that plays as soon as it begins, its clock running in Update.
class BareRound : public game::GameScene {
 public:
  engine::Routine Begin() override {
    BeginRound();
    StartPlay();
    co_return;
  }
  // Called whatever the state, so it is AddPlayTime that must leave the clock alone while play is
  // held.
  void Update() override { AddPlayTime(); }
  void Hold() { HoldPlay(); }
  // Unlike Begin, this skips BeginRound, so the clock goes on from the held time instead of from
  // zero.
  void Resume() { StartPlay(); }
};

class GameSceneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject& root = world().CreateObject("Round");
    round = &root.AddComponent<BareRound>();
    cover = &root.AddChild("PauseObj");
    cover->SetActive(false);
    engine::GameObject& button = root.AddChild("PauseButton");
    round->m_pauseButton.button = &button.AddComponent<engine::Button>();
    round->m_pauseButton.on = &button.AddChild("On");
    round->m_pauseButton.off = &button.AddChild("Off");
    round->m_pauseObj = cover;
    // Comes last because beginning a round hides the pause button and the cover, which must be
    // wired by then.
    Begin();
  }

  void Begin() {
    round->StartRoutine(round->Begin());
    Step();
  }
  bool Shown(const char* name) { return Find(std::string("Round/") + name).ActiveInHierarchy(); }

  BareRound* round = nullptr;
  engine::GameObject* cover = nullptr;
};

TEST_F(GameSceneTest, ARoundLeftWhilePausedBeginsTheNextWithThePauseUndoneAndTheClockAtZero) {
  Find("Round/PauseButton").SetActive(true);  // a game shows its button once play runs
  Step(30);
  ASSERT_GT(round->PlayTime(), 0.0f);
  round->PauseOn();
  ASSERT_TRUE(Shown("PauseObj"));
  ASSERT_TRUE(Shown("PauseButton/Off"));

  Begin();
  EXPECT_EQ(round->GameState(), eRoundState::PLAY);
  EXPECT_FALSE(Shown("PauseObj"));
  EXPECT_FALSE(Shown("PauseButton")) << "hidden until the game shows it";
  Find("Round/PauseButton").SetActive(true);
  EXPECT_TRUE(Shown("PauseButton/On"));
  EXPECT_FALSE(Shown("PauseButton/Off"));
  // One frame is about 0.017 s, while the 30 frames played before would have left about 0.5 s on a
  // clock that was not reset.
  EXPECT_LT(round->PlayTime(), 0.05f) << "at most the one frame since the new round began";
}

TEST_F(GameSceneTest, AHeldRoundNeitherCountsTimeNorPausesUntilPlayGoesOn) {
  Step(10);
  round->Hold();
  const float held = round->PlayTime();
  Step(10);
  round->PauseOn();
  EXPECT_EQ(round->PlayTime(), held);
  EXPECT_FALSE(Shown("PauseObj"));
  EXPECT_EQ(round->GameState(), eRoundState::FINISH);

  round->Resume();
  Step(10);
  EXPECT_GT(round->PlayTime(), held);
  round->PauseOn();
  EXPECT_EQ(round->GameState(), eRoundState::PAUSE);
}

}  // namespace
