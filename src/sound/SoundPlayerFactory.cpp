/*
 * Builds one player as a child object of the root that carries both an audio channel and the music
 * or effect component chosen by type.
 */
#include "sound/SoundPlayerFactory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sound/SoundPlayerBgm.h"
#include "sound/SoundPlayerSe.h"

namespace gamelib {

SoundPlayer* SoundPlayerFactory::Create(engine::GameObject& root, eSoundType type) {
  if (type != eSoundType::SE && type != eSoundType::BGM) {
    engine::Log::Error("SoundPlayerFactory: no player for that sound type");
    return nullptr;
  }
  bool music = type == eSoundType::BGM;
  engine::GameObject& object = root.AddChild(music ? "SoundPlayerBgm" : "SoundPlayerSe");
  object.SetLocalPosition({0, 0, 0});
  object.SetLocalScale({1, 1, 1});
  auto& channel = object.AddComponent<engine::AudioSource>();
  SoundPlayer* player = nullptr;
  if (music) {
    player = &object.AddComponent<SoundPlayerBgm>();
    // Only a starting value: SoundPlayerBgm sets looping again at each start.
    channel.SetLoop(true);
  } else {
    player = &object.AddComponent<SoundPlayerSe>();
  }
  // The player reaches its channel through this reference; without it Channel() is null and
  // nothing sounds.
  player->owner = &object;
  return player;
}

}  // namespace gamelib
