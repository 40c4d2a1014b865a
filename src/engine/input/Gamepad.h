#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/backend/InputEvents.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/streams/Subject.h"

namespace engine {

class Component;

// The game controller as the screens hear it. Most of the pad stands for keys, so every screen plays with it as it
// does from the keyboard: the D-pad is the arrows (held while held), A is Enter, B and Back are Escape, Start is P
// and X is X; a push of the left stick past half way is one press of the arrow that way. A screen that gives the
// face buttons meanings of its own claims them (the quiz's operators), and then they stand for no key.
class Gamepad {
 public:
  // Adds the keys this frame's pad events press and let go of to `keys`, and the stick's pushes (presses of keys
  // never held) to `pushes`, telling of button presses and plugs as it goes.
  void Process(const BackendEvents& events, std::vector<KeyEvent>& keys, std::vector<Key>& pushes);

  // From the last pad press or stick push until the player turns to the keyboard or the pointer.
  bool InUse() const { return inUse_; }
  void StopUse() { inUse_ = false; }
  bool Held(PadButton button) const { return buttons_[Index(button)].down; }
  // The left stick with its dead zone taken out, no longer than 1: x grows to the right, y downwards.
  Vec2 Stick() const;
  Subject<PadButton>& Pressed() { return pressed_; }
  // A pad was plugged in (true) or pulled out (false).
  Subject<bool>& Plugged() { return plugged_; }

  // While `owner` is active and claims them, A, B, X and Y stand for no key; `claim` false lets them go.
  void ClaimFaceButtons(Component& owner, bool claim);
  bool FaceButtonsClaimed() const;

 private:
  static constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::DpadRight) + 1;
  struct HeldButton {
    bool down = false;
    std::optional<Key> key;  // what its press stood for, so its release lets go of the same key
  };
  static std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }

  void Button(const PadButtonEvent& e, std::vector<KeyEvent>& keys);
  void Axis(const PadAxisEvent& e, std::vector<Key>& pushes);
  void Unplugged(std::vector<KeyEvent>& keys);
  std::optional<Key> KeyOf(PadButton button) const;

  std::array<HeldButton, kButtons> buttons_{};
  std::array<float, 2> axes_{};
  std::array<int, 2> pushed_{};  // per axis, the way the stick was last pushed past half way (-1, 1), or 0
  bool inUse_ = false;
  Ref<Component> faceOwner_;
  Subject<PadButton> pressed_;
  Subject<bool> plugged_;
};

}  // namespace engine
