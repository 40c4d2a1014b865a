/*
 * Drives mixer voices by id and keeps volume, pitch and loop itself, so that later voices start
 * with them. Each setter stores its value and then passes it to the voices already started. A main
 * voice of 0 means there is none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/runtime/Engine.h"

namespace engine {

Mixer& AudioSource::mixer() const { return engine().mixer(); }

void AudioSource::Prune() {
  std::erase_if(shots_, [this](const Shot& s) { return !mixer().IsPlaying(s.voice); });
}

void AudioSource::Play() {
  if (main_) mixer().Stop(main_);
  // Without a clip the old voice is still stopped and the id cleared.
  main_ = clip ? mixer().Play(clip, volume_, pitch_, loop_) : 0;
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  if (!shot) return;
  // Dropping ended shots here keeps the list from growing with each new one.
  Prune();
  shots_.push_back({mixer().Play(std::move(shot), volume_ * volumeScale, pitch_, false), volumeScale});
}

void AudioSource::Stop() {
  if (main_) mixer().Stop(main_);
  for (auto& s : shots_) mixer().Stop(s.voice);
  main_ = 0;
  shots_.clear();
}

bool AudioSource::IsPlaying() const {
  if (main_ && mixer().IsPlaying(main_)) return true;
  for (auto& s : shots_)
    if (mixer().IsPlaying(s.voice)) return true;
  return false;
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (main_) mixer().SetVolume(main_, volume);
  // A shot keeps its own scale: volume 0.5 with scale 0.8 gives 0.4.
  for (auto& s : shots_) mixer().SetVolume(s.voice, volume * s.scale);
}

// Like the volume, the pitch is the channel's: it bends the one-shots still sounding on it too.
void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (main_) mixer().SetPitch(main_, pitch);
  for (auto& s : shots_) mixer().SetPitch(s.voice, pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (main_) mixer().SetLoop(main_, loop);
}

}  // namespace engine
