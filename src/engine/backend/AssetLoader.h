#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Picture.h"

namespace engine {

// Decodes asset files; nullptr, after a log line that says why, when a file is missing or cannot be read.
class AssetLoader {
 public:
  virtual ~AssetLoader() = default;
  virtual PicturePtr LoadPicture(const std::string& file) = 0;
  virtual AudioClipPtr LoadClip(const std::string& file) = 0;
};

}  // namespace engine
