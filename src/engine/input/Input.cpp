/*
 * Runs one input step per Process call: pointers, scrolls, keyboard keys merged with typed text,
 * then the pad. The target under a press keeps the drags and the release that follow. Key downs
 * first meet the text claim, which may turn them into edits for the field, and only then are
 * recorded and sent to subscribers. Presses and edits are cleared at the next step, while held
 * keys, the pressed target and the claims last across steps.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/PointerTarget.h"
#include "engine/core/World.h"

namespace engine {

void Input::Process(const BackendEvents& events, World& world) {
  down_.clear();
  wentDown_ = false;
  edits_.clear();
  for (const PointerEvent& e : events.pointers) Pointer(e, world);
  for (const ScrollEvent& e : events.scrolls)
    if (PointerTarget* t = world.HitTest(e.pos)) t->OnScroll(e.dy);
  KeysAndText(events);
  padKeys_.clear();
  padPushes_.clear();
  pad_.Process(events, padKeys_, padPushes_);
  for (const KeyEvent& k : padKeys_) KeyChange(k);
  for (Key k : padPushes_)
    if (PassKeyOn(k)) Press(k);
}

// The keyboard's keys with the text typed between them, in their order.
void Input::KeysAndText(const BackendEvents& events) {
  auto typed = events.texts.begin();
  for (std::size_t i = 0; i < events.keys.size(); ++i) {
    // afterKeys counts the keys that came before the text: with 1 it is taken after key 0 and
    // before key 1.
    for (; typed != events.texts.end() && typed->afterKeys <= i; ++typed) TakeText(*typed);
    const KeyEvent& k = events.keys[i];
    if (k.down) pad_.StopUse();
    KeyChange(k);
  }
  for (; typed != events.texts.end(); ++typed) TakeText(*typed);
  if (events.composition) composition_ = *events.composition;
  // Checked after the keys, since a key delivered above may have ended the claim.
  if (!TextClaimed()) composition_.clear();
}

void Input::TakeText(const TextEvent& typed) {
  if (TextClaimed() && !typed.text.empty()) edits_.push_back({Key::Other, typed.text});
}

bool Input::PassKeyOn(Key key) {
  if (!TextClaimed()) return true;
  const bool moveOn = key == Key::Tab || key == Key::BackTab;
  if (moveOn || key == Key::Return || key == Key::Escape || key == Key::Backspace) edits_.push_back({key, {}});
  return moveOn;
}

void Input::KeyChange(const KeyEvent& k) {
  // Erasing first keeps a repeated down from listing a key twice, and lets a release through even
  // while a field holds the keyboard.
  std::erase(heldKeys_, k.key);
  if (!k.down) return;
  if (!PassKeyOn(k.key)) return;
  heldKeys_.push_back(k.key);
  Press(k.key);
}

void Input::Press(Key key) {
  // Recorded before it is sent, so a subscriber that asks GetKeyDown already sees the key.
  down_.push_back(key);
  keyPressed_.OnNext(key);
}

void Input::Pointer(const PointerEvent& e, World& world) {
  position_ = e.pos;
  switch (e.phase) {
    case PointerPhase::Down: {
      held_ = true;
      wentDown_ = true;
      if (!e.byFocus) pad_.StopUse();
      pressed_ = world.HitTest(e.pos);
      if (auto* t = pressed_.Get()) t->OnPointerDown(e.pos);
      break;
    }
    case PointerPhase::Move:
      if (auto* t = pressed_.Get()) t->OnDrag(e.pos);
      break;
    case PointerPhase::Up: {
      held_ = false;
      PointerTarget* t = pressed_.Get();
      pressed_ = nullptr;
      if (!t) break;
      t->OnPointerUp(e.pos);
      // A click needs the release to hit the pressed target again; this is asked after
      // OnPointerUp, so what that call changed counts.
      if (world.HitTest(e.pos) == t && t->IsActiveAndEnabled() && t->Interactable()) t->OnPointerClick(e.pos);
      break;
    }
  }
}

bool Input::GetKeyDown(Key key) const { return std::find(down_.begin(), down_.end(), key) != down_.end(); }

void Input::ClaimArrows(Component& owner) { arrowOwner_ = &owner; }

void Input::ReleaseArrows(const Component& owner) {
  // A late release by an earlier owner leaves the newer claim alone.
  if (arrowOwner_.Get() == &owner) arrowOwner_ = nullptr;
}

bool Input::ArrowsClaimed() const {
  const Component* owner = arrowOwner_.Get();
  return owner && owner->IsActiveAndEnabled();
}

void Input::ClaimText(Component& owner) { textOwner_ = &owner; }

void Input::ReleaseText(const Component& owner) {
  if (textOwner_.Get() == &owner) textOwner_ = nullptr;
}

bool Input::TextClaimed() const {
  const Component* owner = textOwner_.Get();
  // An inactive owner keeps its claim, but it doesn't count until the owner is active again.
  return owner && owner->IsActiveAndEnabled();
}

bool Input::GetKey(Key key) const { return std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end(); }

}  // namespace engine
