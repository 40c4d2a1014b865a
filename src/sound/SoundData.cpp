/*
 * Loads a clip from the sound folder by path and keeps it beside its volume factor.
 */
#include "sound/SoundData.h"

#include "engine/resources/Resources.h"

namespace gamelib {

namespace {
constexpr const char* kFolder = "Sound/";
constexpr const char* kFallback = "Sound/buffer";
}  // namespace

SoundData::SoundData(engine::Resources& resources, const std::string& path, float volume) : volume_(volume) {
  std::string resource = kFolder + path;
  data_ = resources.LoadClip(resource);
  // A clip that is not there at all leaves data_ empty.
  if (!data_ && resources.HasClip(resource)) data_ = resources.LoadClip(kFallback);
}

}  // namespace gamelib
