#pragma once

#include <vector>

#include "engine/backend/InputEvents.h"
#include "engine/core/Ref.h"
#include "engine/streams/Subject.h"

namespace engine {

class Component;
class World;
class PointerTarget;

// Turns the frame's pointer and key events into presses, clicks and key downs.
class Input {
 public:
  void Process(const BackendEvents& events, World& world);

  bool GetKeyDown(Key key) const;
  // Held from its press until its release.
  bool GetKey(Key key) const;
  bool PointerHeld() const { return held_; }
  // The pointer was pressed in this frame's input step.
  bool PointerWentDown() const { return wentDown_; }
  Vec2 PointerPosition() const { return position_; }
  // Every key pressed, as it is delivered in the input step.
  Subject<Key>& KeyPressed() { return keyPressed_; }
  // A screen that plays with the arrow keys takes them from focus moving while it is active (the last claim
  // wins); Tab still moves the focus.
  void ClaimArrows(Component& owner) { arrowOwner_ = &owner; }
  // Gives the arrows back to focus moving, when `owner` holds them.
  void ReleaseArrows(const Component& owner) {
    if (arrowOwner_.Get() == &owner) arrowOwner_ = nullptr;
  }
  bool ArrowsClaimed() const;

 private:
  void Pointer(const PointerEvent& e, World& world);

  Ref<PointerTarget> pressed_;
  bool held_ = false;
  bool wentDown_ = false;
  Vec2 position_;
  std::vector<Key> down_;
  std::vector<Key> heldKeys_;
  Subject<Key> keyPressed_;
  Ref<Component> arrowOwner_;
};

}  // namespace engine
