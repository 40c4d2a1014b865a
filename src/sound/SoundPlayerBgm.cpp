/*
 * Drives one music track on the player's channel, with fades and a regular volume refresh. A start
 * takes the player and Stop frees it; in between, Update refreshes the volume first and then steps
 * one fade, a fade-out before a fade-in. Three levels work together: bufferVol is what the refresh
 * puts back, vol is where a fade-in ends, and fadeOutLevel_ is the cap while fading out.
 */
#include "sound/SoundPlayerBgm.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "sound/Sound.h"
#include "sound/SoundData.h"

namespace gamelib {

bool SoundPlayerBgm::Play(const SoundData& data, float volume, float newPitch) {
  engine::AudioSource* channel = Channel();
  if (!channel) return false;
  bufferVol = volume;
  ApplyVolume(Sound::soundBgmSwitch, volume);
  channel->SetPitch(newPitch);
  channel->clip = data.data_;
  channel->SetLoop(loop);
  channel->Play();
  isPlaying = true;
  // Reads the level back from the channel, so a start with the music switch off is recorded at 0.
  Report(data.data_, channel->Volume());
  return true;
}

bool SoundPlayerBgm::PlayAudioClip(engine::AudioClipPtr clip, float volume) {
  engine::AudioSource* channel = Channel();
  if (!channel) return false;
  channel->SetVolume(volume);
  channel->clip = clip;
  channel->SetLoop(true);
  channel->Play();
  isPlaying = true;
  Report(clip, volume);
  return true;
}

bool SoundPlayerBgm::Stop() {
  SoundPlayer::Stop();
  isPlaying = false;
  // A fade-out left set would cap the volume of the next track played here.
  _isFadeOut = false;
  return true;
}

void SoundPlayerBgm::fadeout(float fadeSpeedRate) {
  // Only music that plays can fade: a stopped player keeps its key, and a fade left pending on it would
  // silence the next track it is given.
  if (!isPlaying) return;
  // Fades from what is heard now; a second request keeps the level already reached.
  if (!_isFadeOut) {
    engine::AudioSource* channel = Channel();
    fadeOutLevel_ = channel ? channel->Volume() : 0.0f;
  }
  _isFadeOut = true;
  // A repeated request may still change the speed.
  _bgmFadeSpeedRate = fadeSpeedRate;
}

void SoundPlayerBgm::fadeIn(float fadeSpeedRate) {
  engine::AudioSource* channel = Channel();
  if (!channel) return;
  _bgmFadeSpeedRate = fadeSpeedRate;
  channel->SetVolume(0);
  _isFadeIn = true;
}

// During a fade-out that has reached 0.4, a request for 1.0 gives 0.4.
float SoundPlayerBgm::Audible(float volume) const { return _isFadeOut ? std::min(volume, fadeOutLevel_) : volume; }

void SoundPlayerBgm::ApplyVolume(bool switchOn, float volume) {
  if (engine::AudioSource* channel = Channel()) channel->SetVolume(switchOn ? Audible(volume) : 0.0f);
}

void SoundPlayerBgm::Update() {
  RefreshVolume();
  if (!isPlaying || !Channel()) return;
  if (_isFadeOut) {
    StepFadeOut();
  } else if (_isFadeIn) {
    StepFadeIn();
  }
}

void SoundPlayerBgm::RefreshVolume() {
  double now = engine().time().realtimeSinceStartup;
  // Refreshes go by real time, while the fades step by deltaTime.
  if (now - refreshTime <= kRefreshSeconds) return;
  refreshTime = now;
  ApplyVolume(Sound::soundBgmSwitch, bufferVol);
}

void SoundPlayerBgm::StepFadeOut() {
  // At rate 0.2 a frame of 0.1 seconds lowers the level by 0.02, say from 1.0 to 0.98.
  fadeOutLevel_ -= static_cast<float>(engine().time().deltaTime) * _bgmFadeSpeedRate;
  if (fadeOutLevel_ <= 0) {
    Stop();
    return;
  }
  engine::AudioSource* channel = Channel();
  // Update has already checked the channel. Taking the minimum keeps muted music at 0.
  channel->SetVolume(std::min(channel->Volume(), fadeOutLevel_));
}

void SoundPlayerBgm::StepFadeIn() {
  engine::AudioSource* channel = Channel();
  if (Sound::soundBgmSwitch && channel->Volume() <= vol) {
    channel->SetVolume(channel->Volume() + static_cast<float>(engine().time().deltaTime) * _bgmFadeSpeedRate);
  } else {
    // With the switch off the fade-in is dropped, not held, so switching on again does not resume
    // it.
    _isFadeIn = false;
  }
}

}  // namespace gamelib
