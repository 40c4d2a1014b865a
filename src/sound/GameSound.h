#pragma once

#include "engine/routines/Routine.h"
#include "engine/streams/Subscription.h"
#include "sound/SoundTypes.h"

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace game {

// The game's sound cues, one per event, and the sound set-up at start.
class GameSound {
 public:
  // One entry of the music playlist: a track and how many times it plays in a row.
  struct SoundSetting {
    SoundSetting(gamelib::BGM id, int loop) : id(id), loopCount(loop) {}
    gamelib::BGM id;
    int loopCount;
  };

  // True while the app is in the background.
  static inline bool s_pause = false;

  // Once, before the first screen: pause tracking, the sound table, the stored switches, the dialog's sounds.
  static void Init(engine::Engine& engine);
  // Plays the playlist for ever, track by track, holding while the app is paused.
  static engine::Routine UpdateBgm(engine::Random& random);

  static void PlaySelect() { Play(gamelib::SE::select); }
  static void PlayToggle() { Play(gamelib::SE::card); }
  static void PlayAppear() { Play(gamelib::SE::select); }
  static void PlayOK() { Play(gamelib::SE::decision); }
  static void PlayNG() { Play(gamelib::SE::cancel); }
  static void PlayOpen() { Play(gamelib::SE::card); }
  static void PlayResult() { Play(gamelib::SE::gamefinish); }
  static void PlayCorrect() { Play(gamelib::SE::decision); }
  static void PlayIncorrect() { Play(gamelib::SE::incorrect); }
  static void PlayChainBreak() { Play(gamelib::SE::incorrect); }
  static void PlayStart() { Play(gamelib::SE::gamestart); }
  static void PlayFinish() { Play(gamelib::SE::gamefinish); }
  static void PlayCoutDown() { Play(gamelib::SE::select); }
  // The game has no music.
  static void PlayBGM() {}

 private:
  static void Play(gamelib::SE se);
  static inline engine::Subscription s_pauseSubscription;
};

}  // namespace game
