#pragma once

#include "engine/backend/AssetLoader.h"

namespace engine {

// Decodes PNG pictures with libpng and WAV sounds with SDL, keeping a sound's channels and rate.
class SdlAssetLoader final : public AssetLoader {
 public:
  PicturePtr LoadPicture(const std::string& file) override;
  AudioClipPtr LoadClip(const std::string& file) override;
};

}  // namespace engine
