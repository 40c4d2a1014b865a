#pragma once

#include "engine/routines/Routine.h"
#include "sound/SoundTypes.h"

namespace gamelib {
class SoundPlayer;
}

namespace game {

// Short calls over the sound engine, and the loading of every sound of the game by its key's name.
// Without a sound engine they do nothing.
class SoundUtil {
 public:
  // Empties the sound table and loads every effect and music track again.
  static void InitSound();
  // Plays at once, or `delayTime` seconds later when that is above 0.
  static void PlaySe(gamelib::SE se, float delayTime = 0);
  static engine::Routine PlaySeWithDelay(gamelib::SE se, float time);
  static void StopSe(gamelib::SE se);
  static gamelib::SoundPlayer* PlayBgm(gamelib::BGM bgm, bool loop);
  static void StopBgm(gamelib::BGM bgm);
};

}  // namespace game
