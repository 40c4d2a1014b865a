#include <gtest/gtest.h>

#include <cmath>

#include "SoundBank.h"
#include "Synth.h"
#include "support/EngineFixture.h"

namespace {

// The clips under assets/Sound are soundgen's output: regenerate them (target sound_assets) when it changes.
class SoundAssetsTest : public testing_support::EngineFixture {};

TEST_F(SoundAssetsTest, CommittedClipsAreWhatTheSynthesiserMakes) {
  auto clips = soundgen::SoundBank::All();
  EXPECT_EQ(clips.size(), 16u);  // seven effects, eight music loops, the fallback
  for (const auto& made : clips) {
    SCOPED_TRACE(made.name);
    engine::AudioClipPtr loaded = eng->resources().LoadClip("Sound/" + made.name);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, made.name);
    EXPECT_EQ(loaded->sampleRate, soundgen::Synth::kRate);
    EXPECT_EQ(loaded->channels, 1);
    ASSERT_EQ(loaded->samples.size(), made.samples.size());
    size_t off = 0;
    for (size_t i = 0; i < made.samples.size(); ++i)
      off += std::fabs(loaded->samples[i] - made.samples[i]) > 2.0f / 32767;
    EXPECT_EQ(off, 0u) << "samples differ from the synthesiser's";
  }
}

}  // namespace
