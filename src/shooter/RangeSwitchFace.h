#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace stg01 {

// The range switch's face: shows the icon of the shape the ship's explosions have now, however it changed (a
// tap, X, a new stage starting on the circle), so the button always tells which one is active.
class RangeSwitchFace : public engine::Component {
 public:
  // One icon per range type, in the order of Explosion::ERangeType; set by the layout.
  std::array<engine::Ref<engine::GameObject>, 3> icons;

  void Start() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show();
};

}  // namespace stg01
