#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "QuizFixture.h"
#include "engine/runtime/FixedStepLoop.h"

namespace {

// A display the loop draws on: each drawn frame lasts one period (alternately `jitter` longer and shorter),
// and once, before frame `stallAt`, the program stalls for `stall` seconds.
struct Display {
  const char* name;
  double hz;
  int frames;
  double jitter = 0;
  int stallAt = -1;
  double stall = 0;
  // What the loop must do, in steps: in all, and the fewest and most in one frame after the first.
  long steps = 0;
  int fewest = 0, most = 0;
};

// What two runs of a round must agree on.
struct Round {
  std::vector<std::string> questions;
  std::vector<std::string> sounds;
  double gameTime = 0;
  float playTime = 0;
  std::int64_t steps = 0;
};

class FixedStepRoundTest : public testing_support::QuizFixture, public ::testing::WithParamInterface<Display> {
 protected:
  void Restart() {
    TearDown();
    logLines.clear();
    SetUp();
  }
  // Answers the question on screen right, in the step after the current one.
  void Answer() {
    if (LastQuestion().op < 0) return;
    taps.push_back(eng->time().frameCount);
    TapOperator(LastQuestion().op);
  }
  Round Result() {
    Round r;
    for (auto& l : logLines)
      if (l.text.rfind("exp:", 0) == 0) r.questions.push_back(l.text);
    r.sounds = Sounds();
    r.gameTime = eng->time().time;
    r.playTime = scene->PlayTime();
    r.steps = eng->time().frameCount;
    return r;
  }
  std::vector<std::int64_t> taps;  // the steps after which the loop's run answered
};

TEST_P(FixedStepRoundTest, PlaysTheSameRoundAsAHeadlessRunOfTheSameSteps) {
  const Display d = GetParam();
  double now = 0;
  engine::FixedStepLoop loop(*eng, [&] { return now; });
  std::vector<int> perFrame;
  for (int frame = 0; frame < d.frames; ++frame) {
    if (frame % 20 == 10) Answer();
    perFrame.push_back(loop.RunFrame());
    now += 1 / d.hz + (frame % 2 ? d.jitter : -d.jitter);
    if (frame + 1 == d.stallAt) now += d.stall;
  }
  const Round windowed = Result();
  EXPECT_EQ(windowed.steps - 2, d.steps);  // the fixture's start-up steps are not the loop's
  EXPECT_EQ(*std::min_element(perFrame.begin() + 1, perFrame.end()), d.fewest);
  EXPECT_EQ(*std::max_element(perFrame.begin() + 1, perFrame.end()), d.most);
  ASSERT_GE(windowed.questions.size(), 5u);  // the answers were taken: the round moved on

  const std::vector<std::int64_t> answered = taps;
  Restart();
  for (std::int64_t step = eng->time().frameCount; step < windowed.steps; ++step) {
    if (std::find(answered.begin(), answered.end(), step) != answered.end()) TapOperator(LastQuestion().op);
    Step();
  }
  const Round headless = Result();
  EXPECT_EQ(headless.questions, windowed.questions);
  EXPECT_EQ(headless.sounds, windowed.sounds);
  EXPECT_EQ(headless.gameTime, windowed.gameTime);
  EXPECT_EQ(headless.playTime, windowed.playTime);
}

INSTANTIATE_TEST_SUITE_P(Displays, FixedStepRoundTest,
                         ::testing::Values(Display{"Hz30", 30, 180, 0, -1, 0, 359, 2, 2},
                                           Display{"Hz60", 60, 360, 0, -1, 0, 360, 1, 1},
                                           Display{"Hz60Wobbly", 60, 360, 0.0015, -1, 0, 360, 1, 1},
                                           Display{"Hz144", 144, 864, 0, -1, 0, 360, 0, 1},
                                           Display{"StallOf2s", 60, 360, 0, 180, 2.0, 364, 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
