#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "library/ObjectTemplate.h"

namespace gamelib {

// Puts a copy of an effect where the player presses inside an area. The template is a builder function,
// so there is no template object to switch off: each copy is built under the area and switched on there.
class TouchEffectController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m_effectArea;
  ObjectTemplate m_effectPrefab;
  // Maps the touches; when unset, the scene's main camera does.
  engine::Ref<engine::Camera> m_touchAreaCamera;

  void Start() override;
  void Update() override;

 private:
  void SpawnAt(engine::Vec2 local);

  engine::Ref<engine::Camera> m_currentCamera;
};

}  // namespace gamelib
