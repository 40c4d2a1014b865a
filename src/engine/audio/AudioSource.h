#pragma once

#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips on the engine's mixer: one main voice (Play/Stop) plus any number of overlapping one-shots.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;

  void Play();
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  void OnDestroy() override { Stop(); }

 private:
  struct Shot {
    VoiceId voice;
    float scale;
  };
  Mixer& mixer() const;
  void Prune();

  VoiceId main_ = 0;
  std::vector<Shot> shots_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false;
};

}  // namespace engine
