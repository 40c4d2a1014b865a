#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace game {

// Lets game code move a UI object through its local position, as it would a scene object: the object is drawn
// at its laid-out place offset by the local position (y up, as in the scene).
class LocalPositionOffset : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vec2 base_;
};

}  // namespace game
