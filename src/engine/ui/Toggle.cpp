/*
 * Holds a switch state and keeps the checkmark in step with it; clicks go through SetIsOn, so they
 * notify as code changes do.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  // Setting the present value stops here, so a subscriber that sets it back causes no endless
  // round of reports.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.OnNext(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (GameObject* c = checkmark.Get()) c->SetActive(isOn_);
}

void Toggle::OnPointerClick(Vec2) {
  if (IsActiveAndEnabled() && interactable) SetIsOn(!isOn_);
}

}  // namespace engine
