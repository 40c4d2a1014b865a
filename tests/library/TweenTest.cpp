#include <cmath>
#include <vector>

#include "library/Tween.h"
#include "support/EngineFixture.h"

namespace {

class Host : public engine::Component {};

class TweenTest : public testing_support::EngineFixture {
 protected:
  // One frame first, so that the frame time a tween reads is a whole frame's.
  void SetUp() override {
    EngineFixture::SetUp();
    Step();
  }
  Host& host() {
    if (!host_) host_ = &world().Root().AddChild("Host").AddComponent<Host>();
    return *host_;
  }
  // Steps one frame and hands back what was reported in it.
  std::vector<float> StepAndTake() {
    seen.clear();
    Step();
    return std::exchange(seen, {});
  }
  std::function<void(float)> Record() {
    return [this](float v) { seen.push_back(v); };
  }

  std::vector<float> seen;
  Host* host_ = nullptr;
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "report " << i;
}

TEST_F(TweenTest, ZeroTimeReportsTheEndOnceAndEndsWithoutWaiting) {
  auto handle = host().StartRoutine(gamelib::Tween::TweenAlpha(eng->time(), 0, 1, 0, Record()));
  ExpectValues(seen, {1});
  EXPECT_FALSE(eng->scheduler().IsRunning(handle));
}

TEST_F(TweenTest, FloatTweenReportsTheStartTwiceThenEachFrameAndEndsExactlyOnTheEnd) {
  eng->SetTimeScale(24);  // 0.4 s a frame, from the next frame on
  Step();
  auto handle = host().StartRoutine(gamelib::Tween::TweenAlpha(eng->time(), 0, 1, 1, Record()));
  ExpectValues(std::exchange(seen, {}), {0, 0});
  ExpectValues(StepAndTake(), {0.4f});
  ExpectValues(StepAndTake(), {0.8f});
  auto last = StepAndTake();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0], 1.0f);
  EXPECT_FALSE(eng->scheduler().IsRunning(handle));
}

TEST_F(TweenTest, TimesThatFrameTimesAddUpToEndOnTheFrameTheyAreReached) {
  auto handle = host().StartRoutine(gamelib::Tween::TweenAlpha(eng->time(), 0, 1, 0.1, Record()));
  Step(5);
  EXPECT_TRUE(eng->scheduler().IsRunning(handle));
  Step();  // six frames of 1/60 s make 0.1 s, though their sum in doubles falls just short of it
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_FALSE(eng->scheduler().IsRunning(handle));
}

TEST_F(TweenTest, VectorTweenInterpolatesEveryComponentAndEndsOnTheTarget) {
  std::vector<engine::Vec3> got;
  auto record = [&got](engine::Vec3 v) { got.push_back(v); };
  host().StartRoutine(gamelib::Tween::TweenVector(eng->time(), {0, 10, -2}, {6, 4, 2}, 0.5, record));
  Step(15);  // 0.25 s: the last report of the 15th frame is halfway
  EXPECT_NEAR(got.back().x, 3, 1e-4);
  EXPECT_NEAR(got.back().y, 7, 1e-4);
  EXPECT_NEAR(got.back().z, 0, 1e-4);
  Step(30);
  EXPECT_EQ(got.back(), (engine::Vec3{6, 4, 2}));
}

TEST_F(TweenTest, AwaitingATweenResumesTheCallerWhenItEnds) {
  bool after = false;
  auto run = [&]() -> engine::Routine {
    co_await gamelib::Tween::TweenAlpha(eng->time(), 2, 4, 1.0 / 60, Record());
    after = true;
  };
  host().StartRoutine(run());
  EXPECT_FALSE(after);
  Step();
  EXPECT_TRUE(after);
  EXPECT_EQ(seen.back(), 4.0f);
}

TEST_F(TweenTest, SineHumpStartsAtMinReachesMaxAndStartsOverAfterHalfATurn) {
  host().StartRoutine(gamelib::Tween::TweenSin(eng->time(), 1, 3, 30, 0, Record()));
  EXPECT_TRUE(seen.empty()) << "the first report comes a frame later";
  Step(8);
  // 0, 30, ..., 180 degrees, then past 180 it starts again from 0.
  ExpectValues(seen, {1, 2, 1 + 2 * std::sqrt(3.0f) / 2, 3, 1 + 2 * std::sqrt(3.0f) / 2, 2, 1, 1});
}

TEST_F(TweenTest, SineEndsOnceItsTimeHasPassedAndRunsOnWithoutOne) {
  auto timed = host().StartRoutine(gamelib::Tween::TweenSin(eng->time(), 0, 1, 10, 0.04, Record()));
  auto endless = host().StartRoutine(gamelib::Tween::TweenSin(eng->time(), 0, 1, 10, -1, [](float) {}));
  Step(3);  // the third report is the first at or past 0.04 s
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(eng->scheduler().IsRunning(timed));
  Step(600);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(eng->scheduler().IsRunning(endless));
}

}  // namespace
