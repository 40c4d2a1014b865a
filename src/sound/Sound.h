#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sound/SoundData.h"
#include "sound/SoundJournal.h"
#include "sound/SoundTypes.h"

namespace gamelib {

class SoundPlayer;

// The app-wide sound front end: the table of loaded sounds by key, sixteen effect players and two music
// players, and the effects and music switches. Effects always go to the first effect player, where they
// overlap as one-shots; music takes the first music player that is not playing.
class Sound : public engine::Component {
 public:
  static constexpr int SOUND_TRACK_NUM_SE = 16;
  static constexpr int SOUND_TRACK_NUM_BGM = 2;
  static constexpr bool SOUND_VOL_ON = true;
  static constexpr bool SOUND_VOL_OFF = false;
  static inline Sound* sound = nullptr;
  static inline bool soundSeSwitch = SOUND_VOL_ON;
  static inline bool soundBgmSwitch = SOUND_VOL_ON;

  std::map<int, SoundData> loadResouces;
  engine::Ref<engine::GameObject> soundPlayerRoot;
  std::array<std::vector<engine::Ref<SoundPlayer>>, 2> soundTrack;

  static Sound* GetInstance() { return sound; }

  void Awake() override;
  void OnDestroy() override;

  SoundPlayer* FindFreePlayer(eSoundType type) const;
  SoundPlayer* FindByKey(eSoundType type, int key) const;
  int FindSoundKeyByName(const std::string& fileName) const;

  void LoadResouce(int key, const std::string& path, float volume, eSoundType type);
  bool UnloadResouce(int key);
  bool UnloadResouceAll();

  SoundPlayer* Play(eSoundType type, int key, float volume, float defVolume, float pitch, bool loop);
  bool PlaySe(SE key, float volume, float pitch);
  SoundPlayer* PlayBgm(BGM key, float volume, bool loop);
  bool PlayAudioClip(eSoundType type, engine::AudioClipPtr clip, float volume, float defVolume, float pitch);
  bool PlayFadeInBgm(int key, float volume);
  void FadeInBgm(int key);
  void FadeOutBgm(BGM key);

  void Stop(eSoundType type, int key);
  void StopSe(SE key) { Stop(eSoundType::SE, static_cast<int>(key)); }
  void StopBgm(BGM key) { Stop(eSoundType::BGM, static_cast<int>(key)); }
  void Stop(int key);
  void StopGroup(eSoundType type);
  void StopAllSe() { StopGroup(eSoundType::SE); }
  void StopAllBgm() { StopGroup(eSoundType::BGM); }
  void StopAllSound();

  bool ChangePitch(eSoundType type, int key, float pitch);
  bool ChangeBgmPitch(int key, float pitch) { return ChangePitch(eSoundType::BGM, key, pitch); }
  bool ChangeSePitch(int key, float pitch) { return ChangePitch(eSoundType::SE, key, pitch); }
  bool ResetBgmPitch(int key) { return ChangeBgmPitch(key, 1.0f); }
  bool ResetSePitch(int key) { return ChangeSePitch(key, 1.0f); }

  // Effects switch: applies to the next effect started.
  void VolSe(bool flg) { flg ? VolSeOn() : VolSeOff(); }
  void VolSeOn() { soundSeSwitch = SOUND_VOL_ON; }
  void VolSeOff() { soundSeSwitch = SOUND_VOL_OFF; }
  // Music switch: applies at once to every music player.
  void VolBgm(bool flg) { flg ? VolBgmOn() : VolBgmOff(); }
  void VolBgmOn() { VolBGM(SOUND_VOL_ON); }
  void VolBgmOff() { VolBGM(SOUND_VOL_OFF); }
  void VolBGM(bool volSwitch);
  void VolBGMCore(bool volSwitch);
  void RepairVolBGM() { VolBGMCore(soundBgmSwitch); }
  // Mutes or restores music without touching the stored switch; the next volume refresh undoes it.
  void VolBGMTmp(bool volSwitch) { VolBGMCore(volSwitch); }

  SoundJournal& Journal() { return journal_; }

 private:
  // The live players of a group in creation order; none for a type without players.
  std::vector<SoundPlayer*> Players(eSoundType type) const;

  SoundJournal journal_;
};

}  // namespace gamelib
