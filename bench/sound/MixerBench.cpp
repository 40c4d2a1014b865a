// What the desktop audio thread spends mixing one device buffer (512 frames, about 11.6 ms of sound) while
// many effects overlap on the effect channel and music plays, resampled by pitch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/media/VoiceMixer.h"

namespace {

engine::AudioClipPtr Clip(int rate, double seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sampleRate = rate;
  for (int i = 0; i < static_cast<int>(rate * seconds); ++i) clip->samples.push_back(static_cast<float>(i % 200) / 400);
  return clip;
}

void RenderBuffer(benchmark::State& state) {
  engine::VoiceMixer mixer;
  auto effect = Clip(22050, 10);
  for (int i = 0; i < state.range(0); ++i) mixer.Play(effect, 0.5f, 1.0f + 0.1f * static_cast<float>(i % 3), true);
  mixer.Play(Clip(22050, 4), 0.8f, 1, true);  // the music
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), 512, 44100);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("voices: effects + 1 music");
}
BENCHMARK(RenderBuffer)->Arg(1)->Arg(8)->Arg(32);

}  // namespace
