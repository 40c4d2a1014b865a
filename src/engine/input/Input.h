#pragma once

#include <string>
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
  // A text field being edited holds the keyboard: Return, Escape and Backspace then reach only the field, the
  // other keys (letters to the game) reach no one, and Tab and Shift+Tab reach both, to move on from it.
  void ClaimText(Component& owner);
  void ReleaseText(const Component& owner);
  bool TextClaimed() const;
  // One step of editing: a key (Return, Escape, Backspace, Tab, Shift+Tab) or, with Key::Other, typed text.
  struct TextEdit {
    Key key;
    std::string text;
  };
  // While a field holds the keyboard: this frame's editing in the order it came, and an input method's
  // composition under way.
  const std::vector<TextEdit>& TextEdits() const { return edits_; }
  const std::string& Composition() const { return composition_; }
  Gamepad& pad() { return pad_; }
  const Gamepad& pad() const { return pad_; }

 private:
  void Pointer(const PointerEvent& e, World& world);
  void KeyChange(const KeyEvent& k);
  void KeysAndText(const BackendEvents& events);
  void TakeText(const TextEvent& typed);
  // Whether a key pressed while a field holds the keyboard goes on to the game too.
  bool PassKeyOn(Key key);
  void Press(Key key);

  Ref<PointerTarget> pressed_;
  bool held_ = false;
  bool wentDown_ = false;
  Vec2 position_;
  std::vector<Key> down_;
  std::vector<Key> heldKeys_;
  Subject<Key> keyPressed_;
  Ref<Component> arrowOwner_;
  Ref<Component> textOwner_;
  std::vector<TextEdit> edits_;
  std::string composition_;
  Gamepad pad_;
  // Kept, so a frame of pad input allocates nothing.
  std::vector<KeyEvent> padKeys_;
  // The stick's pushes press an arrow without holding it, so a push is no digital steer and lets go of no key.
  std::vector<Key> padPushes_;
};

}  // namespace engine
