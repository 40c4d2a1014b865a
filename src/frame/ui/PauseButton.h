#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// A game screen's pause button and the two images that show its state.
struct PauseButton {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> on;   // shown while not paused
  engine::Ref<engine::GameObject> off;  // shown while paused

  void ShowState(bool paused) const {
    engine::SetShown(on, !paused);
    engine::SetShown(off, paused);
  }
};

}  // namespace game
