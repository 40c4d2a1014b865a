#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gamelib {

// A "pop" for a UI element: grows past its size, shrinks below it and settles. The element's animator is
// held off meanwhile so the two do not fight over the scale.
class BounceAnime : public engine::Component {
 public:
  enum class eState { IDLE = 0, UP = 1, DN = 2 };

  eState state = eState::IDLE;  // a marker for scenes; the bounce itself does not read it
  engine::Ref<engine::GameObject> rect;
  engine::Ref<engine::Animator> anim;
  float startScale = 1;
  float maxScale = 1.4f;
  float minScale = 0.9f;
  float defScale = 1;
  std::array<double, 3> animTime{0.1, 0.1, 0.1};

  void Start() override;
  // Starts the bounce without waiting for it; meant to be bound to a control or an animation event.
  void Anim();

 private:
  engine::Routine Bounce();
  engine::Routine ScaleTo(float from, float to, double time);
  void HoldAnimator(bool held);
};

}  // namespace gamelib
