#pragma once

#include <SDL.h>

#include <mutex>

#include "engine/media/VoiceMixer.h"
#include "engine/sdl/AlsaErrorSilencer.h"

namespace engine {

// Plays voices on the SDL audio device (44100 Hz, float stereo). The device's thread mixes them; every
// call here takes the same lock. Without a device it keeps time like the headless mixer, silently.
class SdlMixer final : public Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  bool HasDevice() const { return device_ != 0; }

  VoiceId Play(AudioClipPtr clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsPlaying(VoiceId voice) const override;
  void Advance(double seconds) override;

 private:
  static constexpr int kRate = 44100;

  static void Fill(void* self, Uint8* stream, int bytes);
  bool OpenDevice();

  AlsaErrorSilencer quietAlsa_;  // first in, last out: quiet from the device's search to its closing
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  mutable std::mutex mutex_;
  VoiceMixer voices_;
};

}  // namespace engine
