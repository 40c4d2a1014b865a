#pragma once

#include <unordered_map>

#include "engine/audio/Mixer.h"

namespace engine {

// The voices a mixer plays and where each one is in its clip. Advance moves them without sound (the
// headless mixer, or a desktop without an audio device); Render moves them while producing samples.
// Not thread-safe: the desktop mixer guards it with the audio device lock.
class VoiceMixer : public Mixer {
 public:
  VoiceId Play(AudioClipPtr clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsPlaying(VoiceId voice) const override;
  void Advance(double seconds) override;

  // Writes `frames` interleaved stereo frames at `outputRate`: every voice summed, clipped to -1..1.
  void Render(float* stereo, int frames, int outputRate);

 private:
  struct Voice {
    AudioClipPtr clip;
    float volume;
    float pitch;
    bool loop;
    double position = 0;  // in clip frames

    double Frames() const;
    // Moves on by `frames` clip frames; false once a non-looping voice has passed its end.
    bool Step(double frames);
    float Sample(int channel) const;
  };

  // Adds one voice to the output; false when it ended.
  static bool MixVoice(Voice& voice, float* stereo, int frames, int outputRate);
  // Runs `stillPlaying` on every voice and removes those for which it returns false.
  template <class StillPlaying>
  void DropEnded(StillPlaying stillPlaying);
  Voice* Find(VoiceId voice);

  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace engine
