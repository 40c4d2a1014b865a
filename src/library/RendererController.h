#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace gamelib {

// Reports, one frame late, when its object starts or stops being drawn by a game camera. The camera named
// "SceneCamera" is not a game camera: what only it draws stays invisible.
class RendererController : public engine::Component {
 public:
  enum class State { Invisible = 0, Visible = 1 };

  std::function<void(RendererController*)> OnVisible;
  std::function<void(RendererController*)> OnInVisible;

  State CurrentState() const { return _state; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnWillDraw(const engine::Camera& camera) override;

 private:
  engine::Routine CheckState();
  void Compare();

  bool _isVisible = false;
  State _state = State::Invisible;
  engine::RoutineHandle _stateChekcer;
};

}  // namespace gamelib
