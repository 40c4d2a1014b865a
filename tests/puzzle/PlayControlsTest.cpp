#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/SceneGamePuzzle.h"

namespace {

// Undo, the peek and the clock, on a 4 x 4 board.
class PlayControlsTest : public testing_support::PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    SetUpPuzzle(4);
  }
  void PressKey(engine::Key key) { eng->QueueKey({key, true}); }
  void ReleaseKey(engine::Key key) { eng->QueueKey({key, false}); }
  // The home index of a piece next to the gap other than `not`.
  int MovableBut(int not_) const {
    for (auto& cell : puzzle->Panels())
      if (cell.piece && cell.piece->Index != not_ && puzzle->FindEmpty(*cell.piece)) return cell.piece->Index;
    return -1;
  }
  bool Peeking() { return Shown("PeekPicture"); }
};

// Each undo, by U or by the button, takes back the last slide not yet taken back, down to the shuffled board.
TEST_F(PlayControlsTest, UndoWalksTheSlidesBackOneByOneAndTheCountWithThem) {
  const std::vector<int> shuffled = Cells();
  const int first = Movable();
  SlideAndSettle(first);
  const std::vector<int> afterFirst = Cells();
  SlideAndSettle(MovableBut(first));
  ASSERT_EQ(puzzle->MoveCount(), 2);

  PressKey(engine::Key::U);
  ReleaseKey(engine::Key::U);
  Settle();
  EXPECT_EQ(Cells(), afterFirst);
  EXPECT_EQ(puzzle->MoveCount(), 1);
  EXPECT_EQ(TextOf("MoveCount"), "1");

  Tap(Find("UndoButton"));
  Settle();
  EXPECT_EQ(Cells(), shuffled);
  EXPECT_EQ(puzzle->MoveCount(), 0);

  EXPECT_FALSE(puzzle->Undo()) << "nothing left to take back";
  Tap(Find("UndoButton"));
  Settle();
  EXPECT_EQ(Cells(), shuffled);
  EXPECT_EQ(puzzle->MoveCount(), 0);
}

TEST_F(PlayControlsTest, AnUndoWaitsForTheSlideUnderWayAndNoneIsLeftAfterTheClear) {
  const std::vector<int> shuffled = Cells();
  TapPiece(Movable());
  Step(2);
  ASSERT_TRUE(puzzle->IsSliding());
  EXPECT_FALSE(puzzle->Undo()) << "one slide at a time";
  Settle();
  EXPECT_TRUE(puzzle->Undo());
  Settle();
  EXPECT_EQ(Cells(), shuffled);

  Solve();
  ASSERT_TRUE(puzzle->IsCleared);
  const std::vector<int> solved = Cells();
  EXPECT_FALSE(puzzle->Undo());
  Step();
  EXPECT_FALSE(Shown("UndoButton")) << "the buttons give their place to the result";
  EXPECT_EQ(Cells(), solved);
}

// The whole picture covers the board for as long as the button or V is held, and only in play.
TEST_F(PlayControlsTest, ThePeekShowsTheWholePictureWhileItsButtonOrVIsHeld) {
  EXPECT_FALSE(Peeking());
  const engine::Vec2 button = Find("PeekButton").WorldRect().Center();
  eng->QueuePointer({engine::PointerPhase::Down, button});
  Step(3);
  ASSERT_TRUE(Peeking());
  auto* peek = Find("PeekPicture").GetComponent<engine::RawImage>();
  EXPECT_EQ(peek->texture, puzzle->Picture());
  EXPECT_EQ(peek->uvRect.w, 1);
  EXPECT_EQ(peek->uvRect.h, 1);
  const engine::RectF board = Find("QuestionViewArea").WorldRect(), shown = Find("PeekPicture").WorldRect();
  EXPECT_NEAR(shown.w, board.w, 10);
  EXPECT_NEAR(shown.h, board.h, 10);
  Step(30);
  EXPECT_TRUE(Peeking()) << "still held";
  eng->QueuePointer({engine::PointerPhase::Up, button});
  Step();
  EXPECT_FALSE(Peeking());

  PressKey(engine::Key::V);
  Step(10);
  EXPECT_TRUE(Peeking());
  ReleaseKey(engine::Key::V);
  Step();
  EXPECT_FALSE(Peeking());

  Solve();
  Step();
  PressKey(engine::Key::V);
  Step(3);
  EXPECT_FALSE(Peeking()) << "the finished picture needs no peek";
}

TEST_F(PlayControlsTest, TheClockShowsTheRoundsWholeSecondsAndStopsAtTheClear) {
  auto* scene = gamelib::InstanceHolder<slide::SceneGamePuzzle>::Instance();
  ASSERT_LT(scene->PlayTime(), 1);
  EXPECT_EQ(TextOf("TimeCount"), "00:00");
  Step(150);
  const int seconds = static_cast<int>(scene->PlayTime());
  ASSERT_GE(seconds, 2);
  EXPECT_EQ(TextOf("TimeCount"), "00:0" + std::to_string(seconds));
  Solve();
  Step();
  const std::string atClear = TextOf("TimeCount");
  Step(120);
  EXPECT_EQ(TextOf("TimeCount"), atClear);
}

// The puzzle has no pause button: the background stops its clock, and coming back lets it run again (it once
// stayed stopped for the rest of the round).
TEST_F(PlayControlsTest, TheBackgroundStopsTheClockUntilTheProgramComesBack) {
  auto* scene = gamelib::InstanceHolder<slide::SceneGamePuzzle>::Instance();
  auto& services = eng->services();
  Step(30);
  services.SetBackground(true);
  Step();
  ASSERT_EQ(scene->GameState(), game::eRoundState::PAUSE);
  const float stopped = scene->PlayTime();
  Step(60);
  EXPECT_EQ(scene->PlayTime(), stopped);
  services.SetBackground(false);
  Step(60);
  EXPECT_EQ(scene->GameState(), game::eRoundState::PLAY);
  EXPECT_GT(scene->PlayTime(), stopped + 0.5f);
  SlideAndSettle(Movable());
  EXPECT_EQ(puzzle->MoveCount(), 1) << "the board takes taps again";
}

}  // namespace
