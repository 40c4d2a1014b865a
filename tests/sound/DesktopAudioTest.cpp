#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/media/SdlAssetLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "library/InstanceHolder.h"
#include "support/ScratchDir.h"

namespace {

// SDL's "disk" audio driver runs the real device thread in real time and writes what it mixes to a file,
// so this hears exactly what the desktop would play.
class DesktopAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamelib::InstanceRegistry::ResetAll();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    engine::EngineOptions options;
    options.settingsPath = (dir / "settings").string();
    auto backend = std::make_unique<engine::SdlBackend>(engine::SdlWindowOptions{270, 480, false, "", ""});
    mixer = &backend->GetMixer();
    eng = std::make_unique<engine::Engine>(std::move(backend), std::make_unique<engine::SdlAssetLoader>(), options);
    source = &eng->world().CreateObject("Channel").AddComponent<engine::AudioSource>();
  }
  void TearDown() override {
    eng.reset();
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
    std::filesystem::remove(output);
  }

  static engine::AudioClipPtr Level(float level, double seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), level);
    return clip;
  }
  void WaitWhilePlaying() {
    for (int waited = 0; source->IsPlaying() && waited < 3000; waited += 5) SDL_Delay(5);
    SDL_Delay(60);  // a few device buffers of silence between the parts
  }
  // Seconds of output whose left and right samples both sit at `level`.
  double SecondsAt(float level) {
    std::ifstream in(output, std::ios::binary);
    std::vector<float> stereo;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) stereo.push_back(s);
    size_t frames = 0;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2)
      frames += std::fabs(stereo[i] - level) < 1e-4f && std::fabs(stereo[i + 1] - level) < 1e-4f;
    return frames / 44100.0;
  }

  std::filesystem::path dir = std::filesystem::temp_directory_path();
  std::string output = (dir / ("numbrook-disk-audio-" + std::to_string(getpid()) + ".raw")).string();
  std::unique_ptr<engine::Engine> eng;
  engine::Mixer* mixer = nullptr;
  engine::AudioSource* source = nullptr;
};

// The one-shots are asked for before the first frame, while the device waits for it: they sound in full.
TEST_F(DesktopAudioTest, OneShotsOverlapAtTheirVolumesPitchResamplesLoopsRunUntilStopped) {
  auto* sdl = dynamic_cast<engine::SdlMixer*>(mixer);
  ASSERT_TRUE(sdl);

  source->PlayOneShot(Level(0.5f, 0.2), 0.5f);   // 0.25
  source->PlayOneShot(Level(0.5f, 0.2), 0.25f);  // 0.125 on top of it
  eng->Step();
  EXPECT_FALSE(sdl->HasDevice()) << "the device starts once the first frame is shown";
  eng->Step();
  ASSERT_TRUE(sdl->HasDevice()) << SDL_GetError();
  EXPECT_TRUE(source->IsPlaying());
  WaitWhilePlaying();
  EXPECT_FALSE(source->IsPlaying());

  source->SetPitch(2);
  source->PlayOneShot(Level(0.6f, 0.2), 1);  // twice as fast: 0.1 s
  WaitWhilePlaying();

  source->SetPitch(1);
  source->SetVolume(0.8f);
  source->clip = Level(1.0f, 0.05);
  source->SetLoop(true);
  source->Play();
  SDL_Delay(300);
  EXPECT_TRUE(source->IsPlaying()) << "a looping clip outlasts its 0.05 s";
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  SDL_Delay(60);
  eng.reset();  // closes the device, which flushes the file

  EXPECT_NEAR(SecondsAt(0.375f), 0.2, 0.03);
  EXPECT_NEAR(SecondsAt(0.6f), 0.1, 0.03);
  EXPECT_GT(SecondsAt(0.8f), 0.2);
  EXPECT_LT(SecondsAt(0.8f), 0.45) << "nothing sounds after the stop";
}

// With no device to open, the terminal gets the game's one warning and none of libasound's own lines.
TEST(DesktopAudioWithoutDevice, TheGameWarnsOnceAndAlsaKeepsQuiet) {
  const testing_support::ScratchDir dir("no-audio");
  const auto err = dir.path() / "stderr";
  // AUDIODEV names the device SDL's ALSA driver opens: this one exists on no machine.
  const std::string command =
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=numbrook-no-such-device timeout 60 " NUMBROOK_BINARY
      " --frames 3 --prefs " +
      (dir.path() / "settings").string() + " >/dev/null 2>" + err.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("sound: no audio device"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("ALSA lib"), std::string::npos) << text.str();
}

}  // namespace
