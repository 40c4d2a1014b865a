#pragma once

#include <vector>

#include "engine/backend/InputEvents.h"
#include "engine/core/Ref.h"
#include "engine/input/Gamepad.h"
#include "engine/streams/Subject.h"

namespace engine {

class Component;
class World;
class PointerTarget;

// Turns the frame's pointer, key and pad events into presses, clicks and key downs; the pad's buttons arrive as the
// keys they stand for, after the keyboard's.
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
  void ClaimArrows(Component& owner);
  // Gives the arrows back to focus moving, when `owner` holds them.
  void ReleaseArrows(const Component& owner);
  bool ArrowsClaimed() const;
  Gamepad& pad() { return pad_; }
  const Gamepad& pad() const { return pad_; }

 private:
  void Pointer(const PointerEvent& e, World& world);
  void KeyChange(const KeyEvent& k);
  void Press(Key key);

  Ref<PointerTarget> pressed_;
  bool held_ = false;
  bool wentDown_ = false;
  Vec2 position_;
  std::vector<Key> down_;
  std::vector<Key> heldKeys_;
  Subject<Key> keyPressed_;
  Ref<Component> arrowOwner_;
  Gamepad pad_;
  // Kept, so a frame of pad input allocates nothing.
  std::vector<KeyEvent> padKeys_;
  // The stick's pushes press an arrow without holding it, so a push is no digital steer and lets go of no key.
  std::vector<Key> padPushes_;
};

}  // namespace engine
