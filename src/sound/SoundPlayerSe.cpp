/*
 * Sets the pitch, records the start and lays the clip over the channel's other sounds as a
 * one-shot.
 */
#include "sound/SoundPlayerSe.h"

#include "engine/audio/AudioSource.h"
#include "sound/SoundData.h"

namespace gamelib {

bool SoundPlayerSe::Play(const SoundData& data, float volume, float newPitch) {
  ChangePitch(newPitch);
  PlayAudioClip(data.data_, volume);
  vol = volume;
  return true;
}

bool SoundPlayerSe::PlayAudioClip(engine::AudioClipPtr clip, float volume) {
  engine::AudioSource* channel = Channel();
  if (!channel || !clip) return true;  // nothing to sound; the effect still counts as started
  // Comes before the move below, which may leave `clip` empty.
  Report(clip, volume);
  channel->PlayOneShot(std::move(clip), volume);
  return true;
}

}  // namespace gamelib
