#include "sound/SoundData.h"

#include "engine/runtime/Engine.h"

namespace gamelib {

namespace {
constexpr const char* kFolder = "Sound/";
constexpr const char* kFallback = "Sound/buffer";
}  // namespace

SoundData::SoundData(const std::string& path, float volume) : volume_(volume) {
  engine::Resources& resources = engine::Engine::Current().resources();
  std::string resource = kFolder + path;
  data_ = resources.LoadClip(resource);
  if (!data_ && resources.HasClip(resource)) data_ = resources.LoadClip(kFallback);
}

}  // namespace gamelib
