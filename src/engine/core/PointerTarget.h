#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

// Receives the pointer when a press lands on its object (or a child without a target of its own).
// A click is a press and a release on the same target.
class PointerTarget : public Component {
 public:
  // The keyboard's first stop on a screen (its main action), before the controls that come earlier.
  bool firstFocus = false;
  // What the focus ring goes around and the arrows measure from, when not the control's own rectangle: the
  // label of a tap area that covers the whole screen.
  Ref<GameObject> focusFrame;

  virtual bool Interactable() const { return true; }
  virtual void OnPointerDown(Vec2 /*pos*/) {}
  virtual void OnPointerUp(Vec2 /*pos*/) {}
  virtual void OnPointerClick(Vec2 /*pos*/) {}
  virtual void OnDrag(Vec2 /*pos*/) {}
  virtual void OnScroll(float /*dy*/) {}
};

}  // namespace engine
