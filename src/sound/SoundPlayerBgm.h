#pragma once

#include "sound/SoundPlayer.h"

namespace gamelib {

// Plays music on its own channel. It is taken from Play until Stop, and every 0.3 s it reapplies its volume
// and the music switch.
class SoundPlayerBgm : public SoundPlayer {
 public:
  static constexpr double kRefreshSeconds = 0.3;

  bool isPlaying = false;
  bool _isFadeOut = false;
  bool _isFadeIn = false;
  float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
  double refreshTime = 0;  // real time of the last volume refresh
  float bufferVol = 1.0f;  // the volume of the last Play

  bool Play(const SoundData& data, float volume, float pitch) override;
  bool PlayAudioClip(engine::AudioClipPtr clip, float volume) override;
  bool Stop() override;
  bool IsFree() const override { return !isPlaying; }
  void fadeout(float fadeSpeedRate) override;
  void fadeIn(float fadeSpeedRate) override;

  // Sets the channel to `volume`, or to 0 with the switch off.
  void ApplyVolume(bool switchOn, float volume);
  void Update() override;

 private:
  // A running fade-out caps every volume the player sets, so no refresh or switch can bring it back.
  float Audible(float volume) const;
  void RefreshVolume();
  void StepFadeOut();
  void StepFadeIn();

  float fadeOutLevel_ = 0;
};

}  // namespace gamelib
