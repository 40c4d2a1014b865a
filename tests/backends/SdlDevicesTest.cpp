#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/media/SdlAssetLoader.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SystemOpener.h"
#include "engine/sdl/WindowSize.h"
#include "support/ScratchDir.h"

namespace engine {
namespace {

// Picks SDL's drivers for one test: "dummy" gives a window without a display and a device without sound.
class Drivers {
 public:
  explicit Drivers(const char* video, const char* audio = "dummy") {
    setenv("SDL_VIDEODRIVER", video, 1);
    setenv("SDL_AUDIODRIVER", audio, 1);
  }
  ~Drivers() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
};

AudioClipPtr Clip(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.25f);
  return clip;
}

void ExpectNoDisplay() {
  try {
    SdlBackend backend;
    FAIL() << "a window opened without a display";
  } catch (const std::runtime_error& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("display"), std::string::npos) << message;
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
  }
}

TEST(SdlBackend, WithoutADisplaySaysSoAndPointsToHeadless) {
  {
    Drivers none("no-such-display");
    ExpectNoDisplay();
  }
  // Left to itself SDL falls back to a driver that draws nowhere: that is no display either.
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ExpectNoDisplay();
  if (display) setenv("DISPLAY", saved.c_str(), 1);
}

TEST(SdlBackend, WithNoSizeGivenTheWindowIsTheLargestOfTheCanvasShapeOnTheDisplay) {
  Drivers dummy("dummy");
  SdlBackend backend;
  SDL_Rect area;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
  std::string path = (std::filesystem::path(::testing::TempDir()) / "fitted-shot.png").string();
  ASSERT_TRUE(backend.Screenshot(path, [](Renderer& r) { r.FillRect({0, 0, 1080, 1920}, Color::White()); }));
  PicturePtr shot = SdlAssetLoader().LoadPicture(path);
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  WindowSize expected = WindowSize::FitCanvas(area.w, area.h);
  EXPECT_EQ(shot->Width(), expected.width);
  EXPECT_EQ(shot->Height(), expected.height);
  EXPECT_LE(shot->Height(), area.h);
}

TEST(WindowSize, FitsTheCanvasShapeIntoTheAreaAndKeepsAMinimum) {
  struct Case {
    int areaWidth, areaHeight;
    WindowSize fitted;
  };
  const Case cases[] = {
      {1366, 741, {414, 736}},    // a laptop's usable area: height decides
      {1920, 1040, {585, 1040}},  // 1040 / 16 * 9
      {400, 2000, {396, 704}},    // a tall narrow area: width decides
      {200, 300, {270, 480}},     // smaller than the minimum
  };
  for (const Case& c : cases) {
    WindowSize w = WindowSize::FitCanvas(c.areaWidth, c.areaHeight);
    EXPECT_EQ(w.width, c.fitted.width) << c.areaWidth << "x" << c.areaHeight;
    EXPECT_EQ(w.height, c.fitted.height) << c.areaWidth << "x" << c.areaHeight;
    EXPECT_EQ(w.width * 16, w.height * 9);
  }
  WindowSize small = WindowSize::Minimum({180, 320});
  EXPECT_EQ(small.width, 180);
  EXPECT_EQ(small.height, 320);
  WindowSize large = WindowSize::Minimum({585, 1040});
  EXPECT_EQ(large.width, WindowSize::kMinimumWidth);
  EXPECT_EQ(large.height, WindowSize::kMinimumHeight);
}

TEST(WindowSize, CentresWithItsFrameInTheAreaAndKeepsATooLargeOneAtItsTopLeft) {
  struct Case {
    WindowSize size;
    WindowSize::Area area;
    WindowSize::Borders borders;
    WindowSize::Position at;
  };
  const Case cases[] = {
      {{576, 1024}, {0, 0, 1280, 1024}, {}, {352, 0}},
      {{513, 912}, {0, 100, 1280, 924}, {}, {383, 106}},            // below a panel
      {{414, 700}, {64, 27, 1302, 741}, {37, 1, 4, 1}, {508, 64}},  // a dock, a top bar and a title bar
      {{270, 480}, {0, 0, 200, 300}, {30, 2, 2, 2}, {2, 30}},       // larger than the area: its title bar stays
  };
  for (const Case& c : cases) {
    const WindowSize::Position at = c.size.CentredIn(c.area, c.borders);
    EXPECT_EQ(at.x, c.at.x) << c.size.width << "x" << c.size.height;
    EXPECT_EQ(at.y, c.at.y) << c.size.width << "x" << c.size.height;
  }
}

