/*
 * Holds what effect and music players share: reaching the audio channel, stopping, pitch and the
 * journal entry for a start. Each call looks the channel up afresh through the owner and leaves
 * the sound alone when there is none.
 */
#include "sound/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "sound/SoundJournal.h"
#include "sound/SoundTypes.h"

namespace gamelib {

engine::AudioSource* SoundPlayer::Channel() const {
  engine::GameObject* o = owner.Get();
  return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

bool SoundPlayer::Stop() {
  if (engine::AudioSource* channel = Channel()) {
    channel->Stop();
    channel->clip = nullptr;
  }
  return true;
}

void SoundPlayer::ChangePitch(float newPitch) {
  if (engine::AudioSource* channel = Channel()) channel->SetPitch(newPitch);
}

void SoundPlayer::ResetPitch() { ChangePitch(1.0f); }

bool SoundPlayer::IsPlaying() const {
  engine::AudioSource* channel = Channel();
  return channel && channel->IsPlaying();
}

void SoundPlayer::Report(const engine::AudioClipPtr& clip, float volume) const {
  if (!journal || !clip) return;
  // Key 1 is recorded as "select"; key -1, or an unnamed key such as 50, is recorded under the
  // clip's name.
  std::string name = key >= 0 ? SoundKeyName(key) : clip->name;
  journal->Record(name.empty() ? clip->name : name, volume);
}

}  // namespace gamelib
