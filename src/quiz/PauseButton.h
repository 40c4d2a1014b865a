#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace numbrook {

// The pause button and the two images that show its state.
struct PauseButton {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> on;   // shown while not paused
  engine::Ref<engine::GameObject> off;  // shown while paused
};

}  // namespace numbrook
