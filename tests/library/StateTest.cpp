/*
 * Checks a value holder that remembers the value before the current one and times how long the
 * current one has lasted. The timers move only when Update is called with the engine's time, so
 * the tests step a frame first and then call Update themselves.
 */
#include "library/State.h"
#include "support/EngineFixture.h"

namespace {

enum class EStep { Idle, First, Second };

class StateTest : public testing_support::EngineFixture {};

TEST_F(StateTest, StartsAtZeroValueWithStillTimers) {
  gamelib::State<EStep> step;
  EXPECT_EQ(step.Get(), EStep::Idle);
  EXPECT_EQ(step.prev(), EStep::Idle);
  EXPECT_EQ(step.counter(), 0);
  EXPECT_EQ(step.time(), 0.0f);
}

TEST_F(StateTest, UpdateSumsFrameTimeAndFixedStep) {
  gamelib::State<int> step;
  Step();
  step.Update(eng->time());
  Step();
  step.Update(eng->time());
  EXPECT_EQ(step.counter(), 2);
  EXPECT_FLOAT_EQ(step.time(), 2.0f / 60);
  // Each Update also adds a fixed step of 0.02 s, whatever the frame time was.
  EXPECT_FLOAT_EQ(step.fixedTime(), 0.04f);
}

TEST_F(StateTest, ChangeZeroesTimersButSameValueKeepsThem) {
  gamelib::State<EStep> step;
  step = EStep::First;
  Step();
  step.Update(eng->time());
  // The counter counts calls of Update and not frames, so a second call in the same frame makes it
  // 2.
  step.Update(eng->time());
  step = EStep::First;
  EXPECT_EQ(step.counter(), 2);
  EXPECT_GT(step.time(), 0.0f);

  step = EStep::Second;
  EXPECT_EQ(step.Get(), EStep::Second);
  EXPECT_EQ(step.prev(), EStep::First);
  EXPECT_EQ(step.counter(), 0);
  EXPECT_EQ(step.time(), 0.0f);
  EXPECT_EQ(step.fixedTime(), 0.0f);
}

TEST_F(StateTest, ResetKeepsPrevious) {
  gamelib::State<int> step;
  step = 1;
  step = 2;
  step.Update(eng->time());
  step.Reset();
  EXPECT_EQ(static_cast<int>(step), 0);
  // Still the value held before 2: Reset does not move 2 into prev as an assignment would.
  EXPECT_EQ(step.prev(), 1);
  EXPECT_EQ(step.counter(), 0);
  EXPECT_EQ(step.time(), 0.0f);
}

// The owner's usual loop: act on the step, maybe change it, then Update. A one-second step leaves in the
// first frame whose summed frame times since the change reach one second. Quarter-second frames keep the
// sums exact.
TEST_F(StateTest, TimedStepLeavesInTheFrameItsTimeIsUp) {
  eng.reset();
  engine::EngineOptions options;
  options.assetRoot = NUMBROOK_TEST_ASSETS;
  options.settingsPath = SettingsPath();
  eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(0.25),
                                         std::make_unique<engine::SdlAssetLoader>(), options);
  gamelib::State<EStep> step;
  step = EStep::First;
  int leftInFrame = 0;
  for (int frame = 1; frame <= 10 && !leftInFrame; ++frame) {
    Step();
    if (step == EStep::First && step.time() >= 1.0f) {
      step = EStep::Second;
      leftInFrame = frame;
    }
    step.Update(eng->time());
  }
  // Frames 1 to 4 end with sums of 0.25, 0.5, 0.75 and 1.0, so frame 5 is the first to find one
  // second reached. The change zeroes the time, and the Update that follows in the same frame adds
  // 0.25.
  EXPECT_EQ(leftInFrame, 5);
  EXPECT_EQ(step.time(), 0.25f);
  EXPECT_EQ(step.prev(), EStep::First);
}

}  // namespace
