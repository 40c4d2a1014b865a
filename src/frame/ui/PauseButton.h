#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// A game screen's pause button, the two images that show its state and the pause cover's resume button.
struct PauseButton {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> resume;   // none where the screen's cover has its own keys
  engine::Ref<engine::GameObject> on;   // shown while not paused
  engine::Ref<engine::GameObject> off;  // shown while paused

  void ShowState(bool paused) const {
    engine::SetShown(on, !paused);
    engine::SetShown(off, paused);
  }
};

}  // namespace game
