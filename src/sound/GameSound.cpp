/*
 * Sets up the game's sound and runs the background music. Init follows the background state into
 * s_pause, applies the saved on/off settings and gives the dialog its button sounds; UpdateBgm is
 * an endless routine that reads s_pause between tracks.
 */
#include "sound/GameSound.h"

#include <vector>

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shared/PrefKeys.h"
#include "sound/DialogSounds.h"
#include "sound/Sound.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundUtil.h"

namespace game {

void GameSound::Play(gamelib::SE se) { SoundUtil::PlaySe(se, 0); }

void GameSound::Init(engine::Engine& engine) {
  // A static's initialiser runs once, so repeated Init calls hand the registry this reset function
  // only once.
  static bool tracked = (gamelib::InstanceRegistry::Track([] {
                           s_pause = false;
                           s_pauseSubscription.Dispose();
                         }),
                         true);
  (void)tracked;
  s_pauseSubscription = engine.services().BackgroundChanged().Subscribe([](const bool& paused) { s_pause = paused; });
  SoundUtil::InitSound();
  if (gamelib::Sound* sound = gamelib::Sound::GetInstance()) {
    sound->VolBgm(engine.settings().GetBool(concent::PrefKeys::BGM_ON, true));
    sound->VolSe(engine.settings().GetBool(concent::PrefKeys::SE_ON, true));
  }
  // The dialog's sounds must be registered before Init runs, or nothing is filled in.
  if (DialogSounds* dialog = gamelib::InstanceHolder<DialogSounds>::Instance()) {
    dialog->PlayYesSE = [] { SoundUtil::PlaySe(gamelib::SE::decision, 0); };
    dialog->PlayNoSE = [] { SoundUtil::PlaySe(gamelib::SE::cancel, 0); };
  }
}

engine::Routine GameSound::UpdateBgm(engine::Random& random) {
  const std::vector<SoundSetting> playlist{SoundSetting(gamelib::BGM::bgm_00, 1)};
  for (;;) {
    const SoundSetting& pick = playlist[static_cast<size_t>(random.Range(0, static_cast<int>(playlist.size())))];
    for (int i = 0; i < pick.loopCount; ++i) {
      engine::Ref<gamelib::SoundPlayer> player = SoundUtil::PlayBgm(pick.id, false);
      // Plain loops: GCC 12 destroys a capturing lambda written inside a co_await expression twice.
      while (player && player->IsPlaying()) co_await engine::NextFrame();
      SoundUtil::StopBgm(pick.id);
      while (s_pause) co_await engine::NextFrame();
      // Also keeps the endless loop from spinning within one frame when no player came back or the
      // track ended at once.
      co_await engine::Seconds(0.5);
    }
  }
}

}  // namespace game
