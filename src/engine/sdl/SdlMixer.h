#pragma once

#include <SDL.h>

#include <mutex>

#include "engine/media/VoiceMixer.h"
#include "engine/sdl/AlsaErrorSilencer.h"

namespace engine {

// Plays voices on the SDL audio device (44100 Hz, float stereo). The device's thread mixes them; every
// call here takes the same lock. Without a device it keeps time like the headless mixer, silently.
//
// The device opens on Start, not at construction: finding it takes longer than showing a first frame, so
// the desktop starts it once that frame is up. Voices played before then wait at their start and sound
// in full once the device plays (or, without a device, keep time from then on): none is lost.
class SdlMixer final : public Mixer {
 public:
  SdlMixer() = default;
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // Opens the device; later calls change nothing. Logs one warning when there is none.
  void Start();
  bool Started() const { return state_ != State::Waiting; }
  bool HasDevice() const { return device_ != 0; }
  // For a process about to end: the device thread stops mixing at once, and the device and SDL's audio are
  // left to the process's end instead of being closed, which would wait on threads that hold nothing to
  // keep (ALSA's hot-plug watch wakes every 100 ms, a closing device drains two buffers).
  void LeaveToExit();

  VoiceId Play(AudioClipPtr clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsPlaying(VoiceId voice) const override;
  void Advance(double seconds) override;

 private:
  static constexpr int kRate = 44100;
  enum class State { Waiting, Playing, Silent, Left };

  static void Fill(void* self, Uint8* stream, int bytes);
  bool OpenDevice();

  AlsaErrorSilencer quietAlsa_;  // first in, last out: quiet from the device's search to its closing
  State state_ = State::Waiting;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  mutable std::mutex mutex_;
  VoiceMixer voices_;
};

}  // namespace engine
