#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace gamelib {

struct SoundData;
class SoundJournal;

// One player of the sound engine: a component on its own object, which also carries its audio channel.
class SoundPlayer : public engine::Component {
 public:
  static constexpr float BGM_FADE_SPEED_RATE_HIGH = 2.0f;
  static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.3f;

  float pitch = 1.0f;
  float vol = 1.0f;  // nominal volume
  int key = 0;       // the sound last started here
  bool loop = false;
  engine::Ref<engine::GameObject> owner;
  SoundJournal* journal = nullptr;  // where starts are recorded, if anywhere

  virtual bool Play(const SoundData& data, float volume, float pitch) = 0;
  virtual bool PlayAudioClip(engine::AudioClipPtr clip, float volume) = 0;
  virtual bool Stop();
  virtual void ChangePitch(float pitch);
  virtual void ResetPitch();
  virtual bool IsPlaying() const;
  virtual bool IsFree() const { return false; }
  virtual void fadeout(float fadeSpeedRate) = 0;
  virtual void fadeIn(float fadeSpeedRate) = 0;

 protected:
  // The owner's channel; null without an owner.
  engine::AudioSource* Channel() const;
  // Notes a start in the journal: by key name, or by the clip's name for a clip outside the table.
  void Report(const engine::AudioClipPtr& clip, float volume) const;
};

}  // namespace gamelib
