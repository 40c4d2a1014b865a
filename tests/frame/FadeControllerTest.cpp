/*
 * Runs a fade-out and then a fade-in on the app's filter image and checks its opacity, whether it
 * is enabled, and the frame on which the callback fires. Length is measured in stepped frames:
 * each callback raises a counter, and FramesUntil steps until that counter is no longer zero.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "frame/AppFixture.h"
#include "frame/FadeController.h"

namespace {

using game::FadeController;

// The program's own fade filter, over the title screen.
class FadeControllerTest : public testing_support::AppFixture {
 protected:
  FadeController& Fade() { return *gamelib::InstanceHolder<FadeController>::Instance(); }
  engine::Image& Filter() { return *Fade().m_fadeFilter.Get(); }
  // Frames of 1/60 s until the fade's callback runs, or -1.
  int FramesUntil(const int& calls, int limit = 60) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (calls) return frame;
    }
    return -1;
  }
};

TEST_F(FadeControllerTest, TheFrameHasAFilterThatDrawsNothingUntilAFadeRuns) {
  ASSERT_NE(gamelib::InstanceHolder<FadeController>::Instance(), nullptr);
  EXPECT_FALSE(Filter().Enabled());
  // The idle filter is invisible because it is disabled, not because it is transparent.
  EXPECT_FLOAT_EQ(Filter().color.a, Fade().maxAlpha) << "starting sets the opacity to the maximum";
  EXPECT_FALSE(Fade().IsFade());
}

TEST_F(FadeControllerTest, FadeOutCoversTheScreenAndFadeInUncoversItThenCallsBack) {
  int outs = 0;
  Fade().FadeOut([&] { ++outs; });
  EXPECT_TRUE(Fade().IsFade());
  EXPECT_TRUE(Filter().Enabled());
  EXPECT_FLOAT_EQ(Filter().color.a, Fade().minAlpha);
  // Half of the 30 frames of a half-second fade, so the opacity should be near the middle; the
  // other 15 are counted below.
  Step(15);
  EXPECT_GT(Filter().color.a, 0.3f);
  EXPECT_LT(Filter().color.a, 0.7f);
  EXPECT_EQ(FramesUntil(outs), 15) << "the default half second";
  EXPECT_FLOAT_EQ(Filter().color.a, Fade().maxAlpha);
  EXPECT_TRUE(Filter().Enabled()) << "a fade-out leaves the screen covered";
  EXPECT_FALSE(Fade().IsFade());

  int ins = 0;
  Fade().FadeIn(0.25f, [&] { ++ins; });
  EXPECT_FLOAT_EQ(Filter().color.a, Fade().maxAlpha);
  // A quarter of a second at 60 frames a second is 15 frames.
  EXPECT_EQ(FramesUntil(ins), 15);
  EXPECT_FLOAT_EQ(Filter().color.a, Fade().minAlpha);
  EXPECT_FALSE(Filter().Enabled());
  EXPECT_FALSE(Fade().IsFade());
  EXPECT_EQ(ins, 1);
}

}  // namespace
