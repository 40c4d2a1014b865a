/*
 * Drives the quiz screen with key presses and taps and checks that the help panel holds the round
 * in pause while it is open. Closing the panel resumes play if opening it made the pause, and
 * leaves a pause that was already there.
 */
#include "frame/ui/HowToPlay.h"
#include "library/InstanceHolder.h"
#include "quiz/QuizFixture.h"

namespace {

using numbrook::EGameState;

class HowToPlayTest : public testing_support::QuizFixture {
 protected:
  // The key is queued and one step run, so the checks after a call see its effect.
  void Key(engine::Key key) {
    eng->QueueKey({key, true});
    Step();
  }
};

TEST_F(HowToPlayTest, F1AndTheHelpButtonOpenThePanelAndTheRoundWaitsWhileItIsOpen) {
  Key(engine::Key::F1);
  ASSERT_TRUE(Shown("HowToPlayPanel"));
  EXPECT_NE(TextOf("HowToPlayPanel/Card/Body").find("60 seconds"), std::string::npos);
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  const float clock = scene->PlayTime();
  // Sixty steps are one second, in which a running clock would move, so exact equality shows it
  // stood still.
  Step(60);
  EXPECT_EQ(scene->PlayTime(), clock) << "reading the help costs no play time";

  Key(engine::Key::F1);
  EXPECT_FALSE(Shown("HowToPlayPanel"));
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);

  Tap(Find("SceneGameNumbrook/HelpButton"));
  Step();
  ASSERT_TRUE(Shown("HowToPlayPanel"));
  Key(engine::Key::Escape);
  EXPECT_FALSE(Shown("HowToPlayPanel"));
  EXPECT_FALSE(Shown("Dialog/Window")) << "the Escape that closes the help asks nothing else";
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
}

TEST_F(HowToPlayTest, ThePauseKeyBehindThePanelLeavesTheRoundWaiting) {
  Key(engine::Key::F1);
  Key(engine::Key::P);
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
  EXPECT_TRUE(Shown("HowToPlayPanel"));
  Key(engine::Key::F1);
  EXPECT_EQ(scene->GameState(), EGameState::PLAY);
}

TEST_F(HowToPlayTest, APauseThePlayerMadeStaysAfterTheHelpCloses) {
  scene->PauseOn();
  Key(engine::Key::F1);
  Key(engine::Key::F1);
  EXPECT_EQ(scene->GameState(), EGameState::PAUSE);
}

}  // namespace
