#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {
class Resources;
}

namespace gamelib {

// One loaded sound: its clip (empty when loading found nothing) and its own volume factor.
struct SoundData {
  // Loads "Sound/<path>". A file that is there but cannot be decoded falls back to the "buffer" clip.
  SoundData(engine::Resources& resources, const std::string& path, float volume = 1.0f);

  engine::AudioClipPtr data_;
  float volume_ = 1.0f;
};

}  // namespace gamelib
