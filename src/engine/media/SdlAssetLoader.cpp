#include "engine/media/SdlAssetLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Float samples in -1..1 from whatever the WAV holds; empty (error logged) when SDL cannot convert it.
std::vector<float> ToFloat(const std::string& file, const SDL_AudioSpec& spec, const Uint8* data, Uint32 length) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
    Log::ErrorFormat("sound {0}: cannot convert: {1}", file, SDL_GetError());
    return {};
  }
  std::vector<Uint8> buffer(static_cast<size_t>(length) * cvt.len_mult);
  std::memcpy(buffer.data(), data, length);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::ErrorFormat("sound {0}: cannot convert: {1}", file, SDL_GetError());
    return {};
  }
  int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<float> samples(static_cast<size_t>(bytes) / sizeof(float));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return samples;
}

}  // namespace

PicturePtr SdlAssetLoader::LoadPicture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log::ErrorFormat("picture {0}: {1}", file, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::ErrorFormat("picture {0}: {1}", file, SDL_GetError());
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
