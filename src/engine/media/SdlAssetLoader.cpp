#include "engine/media/SdlAssetLoader.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/backend/AssetLimits.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/media/PngCodec.h"

namespace engine {

namespace {

// Whether the file is within the size its kind may have; says why not in one error line.
bool WithinLimit(const char* kind, const std::string& file, std::uintmax_t limit) {
  std::string problem = RegularFile::SizeProblem(file, limit);
  if (!problem.empty()) Log::ErrorFormat("{0} {1}: the file {2}; not loaded", kind, file, problem);
  return problem.empty();
}

// The width and height a PNG file's header gives, or nullopt when it does not start as a PNG does.
std::optional<std::pair<std::int64_t, std::int64_t>> PngSize(const std::string& file) {
  static constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  unsigned char header[sizeof kStart + 8] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, kStart, sizeof kStart) != 0)
    return std::nullopt;
  auto bigEndian = [&header](size_t at) {
    return std::int64_t{header[at]} << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return std::pair{bigEndian(sizeof kStart), bigEndian(sizeof kStart + 4)};
}

// A picture whose decoded pixels would take more than its kind may is refused before it is decoded.
bool PictureWithinLimit(const std::string& file) {
  if (!WithinLimit("picture", file, AssetLimits::kPictureFileBytes)) return false;
  auto size = PngSize(file);
  if (!size || (size->first <= AssetLimits::kPictureSide && size->second <= AssetLimits::kPictureSide)) return true;
  Log::ErrorFormat("picture {0}: {1} x {2} pixels, over the {3} x {3} allowed; not loaded", file, size->first,
                   size->second, AssetLimits::kPictureSide);
  return false;
}

// Float samples in -1..1 from whatever the WAV holds; empty (error logged) when SDL cannot convert it.
std::vector<float> ToFloat(const std::string& file, const SDL_AudioSpec& spec, const Uint8* data, Uint32 length) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
    Log::ErrorFormat("sound {0}: cannot convert: {1}", file, SDL_GetError());
    return {};
  }
  // Within this limit the converted length also fits the int SDL counts it in.
  const std::uintmax_t converted = std::uintmax_t{length} * static_cast<std::uintmax_t>(cvt.len_mult);
  if (converted > AssetLimits::kSoundSampleBytes) {
    Log::ErrorFormat("sound {0}: its samples would take {1} MiB, over the {2} MiB allowed; not loaded", file,
                     converted >> 20, AssetLimits::kSoundSampleBytes >> 20);
    return {};
  }
  // Converted where the samples are to stay: one buffer of fresh memory to fill, not two, shortens the start.
  std::vector<float> samples((static_cast<size_t>(converted) + sizeof(float) - 1) / sizeof(float));
  std::memcpy(samples.data(), data, length);
  cvt.buf = reinterpret_cast<Uint8*>(samples.data());
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::ErrorFormat("sound {0}: cannot convert: {1}", file, SDL_GetError());
    return {};
  }
  int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  samples.resize(static_cast<size_t>(bytes) / sizeof(float));
  return samples;
}

}  // namespace

PicturePtr SdlAssetLoader::LoadPicture(const std::string& file) {
  if (!PictureWithinLimit(file)) return nullptr;
  std::string error;
  SDL_Surface* rgba = PngCodec::Read(file, error);
  if (!rgba) {
    Log::ErrorFormat("picture {0}: {1}", file, error);
    return nullptr;
  }
  auto picture = std::make_shared<Picture>(rgba->w, rgba->h, file);
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture->Pixels() + static_cast<size_t>(y) * rgba->w, pixels + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

AudioClipPtr SdlAssetLoader::LoadClip(const std::string& file) {
  if (!WithinLimit("sound", file, AssetLimits::kSoundFileBytes)) return nullptr;
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
    Log::ErrorFormat("sound {0}: {1}", file, SDL_GetError());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::filesystem::path(file).stem().string();  // "decision", as the game names its sounds
  clip->sampleRate = spec.freq;
  clip->channels = spec.channels;
  clip->samples = ToFloat(file, spec, data, length);
  SDL_FreeWAV(data);
  if (clip->samples.empty() && length > 0) return nullptr;
  return clip;
}

}  // namespace engine
