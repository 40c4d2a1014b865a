/*
 * Gives the game static calls over the shared Sound instance, fetched anew on each call. InitSound
 * has to run before the first play, because a key missing from the table starts nothing.
 */
#include "sound/SoundUtil.h"

#include <array>

#include "sound/Sound.h"

namespace game {

using gamelib::eSoundType;
using gamelib::Sound;

namespace {

// Each effect's own volume factor, by its key.
constexpr std::array<float, gamelib::kAllSe.size()> kSeVolume{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void SoundUtil::InitSound() {
  Sound* sound = Sound::GetInstance();
  if (!sound) return;
  sound->UnloadResouceAll();
  for (gamelib::SE se : gamelib::kAllSe) {
    int key = static_cast<int>(se);
    // SE values run from 0 to 6, so a key is also its index in kSeVolume: decision is 0 and loads
    // "Sound/decision".
    sound->LoadResouce(key, gamelib::SoundKeyName(key), kSeVolume[static_cast<size_t>(key)], eSoundType::SE);
  }
  for (gamelib::BGM bgm : gamelib::kAllBgm)
    sound->LoadResouce(static_cast<int>(bgm), gamelib::SoundKeyName(bgm), 1.0f, eSoundType::BGM);
}

void SoundUtil::PlaySe(gamelib::SE se, float delayTime) {
  Sound* sound = Sound::GetInstance();
  if (!sound) return;
  if (delayTime > 0) {
    sound->StartRoutine(PlaySeWithDelay(se, delayTime));
    return;
  }
  sound->PlaySe(se, 1.0f, 1.0f);
}

engine::Routine SoundUtil::PlaySeWithDelay(gamelib::SE se, float time) {
  co_await engine::Seconds(time);
  // A delay of 0 takes the direct path, so no second wait begins, and the instance is looked up
  // again after the wait.
  PlaySe(se, 0);
}

void SoundUtil::StopSe(gamelib::SE se) {
  if (Sound* sound = Sound::GetInstance()) sound->Stop(eSoundType::SE, static_cast<int>(se));
}

gamelib::SoundPlayer* SoundUtil::PlayBgm(gamelib::BGM bgm, bool loop) {
  Sound* sound = Sound::GetInstance();
  // Null without a sound engine, with both music players taken, or for a key not loaded.
  return sound ? sound->Play(eSoundType::BGM, static_cast<int>(bgm), 1.0f, 1.0f, 1.0f, loop) : nullptr;
}

void SoundUtil::StopBgm(gamelib::BGM bgm) {
  if (Sound* sound = Sound::GetInstance()) sound->Stop(eSoundType::BGM, static_cast<int>(bgm));
}

}  // namespace game