TEST(SdlBackend, DrawsScreenshotsAtWindowSizeAndStepsByItsStepWhateverTheTime) {
  Drivers dummy("dummy");
  SdlBackend backend({270, 480, false, "", "", 0.25});
  EXPECT_FALSE(backend.IsHeadless());
  BackendEvents events;
  backend.Poll(events);
  backend.Present([](Renderer& r) { r.FillRect({0, 0, 1080, 1920}, Color::White()); });

  std::string path = (std::filesystem::path(::testing::TempDir()) / "window-shot.png").string();
  ASSERT_TRUE(backend.Screenshot(path, [](Renderer& r) { r.FillRect({0, 0, 540, 960}, {0, 0, 1, 1}); }));
  PicturePtr shot = SdlAssetLoader().LoadPicture(path);
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Width(), 270);
  EXPECT_EQ(shot->Height(), 480);
  EXPECT_EQ(shot->Get(10, 10), Picture::Pack(0, 0, 255, 255));
  EXPECT_EQ(shot->Get(260, 470), Picture::Pack(0, 0, 0, 255));

  EXPECT_EQ(backend.FrameSeconds(), 0.25);
  SDL_Delay(150);
  EXPECT_EQ(backend.FrameSeconds(), 0.25);
}

// Voices asked for before the device starts wait at their start, then keep time silently without one.
TEST(SdlMixer, WithoutAnAudioDeviceKeepsTimeSilentlyFromItsStart) {
  Drivers noSound("dummy", "no-such-driver");
  SdlMixer mixer;
  VoiceId voice = mixer.Play(Clip(1.0), 1, 1, false);
  mixer.Advance(5.0);
  EXPECT_TRUE(mixer.IsPlaying(voice)) << "waits for the device";
  mixer.Start();
  ASSERT_FALSE(mixer.HasDevice());
  mixer.Advance(0.9);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Advance(0.2);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(SdlMixer, DeviceThreadPlaysToItsEndAVoiceAskedForBeforeTheDeviceStarted) {
  Drivers dummy("dummy");
  SdlMixer mixer;
  AudioClipPtr clip = Clip(0.05);
  VoiceId voice = mixer.Play(clip, 1, 1, false);
  VoiceId looped = mixer.Play(clip, 1, 1, true);
  EXPECT_FALSE(mixer.HasDevice()) << "the device opens on Start";
  SDL_Delay(100);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Start();
  ASSERT_TRUE(mixer.HasDevice());
  for (int waited = 0; mixer.IsPlaying(voice) && waited < 5000; waited += 10) SDL_Delay(10);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_TRUE(mixer.IsPlaying(looped));
}

// A mixer left to the process's end mixes no more while its device goes on: it may then be destroyed. SDL's
// "disk" driver writes what the device plays to a file, in real time.
TEST(SdlMixer, LeftToTheProcessEndItsDeviceGoesOnInSilence) {
  const testing_support::ScratchDir dir("left-mixer");
  const std::string output = (dir.path() / "played.raw").string();
  ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  {
    Drivers disk("dummy", "disk");
    auto mixer = std::make_unique<SdlMixer>();
    mixer->Start();
    ASSERT_TRUE(mixer->HasDevice()) << SDL_GetError();
    mixer->Play(Clip(0.05), 1, 1, true);
    SDL_Delay(100);
    mixer->LeaveToExit();
    mixer.reset();  // under AddressSanitizer a device still mixing would read the freed voices
    SDL_Delay(400);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // what the process's end would do: closes the device, flushes the file
  }
  ::unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(output, std::ios::binary);
  long frames = 0, sounding = 0;
  for (float pair[2]; in.read(reinterpret_cast<char*>(pair), sizeof pair); ++frames) sounding += pair[0] != 0.0f;
  EXPECT_GT(sounding, 0) << "the loop played until the mixer left";
  EXPECT_LT(sounding, frames - 44100 / 5) << "silence for the rest of the device's time";
}

// The opener comes from PATH and gets the link as its one argument, with no shell between them to read it.
TEST(SystemOpener, StartsTheOpenerOnThePathWithTheLinkAsItsOnlyArgument) {
  testing_support::ScratchDir bin("opener");
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  const std::string link = "https://example.org/?a=1&b=$(id);c";
  ::setenv("PATH", bin.path().c_str(), 1);
  const bool openedWithout = SystemOpener::Open(link);
  std::ofstream(bin.path() / "xdg-open") << "#!/bin/sh\nprintf '%s %s' \"$#\" \"$1\" > \"$0.seen\"\n";
  std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
  const bool opened = SystemOpener::Open(link);
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(openedWithout) << "no xdg-open on the path";
  ASSERT_TRUE(opened);
  int status = 0;
  ASSERT_GT(::wait(&status), 0);
  std::string seen;
  std::getline(std::ifstream(bin.path() / "xdg-open.seen"), seen);
  EXPECT_EQ(seen, "1 " + link);
}

}  // namespace
}  // namespace engine
