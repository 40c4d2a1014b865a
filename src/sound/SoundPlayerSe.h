#pragma once

#include "sound/SoundPlayer.h"

namespace gamelib {

// Plays effects as one-shots laid over whatever its channel already plays; it is never taken.
class SoundPlayerSe : public SoundPlayer {
 public:
  bool Play(const SoundData& data, float volume, float pitch) override;
  bool PlayAudioClip(engine::AudioClipPtr clip, float volume) override;
  bool IsFree() const override { return true; }
  void fadeout(float) override {}
  void fadeIn(float) override {}
};

}  // namespace gamelib
