#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

// Plays clips as independent voices. Implementations: the SDL audio device on the desktop, a silent
// mixer headless that keeps the same state (a voice stops once its clip's length has passed).
class Mixer {
 public:
  virtual ~Mixer() = default;

  virtual VoiceId Play(AudioClipPtr clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Called once per frame with the unscaled frame time.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
