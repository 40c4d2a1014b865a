#include <gtest/gtest.h>

#include "engine/core/ElapsedTime.h"

namespace {

using engine::ElapsedTime;

// Frame times summed in doubles fall short of whole spans; the count still reaches them on the right frame.
TEST(ElapsedTimeTest, ASpanIsReachedOnItsFrameThoughTheSumFallsAHairShort) {
  struct Case {
    double span;
    int frames;  // at 60 frames a second
  };
  for (Case c : {Case{0.1, 6}, Case{0.5, 30}, Case{1.5, 90}, Case{3.0, 180}}) {
    ElapsedTime elapsed;
    for (int i = 1; i < c.frames; ++i) elapsed.Add(1.0 / 60);
    EXPECT_FALSE(elapsed.Reached(c.span)) << c.span << " one frame early";
    elapsed.Add(1.0 / 60);
    EXPECT_TRUE(elapsed.Reached(c.span)) << c.span << " after " << c.frames << " frames";
  }
  ElapsedTime six;
  for (int i = 0; i < 6; ++i) six.Add(1.0 / 60);
  EXPECT_LT(six.Seconds(), 0.1) << "without the slack this wait would take a seventh frame";
}

TEST(ElapsedTimeTest, ProgressRunsFromZeroToOneAndStaysThereAndResetStartsAgain) {
  ElapsedTime elapsed;
  EXPECT_EQ(elapsed.Progress(2), 0);
  elapsed.Add(0.5);
  EXPECT_DOUBLE_EQ(elapsed.Progress(2), 0.25);
  elapsed.Add(5);
  EXPECT_EQ(elapsed.Progress(2), 1);
  EXPECT_TRUE(elapsed.Reached(0)) << "a span of nothing has passed at once";
  elapsed.Reset();
  EXPECT_EQ(elapsed.Seconds(), 0);
  EXPECT_FALSE(elapsed.Reached(0.25));
}

}  // namespace
