/*
 * Tests voices in two ways: HeadlessMixer is moved on by seconds and asked what still plays, and
 * VoiceMixer renders samples that are compared with expected values. Clips are made in memory, so
 * their length and content are known exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/headless/HeadlessMixer.h"

namespace engine {
namespace {

AudioClipPtr Clip(std::vector<float> samples, int rate = 44100, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->channels = channels;
  clip->samples = std::move(samples);
  return clip;
}

AudioClipPtr Seconds(double seconds) { return Clip(std::vector<float>(static_cast<size_t>(seconds * 44100), 0.25f)); }

TEST(HeadlessMixer, VoiceEndsOnceItsClipHasPlayedAtItsPitch) {
  struct Case {
    float pitch;
    double end;
  };
  for (Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5f, 2.0}}) {
    SCOPED_TRACE(c.pitch);
    HeadlessMixer mixer;
    VoiceId voice = mixer.Play(Seconds(1), 1, c.pitch, false);
    // At pitch 2 the clip ends after 0.5 s, or 30 frames: it must still play after 29 and be over
    // after 31. The frame of slack on either side keeps rounding out of the result.
    int frames = static_cast<int>(c.end * 60);
    for (int i = 0; i < frames - 1; ++i) mixer.Advance(1.0 / 60);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(2.0 / 60);
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
}

TEST(HeadlessMixer, LoopKeepsPlayingUntilLoopingIsTurnedOffOrStopped) {
  HeadlessMixer mixer;
  VoiceId looped = mixer.Play(Seconds(1), 1, 1, true);
  VoiceId stopped = mixer.Play(Seconds(1), 1, 1, true);
  // Stops halfway through the fourth pass. With looping off 0.5 s remain, so the voice outlives
  // the next 0.4 s but not the 0.2 s after it.
  mixer.Advance(3.5);
  EXPECT_TRUE(mixer.IsPlaying(looped));
  mixer.Stop(stopped);
  EXPECT_FALSE(mixer.IsPlaying(stopped));
  mixer.SetLoop(looped, false);
  mixer.Advance(0.4);
  EXPECT_TRUE(mixer.IsPlaying(looped));  // still in its last pass
  mixer.Advance(0.2);
  EXPECT_FALSE(mixer.IsPlaying(looped));
}

TEST(HeadlessMixer, NothingToPlayIsNeverPlaying) {
  HeadlessMixer mixer;
  EXPECT_FALSE(mixer.IsPlaying(mixer.Play(nullptr, 1, 1, true)));
  EXPECT_FALSE(mixer.IsPlaying(mixer.Play(Clip({}), 1, 1, true)));
  EXPECT_FALSE(mixer.IsPlaying(12345));
}

// Renders `frames` stereo frames at 44100 Hz.
std::vector<float> Render(VoiceMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // garbage the mixer must overwrite
  mixer.Render(out.data(), frames, 44100);
  return out;
}

// Each sample is its own index over 100, so a rendered value tells which clip position it was read
// from.
std::vector<float> Ramp(int count) {
  std::vector<float> samples;
  for (int i = 0; i < count; ++i) samples.push_back(i / 100.0f);
  return samples;
}

TEST(VoiceMixerRender, MonoGoesToBothChannelsAtItsVolume) {
  VoiceMixer mixer;
  mixer.Play(Clip({0.2f, 0.4f, 0.6f}), 0.5f, 1, false);
  auto out = Render(mixer, 4);
  // Left and right alternate, and the fourth frame lies past the clip's end, so it must be silence
  // and not the filler value.
  const float expected[] = {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0, 0};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST(VoiceMixerRender, StereoKeepsItsChannels) {
  VoiceMixer mixer;
  mixer.Play(Clip({0.1f, -0.1f, 0.2f, -0.2f}, 44100, 2), 1, 1, false);
  auto out = Render(mixer, 2);
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  EXPECT_FLOAT_EQ(out[1], -0.1f);
  EXPECT_FLOAT_EQ(out[2], 0.2f);
  EXPECT_FLOAT_EQ(out[3], -0.2f);
}

TEST(VoiceMixerRender, PitchAndSampleRateResampleByInterpolation) {
  struct Case {
    float pitch;
    int rate;
    double step;  // clip frames per output frame
  };
  for (Case c : {Case{2, 44100, 2.0}, Case{1, 22050, 0.5}, Case{1.5f, 44100, 1.5}}) {
    SCOPED_TRACE(c.pitch);
    VoiceMixer mixer;
    VoiceId voice = mixer.Play(Clip(Ramp(100), c.rate), 1, c.pitch, false);
    auto out = Render(mixer, 20);
    // With a step of 0.5, output frame 3 reads clip position 1.5 and gives 0.015, halfway between
    // two samples.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(out[2 * i], i * c.step / 100, 1e-5) << i;
    // The ramp lasts 100 clip frames: a faster voice ends sooner.
    int left = static_cast<int>(100 / c.step) - 20;
    // For a step of 1.5 the clip lasts 66 whole output frames: after 65 the position is 97.5 and
    // the voice plays, after 67 it is 100.5 and the voice has ended.
    Render(mixer, left - 1);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Render(mixer, 2);
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
}

TEST(VoiceMixerRender, LoopWrapsAndSumIsClipped) {
  VoiceMixer mixer;
  mixer.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}), 1, 1, true);
  // Six frames from a clip of four: frames 4 and 5 are samples 0 and 1 again.
  auto looped = Render(mixer, 6);
  EXPECT_FLOAT_EQ(looped[2 * 4], 0.1f);
  EXPECT_FLOAT_EQ(looped[2 * 5], 0.2f);

  VoiceMixer loud;
  loud.Play(Clip({0.8f, -0.8f}), 1, 1, false);
  loud.Play(Clip({0.8f, -0.8f}), 1, 1, false);
  auto out = Render(loud, 2);
  // The two voices add up to 1.6 and -1.6, which are held to the range -1 to 1.
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[2], -1.0f);
}

TEST(VoiceMixerRender, NegativePitchHoldsStillRatherThanReadBeforeTheClip) {
  VoiceMixer mixer;
  VoiceId voice = mixer.Play(Clip({0.5f, 0.1f, 0.1f}), 1, -1, false);
  auto atStart = Render(mixer, 3);
  // A negative pitch can come in by Play or by SetPitch, and both must leave the position on the
  // first sample. As it never reaches the end, the voice goes on playing.
  mixer.SetPitch(voice, -3);
  auto later = Render(mixer, 3);
  for (float s : atStart) EXPECT_FLOAT_EQ(s, 0.5f);
  for (float s : later) EXPECT_FLOAT_EQ(s, 0.5f);
  EXPECT_TRUE(mixer.IsPlaying(voice));
}

}  // namespace
}  // namespace engine
