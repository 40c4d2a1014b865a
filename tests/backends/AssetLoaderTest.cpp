#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/SdlAssetLoader.h"
#include "engine/resources/Resources.h"
#include "support/ScratchDir.h"

namespace engine {
namespace {

class AssetLoading : public ::testing::Test {
 protected:
  AssetLoading() {
    listener_ = Log::AddListener([this](LogLevel level, const std::string& text) {
      if (level == LogLevel::Error) errors_.push_back(text);
    });
  }
  ~AssetLoading() override { Log::RemoveListener(listener_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  bool ErrorNames(const std::string& file) const {
    for (const std::string& e : errors_) {
      if (e.find(file) != std::string::npos) return true;
    }
    return false;
  }

  // A folder of this run's own: two builds testing at once on one machine must not share it.
  testing_support::ScratchDir scratch_{"assets"};
  const std::filesystem::path dir_ = scratch_.path();
  Log::ListenerId listener_;
  std::vector<std::string> errors_;
  SdlAssetLoader loader_;
};

// The header of a PCM WAV file whose samples take `dataBytes`.
std::string WavHeader(int rate, int channels, int bits, std::uint32_t dataBytes) {
  std::string out;
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  int block = channels * bits / 8;
  out += "RIFF";
  put(36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * block, 4);
  put(block, 2);
  put(bits, 2);
  out += "data";
  put(dataBytes, 4);
  return out;
}

// A PCM WAV file's bytes.
std::string Wav(int rate, int channels, int bits, const std::vector<std::uint8_t>& data) {
  return WavHeader(rate, channels, bits, static_cast<std::uint32_t>(data.size())) +
         std::string(data.begin(), data.end());
}

TEST_F(AssetLoading, MissingOrCorruptFileGivesNullAndAnErrorNamingIt) {
  std::string missing = (dir_ / "missing.png").string();
  std::string corruptPng = Write("corrupt.png", "not a picture at all");
  std::string corruptWav = Write("corrupt.wav", "RIFF....WAVEjunk");
  std::string missingWav = (dir_ / "missing.wav").string();

  EXPECT_EQ(loader_.LoadPicture(missing), nullptr);
  EXPECT_EQ(loader_.LoadPicture(corruptPng), nullptr);
  EXPECT_EQ(loader_.LoadClip(missingWav), nullptr);
  EXPECT_EQ(loader_.LoadClip(corruptWav), nullptr);
  for (const std::string& file : {missing, corruptPng, missingWav, corruptWav}) EXPECT_TRUE(ErrorNames(file)) << file;
}

// A file that is there but cannot be decoded gets one error, with the decoder's reason; only a file that
// is not there is "not found".
TEST_F(AssetLoading, ResourcesGiveOneTrueReasonForAnAssetThatDidNotLoad) {
  std::filesystem::create_directories(dir_ / "Sound");
  const std::string corruptWav = Write("Sound/corrupt.wav", "RIFF....WAVEjunk");
  const std::string corruptPng = Write("corrupt.png", "not a picture at all");
  Resources resources(&loader_, dir_.string());

  EXPECT_EQ(resources.LoadClip("Sound/corrupt"), nullptr);
  EXPECT_EQ(resources.LoadPicture("corrupt"), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_EQ(errors_[0].rfind("sound " + corruptWav + ": ", 0), 0u) << errors_[0];
  EXPECT_GT(errors_[0].size(), ("sound " + corruptWav + ": ").size()) << "SDL's reason follows";
  EXPECT_EQ(errors_[1].rfind("picture " + corruptPng + ": ", 0), 0u) << errors_[1];

  errors_.clear();
  EXPECT_EQ(resources.LoadClip("Sound/missing"), nullptr);
  EXPECT_EQ(errors_, std::vector<std::string>{"asset not found: Sound/missing"});
}

// A file of `size` bytes that starts with `head` and takes no room on disk beyond it.
std::string Sparse(const std::filesystem::path& path, const std::string& head, std::uintmax_t size) {
  std::ofstream(path, std::ios::binary) << head;
  std::filesystem::resize_file(path, size);
  return path.string();
}

// What a hostile asset folder may hold: each is refused with one line naming the file and why, before it is
// read whole or decoded; the 1 GiB sound used to overflow the converted length and crash.
TEST_F(AssetLoading, AFileOverTheSizeItsKindMayHaveIsRefusedWithOneLine) {
  constexpr std::uintmax_t kGiB = 1u << 30;
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\x0dIHDR", 8) + std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8);  // 100000 x 100000
  const std::string hugeWav = Sparse(dir_ / "huge.wav", WavHeader(44100, 2, 16, kGiB), 44 + kGiB);
  // 8-bit samples become four times the bytes as floats.
  const std::string unpacking = Write("unpacking.wav", Wav(44100, 1, 8, std::vector<std::uint8_t>(40u << 20)));
  const std::string hugePicture = Sparse(dir_ / "huge.png", std::string(64, 'x'), kGiB);
  const std::string widePicture = Write("wide.png", png + std::string(64, '\0'));
  struct Case {
    std::string file;
    std::string says;
    bool picture;
  };
  const Case cases[] = {
      {hugeWav, "is 1.0 GiB, over the 64 MiB allowed; not loaded", false},
      {unpacking, "its samples would take 160 MiB, over the 128 MiB allowed; not loaded", false},
      {hugePicture, "is 1.0 GiB, over the 32 MiB allowed; not loaded", true},
      {widePicture, "100000 x 100000 pixels, over the 4096 x 4096 allowed; not loaded", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    errors_.clear();
    if (c.picture)
      EXPECT_EQ(loader_.LoadPicture(c.file), nullptr);
    else
      EXPECT_EQ(loader_.LoadClip(c.file), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.file), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.says), std::string::npos) << errors_[0];
  }
}

// Through the asset folder: a refused sound is not also "not found", and a script past its size is skipped
// without being read while the others load.
TEST_F(AssetLoading, TheAssetFolderSaysOnlyWhyAnOversizedFileIsRefused) {
  std::filesystem::create_directories(dir_ / "Sound");
  std::filesystem::create_directories(dir_ / "Script");
  Sparse(dir_ / "Sound" / "bgm_00.wav", WavHeader(44100, 2, 16, 1u << 30), 44 + (1u << 30));
  const std::string hugeScript = Sparse(dir_ / "Script" / "stg0101.lua", "-- stage\n", 1u << 30);
  Write("Script/stg0102.lua", "return 1\n");
  Resources resources(&loader_, dir_.string());
  EXPECT_EQ(resources.LoadClip("Sound/bgm_00"), nullptr);
  EXPECT_EQ(resources.ListTexts("Script"), (std::vector<std::string>{"Script/stg0101", "Script/stg0102"}));
  EXPECT_EQ(resources.LoadText("Script/stg0101"), std::nullopt);
  EXPECT_EQ(resources.LoadText("Script/stg0102"), "return 1\n");
  ASSERT_EQ(errors_.size(), 2u) << "one line each";
  EXPECT_NE(errors_[0].find("bgm_00.wav: the file is 1.0 GiB"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[1].find(hugeScript + ": the file is 1.0 GiB, over the 8.0 MiB allowed"), std::string::npos)
      << errors_[1];
}

TEST_F(AssetLoading, PngRoundTripsWithAlpha) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  const std::uint32_t pixels[] = {Picture::Pack(255, 0, 0, 255),     Picture::Pack(0, 255, 0, 128),
                                  Picture::Pack(0, 0, 255, 0),       Picture::Pack(10, 20, 30, 40),
                                  Picture::Pack(255, 255, 255, 255), Picture::Pack(1, 2, 3, 4)};
  for (int y = 0; y < 2; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, pixels + y * 3, 12);
  }
  std::string path = (dir_ / "round.png").string();
  ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
  SDL_FreeSurface(surface);

  PicturePtr picture = loader_.LoadPicture(path);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), 3);
  ASSERT_EQ(picture->Height(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(picture->Get(i % 3, i / 3), pixels[i]) << i;
}

// A PNG whose header reads but whose pixels stop short fails while the picture is being filled: nothing
// comes back, the error names the file, and the half-filled picture is freed (the sanitizer build checks).
TEST_F(AssetLoading, APngCutShortInItsPixelsGivesNullAndAnError) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  std::uint32_t noise = 1;  // barely compressible, so that half the file ends inside the pixels
  for (int i = 0; i < surface->pitch * surface->h; ++i) {
    noise = noise * 1664525u + 1013904223u;
    bytes[i] = static_cast<std::uint8_t>(noise >> 24);
  }
  const std::string whole = (dir_ / "whole.png").string();
  ASSERT_EQ(IMG_SavePNG(surface, whole.c_str()), 0);
  SDL_FreeSurface(surface);
  std::ifstream in(whole, std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(png.size(), 1000u);
  ASSERT_NE(loader_.LoadPicture(whole), nullptr);

  const std::string cut = Write("cut.png", png.substr(0, png.size() / 2));
  EXPECT_EQ(loader_.LoadPicture(cut), nullptr);
  EXPECT_TRUE(ErrorNames(cut));
}

// A PNG without alpha (true colour or a palette) reads as the same colours, opaque.
TEST_F(AssetLoading, PngWithoutAlphaReadsOpaque) {
  const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 128, 64, 255}, {7, 8, 9, 255}};
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, format);
    ASSERT_NE(surface, nullptr);
    auto* row = static_cast<std::uint8_t*>(surface->pixels);
    for (int x = 0; x < 3; ++x) {
      if (surface->format->palette) {
        row[x] = static_cast<std::uint8_t>(x);
      } else {
        std::memcpy(row + 3 * x, &colours[x], 3);
      }
    }
    if (surface->format->palette) SDL_SetPaletteColors(surface->format->palette, colours, 0, 3);
    const std::string path = (dir_ / "opaque.png").string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);

    PicturePtr picture = loader_.LoadPicture(path);
    ASSERT_NE(picture, nullptr) << SDL_GetPixelFormatName(format);
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(picture->Get(x, 0), Picture::Pack(colours[x].r, colours[x].g, colours[x].b, 255))
          << SDL_GetPixelFormatName(format) << " " << x;
  }
}

TEST_F(AssetLoading, WavRoundTripsKeepingChannelsAndRate) {
  struct Case {
    int rate, channels, bits;
    std::vector<std::uint8_t> data;
    std::vector<float> expected;
  };
  const Case cases[] = {
      // 16-bit signed little-endian: 16384, -16384, 0, 32767
      {22050, 2, 16, {0x00, 0x40, 0x00, 0xc0, 0x00, 0x00, 0xff, 0x7f}, {0.5f, -0.5f, 0, 1}},
      // 8-bit unsigned: 128 is silence
      {44100, 1, 8, {128, 192, 64}, {0, 0.5f, -0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    AudioClipPtr clip = loader_.LoadClip(Write("round.wav", Wav(c.rate, c.channels, c.bits, c.data)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, c.rate);
    EXPECT_EQ(clip->channels, c.channels);
    ASSERT_EQ(clip->samples.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->samples[i], c.expected[i], 1e-3) << i;
  }
}

}  // namespace
}  // namespace engine
