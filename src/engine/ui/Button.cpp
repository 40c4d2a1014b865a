/*
 * Turns pointer events into a held flag, a tint on the target graphic and click events for
 * subscribers.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"

namespace engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Button::Click() {
  // Checked here so direct calls obey it as well as pointer clicks.
  if (IsActiveAndEnabled() && interactable) onClick_.OnNext(Unit{});
}

void Button::SetHeld(bool held) {
  held_ = held;
  if (Graphic* g = targetGraphic.Get()) g->pressTint = held ? pressedTint : Color::White();
}

void Button::OnPointerDown(Vec2) { SetHeld(true); }
void Button::OnPointerUp(Vec2) { SetHeld(false); }
void Button::OnPointerClick(Vec2) { Click(); }
// Clears the held state and tint without waiting for a release.
void Button::OnDisable() { SetHeld(false); }

}  // namespace engine
