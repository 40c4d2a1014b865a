#include "engine/input/Gamepad.h"

#include <cmath>

#include "engine/core/Component.h"

namespace engine {

namespace {

// A stick at rest still reads a little off its centre.
constexpr float kDeadZone = 0.2f;
// Past this the stick makes an arrow press; it must come back within kRearm before the next one, so a stick held
// over makes one press, not one a frame.
constexpr float kPush = 0.5f;
constexpr float kRearm = 0.3f;

bool IsFaceButton(PadButton b) {
  return b == PadButton::A || b == PadButton::B || b == PadButton::X || b == PadButton::Y;
}

Key ArrowOf(PadAxis axis, int way) {
  if (axis == PadAxis::LeftX) return way < 0 ? Key::Left : Key::Right;
  return way < 0 ? Key::Up : Key::Down;
}

}  // namespace

void Gamepad::Process(const BackendEvents& events, std::vector<KeyEvent>& keys, std::vector<Key>& pushes) {
  for (const PadButtonEvent& e : events.padButtons) Button(e, keys);
  for (const PadAxisEvent& e : events.padAxes) Axis(e, pushes);
  for (int i = 0; i < events.padsPluggedOut; ++i) {
    Unplugged(keys);
    plugged_.OnNext(false);
  }
  for (int i = 0; i < events.padsPluggedIn; ++i) plugged_.OnNext(true);
}

std::optional<Key> Gamepad::KeyOf(PadButton button) const {
  if (IsFaceButton(button) && FaceButtonsClaimed()) return std::nullopt;
  switch (button) {
    case PadButton::DpadUp:
      return Key::Up;
    case PadButton::DpadDown:
      return Key::Down;
    case PadButton::DpadLeft:
      return Key::Left;
    case PadButton::DpadRight:
      return Key::Right;
    case PadButton::A:
      return Key::Return;
    case PadButton::B:
    case PadButton::Back:
      return Key::Escape;
    case PadButton::Start:
      return Key::P;
    case PadButton::X:
      return Key::X;
    case PadButton::Y:
      return std::nullopt;
  }
  return std::nullopt;
}

void Gamepad::Button(const PadButtonEvent& e, std::vector<KeyEvent>& keys) {
  HeldButton& held = buttons_[Index(e.button)];
  if (e.down == held.down) return;  // two pads may both report one button
  held.down = e.down;
  if (e.down) {
    inUse_ = true;
    held.key = KeyOf(e.button);
    if (held.key) keys.push_back({*held.key, true});
    pressed_.OnNext(e.button);
    return;
  }
  if (held.key) keys.push_back({*held.key, false});
  held.key.reset();
}

void Gamepad::Axis(const PadAxisEvent& e, std::vector<Key>& pushes) {
  const auto i = static_cast<std::size_t>(e.axis);
  axes_[i] = e.value;
  const float size = std::abs(e.value);
  if (size >= kDeadZone) inUse_ = true;
  if (size < kRearm) pushed_[i] = 0;
  const int way = e.value < 0 ? -1 : 1;
  if (size < kPush || pushed_[i] == way) return;
  pushed_[i] = way;
  pushes.push_back(ArrowOf(e.axis, way));
}

// SDL says nothing more of a pad that went, so whatever it held is let go.
void Gamepad::Unplugged(std::vector<KeyEvent>& keys) {
  for (HeldButton& held : buttons_) {
    if (held.down && held.key) keys.push_back({*held.key, false});
    held = {};
  }
  axes_ = {};
  pushed_ = {};
}

Vec2 Gamepad::Stick() const {
  Vec2 v{axes_[0], axes_[1]};
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length < kDeadZone) return {};
  return length > 1 ? Vec2{v.x / length, v.y / length} : v;
}

void Gamepad::ClaimFaceButtons(Component& owner, bool claim) {
  if (claim)
    faceOwner_ = &owner;
  else if (faceOwner_.Get() == &owner)
    faceOwner_ = nullptr;
}

bool Gamepad::FaceButtonsClaimed() const {
  const Component* owner = faceOwner_.Get();
  return owner && owner->IsActiveAndEnabled();
}

}  // namespace engine
