/*
 * Interface template for looking up and changing screens, with the scene identifier type left as a
 * parameter.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

class Scene;

template <class T>
class SceneManagerBase : public engine::Component {
 public:
  virtual Scene* GetScene(T sceneType) = 0;
  virtual void ChangeScene(T sceneType, std::function<void()> sceneChangedCallback = {}) = 0;
};

}  // namespace game
