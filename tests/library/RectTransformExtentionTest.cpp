/*
 * Checks a tween of an object's anchored position that is handed out as an observable, by stepping
 * frames of 1/60 s and reading the position between them. Move subscribes to one such tween on the
 * piece, and its callbacks raise the two counters that the tests read along with the position. The
 * subscription it returns is kept in a variable, through which some tests end the tween early.
 */
#include "library/RectTransformExtention.h"
#include "support/EngineFixture.h"

namespace {

using gamelib::RectTransformExtention;

class RectTransformExtentionTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    piece = &world().Root().AddChild("Piece");
    piece->rect.anchoredPosition = {10, 20};
  }
  engine::Subscription Move(engine::Vec2 target, double time, double delay) {
    return RectTransformExtention::AsObserbaleTweenPosition(*piece, target, time, delay)
        .Subscribe([this](const engine::Unit&) { ++emitted; }, [this] { ++completed; });
  }
  engine::Vec2 Position() const { return piece->rect.anchoredPosition; }

  engine::GameObject* piece = nullptr;
  int emitted = 0;
  int completed = 0;
};

TEST_F(RectTransformExtentionTest, WaitsTheDelayThenMovesFromWhereItIsAndEmitsOnceAtTheEnd) {
  auto sub = Move({110, -80}, 0.5, 0.25);
  Step(10);
  piece->rect.anchoredPosition = {0, 0};  // moved by someone else during the delay
  Step(5);                                // 0.25 s: the move starts from here
  EXPECT_EQ(Position(), (engine::Vec2{0, 0}));
  Step(15);  // halfway through the move
  EXPECT_NEAR(Position().x, 55, 1e-3);
  EXPECT_NEAR(Position().y, -40, 1e-3);
  EXPECT_EQ(emitted, 0);
  // Fifteen of these frames use up the second half of the 0.5 s, and the sixteenth brings the
  // report.
  Step(16);  // the end is reported one frame after the move's time is up
  EXPECT_EQ(Position(), (engine::Vec2{110, -80}));
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(completed, 1);
  Step(60);
  EXPECT_EQ(emitted, 1);
}

TEST_F(RectTransformExtentionTest, ZeroTimeJumpsToTheTargetAndEmitsInTheFirstStepAfterTheDelay) {
  auto sub = Move({5, 5}, 0, 0.1);
  Step(5);
  // A delay of 0.1 s is six frames, so after five the piece is still where SetUp put it.
  EXPECT_EQ(Position(), (engine::Vec2{10, 20}));
  EXPECT_EQ(emitted, 0);
  Step();
  EXPECT_EQ(Position(), (engine::Vec2{5, 5}));
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(RectTransformExtentionTest, EachSubscriptionRunsItsOwnMove) {
  auto observable = RectTransformExtention::AsObserbaleTweenPosition(*piece, {0, 0}, 0, 0);
  auto first = observable.Subscribe([this](const engine::Unit&) { ++emitted; });
  auto second = observable.Subscribe([this](const engine::Unit&) { ++emitted; });
  Step();
  EXPECT_EQ(emitted, 2);
}

TEST_F(RectTransformExtentionTest, DisposingStopsTheMoveWhereItIsWithoutEmitting) {
  auto duringDelay = Move({0, 0}, 0.5, 0.5);
  duringDelay.Dispose();
  auto duringMove = Move({100, 20}, 0.5, 0);
  Step(16);
  duringMove.Dispose();
  engine::Vec2 stoppedAt = Position();
  EXPECT_GT(stoppedAt.x, 10);
  EXPECT_LT(stoppedAt.x, 100);
  Step(120);
  EXPECT_EQ(Position(), stoppedAt);
  // Both moves raise the same counter, so zero here speaks for the one ended in its delay as well
  // as the one ended midway.
  EXPECT_EQ(emitted, 0);
}

TEST_F(RectTransformExtentionTest, ADestroyedObjectEndsTheStreamWithoutEmitting) {
  auto sub = Move({100, 100}, 0.5, 0);
  Step(5);
  piece->Destroy();
  Step(60);
  EXPECT_EQ(emitted, 0);
  EXPECT_EQ(completed, 1);
}

TEST_F(RectTransformExtentionTest, SubscriptionThatOutlivesTheEngineCanStillBeDisposed) {
  auto during = Move({0, 0}, 1, 0);
  auto waiting = Move({0, 0}, 1, 5);
  Step(2);
  // One move is under way and the other still in its delay when the engine goes. From here on the
  // test reads just its own counter.
  eng.reset();
  during.Dispose();
  waiting.Dispose();
  EXPECT_EQ(emitted, 0);
}

}  // namespace
