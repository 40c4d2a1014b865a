#pragma once

#include "sound/SoundTypes.h"

namespace engine {
class GameObject;
}

namespace gamelib {

class SoundPlayer;

class SoundPlayerFactory {
 public:
  // A new player on its own object under `root`, with its channel; null (and an error line) for a type
  // other than SE or BGM.
  static SoundPlayer* Create(engine::GameObject& root, eSoundType type);
};

}  // namespace gamelib
